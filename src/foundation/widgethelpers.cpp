#include "foundation/widgethelpers.h"

#include "foundation/host/nuolite/vlitebutton.h"
#include "foundation/platform/plainfacetext.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr double kPopupShareOfScreen = 0.96;

// Lives on the widget, so that it goes with it. Each child paints apart, so the paints are watched through
// the application.
class NextPaint : public QObject
{
public:
    NextPaint(QWidget *widget, std::function<void()> action)
        : QObject(widget)
        , m_widget(widget)
        , m_action(std::move(action))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_painted)
            return false;
        if (event->type() == QEvent::Paint && watched->isWidgetType()
            && (watched == m_widget || m_widget->isAncestorOf(static_cast<QWidget *>(watched)))) {
            m_painted = true;
            qApp->removeEventFilter(this);
            // The rest of the window paints in the same turn.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    const std::function<void()> action = std::move(m_action);
                    deleteLater();
                    if (m_widget->isVisible())
                        action();
                },
                Qt::QueuedConnection);
        } else if (event->type() == QEvent::Hide && watched == m_widget) {
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_widget;
    std::function<void()> m_action;
    bool m_painted = false;
};

} // namespace

QRegion cornerRegion(const QRect &rect, int radius)
{
    QRegion region(rect.adjusted(radius, 0, -radius, 0));
    region += rect.adjusted(0, radius, 0, -radius);
    const int diameter = 2 * radius;
    for (const int x : {rect.left(), rect.right() + 1 - diameter}) {
        for (const int y : {rect.top(), rect.bottom() + 1 - diameter})
            region += QRegion(x, y, diameter, diameter, QRegion::Ellipse);
    }
    return region;
}

QSize popupSizeForScreen(const QWidget *widget, const QSize &size)
{
    const QScreen *screen = widget ? QGuiApplication::screenAt(widget->mapToGlobal(QPoint(0, 0))) : nullptr;
    if (!screen || size.isEmpty())
        return size;
    // Scaling a QSize rounds each side to the nearest integer.
    const QSize limit = screen->availableSize() * kPopupShareOfScreen;
    const double ratio = qMin(double(limit.width()) / size.width(), double(limit.height()) / size.height());
    return ratio < 1 ? size * ratio : size;
}

void loadPixelFont(int pixelSize, bool bold)
{
    QFont font = QApplication::font();
    font.setPixelSize(scaled(pixelSize));
    font.setBold(bold);
    QFontMetrics(font).height();
    // The labels and buttons that draw their texts from the face themselves find it too; the host's buttons
    // look it up for themselves.
    if (PlainFaceText::isPlainFont(font)) {
        PlainFaceText::faceOf(font);
        VLiteButton button;
        button.setFont(font);
        button.setText(QStringLiteral("A"));
        button.sizeHint();
    }
}

void makeWindowsForRasterOnly(const std::function<void()> &make)
{
    const bool forced = QCoreApplication::testAttribute(Qt::AA_ForceRasterWidgets);
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, true);
    make();
    QCoreApplication::setAttribute(Qt::AA_ForceRasterWidgets, forced);
}

void setPixelFont(QWidget *widget, int pixelSize)
{
    if (!widget)
        return;
    QFont font = widget->font();
    font.setPixelSize(scaled(pixelSize));
    widget->setFont(font);
}

QRect scaledPixmapRect(const QPixmap &pixmap)
{
    return {QPoint(), pixmap.size() / pixmap.devicePixelRatio()};
}

QRect globalRectOf(const QWidget *widget)
{
    return widget ? QRect(widget->mapToGlobal({0, 0}), widget->size()) : QRect();
}

void afterNextPaint(QWidget *widget, std::function<void()> action)
{
    if (widget && qApp)
        new NextPaint(widget, std::move(action));
}
