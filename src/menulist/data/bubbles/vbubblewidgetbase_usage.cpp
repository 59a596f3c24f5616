// VBubbleWidgetBase: the once-only flag and the usage events.

#include "foundation/account.h"
#include "foundation/usage/fontevents.h"
#include "menulist/data/bubbles/vbubblewidgetbase.h"
#include "menulist/data/volfconfigrequester.h"
#include "menulist/kit/rows/fontrowsurroundings.h"

#include <QDateTime>

const VBubbleWidgetBase::Usage VBubbleWidgetBase::kGuideUsage{BubbleType::Guide, "47105", "47106", "47107"};
const VBubbleWidgetBase::Usage VBubbleWidgetBase::kDownloadUsage{BubbleType::Download, "47071", "47072",
                                                                 "47073"};

void VBubbleWidgetBase::trackUsage(const Usage &usage)
{
    // Only the address is kept, so the Usage must outlive the bubble, as the two static constants
    // do.
    m_usage = &usage;
    // Connected before any caller can be, so that the click is reported before it has its effect.
    connect(this, &VBubbleWidgetBase::sigAcceptClicked, this, [this] { reportClick(true); });
    connect(this, &VBubbleWidgetBase::sigRejectClicked, this, [this] { reportClick(false); });
}

// By default there is nothing to post: a bubble that calls trackUsage without overriding this
// still sets the once-only flag but sends no events.
std::optional<EventFields> VBubbleWidgetBase::usageFields() const
{
    return std::nullopt;
}

std::optional<EventFields> VBubbleWidgetBase::fontSetUsageFields(const QString &elementName) const
{
    const FontRowHandle *handle = fontRowHandleOf(this);
    if (!handle)
        return std::nullopt;
    return EventFields{
        {"page_name", handle->pageName()}, {"module_name", "fontset"}, {"element_name", elementName}};
}

std::optional<EventFields> VBubbleWidgetBase::eventFields(const char *eventId) const
{
    std::optional<EventFields> fields = usageFields();
    if (fields) {
        fields->insert("event_id", eventId);
        fields->insert("element_type", "ad");
    }
    return fields;
}

void VBubbleWidgetBase::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Taken at each showing, even an untracked one, so the stay that hideEvent reports covers just
    // the latest showing.
    m_shownAtMs = QDateTime::currentMSecsSinceEpoch();
    if (!m_usage)
        return;
    // The flag is set before the fields are asked for, so a bubble that has none to post still
    // counts as shown.
    VOlfConfigRequester::setBubbleShown(m_usage->type);
    if (const auto fields = eventFields(m_usage->displayId))
        reportFontDisplay(*fields, this);
}

void VBubbleWidgetBase::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    if (!m_usage)
        return;
    // The stay is in milliseconds: shown at 1000 and hidden at 4500, it is 3500.
    if (const auto fields = eventFields(m_usage->stayId))
        reportFontStay(*fields, quint32(QDateTime::currentMSecsSinceEpoch() - m_shownAtMs), this);
}

void VBubbleWidgetBase::reportClick(bool accepted) const
{
    // trackUsage sets m_usage before it connects the signals that lead here, so it can be used
    // without a null check.
    std::optional<EventFields> fields = eventFields(m_usage->clickId);
    if (!fields)
        return;
    if (!accepted) {
        fields->insert("button_name", "know");
    } else if (m_usage->type == BubbleType::Guide) {
        fields->insert("button_name", "view");
    } else {
        fields->insert("button_name", "download");
        // The login state is read at the moment of the click, before slots connected later can
        // change it, so "login" marks a click by a user who was not logged in yet.
        fields->insert("act", isLoggedIn() ? "download" : "login");
    }
    reportFontClick(*fields, this);
}
