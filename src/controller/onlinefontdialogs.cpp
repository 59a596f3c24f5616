#include "controller/onlinefontdialogs.h"

#include "fontdialog/volfontdlglogic.h"
#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/network/webpages.h"
#include "webapi/onlinefonts/volfontwebpagewidget.h"

#include <QCoreApplication>
#include <QFileDialog>

namespace {

QVariantMap recognitionRequest(const QVariantMap &params, const QString &picture)
{
    static const QHash<QString, QString> entryByOrigin = {{"taskpanel", "sidebar_camera"},
                                                          {"smallwin", "quickbar_camera"},
                                                          {"onlineFontDropdownSearch", "toplist_camera"}};
    const QString from = params.value("from").toString();
    QVariantMap request = {{"from", from},
                           {"type", params.value("type").toString()},
                           {"appType", QCoreApplication::applicationName()},
                           {"filename", picture},
                           {"action", "discriminatingFont"},
                           {"callback", "discriminatingFont"}};
    if (entryByOrigin.contains(from))
        request.insert("entry", entryByOrigin.value(from));
    return request;
}

} // namespace

OnlineFontDialogs::OnlineFontDialogs(QObject *parent) : m_fontDlgLogic(new VOlFontDlgLogic(parent)) {}

void OnlineFontDialogs::prepareStore(QObject *related, const QStringList &entrance, const QString &route)
{
    const QString address = mainDialogUrl() + route;
    if (auto *open = qobject_cast<VOlFontWebpageWidget *>(m_storeDialog)) {
        open->reload(address, "glyphora_controller");
        return;
    }
    auto *dialog = new VOlFontWebpageWidget(relatedMainWindow(related));
    m_storeDialog = dialog;
    dialog->setEntrance(entrance);
    dialog->init(address, "glyphora_maindlg", true);
}

void OnlineFontDialogs::showStore()
{
    m_storeDialog->show();
}

bool OnlineFontDialogs::selectImageForFontRecognition(const QVariantMap &params, QWidget *parent)
{
    const QString picture = QFileDialog::getOpenFileName(
        parent, QCoreApplication::translate("VOlFontController", "select image"), QDir::homePath(),
        QCoreApplication::translate("VOlFontController", "image (*.jpg *.png)"));
    if (!QFile::exists(picture))
        return false;
    IVPlumeCore *core = getPlumeCore();
    return core && core->openPlace(recognitionRequest(params, picture));
}
