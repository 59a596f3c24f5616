/*
 * Puts together the fields of the dialog's usage events and posts them. List and card events start
 * from fontListEventFields, and button events from a page and a button name; both pass through
 * withCommonFields, which adds the application and the user's layer. The use of a font goes
 * through postFontUse instead, with its own fields.
 */
#include "fontdialog/fontdlgusage.h"

#include "controller/fontuseevent.h"
#include "controller/volfontcontroller.h"
#include "fontdialog/list/volfontlistmodel.h"
#include "fontdialog/volrecommentfontrefreshlogic.h"
#include "foundation/account.h"
#include "foundation/usage/usageevents.h"

#include <QCoreApplication>

namespace {

// Works on its own copy of the map. An entry that already has one of these two keys is
// overwritten.
FontDlgEventFields withCommonFields(FontDlgEventFields fields)
{
    fields.insert("workboard", QCoreApplication::applicationName().toLower());
    fields.insert("user_layer_id", userLayerId());
    return fields;
}

void postButtonEvent(const QString &event, const QString &pageName, const QString &buttonName)
{
    postEventWithAbTest(event, withCommonFields({{"page_name", pageName}, {"button_name", buttonName}}));
}

} // namespace

FontDlgEventFields fontListEventFields(const QString &category)
{
    // Without a controller the policy is sent as an empty string, so the key is present either
    // way.
    const VOlFontController *controller = VOlFontController::instance();
    return withCommonFields(
        {{"policy", controller ? controller->policy(kFontDlgRecommendPosition) : QString()},
         {"font_category", category}});
}

void postListDisplayEvent(const FontDlgEventFields &fields)
{
    postEventWithAbTest("plume_font_window_listdisplay", fields);
}

// The fields are taken by value, so the ids and names added here do not reach the caller's map,
// which can be used for another event.
void postCardDisplayEvent(const VOlFontListModel *model, FontDlgEventFields fields)
{
    if (!model)
        return;
    QStringList ids;
    QStringList names;
    for (const QModelIndex &index : model->findFontRows([](const FontData &row) { return row.isCloud; })) {
        const VOlFontFontData font = itemDataAt(index).font.fontData;
        ids << QString::number(font.m_fontID);
        names << font.m_fontName;
    }
    if (ids.isEmpty())
        return;
    // Both strings follow the order of the rows, so the entries pair up by position: fonts 12 and
    // 7 give "12;7", with their names in the same order.
    fields.insert("font_id", ids.join(';'));
    fields.insert("font_name", names.join(';'));
    postEventWithAbTest("plume_font_window_carddisplay", fields);
}

void postCardClickEvent(const QModelIndex &index, const QString &category)
{
    const VOlFontFontData font = itemDataAt(index).font.fontData;
    FontDlgEventFields fields = fontListEventFields(category);
    // The position is the row in the whole model, counted from 0, with title rows included: the
    // first font below a title in row 0 is reported as "1".
    fields.insert({{"font_id", QString::number(font.m_fontID)},
                   {"font_name", font.m_fontName},
                   {"location_id", QString::number(index.row())},
                   {"division", {}}});
    postEventWithAbTest("plume_font_window_cardclick", fields);
}

void postFontUsedEvent(const VOlFontFontData &font)
{
    postFontUse(font, {{"from", "window"}, {"use_status", {}}});
}

void postFontWindowButtonClick(const QString &pageName, const QString &buttonName)
{
    postButtonEvent("plume_font_window_buttonclick", pageName, buttonName);
}

void postFontWindowButtonDisplay(const QString &pageName, const QString &buttonName)
{
    postButtonEvent("plume_font_window_buttondisplay", pageName, buttonName);
}
