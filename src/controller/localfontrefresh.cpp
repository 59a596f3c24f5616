#include "controller/localfontrefresh.h"

#include "controller/download/cloudfontrequest.h"
#include "controller/fontapply.h"
#include "controller/fontrecords.h"
#include "foundation/async/vcontextbinder.h"
#include "foundation/fonts/fontname.h"
#include "foundation/fonts/previewinfo.h"
#include "foundation/host/vbase/vsasync.h"
#include "foundation/host/vplumejsapi/volfontfontdatamgr.h"
#include "foundation/host/vplumejsapi/volfontpath.h"
#include "foundation/identifiers.h"
#include "foundation/network/resourcedownload.h"
#include "foundation/remoteswitches.h"

#include <QCryptographicHash>
#include <QFile>

namespace {

struct FileCheck
{
    QList<VOlFontFontData> matching;
    QList<VOlFontFontData> stale;
};

bool hasDigest(QFile &file, const QString &md5)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) && hash.result().toHex() == md5;
}

// Runs on a worker. A font without a file is in neither list.
FileCheck checkFiles(const QList<VOlFontFontData> &fonts)
{
    FileCheck check;
    for (const VOlFontFontData &font : fonts) {
        QFile file(VOlFontPath::getOnlineFontPath(font.m_fontName));
        if (file.exists())
            (hasDigest(file, font.m_md5) ? check.matching : check.stale).append(font);
    }
    return check;
}

} // namespace

LocalFontRefresh::LocalFontRefresh(VOlFontFontDataMgr &records, QObject *parent)
    : QObject(parent)
    , m_records(records)
{}

void LocalFontRefresh::start()
{
    m_records.restore();
    QStringList ids;
    for (const qint64 id : m_records.getAllFontIDs())
        ids.append(QString::number(id));
    if (!ids.isEmpty())
        requestPreviewInfos(ids,
                            VContextBinder(this, [this](bool, const auto &fonts) { updateRecords(fonts); }));
}

void LocalFontRefresh::updateRecords(const QList<std::shared_ptr<VOlFontRecommendFont>> &fonts)
{
    QList<VOlFontFontData> changed;
    for (const auto &fresh : fonts) {
        if (!fresh || !isSafeFontName(fresh->m_fontName))
            continue;
        const VOlFontFontData stored = m_records.getFontData(fresh->m_fontID);
        // The user may have removed the font while the reply was on its way.
        if (stored.m_fontID != fresh->m_fontID)
            continue;
        VOlFontFontData font = updatedFontData(stored, *fresh);
        // The catalogue may rename a font under the same id. Its record stays one, and an installed font's
        // keeps the name that the host has it by; the download applies the installed font by that name.
        if (font.m_fontName != stored.m_fontName) {
            if (isHostOnlineFont(stored.m_fontName))
                font.m_fontName = stored.m_fontName;
            else
                m_records.removeOnlineFontDatas(stored.m_fontName);
        }
        if (font.m_md5 != stored.m_md5) {
            changed.append(font);
            font.m_md5.clear();
        }
        m_records.addOnlineFontDatas(font.m_fontName, font);
    }
    m_records.save();
    refreshChangedFontFiles(changed);
    emit recordsRefreshed();
}

void LocalFontRefresh::refreshChangedFontFiles(const QList<VOlFontFontData> &changed)
{
    if (changed.isEmpty() || !menulistconfig::checkUpdateLocalFontFile())
        return;
    const auto act = [this](const FileCheck &check) {
        store(check.matching);
        for (const VOlFontFontData &font : check.stale)
            downloadAgain(font);
    };
    vs_async(vs_apartment::default_mta(), [changed] {
        return checkFiles(changed);
    }).then(vs_apartment::ui_sta(), VContextBinder(this, act));
}

// The old file stays: the download service replaces it only with one that is whole and checked.
void LocalFontRefresh::downloadAgain(const VOlFontFontData &font)
{
    ResDownloadRequest request = authorisedFontRequest(font.m_fontID, generateUniqueId());
    request.commonArgs.tokenDownload = 1;
    request.saveArgs.saveFilePath =
        VOlFontPath::getPrivateFontPath() + QStringLiteral("cache/update/~{%1}").arg(font.m_fontName);
    request.saveArgs.installFilePath = VOlFontPath::getOnlineFontPath(font.m_fontName);
    const auto confirm = [this, font](const QString &, const DownloadSuccessInfo &) { store({font}); };
    dispatchResourceRequest(
        request, VContextBinder(this, confirm), [](const QString &, int) {},
        [](const QString &, const DownloadFailInfo &) {});
}

void LocalFontRefresh::store(const QList<VOlFontFontData> &fonts)
{
    for (const VOlFontFontData &font : fonts)
        m_records.addOnlineFontDatas(font.m_fontName, font);
    m_records.save();
}
