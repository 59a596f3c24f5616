/*
 * Carries a click on a font across a login. login() records the window, the insertion point, the
 * time and the clicked row with a copy of its font data, then starts the host's login, whose
 * callback queues _loginContinuationShorten. There reasonToGiveUp compares the record with the
 * present state; if it finds no objection, _mockFontItemClicked finds or rebuilds the row and
 * clicks it. Rows, model and windows are held in QPointers, because they may be deleted while the
 * login is open.
 */
#include "controller/volfontlogincontinuationshortenlogic.h"

#include "controller/volfontcontroller.h"
#include "foundation/account.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/host/nuolite/vxloggerlite.h"
#include "foundation/host/vplumecorelite/ivplumecorelite.h"
#include "foundation/host/vrt/vsettings.h"
#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vxapplication.h"
#include "foundation/host/vshell/vxgalleryfontcombobox.h"
#include "foundation/host/vshell/vxmainwindow.h"
#include "foundation/hostobjects.h"
#include "foundation/hostservices.h"
#include "foundation/identifiers.h"
#include "foundation/widgethelpers.h"
#include "gallery/items/volfontgallerymodelfontitem.h"
#include "gallery/section/volfont.h"

#include <QDateTime>
#include <QDialog>

using Logic = VOlFontLoginContinuationShortenLogic;
using InsertPosition = IVPlumeCore::InsertPosition;

namespace {

// 180000 ms. A login that takes exactly this long still counts, since the test is for more.
constexpr qint64 kMaxLoginTimeMs = 3 * 60 * 1000;

void writeLog(const QString &text)
{
    VxLoggerLite::writeInfo("VOlFontLoginContinuationShortenLogic", text);
}

// A drop-down takes the focus while it is open, and has closed by the time the user has signed in.
QWidget *activeTopWindow()
{
    QWidget *window = QApplication::activeWindow();
    // Climbs from a popup to the window that owns it and stops at a dialog or at a window without
    // a parent. A drop-down inside a dialog thus gives the dialog, one in the main window the main
    // window.
    while (window && !qobject_cast<QDialog *>(window) && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

InsertPosition currentInsertPosition()
{
    IVDocument *document = currentDocument();
    IVPlumeCore *core = getPlumeCore();
    InsertPosition position = core ? core->insertPosition(document) : InsertPosition();
    // The document's key is added here, so that equal points and offsets in two documents do not
    // pass for the same place. Without a core it is the one part that is filled in.
    position.document = documentKey(document);
    return position;
}

bool isSamePosition(const InsertPosition &a, const InsertPosition &b)
{
    return a.point == b.point && a.document == b.document && a.offset == b.offset;
}

bool wasLoginGuideShown()
{
    // Asks whether the entry exists; its value does not matter.
    return vrt::VPluginsSettings().contains("deskroom/transformguide/lastShow");
}

QVariantMap loginParameters()
{
    return {{"from", "plumefont"},
            {"qrcode", "plume"},
            {"bizSrc", "-"},
            {"bizSrcDetail", "-"},
            {"loginSrc", QStringLiteral("plume_%1_font19").arg(QCoreApplication::applicationName())}};
}

} // namespace

Logic::VOlFontLoginContinuationShortenLogic(QObject *parent) : QObject(parent) {}

bool Logic::isLogin() const
{
    const IVPlumeAccount *account = hostAccount();
    return account && account->loginState();
}

bool Logic::isHitABTest() const
{
    return ::isHitABTest(false);
}

void Logic::login(VOlFontGalleryModelFontItem *clickedItem)
{
    // Has to be read before the login starts, while the user's own window is still the active one.
    m_activeWindow = activeTopWindow();
    const VxApplication *application = VxApplication::instance();
    if (application && application->currentMainWindow())
        m_subWindow = application->currentMainWindow();
    m_insertPosInfo = currentInsertPosition();
    m_clickLoginTime = QDateTime::currentMSecsSinceEpoch();
    m_spClickedItem = clickedItem;
    m_spFontModel = nearestAncestor<VGalleryAbstractModel>(clickedItem);
    // Copies just the font data out of the row, so that it outlives the row. A row without a model
    // is not copied, and the replay ends at the test of m_spFontModel.
    if (m_spFontModel)
        m_cacheFontData = *clickedItem;

    // Queued, so that the login dialog has gone.
    const auto queueReplay = [this] {
        QMetaObject::invokeMethod(this, &Logic::_loginContinuationShorten, Qt::QueuedConnection);
    };
    // Without an account object no login starts and nothing is replayed.
    if (IVPlumeAccount *account = hostAccount())
        account->login(loginParameters(), VContextBinder(this, queueReplay));
}

void Logic::_loginContinuationShorten()
{
    writeLog("_loginContinuationShorten()");
    if (const char *reason = reasonToGiveUp())
        writeLog(reason);
    else
        _mockFontItemClicked();
}

// Returns the first obstacle as text for the log, or null when the click may be repeated. The
// state is read afresh, so this has to run after the login.
const char *Logic::reasonToGiveUp() const
{
    if (!isHitABTest())
        return "!isHitABTest()";
    if (QApplication::activeModalWidget())
        return "QApplication::activeModalWidget()";
    if (!m_activeWindow || m_activeWindow != activeTopWindow())
        return "!m_activeWindow || m_activeWindow != activeWindow";
    if (!m_subWindow || !m_subWindow->isVisible())
        return "!::IsWindowVisible((HWND)m_subWindow)";
    // The absolute value also covers a clock that was set back: 200000 ms in either direction
    // gives up, 120000 ms passes.
    if (qAbs(QDateTime::currentMSecsSinceEpoch() - m_clickLoginTime) > kMaxLoginTimeMs)
        return "abs(t - m_clickLoginTime) > 3 * 60 * 1000";
    // An empty position is refused by itself, since two unknown positions would compare as equal
    // and pass for an unmoved cursor.
    if (isSamePosition(m_insertPosInfo, {}) || !isSamePosition(m_insertPosInfo, currentInsertPosition()))
        return "m_insertPosInfo.isNull() || m_insertPosInfo != insertPosInfo";
    if (!wasLoginGuideShown())
        return "!bLoginGuide";
    return nullptr;
}

void Logic::_mockFontItemClicked()
{
    writeLog("_mockFontItemClicked()");
    if (!m_spFontModel)
        return writeLog("!m_spFontModel");
    const auto *combo = nearestAncestor<VxGalleryFontComboBox>(m_spFontModel);
    if (!combo)
        return writeLog("!pCombo");
    findClickedItem(*combo);
    if (!m_spClickedItem)
        return writeLog("!m_spClickedItem");

    const int index = m_spFontModel->indexOf(m_spClickedItem);
    if (index > 0)
        m_spFontModel->clickIndex(index);
    // The click may run handlers that delete the row, so the QPointer is tested again.
    if (m_spClickedItem)
        m_spClickedItem->setHighLight(true);
}

// Signing in rebuilds the drop-down, so the row may have gone or may show another font by now.
void Logic::findClickedItem(const VxGalleryFontComboBox &combo)
{
    // Tries the remembered row first, then a row of that name in the combo box, then a new one. If
    // all fail, m_spClickedItem is null and the caller gives up.
    const QString name = m_cacheFontData.m_fontName;
    if (m_spClickedItem && m_spClickedItem->fontName() == name)
        return;
    writeLog("!m_spClickedItem || m_spClickedItem->getFontName() != m_cacheFontData.m_fontName "
             "find or create new font items");
    // The cast also gives null for a plain host row, which then leads to a new row just as a
    // missing one does.
    m_spClickedItem = qobject_cast<VOlFontGalleryModelFontItem *>(combo.fontItemByName(name));
    if (m_spClickedItem)
        return;

    writeLog("create new font item on all fonts list.");
    auto *section = qobject_cast<VOlFont *>(combo.onlineFonts());
    VOlFontController *controller = VOlFontController::instance();
    if (!section || !controller)
        return;
    // Built from the copy made at the click, as a font that is not downloaded yet may have no
    // record to look up. The three false values are openType, fixed and downloaded.
    m_spClickedItem =
        controller->createGalleryFontItem(name, m_cacheFontData, false, false, false, m_spFontModel);
    section->insertFontRow(m_spClickedItem);
}
