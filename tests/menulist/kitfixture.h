#pragma once

#include "foundation/fonts/fontlists.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/rows/fontrowsurroundings.h"
#include "menulist/kit/rows/volfplumefontinstaller.h"
#include "support/patience.h"
#include "support/testprofile.h"

#include <QPointer>
#include <QTest>
#include <QWidget>

// The controller and the handle of everything inside this widget.
class FakeMenuList : public QWidget, public FontRowHandle, public FontRowController
{
public:
    using QWidget::QWidget;

    bool isListPageShown() const override { return true; }
    QString belongListOf(const QObject *) const override { return "font_list"; }
    void addFontsSetSortFields(EventFields &, const QString &) const override {}
    int pinnedFontCount() const override { return pinned; }
    bool isPinListFull() const override { return pinned >= 5; }
    FontRowHandle *handleOf(const QObject *object) const override
    {
        return nearestAncestor<FakeMenuList>(object);
    }
    VOlfPlumeFontInstaller *fontInstaller(const PlumeFont &font) override
    {
        // A test may delete an installer, and the next row of its font then gets a new one.
        QPointer<VOlfPlumeFontInstaller> &installer = m_installers[font.id];
        if (!installer)
            installer = new VOlfPlumeFontInstaller(this, font);
        return installer;
    }

    int pinned = 0;

private:
    QHash<QString, QPointer<VOlfPlumeFontInstaller>> m_installers;
};

inline PlumeFont localFont(const QString &name = "Local")
{
    PlumeFont font;
    font.name = name;
    return font;
}

// A new font of the catalogue.
inline PlumeFont cloudFont(const QJsonObject &traits = {}, const QString &sourceFile = "Swift.ttf")
{
    static int count = 0;
    const QJsonObject json = service().addFont(QString("Cloud %1").arg(++count), traits, sourceFile);
    QList<PlumeFont> fonts;
    hostFontService()->fontsFromJson({json}, &fonts);
    return fonts.value(0);
}

// The usage events from the time of its construction on.
class EventLog
{
public:
    // One field of each event with that id.
    QStringList reported(const QString &eventId, const QString &field) const
    {
        QStringList values;
        for (const QJsonObject &event : TestProfile::current().events().mid(m_earlierEvents)) {
            if (event["fields"]["event_id"] == eventId)
                values.append(event["fields"][field].toString());
        }
        return values;
    }

private:
    int m_earlierEvents = TestProfile::current().events().size();
};
