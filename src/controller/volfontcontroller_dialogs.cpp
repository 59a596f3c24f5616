#include "controller/volfontcontroller.h"

#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/hostservices.h"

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

void VOlFontController::showOnlineFontDialog(QObject *, const QStringList &, const QString &)
{
    emit sigMoreFontDialogIsShow();
}

void VOlFontController::getFontsDlg(QWidget *&dialog)
{
    dialog = m_fontsDialog;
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

void VOlFontController::registerFontDlg(VxShellDialog *, const QVariantMap &) {}

void VOlFontController::isBlockFontDlgSetFontName(VxShellDialog *, VComboBoxEx *, const QString &, bool &) {}

void VOlFontController::canFontDlgApplyContinue(VxShellDialog *, const QVariantMap &, bool &) {}

void VOlFontController::canFontsApplyContinue(const QVariantMap &, const std::function<void(bool)> &answer)
{
    if (answer)
        answer(true);
}
