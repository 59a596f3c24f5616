#include "search/classic/volfontsearchwidget.h"

#include "foundation/host/nuolite/vdcinfoc.h"
#include "foundation/host/nuolite/vlitebutton.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/identifiers.h"
#include "foundation/widgethelpers.h"
#include "gallery/section/volfont.h"
#include "search/classic/hotword.h"
#include "search/classic/volfontsearchresultwidget.h"
#include "search/classic/volfontsearchwebwidget.h"

#include <QApplication>
#include <QHBoxLayout>

using Box = VOlFontSearchWidget;

namespace {

constexpr char kSpyName[] = "VOlFontSearchWidget";
constexpr int kDefaultHeight = 36;
constexpr int kDefaultHotWordHeight = 24;
constexpr QSize kIconSize(16, 16);

int themeHeight(const QString &themeClass, int fallback)
{
    return scaled(VDrawHelper::getHintFromTheme(themeClass, "Height", fallback));
}

} // namespace

QVariantMap VOlFontSearchParams::toVariantMap() const
{
    return {{"keyword", keyword},
            {"from", from},
            {"type", type},
            {"search_id", searchId},
            {"word_policy", wordPolicy},
            {"recommend_id", recommendId},
            {"mk_key", mkKey}};
}

Box::VOlFontSearchWidget(QWidget *parent, VOlFont *owner) : VLineEditBase(parent), m_owner(owner)
{
    setProperty("qtspyName", kSpyName);
    initUi();
    resultPopup();
    requestHotWord(this, [this](const HotWord &word) { setHotWord(word); });

    connect(m_hotWordButton, &VLiteButton::clicked, this, &Box::onHotWordClicked);
    connect(m_searchIconButton, &VLiteButton::clicked, this, &Box::onSearchClicked);
    connect(this, &Box::textChanged, this, &Box::onTextChanged);
    connect(this, &Box::returnPressed, this, &Box::onReturnPressed);
    qApp->installEventFilter(this);
}

void VOlFontSearchWidget::initUi()
{
    setFixedHeight(themeHeight("VOlFontSearchWidget", kDefaultHeight));
    setPlaceholderText(tr("Search font"));

    m_hotWordButton = addButton("VOlFontSearchHotWord");
    m_hotWordButton->setFixedHeight(themeHeight("VOlFontSearchHotWord", kDefaultHotWordHeight));
    m_hotWordButton->hide();

    m_searchIconButton = addButton("VOlFontSearchIcon");
    m_searchIconButton->setFixedSize(VLiteStyle::dpiScaledSize(kIconSize));
    m_searchIconButton->setIcon(QIcon(":/icons/16x16/search_icon.svg"));
}

VLiteButton *Box::addButton(const QString &themeClass)
{
    auto *button = new VLiteButton(this, VLiteStyle::MediumSize);
    button->setObjectName(themeClass);
    button->setProperty("qtspyName", kSpyName);
    button->applyThemeClass(themeClass);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    if (auto *row = qobject_cast<QHBoxLayout *>(innerLayout()))
        row->addWidget(button, 0, Qt::AlignRight);
    return button;
}

VOlFontSearchResultWidget *Box::resultPopup()
{
    if (!m_resultPopup)
        m_resultPopup = new VOlFontSearchResultWidget(this, m_owner);
    return m_resultPopup;
}

void Box::setHotWord(const HotWord &word)
{
    m_hotWordButton->setProperty("mk_key", word.mkKey);
    m_hotWordButton->setProperty("search_id", generateUniqueId());
    m_hotWordButton->setProperty("keyword", word.keyword);
    m_hotWordButton->setProperty("search_type", "boxhot");
    m_hotWordButton->setProperty("word_policy", word.policy);
    m_hotWordButton->setProperty("element_position", "1");
    m_hotWordButton->setProperty("recommend_id", generateUniqueId());
    m_hotWordButton->setText(word.keyword);
    updateHotWordButton();
}

QString Box::hotWordProperty(const char *name) const
{
    return m_hotWordButton->property(name).toString();
}

bool Box::shouldShowHotWord() const
{
    return !hasFocus() && text().isEmpty() && !m_hotWordButton->text().isEmpty();
}

void Box::updateHotWordButton()
{
    m_hotWordButton->setVisible(shouldShowHotWord());
}

void Box::onTextChanged(const QString &)
{
    updateHotWordButton();
}

void Box::onReturnPressed()
{
    searchForText("olfont_srch_edit");
}

void Box::onSearchClicked()
{
    searchForText("olfont_srch_icon");
}

void Box::searchForText(const QString &from)
{
    if (text().isEmpty())
        return;
    const QString keyword = text().trimmed();
    if (keyword.isEmpty()) {
        clear();
        clearFocus();
        return;
    }
    startSearch({keyword, from, "keyword_srch"});
}

void Box::onHotWordClicked()
{
    const QString word = m_hotWordButton->text();
    if (word.isEmpty())
        return;
    setText(word);
    m_hotWordButton->hide();
    startSearch({word, "olfont_srch_label", "hotword_srch", hotWordProperty("search_id"),
                 hotWordProperty("word_policy"), hotWordProperty("recommend_id"), hotWordProperty("mk_key")});
}

void Box::startSearch(const VOlFontSearchParams &params)
{
    resultPopup()->webWidget()->pushSearch(params.toVariantMap());
    emit sigSearchPageChanged(resultPopup());
}

void Box::onSetLineEditText(const QString &text)
{
    setText(text);
}

void Box::onHideSearchPage()
{
    emit sigSearchPageChanged(resultPopup());
    clearFocus();
}

bool Box::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && watched == m_hotWordButton)
        reportHotWordDisplay();
    else if (event->type() == QEvent::MouseButtonPress)
        onPressAnywhere(static_cast<QMouseEvent *>(event)->globalPos());
    return VLineEditBase::eventFilter(watched, event);
}

void Box::onPressAnywhere(const QPoint &globalPos)
{
    // After Paste from the box's own menu, the user expects to go on typing.
    const bool inOwnMenu = nearestAncestor<Box>(QApplication::activePopupWidget()) == this;
    if (!inOwnMenu && !rect().contains(mapFromGlobal(globalPos)))
        clearFocus();
}

void Box::showEvent(QShowEvent *event)
{
    VLineEditBase::showEvent(event);
    if (m_owner)
        m_owner->postEvent(displayEvent("search_bar", "search_bar"));
}

void Box::enterEvent(QEvent *event)
{
    VLineEditBase::enterEvent(event);
    if (!text().isEmpty())
        setClearButtonEnabled(true);
}

void Box::leaveEvent(QEvent *event)
{
    VLineEditBase::leaveEvent(event);
    if (!hasFocus())
        setClearButtonEnabled(false);
}

void Box::focusInEvent(QFocusEvent *event)
{
    VLineEditBase::focusInEvent(event);
    m_hotWordButton->hide();
    setClearButtonEnabled(true);
}

void Box::focusOutEvent(QFocusEvent *event)
{
    VLineEditBase::focusOutEvent(event);
    updateHotWordButton();
    setClearButtonEnabled(false);
}

FontReportEvent Box::displayEvent(const QString &elementName, const QString &elementType) const
{
    FontReportEvent event = m_owner->newEvent();
    event.eventName = "plume_font_display";
    event.moduleName = "search";
    event.elementName = elementName;
    event.elementType = elementType;
    return event;
}

void Box::reportHotWordDisplay()
{
    if (!m_owner || hotWordProperty("keyword").isEmpty())
        return;
    FontReportEvent event = displayEvent("boxhot", "button");
    event.searchId = hotWordProperty("search_id");
    event.keyword = hotWordProperty("keyword");
    event.searchType = hotWordProperty("search_type");
    event.wordPolicy = hotWordProperty("word_policy");
    event.elementPosition = hotWordProperty("element_position");
    event.mkKey = hotWordProperty("mk_key");
    event.recommendId = hotWordProperty("recommend_id");
    m_owner->postEvent(event);

    if (VDcInfoC *reporter = VDcInfoC::instance())
        reporter->postGeneralEvent("trelis_show", {{"mk_key", event.mkKey}}, 0, 0, kPostAlways, true);
}
