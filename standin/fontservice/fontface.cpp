#include "fontservice/fontface.h"

#include <QTransform>

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

namespace fontservice {
namespace {

template <typename T>
auto owned(T *object, void (*destroy)(T *))
{
    return std::unique_ptr<T, void (*)(T *)>(object, destroy);
}

hb_face_t *createFace(const QByteArray &bytes)
{
    const auto blob =
        owned(hb_blob_create(bytes.constData(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr),
              hb_blob_destroy);
    return hb_face_create(blob.get(), 0);
}

QString nameIn(hb_face_t *face, hb_ot_name_id_t id, hb_language_t language)
{
    char text[512];
    unsigned size = sizeof text;
    hb_ot_name_get_utf8(face, id, language, &size, text);
    return QString::fromUtf8(text, int(size)).trimmed();
}

// English first.
QStringList names(hb_face_t *face, hb_ot_name_id_t id)
{
    QStringList found{nameIn(face, id, HB_LANGUAGE_INVALID)};
    unsigned count = 0;
    const hb_ot_name_entry_t *entries = hb_ot_name_list_names(face, &count);
    for (unsigned i = 0; i < count; ++i) {
        if (entries[i].name_id == id)
            found << nameIn(face, id, entries[i].language);
    }
    found.removeAll(QString());
    found.removeDuplicates();
    return found;
}

QPainterPath &pathOf(void *data)
{
    return *static_cast<QPainterPath *>(data);
}

hb_draw_funcs_t *createPen()
{
    hb_draw_funcs_t *pen = hb_draw_funcs_create();
    hb_draw_funcs_set_move_to_func(
        pen, [](auto *, void *path, auto *, float x, float y, void *) { pathOf(path).moveTo(x, y); }, nullptr,
        nullptr);
    hb_draw_funcs_set_line_to_func(
        pen, [](auto *, void *path, auto *, float x, float y, void *) { pathOf(path).lineTo(x, y); }, nullptr,
        nullptr);
    hb_draw_funcs_set_cubic_to_func(
        pen,
        [](auto *, void *path, auto *, float x1, float y1, float x2, float y2, float x, float y, void *) {
            pathOf(path).cubicTo(x1, y1, x2, y2, x, y);
        },
        nullptr, nullptr);
    return pen;
}

} // namespace

FontFace::FontFace(const QByteArray &bytes) : m_bytes(bytes), m_face(createFace(m_bytes), hb_face_destroy) {}

bool FontFace::isValid() const
{
    return hb_face_get_glyph_count(m_face.get()) > 0 && !name().isEmpty();
}

QString FontFace::name() const
{
    return namesInAllLanguages().value(0);
}

QStringList FontFace::namesInAllLanguages() const
{
    return names(m_face.get(), HB_OT_NAME_ID_FONT_FAMILY);
}

QString FontFace::family() const
{
    return names(m_face.get(), HB_OT_NAME_ID_TYPOGRAPHIC_FAMILY).value(0, name());
}

QString FontFace::weight() const
{
    return names(m_face.get(), HB_OT_NAME_ID_TYPOGRAPHIC_SUBFAMILY).value(0, QStringLiteral("Regular"));
}

bool FontFace::isRegular() const
{
    const QString style = names(m_face.get(), HB_OT_NAME_ID_FONT_SUBFAMILY).value(0);
    return !style.contains("Bold", Qt::CaseInsensitive) && !style.contains("Italic", Qt::CaseInsensitive)
           && !weight().contains("Italic", Qt::CaseInsensitive);
}

bool FontFace::covers(const QString &text) const
{
    const auto font = owned(hb_font_create(m_face.get()), hb_font_destroy);
    const QVector<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [&font](uint character) {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(font.get(), character, &glyph);
    });
}

QByteArray FontFace::subset(const QString &text) const
{
    const auto input = owned(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    if (!input)
        return {};
    for (uint character : text.toUcs4())
        hb_set_add(hb_subset_input_unicode_set(input.get()), character);
    // Where a font states absurd side bearings, Qt measures a few glyphs instead and warns if it finds none.
    hb_set_add(hb_subset_input_unicode_set(input.get()), 'X');

    const auto cut = owned(hb_subset_or_fail(m_face.get(), input.get()), hb_face_destroy);
    if (!cut)
        return {};
    const auto blob = owned(hb_face_reference_blob(cut.get()), hb_blob_destroy);
    unsigned size = 0;
    const char *data = hb_blob_get_data(blob.get(), &size);
    return QByteArray(data, int(size));
}

QPainterPath FontFace::outline(const QString &text, qreal pixelSize) const
{
    const auto font = owned(hb_font_create(m_face.get()), hb_font_destroy);
    const auto pen = owned(createPen(), hb_draw_funcs_destroy);
    const auto buffer = owned(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf16(buffer.get(), text.utf16(), text.size(), 0, -1);
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t *glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    QPainterPath line;
    line.setFillRule(Qt::WindingFill);
    qreal x = 0;
    for (unsigned i = 0; i < count; ++i) {
        QPainterPath glyph;
        hb_font_get_glyph_shape(font.get(), glyphs[i].codepoint, pen.get(), &glyph);
        line.addPath(glyph.translated(x + positions[i].x_offset, positions[i].y_offset));
        x += positions[i].x_advance;
    }
    // A font's y axis points up.
    const qreal scale = pixelSize / hb_face_get_upem(m_face.get());
    return QTransform::fromScale(scale, -scale).map(line);
}

} // namespace fontservice
