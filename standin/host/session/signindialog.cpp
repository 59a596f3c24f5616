#include "host/session/signindialog.h"

#include "foundation/host/vrt/vsettings.h"
#include "host/session/session.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace standin {
namespace {

constexpr int kAvatarSize = 32;
constexpr int kRowHeight = 44;
constexpr int kActivationPollMs = 20;
constexpr int kActivationTries = 50;

QIcon avatar(const QString &name, int row)
{
    constexpr int kScale = 2;
    QPixmap pixmap(kAvatarSize * kScale, kAvatarSize * kScale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromHsv((215 + 125 * row) % 360, 150, 175));
    painter.drawEllipse(pixmap.rect());
    QFont font;
    font.setPixelSize(pixmap.height() / 2);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, name.left(1));
    painter.end();

    QIcon icon(pixmap);
    icon.addPixmap(pixmap, QIcon::Selected);
    return icon;
}

QListWidget *makeAccountList()
{
    auto *list = new QListWidget;
    list->setObjectName("accounts");
    list->setIconSize({kAvatarSize, kAvatarSize});
    for (const Session::Account &account : Session::accounts()) {
        auto *item = new QListWidgetItem(avatar(account.name, list->count()), account.name);
        item->setData(Qt::UserRole, account.id);
        item->setSizeHint({0, kRowHeight});
        list->addItem(item);
    }
    list->setCurrentRow(0);
    list->setFixedHeight(list->count() * kRowHeight + 2 * list->frameWidth());
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return list;
}

} // namespace

SignInDialog::SignInDialog(QWidget *parent)
    : QDialog(parent)
    , m_accounts(makeAccountList())
    , m_error(new QLabel)
{
    setObjectName("signInDialog");
    setWindowTitle(tr("Sign In"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    m_signIn = buttons->addButton(tr("Sign In"), QDialogButtonBox::AcceptRole);
    m_signIn->setObjectName("signIn");
    m_error->setWordWrap(true);
    m_error->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(new QLabel(tr("Choose a demo account to download online fonts.")));
    layout->addWidget(m_accounts);
    layout->addWidget(m_error);
    layout->addWidget(buttons);
    // Only now does the button know its dialog.
    m_signIn->setDefault(true);
    m_accounts->setFocus();

    connect(buttons, &QDialogButtonBox::accepted, this, &SignInDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SignInDialog::reject);
    connect(m_accounts, &QListWidget::itemDoubleClicked, this, &SignInDialog::accept);

    // The add-on resumes an interrupted click only for users who have seen the host's sign-in guide.
    vrt::VPluginsSettings().setValue("deskroom/transformguide/lastShow", QDateTime::currentSecsSinceEpoch());
}

void SignInDialog::accept()
{
    if (!m_signIn->isEnabled() || !m_accounts->currentItem())
        return;
    m_signIn->setEnabled(false);
    const QString id = m_accounts->currentItem()->data(Qt::UserRole).toString();
    Session::instance()->signIn(id, [this, alive = QPointer(this)](bool ok) {
        if (!alive || !isVisible())
            return;
        if (ok)
            return QDialog::accept();
        m_signIn->setEnabled(true);
        m_accounts->setFocus();
        m_error->setText(tr("The font service did not answer. Please try again."));
        m_error->show();
    });
}

void SignInDialog::done(int result)
{
    QDialog::done(result);
    if (result != Accepted)
        return deleteLater();
    if (parentWidget())
        parentWidget()->activateWindow();
    completeOnceParentIsActive(kActivationTries);
}

void SignInDialog::completeOnceParentIsActive(int triesLeft)
{
    QTimer::singleShot(kActivationPollMs, this, [this, triesLeft] {
        if (triesLeft > 0 && parentWidget() && !parentWidget()->isActiveWindow())
            return completeOnceParentIsActive(triesLeft - 1);
        deleteLater();
        emit completed();
    });
}

} // namespace standin
