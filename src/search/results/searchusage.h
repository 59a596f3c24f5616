#pragma once

#include <QString>

class VOlFontSearchNativeWidget;
class VOlfExpandableTitleModelItem;
class VOlfSearchFontGalleryModel;

// The usage events of the search page.

void reportSearchBarClick(const VOlFontSearchNativeWidget *page);
void reportSearchClick(const VOlFontSearchNativeWidget *page);
void reportClearClick(const VOlFontSearchNativeWidget *page);
// Nothing for a title outside a search page.
void reportLocalTitleClick(const VOlfExpandableTitleModelItem *title);

void reportPageDisplay(const VOlFontSearchNativeWidget *page, const VOlfSearchFontGalleryModel *model,
                       bool withFonts);
// The display of the fonts that a further page has added at the end.
void reportFetchedFonts(const VOlFontSearchNativeWidget *page, const VOlfSearchFontGalleryModel *model,
                        int addedRows);
void reportLoad(const VOlFontSearchNativeWidget *page, quint32 durationMs);
void reportScroll(const VOlFontSearchNativeWidget *page, int scrollNumber, bool byKey);
void reportPageClose(const VOlFontSearchNativeWidget *page, const QString &closeMethod, quint32 durationMs);
