#pragma once

#include "foundation/host/nuolite/vlitetoastwidget.h"
#include "missingfonts/toast/volfdownloadtoaststate.h"

#include <unordered_map>

// A toast, inside its parent, that goes through the states of a download. It deletes itself when it closes.
class VOlFDownloadToastWidget : public VLiteToastWidget
{
    Q_OBJECT
public:
    explicit VOlFDownloadToastWidget(QWidget *parent);

    ToastStateId stateId() const { return m_stateId; }
    // Null for an id that the toast has no state for.
    VOlFDownloadToastState *state(ToastStateId id) const;
    void setState(ToastStateId id);

    // Buttons go by their object names.
    void showButtons(const QStringList &names, bool visible = true);
    // Nobody hears of the toast any more, except that it is destroyed.
    void dropListeners();

public slots:
    void onDownloadSuccess();
    void onDownloadFailed();
    void onDownloadStart();
    void onDownloadCancel();
    void onDownloadClose();

protected:
    void setName(const QString &name);
    void addState(std::unique_ptr<VOlFDownloadToastState> state);
    void addButton(QWidget *button);

private:
    ToastStateId m_stateId = ToastStateId::None;
    std::unordered_map<ToastStateId, std::unique_ptr<VOlFDownloadToastState>> m_states;
};
