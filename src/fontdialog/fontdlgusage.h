#pragma once

#include <QMap>
#include <QString>

class QModelIndex;
class VOlFontListModel;
struct VOlFontFontData;

// The usage events of the Font dialog.

using FontDlgEventFields = QMap<QString, QString>;

// What every event about a list carries. The category is "chinese", "english" or empty.
FontDlgEventFields fontListEventFields(const QString &category);
void postListDisplayEvent(const FontDlgEventFields &fields);
// Names the list's cloud fonts; nothing is posted when it has none.
void postCardDisplayEvent(const VOlFontListModel *model, FontDlgEventFields fields);
void postCardClickEvent(const QModelIndex &index, const QString &category);
void postFontUsedEvent(const VOlFontFontData &font);

void postFontWindowButtonClick(const QString &pageName, const QString &buttonName);
void postFontWindowButtonDisplay(const QString &pageName, const QString &buttonName);
