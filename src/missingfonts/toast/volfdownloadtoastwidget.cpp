#include "missingfonts/toast/volfdownloadtoastwidget.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMetaMethod>
#include <QResizeEvent>

VOlFDownloadToastWidget::VOlFDownloadToastWidget(QWidget *parent) : VLiteToastWidget(parent, Qt::Tool)
{
    setWindowFlags(windowFlags() & ~Qt::Window);
    setName("VOlFDownloadToastWidget");
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
    applyThemeClass("VOlFDownloadToastWidget");
    setAutoHide(false);
    setAutoVisible(true);
    setShowUpDuration(0);
    setHoverStayMode(true);
}

VOlFDownloadToastState *VOlFDownloadToastWidget::state(ToastStateId id) const
{
    const auto found = m_states.find(id);
    return found == m_states.end() ? nullptr : found->second.get();
}

void VOlFDownloadToastWidget::setState(ToastStateId id)
{
    VOlFDownloadToastState *next = state(id);
    if (id == m_stateId || !next)
        return;
    if (VOlFDownloadToastState *current = state(m_stateId))
        current->leave(*this, id);
    next->enter(*this, m_stateId);
    m_stateId = id;

    QResizeEvent relayout(size(), size());
    QCoreApplication::sendEvent(this, &relayout);
    adjustSize();
    prepareContentAnchor();
}

void VOlFDownloadToastWidget::showButtons(const QStringList &names, bool visible)
{
    for (const QString &name : names) {
        if (auto *button = findChild<QWidget *>(name))
            button->setVisible(visible);
    }
}

void VOlFDownloadToastWidget::dropListeners()
{
    // A wildcard would also cut QObject::destroyed, by which Qt's styles clear the toast from their caches.
    for (int index = QObject::staticMetaObject.methodCount(); index < metaObject()->methodCount(); ++index) {
        const QMetaMethod method = metaObject()->method(index);
        if (method.methodType() == QMetaMethod::Signal)
            disconnect(this, method, nullptr, QMetaMethod());
    }
}

void VOlFDownloadToastWidget::onDownloadSuccess()
{
    dropListeners();
    setState(ToastStateId::Succeeded);
}

void VOlFDownloadToastWidget::onDownloadFailed()
{
    setState(ToastStateId::Failed);
}

void VOlFDownloadToastWidget::onDownloadStart()
{
    setState(ToastStateId::Downloading);
}

void VOlFDownloadToastWidget::onDownloadCancel()
{
    setState(ToastStateId::Cancelled);
}

void VOlFDownloadToastWidget::onDownloadClose()
{
    close();
}

void VOlFDownloadToastWidget::setName(const QString &name)
{
    setObjectName(name);
    setProperty("qtspyName", name);
}

void VOlFDownloadToastWidget::addState(std::unique_ptr<VOlFDownloadToastState> state)
{
    const ToastStateId id = state->id();
    m_states[id] = std::move(state);
}

void VOlFDownloadToastWidget::addButton(QWidget *button)
{
    if (QLayout *row = buttonGroup() ? buttonGroup()->layout() : nullptr)
        row->addWidget(button);
}
