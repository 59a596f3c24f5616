#pragma once

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

class QObject;
class QWidget;
class VOlFontDlgLogic;

// The dialogs that the controller opens: the one store dialog of the application, the picture picker of font
// recognition, and the online fonts of the host's Font dialog, served by the one VOlFontDlgLogic that it
// makes. It emits nothing; the controller announces the store dialog. GUI thread only.
class OnlineFontDialogs
{
public:
    // The Font-dialog logic becomes a child of `parent`.
    explicit OnlineFontDialogs(QObject *parent);

    // Opens the store dialog at `route`, or takes the open one there; it is shown by showStore().
    void prepareStore(QObject *related, const QStringList &entrance, const QString &route);
    void showStore();
    // Null while no store dialog is open; it deletes itself when closed.
    QWidget *storeDialog() const { return m_storeDialog; }

    VOlFontDlgLogic &fontDlgLogic() const { return *m_fontDlgLogic; }

    // Lets the user pick a picture and has the host recognise its font.
    static bool selectImageForFontRecognition(const QVariantMap &params, QWidget *parent);

private:
    VOlFontDlgLogic *const m_fontDlgLogic;
    QPointer<QWidget> m_storeDialog;
};
