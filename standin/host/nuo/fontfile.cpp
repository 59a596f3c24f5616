#include "host/nuo/fontfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRawFont>

#include <hb-ot.h>

#include <memory>

namespace standin {
namespace {

using Face = std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)>;

// Takes the blob over.
Face faceOfBlob(hb_blob_t *blob)
{
    Face face(hb_face_create(blob, 0), hb_face_destroy);
    hb_blob_destroy(blob);
    return face;
}

Face faceOf(const QByteArray &font)
{
    return faceOfBlob(
        hb_blob_create(font.constData(), unsigned(font.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
}

QString readName(hb_face_t *face, hb_ot_name_id_t id, hb_language_t language)
{
    char text[512];
    unsigned size = sizeof text;
    hb_ot_name_get_utf8(face, id, language, &size, text);
    return QString::fromUtf8(text, int(size)).trimmed();
}

QString familyNameOfFace(hb_face_t *face)
{
    QString name = readName(face, HB_OT_NAME_ID_FONT_FAMILY, hb_language_from_string("en", -1));
    unsigned count = 0;
    const hb_ot_name_entry_t *entries = hb_ot_name_list_names(face, &count);
    for (unsigned i = 0; i < count && name.isEmpty(); ++i)
        name = readName(face, HB_OT_NAME_ID_FONT_FAMILY, entries[i].language);
    return name;
}

} // namespace

QString familyNameOf(const QByteArray &font)
{
    return familyNameOfFace(faceOf(font).get());
}

QString familyNameOfFile(const QString &path)
{
    return familyNameOfFace(faceOfBlob(hb_blob_create_from_file(QFile::encodeName(path).constData())).get());
}

QStringList familyNamesOf(const QByteArray &font)
{
    const Face face = faceOf(font);
    unsigned count = 0;
    const hb_ot_name_entry_t *entries = hb_ot_name_list_names(face.get(), &count);
    QStringList names;
    for (unsigned i = 0; i < count; ++i) {
        const hb_ot_name_id_t id = entries[i].name_id;
        if (id == HB_OT_NAME_ID_FONT_FAMILY || id == HB_OT_NAME_ID_TYPOGRAPHIC_FAMILY
            || id == HB_OT_NAME_ID_WWS_FAMILY)
            names << readName(face.get(), id, entries[i].language);
    }
    names.removeAll(QString());
    names.removeDuplicates();
    return names;
}

QByteArray nameTableDigestOf(const QByteArray &font)
{
    const Face face = faceOf(font);
    hb_blob_t *table = hb_face_reference_table(face.get(), HB_TAG('n', 'a', 'm', 'e'));
    unsigned size = 0;
    const char *data = hb_blob_get_data(table, &size);
    const QByteArray digest = size == 0 ? QByteArray()
                                        : QCryptographicHash::hash(QByteArray::fromRawData(data, int(size)),
                                                                   QCryptographicHash::Md5);
    hb_blob_destroy(table);
    return digest;
}

bool isLoadableFont(const QByteArray &font)
{
    constexpr int kAnyPixelSize = 12;
    return !familyNameOf(font).isEmpty() && QRawFont(font, kAnyPixelSize).isValid();
}

} // namespace standin
