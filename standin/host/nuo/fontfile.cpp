#include "host/nuo/fontfile.h"

#include <QFile>
#include <QRawFont>

#include <hb-ot.h>

namespace standin {
namespace {

QString readName(hb_face_t *face, hb_language_t language)
{
    char text[512];
    unsigned size = sizeof text;
    hb_ot_name_get_utf8(face, HB_OT_NAME_ID_FONT_FAMILY, language, &size, text);
    return QString::fromUtf8(text, int(size)).trimmed();
}

// Takes the blob over.
QString familyNameOfBlob(hb_blob_t *blob)
{
    hb_face_t *face = hb_face_create(blob, 0);
    QString name = readName(face, hb_language_from_string("en", -1));
    unsigned count = 0;
    const hb_ot_name_entry_t *entries = hb_ot_name_list_names(face, &count);
    for (unsigned i = 0; i < count && name.isEmpty(); ++i)
        name = readName(face, entries[i].language);
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return name;
}

} // namespace

QString familyNameOf(const QByteArray &font)
{
    return familyNameOfBlob(
        hb_blob_create(font.constData(), unsigned(font.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
}

QString familyNameOfFile(const QString &path)
{
    return familyNameOfBlob(hb_blob_create_from_file(QFile::encodeName(path).constData()));
}

bool isLoadableFont(const QByteArray &font)
{
    constexpr int kAnyPixelSize = 12;
    return !familyNameOf(font).isEmpty() && QRawFont(font, kAnyPixelSize).isValid();
}

} // namespace standin
