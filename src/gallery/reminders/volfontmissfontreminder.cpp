/*
 * Lays out an icon, a lead text, a link and a tail text in one row, and colours the link apart
 * from the rest. The plain texts are stored as well as shown, so they can be set before initUi()
 * has created their labels.
 */
#include "gallery/reminders/volfontmissfontreminder.h"

#include "foundation/icons.h"
#include "foundation/widgethelpers.h"

#include <QBoxLayout>
#include <QLabel>

VOlFontMissFontReminder::VOlFontMissFontReminder(QWidget *parent, Qt::WindowFlags flags)
    : VOlFontReminder(parent, flags)
{
    setLeadText(tr("have miss fonts,"));
}

void VOlFontMissFontReminder::setLeadText(const QString &text)
{
    m_leadText = text;
    if (m_leadLabel)
        m_leadLabel->setText(text);
}

void VOlFontMissFontReminder::setTailText(const QString &text)
{
    m_tailText = text;
    if (m_tailLabel)
        m_tailLabel->setText(text);
}

void VOlFontMissFontReminder::initUi()
{
    auto *icon = new QLabel(this);
    icon->setFixedSize(VLiteStyle::dpiScaledSize(16, 16));
    icon->setPixmap(iconPixmap16(":/icons/16x16/onlinefont_remind_icon.svg"));
    m_leadLabel = new QLabel(m_leadText, this);
    m_tailLabel = new QLabel(m_tailText, this);

    QBoxLayout *row = createRow({14, 8, 8, 8});
    row->setSpacing(0);
    row->addWidget(icon);
    row->addSpacing(scaled(8));
    row->addWidget(m_leadLabel);
    addTextLabel(row);
    textLabel()->setCursor(Qt::PointingHandCursor);
    row->addWidget(m_tailLabel);
    row->addStretch();
    createCloseButton(row);
}

void VOlFontMissFontReminder::applySkinColors()
{
    // The base class gives the link label the plain colour, so it must run before the link colour
    // is set.
    VOlFontReminder::applySkinColors();
    // A subclass with its own initUi(), such as VOlFontBannerAdReminder, leaves these labels null,
    // and setTextColor() skips them.
    setTextColor(m_leadLabel, plainTextColor());
    setTextColor(m_tailLabel, plainTextColor());
    setTextColor(textLabel(), linkColor());
}

VOlFontLoginReminder::VOlFontLoginReminder(QWidget *parent, Qt::WindowFlags flags)
    : VOlFontMissFontReminder(parent, flags)
{
    setLeadText(tr("Login to use plume resource,"));
}
