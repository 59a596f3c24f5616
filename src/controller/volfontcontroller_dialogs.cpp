#include "controller/volfontcontroller.h"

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

void VOlFontController::showOnlineFontDialog(QObject *related, const QStringList &entrance,
                                             const QString &route)
{
    const QString address = mainDialogUrl() + route;
    if (auto *open = qobject_cast<VOlFontWebpageWidget *>(m_fontsDialog)) {
        open->reload(address, "glyphora_controller");
    } else {
        auto *dialog = new VOlFontWebpageWidget(relatedMainWindow(related));
        m_fontsDialog = dialog;
        dialog->setEntrance(entrance);
        dialog->init(address, "glyphora_maindlg", true);
    }
    emit sigMoreFontDialogIsShow();
    m_fontsDialog->show();
}

QWidget *VOlFontController::getFontsDlg() const
{
    return m_fontsDialog;
}

bool VOlFontController::selectImageForFontRecognition(const QVariantMap &params, QWidget *parent)
{
    const QString picture =
        QFileDialog::getOpenFileName(parent, tr("select image"), QDir::homePath(), tr("image (*.jpg *.png)"));
    if (!QFile::exists(picture))
        return false;
    IVPlumeCore *core = getPlumeCore();
    return core && core->openPlace(recognitionRequest(params, picture));
}

void VOlFontController::registerFontDlg(VxShellDialog *dialog, const QVariantMap &params)
{
    m_fontDlgLogic->registerFontDlg(dialog, params);
}

bool VOlFontController::isBlockFontDlgSetFontName(VxShellDialog *dialog, VComboBoxEx *combo,
                                                  const QString &name)
{
    return m_fontDlgLogic->isBlockFontDlgSetFontName(dialog, combo, name);
}

bool VOlFontController::canFontDlgApplyContinue(VxShellDialog *dialog, const QVariantMap &fonts)
{
    return m_fontDlgLogic->canFontDlgApplyContinue(dialog, fonts);
}

void VOlFontController::canFontsApplyContinue(const QVariantMap &fonts,
                                              const std::function<void(bool)> &answer)
{
    m_fontDlgLogic->canFontsApplyContinue(fonts, answer);
}
