#pragma once

#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vscrollgalleryview.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxgallerymodelfontitem.h"
#include "host/documents/document.h"
#include "host/nuo/fonttable.h"
#include "support/journey/journey.h"

// The base of the journeys through the classic drop-down. Its questions are about the ribbon's font box.
class ClassicJourney : public Journey
{
protected:
    // Returns once the recommendations have come. With them come the online section's rows and its reminder
    // bar, which widen the drop-down and move its rows and buttons: a click meant for one would hit another.
    void startClassic(const QString &appName = QStringLiteral("orb"), const QString &document = {})
    {
        setRemote("70356", "IsEnableMenuListV2", false);
        start(appName, document);
        ui::waitUntil([this] { return !recommendations().isEmpty(); }, "the recommendations");
    }

    VGalleryAbstractModel *model() const { return fontBox()->model(); }

    void closeFontBox()
    {
        user::press("Escape");
        ui::waitUntil([this] { return !fontBox()->popupWidget()->isVisible(); }, "the drop-down to close");
    }

    // The row with that "qtspyItemFlag", shown or not; null when there is none.
    VGalleryModelAbstractItem *flagged(const QString &flag) const
    {
        for (int index = 0; index < model()->count(); ++index) {
            if (model()->element(index)->property("qtspyItemFlag") == flag)
                return model()->element(index);
        }
        return nullptr;
    }

    ui::Row scrolledTo(VGalleryModelAbstractItem *item) const
    {
        if (!item || !item->isVisible())
            ui::giveUp("the row is not shown");
        auto *scrollView = static_cast<VScrollGalleryView *>(fontBox()->galleryView());
        QCoreApplication::processEvents();
        scrollView->ensureIndexVisible(model()->indexOf(item));
        return {scrollView->galleryView(), item};
    }

    ui::Row button(const QString &name) const { return scrolledTo(flagged("CoudFont_Btn_" + name)); }
    ui::Row listedFont(const QString &name) const { return scrolledTo(fontBox()->fontItemByName(name)); }

    // Not by its text: a recent font or a theme font may have the same.
    ui::Row recommended(int number) const
    {
        return scrolledTo(flagged(QString("CloudFont_Recommend_%1").arg(number)));
    }

    QStringList recommendations() const
    {
        QStringList names;
        for (int number = 0; number < 6; ++number) {
            const VGalleryModelAbstractItem *row = flagged(QString("CloudFont_Recommend_%1").arg(number));
            if (row && row->isVisible())
                names << row->text();
        }
        return names;
    }

    // The visible rows of the list of all fonts.
    QStringList allFonts() const
    {
        QStringList names;
        for (int index = model()->indexOf(flagged("CoudFont_Btn_Sort")); index < model()->count(); ++index) {
            const auto *row = qobject_cast<VxGalleryModelFontItem *>(model()->element(index));
            if (row && row->isVisible())
                names << row->text();
        }
        return names;
    }

    // One field of each usage event of that name.
    QStringList reported(const QString &eventName, const QString &field)
    {
        QStringList values;
        for (const QJsonObject &event : profile().events()) {
            if (event["event"] == eventName && event["fields"].toObject().contains(field))
                values << event["fields"][field].toString();
        }
        return values;
    }

    // As if the account had downloaded the fonts on another machine.
    static void giveFonts(const QString &accountId, const QStringList &names)
    {
        const QString token = service().signIn(accountId);
        for (const QString &name : names) {
            const QString id = service().font(name)["id"].toVariant().toString();
            service().call("GET", "/download/v1/cloudfont?id=" + id, {}, token);
        }
    }
};
