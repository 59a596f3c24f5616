/*
 * Holds the tag buttons in a row, and the selected one is marked only by its own clicking style,
 * so there is no separate index to keep in step. A click restyles the whole row and then emits
 * sigTagClicked, and currentTag() reads the selection back from the buttons. The bar starts
 * hidden; adding a tag shows it and clearing the tags hides it.
 */
#include "menulist/kit/sections/volfcomponenttagbar.h"

#include "foundation/platform/plainfacetext.h"
#include "foundation/widgethelpers.h"
#include "menulist/kit/widgets/volfbutton.h"
#include "menulist/kit/widgets/widgetlayout.h"

#include <QHBoxLayout>

namespace {

constexpr int kLeadingMargin = 16;
constexpr int kMargin = 4;
constexpr int kTagSpacing = 4;
constexpr int kTagPixelSize = 12;
constexpr int kTagRadius = 3;
// Both sides together: a text 30 wide makes a tag 42 wide at a scale of 1.
constexpr int kTagPadding = 12;
constexpr int kTagHeight = 18;

} // namespace

VOlfComponentTagBar::VOlfComponentTagBar(QWidget *parent) : VLiteWidget(parent), m_tagRow(new QHBoxLayout)
{
    setProperty("qtspyName", "VOlfComponentTagBar");
    setContentsMargins(visualMargins(kLeadingMargin, kMargin, kMargin, kMargin));
    hide();

    m_tagRow->setSpacing(scaled(kTagSpacing));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addLayout(m_tagRow);
    // Keeps the tags at the leading end and pushes what setRightWidget() adds later to the
    // trailing end.
    layout->addStretch();
}

void VOlfComponentTagBar::loadFontAhead()
{
    loadPixelFont(kTagPixelSize);
}

void VOlfComponentTagBar::addTag(const QString &text)
{
    auto *tag = new VOlfButton(this);
    tag->setDefault(true);
    tag->setProperty(kKeyControlItemProperty, true);
    tag->setProperty("qtspyName", text);
    tag->setText(text);
    setPixelFont(tag, kTagPixelSize);
    tag->setBorderRadius(scaled(kTagRadius));
    tag->setContentsMargins({});
    // Measured as the button measures it, without a font engine of Qt's for the tags' size.
    tag->setFixedSize(PlainFaceText::horizontalAdvance(tag->font(), text) + scaled(kTagPadding),
                      scaled(kTagHeight));
    // Has to come before the append: the list is empty only for the first tag, which is how that
    // one starts selected.
    updateTagStyle(tag, m_tags.isEmpty());
    connect(tag, &VOlfButton::clicked, this, [this, tag] { onTagClicked(tag); });

    m_tags.append(tag);
    m_tagRow->addWidget(tag);
    // At once, so that the section's next size hint counts it.
    tag->show();
    show();
}

void VOlfComponentTagBar::clearTags()
{
    // The list is emptied before the buttons are discarded, so currentTag() and tagButtons() stop
    // seeing them at once.
    for (VLiteButton *tag : std::exchange(m_tags, {}))
        discardWidget(tag);
    hide();
}

void VOlfComponentTagBar::selectFirstTag()
{
    for (VLiteButton *tag : qAsConst(m_tags))
        updateTagStyle(tag, tag == m_tags.first());
}

QString VOlfComponentTagBar::currentTag() const
{
    for (const VLiteButton *tag : m_tags) {
        if (tag->isClickingStyle())
            return tag->text();
    }
    return {};
}

void VOlfComponentTagBar::setRightWidget(QWidget *widget)
{
    // Setting the same widget again would otherwise discard it and then put it back into the
    // layout.
    if (widget == m_rightWidget)
        return;
    discardWidget(m_rightWidget);
    m_rightWidget = widget;
    if (!widget)
        return;
    layout()->addWidget(widget);
    offerButtonsToKeyControl(widget);
}

void VOlfComponentTagBar::updateTagStyle(VLiteButton *tag, bool selected)
{
    tag->applyThemeClass(selected ? "VOlfComponentTagBar_Tag_Highlight" : "VOlfComponentTagBar_Tag");
    tag->setClickingStyle(selected);
}

void VOlfComponentTagBar::onTagClicked(VLiteButton *clicked)
{
    for (VLiteButton *tag : qAsConst(m_tags))
        updateTagStyle(tag, tag == clicked);
    // Comes last, so that a listener reads the new currentTag() and may even clear the tags.
    emit sigTagClicked(clicked->text());
}
