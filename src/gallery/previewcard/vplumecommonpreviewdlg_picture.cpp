/*
 * Chooses where the card's picture comes from and brings it into the picture label. setPicture()
 * tries SVG text, then a ready image, then an existing file, and otherwise plays a loading
 * animation while the picture is downloaded; the finished download takes the same way as a local
 * file. Still pictures mostly pass through setPicturePixmap(), which shrinks them, while
 * animations share one QMovie. m_downloadKey ties a download's answer to the picture that is
 * wanted now.
 */
#include "gallery/previewcard/vplumecommonpreviewdlg.h"

#include "foundation/async/vcontextbinder.h"
#include "foundation/host/vshell/vdrawhelper.h"
#include "foundation/host/vshell/vorbstyle.h"
#include "foundation/network/replybounds.h"
#include "foundation/network/resourcedownload.h"
#include "gallery/previewcard/previewlabels.h"

#include <QFileInfo>
#include <QMovie>

namespace {

constexpr qint64 kTooLargeToDecode = 5'000'000;

QColor themeBackdrop()
{
    return VDrawHelper::getColorFromTheme("VPlumeCommonPreviewDlg", "background", Qt::white);
}

QPixmap hostPixmap(const QString &iconName, int designSide)
{
    return VDrawHelper::loadIcon(iconName).pixmap(VORBStyle::dpiScaledSize(designSide, designSide),
                                                  QIcon::Normal, QIcon::On);
}

// A file's suffix need not match its content.
QPixmap loadRasterFile(const QString &path)
{
    QPixmap picture;
    // The null format leaves the detection to Qt; after that PNG and JPEG are forced in turn. The
    // pixmap stays null if all three attempts fail.
    for (const char *format : {static_cast<const char *>(nullptr), "png", "jpg"}) {
        if (picture.load(path, format))
            break;
    }
    return picture;
}

ResDownloadRequest pictureRequest(const QString &address, const QString &savePath, const QString &id)
{
    ResDownloadRequest request;
    request.resourceArgs.urls = QStringList{address};
    request.resourceArgs.id = id;
    request.resourceArgs.resSize = replybounds::kMaxPictureBytes;
    request.saveArgs.saveFilePath = savePath;
    request.methodInfo.option = ResMethodInfo::kFileDownloadOption;
    request.methodInfo.priority = 2;
    // Lets a cache answer with a copy up to 900 seconds, or 15 minutes, old.
    request.commonArgs.headers = {
        {"Cache-Control", "max-age=900"},
        {"User-Agent", "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:48.0) Gecko/20100101 Firefox/48.0"},
    };
    return request;
}

} // namespace

void VPlumeCommonPreviewDlg::setPicture(const VPlumePreviewData &data)
{
    // Whatever comes now, an earlier picture that is still on its way must not replace it.
    m_downloadKey.reset();
    stopMovie();
    m_pictureShown = false;
    m_pictureBackground = data.pictureBackground;
    m_svgColour = data.svgColour;
    // Remembered for showPictureFile(), which may run much later, when a download ends: the file
    // then holds ciphered SVG text, not an ordinary picture.
    m_svgMode = data.pictureIsSvg && data.svgText.isEmpty();
    setPictureBackdrop(m_pictureBackground.isEmpty() ? themeBackdrop() : QColor(m_pictureBackground));

    if (data.pictureIsSvg && !data.svgText.isEmpty()) {
        // Drops whatever precedes the first tag: for "ab<svg>" the index is 2 and "<svg>" remains.
        // Without any '<' the index is -1, which qMax turns into 0, so the text is kept whole.
        showSvgText(data.svgText.mid(qMax(0, data.svgText.indexOf('<'))));
    } else if (!data.pictureImage.isNull()) {
        setPicturePixmap(QPixmap::fromImage(data.pictureImage));
    } else if (QFileInfo::exists(data.picturePath)) {
        showPictureFile(data.picturePath);
    } else {
        // The loading animation runs on the theme's backdrop; showPictureFile() sets the picture's
        // own backdrop again.
        setPictureBackdrop(themeBackdrop());
        // Started before the download, because downloadPicture() may fail at once, and its failure
        // picture has to replace the animation.
        playMovie(":/gif/loading-data.gif", VORBStyle::dpiScaledSize(50, 55));
        downloadPicture(data.pictureUrl, data.picturePath, data.pictureId);
    }
}

void VPlumeCommonPreviewDlg::setPictureId(const VPlumePreviewData &data)
{
    m_pictureId = data.pictureId;
    // An id of "123" reads "ID:123" unless the record brings its own text.
    m_pictureIdLabel->setIdText(data.pictureIdText.isEmpty() ? "ID:" + m_pictureId : data.pictureIdText,
                                int(m_pictureSize.width() - VORBStyle::dpiScaled(32)));
}

void VPlumeCommonPreviewDlg::downloadPicture(const QString &address, const QString &savePath,
                                             const QString &id)
{
    // The prefix admits http and https. An empty address or a missing save path ends in the
    // failure picture without any request.
    if (!address.startsWith("http") || savePath.isEmpty())
        return showPictureFailure();

    const VContextBinder onSuccess(this, [this](const QString &key, const DownloadSuccessInfo &info) {
        // After a reset the optional is empty and equals no key, not even an empty one, so late
        // answers are dropped.
        if (m_downloadKey != key)
            return;
        stopMovie();
        showPictureFile(info.savedPath);
    });
    const VContextBinder onFailure(this, [this](const QString &key, const DownloadFailInfo &) {
        if (m_downloadKey == key)
            showPictureFailure();
    });
    // The key is known only when the call returns. A callback made before that would not match and
    // would be ignored.
    m_downloadKey = dispatchResourceRequest(
        pictureRequest(address, savePath, id), onSuccess, [](const QString &, int) {}, onFailure);
}

void VPlumeCommonPreviewDlg::showPictureFile(const QString &path)
{
    // Ciphered SVG files choose their own backdrop, so they branch off first.
    if (m_svgMode)
        return showCipheredSvgFile(path);
    if (!m_pictureBackground.isEmpty())
        setPictureBackdrop(QColor(m_pictureBackground));
    else
        setPictureBackdrop(m_texturedBackdrop ? QBrush(hostPixmap("previewBackground", 20)) : QBrush());
    loadPictureFile(path);
}

void VPlumeCommonPreviewDlg::loadPictureFile(const QString &path)
{
    // The size is tested first, so a file of 5,000,000 bytes or more is never decoded and leaves
    // the label blank, as does one that cannot be read.
    if (QFileInfo(path).size() < kTooLargeToDecode && showDecodedPicture(path))
        m_pictureShown = true;
    else
        m_pictureLabel->setPixmap({});
}

bool VPlumeCommonPreviewDlg::showDecodedPicture(const QString &path)
{
    const QString suffix = path.section('.', -1).toLower();
    if (suffix == "gif") {
        // Loaded only to learn the size at which the animation is to play.
        const QPixmap firstFrame(path);
        playMovie(path, firstFrame.isNull() ? m_pictureLabel->size() : scaledPixmap(firstFrame).size());
        return true;
    }
    if (suffix == "svg") {
        // Asks for the drawing at the label's size, so it needs no scaling afterwards.
        const QPixmap picture = QIcon(path).pixmap(m_pictureLabel->size(), QIcon::Normal, QIcon::On);
        m_pictureLabel->setPixmap(picture);
        return !picture.isNull();
    }

    QPixmap picture = loadRasterFile(path);
    if (picture.isNull())
        return false;
    // A picture that has pixels to spare keeps them on a dense screen.
    const qreal spare = qMax(qreal(picture.width()) / pictureArea().width(),
                             qreal(picture.height()) / pictureArea().height());
    // For a 400 x 200 picture in a 200 x 150 area, spare is 2: a screen ratio of 1.5 gives 1.5,
    // and a ratio of 3 gives 2. A picture smaller than the area gets 1, so it is not shrunk on a
    // dense screen.
    picture.setDevicePixelRatio(qBound(1.0, spare, devicePixelRatioF()));
    setPicturePixmap(picture);
    return true;
}

void VPlumeCommonPreviewDlg::showCipheredSvgFile(const QString &path)
{
    std::optional<QString> text = m_svgTexts.find(path);
    if (!text)
        text = decipherSvgFile(path);
    if (!text) {
        setPictureBackdrop(themeBackdrop());
        return showPictureFailure();
    }
    setPictureBackdrop(m_pictureBackground.isEmpty() ? themeBackdrop() : QColor(m_pictureBackground));
    showSvgText(*text);
    // The text is stored as it was before recolouring, so it can be shown again in another colour.
    m_svgTexts.insert(path, *text);
}

void VPlumeCommonPreviewDlg::showSvgText(const QString &svg)
{
    const QByteArray recoloured = recolorSvg(svg, m_svgColour, m_newResource).toUtf8();
    setPicturePixmap(renderSvg(recoloured, m_pictureSize.width(), m_pictureSize.height()));
}

void VPlumeCommonPreviewDlg::showPictureFailure()
{
    stopMovie();
    // Set directly rather than through setPicturePixmap(), so the failure picture does not mark
    // the picture as shown and paintEvent() does not take up its background colour.
    m_pictureLabel->setPixmap(hostPixmap("placeholder_photofailure_100", 100));
}

void VPlumeCommonPreviewDlg::setPicturePixmap(const QPixmap &pixmap)
{
    // setPixmap() is public and may come before the layout exists; the pixmap is then dropped.
    if (!m_pictureLabel)
        return;
    m_pictureLabel->setPixmap(scaledPixmap(pixmap));
    m_pictureShown = true;
}

QSize VPlumeCommonPreviewDlg::pictureArea() const
{
    return m_pictureDisplaySize.isValid() ? m_pictureDisplaySize : m_pictureLabel->size();
}

QPixmap VPlumeCommonPreviewDlg::scaledPixmap(const QPixmap &source) const
{
    const QSize area = pictureArea();
    // Both sides must be smaller for the picture to stay as it is. One long side is enough to
    // shrink it: 300 x 50 in a 200 x 150 area becomes 200 x 33.
    if (source.width() < area.width() && source.height() < area.height())
        return source;
    // The area counts logical pixels, so it is multiplied by the picture's ratio: at 1.5, 200 x
    // 150 allows 300 x 225 real pixels.
    return source.scaled(area * source.devicePixelRatio(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void VPlumeCommonPreviewDlg::setPictureBackdrop(const QBrush &brush)
{
    QPalette palette = m_pictureLabel->palette();
    palette.setBrush(QPalette::Window, brush);
    m_pictureLabel->setPalette(palette);
}

void VPlumeCommonPreviewDlg::playMovie(const QString &path, const QSize &size)
{
    // One movie, owned by the card, serves both the loading animation and GIF pictures, so it is
    // stopped before it gets another file.
    if (!m_movie)
        m_movie = new QMovie(this);
    m_movie->stop();
    m_movie->setFileName(path);
    m_movie->setScaledSize(size);
    m_pictureLabel->setMovie(m_movie);
    m_movie->start();
}

void VPlumeCommonPreviewDlg::stopMovie()
{
    // A label that receives a pixmap lets go of its movie without stopping it; the animation would
    // otherwise run on unseen.
    if (m_movie)
        m_movie->stop();
}
