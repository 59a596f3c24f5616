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
Face faceOfBlob(hb_blob_t *blob, unsigned index = 0)
{
    Face face(hb_face_create(blob, index), hb_face_destroy);
    hb_blob_destroy(blob);
    return face;
}

hb_blob_t *blobOf(const QByteArray &font)
{
    return hb_blob_create(font.constData(), unsigned(font.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
}

Face faceOf(const QByteArray &font, unsigned index = 0)
{
    return faceOfBlob(blobOf(font), index);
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
    return familyNamesOf(font, 0);
}

QStringList familyNamesOf(const QByteArray &font, unsigned faceIndex)
{
    const Face face = faceOf(font, faceIndex);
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

QByteArray nameTableDigestOf(const QByteArray &font, const QString &family)
{
    hb_blob_t *blob = blobOf(font);
    const unsigned faceCount = hb_face_count(blob);
    hb_blob_destroy(blob);
    // In a collection, the face of that family.
    unsigned index = 0;
    for (unsigned i = 1; i < faceCount && index == 0; ++i) {
        if (familyNamesOf(font, i).contains(family, Qt::CaseInsensitive))
            index = i;
    }
    const Face face = faceOf(font, index);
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
