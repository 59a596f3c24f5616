#pragma once

#include "foundation/host/nuolite/vlitelineeditor.h"
#include "search/clipboard/vlineeditbase.h"

#include <QPointer>

class VLiteButton;
class VOlFont;
class VOlFontSearchResultWidget;
struct FontReportEvent;
struct HotWord;

// One search, as the page is told of it. The last four are known only of a hot word.
struct VOlFontSearchParams
{
    QVariantMap toVariantMap() const;

    QString keyword;
    QString from;
    QString type;
    QString searchId = {};
    QString wordPolicy = {};
    QString recommendId = {};
    QString mkKey = {};
};

// The search box at the top of the classic drop-down. While it is idle it offers a hot word. The results are
// a web page in a popup of its own, which the section shows and hides at the box's request.
class VOlFontSearchWidget : public VLineEditBase<VLiteLineEditor>
{
    Q_OBJECT
public:
    // The parent is the drop-down's popup. The section may be null, and may go first.
    VOlFontSearchWidget(QWidget *parent, VOlFont *owner);

    VOlFontSearchResultWidget *resultPopup();
    bool shouldShowHotWord() const;

    // The page asks for these.
    void onSetLineEditText(const QString &text);
    void onHideSearchPage();

signals:
    // Asks that the result popup be shown if it is hidden, and hidden if it is shown.
    void sigSearchPageChanged(QWidget *page);

protected:
    // Sees the events of the whole application.
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void initUi();
    VLiteButton *addButton(const QString &themeClass);
    void setHotWord(const HotWord &word);
    QString hotWordProperty(const char *name) const;
    void updateHotWordButton();
    void onPressAnywhere(const QPoint &globalPos);

    void onReturnPressed();
    void onHotWordClicked();
    void onSearchClicked();
    void onTextChanged(const QString &text);
    void searchForText(const QString &from);
    void startSearch(const VOlFontSearchParams &params);

    FontReportEvent displayEvent(const QString &elementName, const QString &elementType) const;
    void reportHotWordDisplay();

    QPointer<VOlFont> m_owner;
    QPointer<VOlFontSearchResultWidget> m_resultPopup;
    VLiteButton *m_hotWordButton = nullptr;
    VLiteButton *m_searchIconButton = nullptr;
};
