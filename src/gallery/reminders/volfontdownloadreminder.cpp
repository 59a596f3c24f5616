/*
 * Writes a count into the bar's rich text, in the link colour, and writes it anew when the count
 * or the skin changes.
 */
#include "gallery/reminders/volfontdownloadreminder.h"

#include "foundation/host/nuolite/vlitestyle.h"
#include "foundation/theme.h"

#include <QLabel>

void VOlFontDownloadReminder::setFontCount(int count)
{
    m_fontCount = count;
    // The first text builds the bar, so textLabel() is null before this call.
    updateText();
    textLabel()->setCursor(Qt::PointingHandCursor);
}

void VOlFontDownloadReminder::applySkinColors()
{
    VOlFontReminder::applySkinColors();
    // The colours stand in the HTML, where the base class's palette does not reach.
    updateText();
}

void VOlFontDownloadReminder::updateText()
{
    setReminderText(QStringLiteral("<p style=\"font-size:%1px\"><font color='%5'>%2</font><font "
                                   "color='%6'>%3</font><font color='%5'>%4</font></p>")
                        .arg(QString::number(VLiteStyle::dpiScaled(12)), tr("tips head"),
                             QString::number(m_fontCount), tr("tips tail"), colorToHex(plainTextColor()),
                             colorToHex(linkColor())));
}
