#include "host/nuo/fontfile.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRawFont>

#include <hb-ot.h>

#include <array>
#include <cmath>
#include <memory>
#include <optional>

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

// In English when the face has it so, else in the first language that it has it in.
QString nameOfFace(hb_face_t *face, hb_ot_name_id_t id)
{
    QString name = readName(face, id, hb_language_from_string("en", -1));
    unsigned count = 0;
    const hb_ot_name_entry_t *entries = hb_ot_name_list_names(face, &count);
    for (unsigned i = 0; i < count && name.isEmpty(); ++i)
        name = readName(face, id, entries[i].language);
    return name;
}

QString familyNameOfFace(hb_face_t *face)
{
    return nameOfFace(face, HB_OT_NAME_ID_FONT_FAMILY);
}

// How far a face stands from its family's regular: slanted or upright, then the distance from the normal
// weight and from the normal width. Less is nearer.
std::array<float, 3> distanceFromRegular(hb_face_t *face)
{
    constexpr float kNormalWeight = 400;
    constexpr float kNormalWidth = 100;
    const std::unique_ptr<hb_font_t, decltype(&hb_font_destroy)> font(hb_font_create(face), hb_font_destroy);
    return {hb_style_get_value(font.get(), HB_STYLE_TAG_ITALIC),
            std::abs(hb_style_get_value(font.get(), HB_STYLE_TAG_WEIGHT) - kNormalWeight),
            std::abs(hb_style_get_value(font.get(), HB_STYLE_TAG_WIDTH) - kNormalWidth)};
}

// Of a collection, the face that a name stands for: among the faces that have it as a family name, those
// whose own family (name 1) it is come first, and of several the one nearest to regular, then the first.
// The first face when none has the name.
unsigned faceNamed(const QByteArray &font, const QString &family)
{
    hb_blob_t *blob = blobOf(font);
    const unsigned faceCount = hb_face_count(blob);
    hb_blob_destroy(blob);
    if (faceCount < 2)
        return 0;
    const QString key = family.toCaseFolded();
    std::optional<std::pair<bool, std::array<float, 3>>> best;
    unsigned index = 0;
    for (unsigned i = 0; i < faceCount; ++i) {
        if (!familyNamesOf(font, i).contains(family, Qt::CaseInsensitive))
            continue;
        const Face face = faceOf(font, i);
        const bool ownFamily = familyNameOfFace(face.get()).toCaseFolded() == key;
        const std::pair<bool, std::array<float, 3>> rank{!ownFamily, distanceFromRegular(face.get())};
        if (!best || rank < *best) {
            best = rank;
            index = i;
        }
    }
    return index;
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
    const Face face = faceOf(font, faceNamed(font, family));
    hb_blob_t *table = hb_face_reference_table(face.get(), HB_TAG('n', 'a', 'm', 'e'));
    unsigned size = 0;
    const char *data = hb_blob_get_data(table, &size);
    const QByteArray digest = size == 0 ? QByteArray()
                                        : QCryptographicHash::hash(QByteArray::fromRawData(data, int(size)),
                                                                   QCryptographicHash::Md5);
    hb_blob_destroy(table);
    return digest;
}

QString styleNameOf(const QByteArray &font, const QString &family)
{
    return nameOfFace(faceOf(font, faceNamed(font, family)).get(), HB_OT_NAME_ID_FONT_SUBFAMILY);
}

bool isLoadableFont(const QByteArray &font)
{
    constexpr int kAnyPixelSize = 12;
    return !familyNameOf(font).isEmpty() && QRawFont(font, kAnyPixelSize).isValid();
}

} // namespace standin
