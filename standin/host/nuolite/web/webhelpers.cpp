#include "host/nuolite/web/webhelpers.h"

#include "host/vrt/profile.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QPainter>

namespace standin {
namespace {

class CloseButton : public QAbstractButton
{
public:
    explicit CloseButton(QWidget *parent) : QAbstractButton(parent)
    {
        setObjectName("webCloseButton");
        setAccessibleName(QCoreApplication::translate("WebView", "Close"));
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::NoFocus);
        setFixedSize(28, 28);
        parent->installEventFilter(this);
        place();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange)
            place();
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QColor color = palette().color(QPalette::WindowText);
        painter.setPen(QPen(color, 1.2));
        const QRectF cross = QRectF(rect()).adjusted(9, 9, -9, -9);
        painter.drawLine(cross.topLeft(), cross.bottomRight());
        painter.drawLine(cross.topRight(), cross.bottomLeft());
        if (!underMouse())
            return;
        color.setAlphaF(isDown() ? 0.18 : 0.1);
        painter.setPen(Qt::NoPen);
        painter.setBrush(color);
        painter.drawRoundedRect(rect(), 6, 6);
    }

private:
    void place()
    {
        constexpr int kInset = 10;
        const QWidget *parent = parentWidget();
        move(parent->isRightToLeft() ? kInset : parent->width() - width() - kInset, kInset);
    }
};

} // namespace

QUrl pageUrl(const QString &address)
{
    static const QRegularExpression localPrefix("^(file:)?/+");
    return QUrl(QString(address).replace(localPrefix, "file:///"));
}

bool isSameOrigin(const QUrl &a, const QUrl &b)
{
    if (a.scheme() != b.scheme())
        return false;
    if (a.isLocalFile())
        return QDir::cleanPath(a.toLocalFile()) == QDir::cleanPath(b.toLocalFile());
    const int defaultPort = a.scheme() == "https" ? 443 : 80;
    return isWebUrl(a) && a.host() == b.host() && a.port(defaultPort) == b.port(defaultPort);
}

bool isWebUrl(const QUrl &url)
{
    return url.scheme() == "http" || url.scheme() == "https";
}

QUrl defaultErrorPage()
{
    return QUrl::fromLocalFile(profile::addonsFolder() + "/glyphora/mui/zh_CN/webdlg/error-net.html");
}

void fillParent(QWidget *widget)
{
    QWidget *parent = widget->parentWidget();
    auto *cell = qobject_cast<QGridLayout *>(parent->layout());
    if (!cell) {
        cell = new QGridLayout(parent);
        cell->setContentsMargins({});
    }
    cell->addWidget(widget, 0, 0);
    widget->show();
}

QWidget *createCloseButton(QWidget *parent, std::function<void()> close)
{
    auto *button = new CloseButton(parent);
    QObject::connect(button, &QAbstractButton::clicked, parent, std::move(close));
    return button;
}

} // namespace standin
