#pragma once

#include <QStringList>

// The usage events of one download toast, and what they say of its batch.
class ToastUsage
{
public:
    enum Id {
        Shown = 47591,
        Hidden = 47592,
        SettingShown = 47593,
        SettingClicked = 47594,
        CancelShown = 47595,
        CancelClicked = 47596,
    };

    ToastUsage();

    void setAutoFonts(const QStringList &fontIds) { m_autoFonts = fontIds; }
    // Once for every progress report, so a font counts many times.
    void addCurrentFont(const QString &fontId) { m_currentFonts << fontId; }
    void post(Id id);

private:
    const QString m_entryId;
    qint64 m_shownAt = 0;
    QStringList m_autoFonts;
    QStringList m_currentFonts;
};
