#pragma once

#include <QStringList>
#include <QVariantMap>

class QObject;

// What the host's resource-apply service is asked to do with a font.
struct VOlFontApplyParams
{
    enum Action { NoAction = 0, ApplyToSelection = 1, Install = 2, AnnounceInstalled = 4, Remove = 5 };

    int applyAction = NoAction;
    QString fontName;
    bool addRecentFont = true;
    QString fontFamily;
    QString fontFilePath;
    qint64 fontID = 0;
    bool vipFont = false;
    float fontPrice = 0;
    bool businessFont = false;
    QString fontWeight;
    QStringList installedFonts;
    bool copyFile = true;
    bool getLocalExistFontsData = false;
    bool notifyFontListRefresh = true;

    QVariantMap toVariantMap() const;
};

constexpr int kApplySucceeded = 0;
constexpr int kApplyServiceMissing = 6;

// The common part of a request; the second form is for actions on the main window that `related` belongs to.
QVariantMap fontApplyCommon();
QVariantMap fontApplyCommon(QObject *related);

// The one road to the host's resource-apply service. Logs the call and returns the service's code.
int applyResource(const QVariantMap &common, const QVariantMap &params, QVariantMap &result);
int applyResourceWithoutResult(const QVariantMap &common, const QVariantMap &params);

// Whether the host can use the font now.
bool isHostOnlineFont(const QString &name);
// Whether the host has the font of exactly this name now, and not only another whose name differs from it
// in case alone, as two catalogue fonts may.
bool isHostFontNamed(const QString &name);
