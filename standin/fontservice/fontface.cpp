/*
 * Reads one face through HarfBuzz and answers what it is called, what it can write and how its
 * text looks, or makes a smaller font of it. The helpers wrap HarfBuzz objects in owning pointers,
 * read raw tables and build new font files; the methods combine them. Most answers are worked out
 * afresh at each call from the face, which the queries leave unchanged. Only the file cut out of a
 * collection is kept, under a once flag. Fonts that have nothing but a symbol cmap take a path of
 * their own in subset(), which writes a new cmap.
 */
#include "fontservice/fontface.h"

#include <QDataStream>
#include <QMap>
#include <QSemaphore>
#include <QTransform>
#include <QtEndian>

#include <hb-ot.h>
#include <hb-subset.h>
#include <hb.h>

namespace fontservice {
namespace {

// Ties a HarfBuzz reference to its destroy function, so that it is dropped on every way out, early
// returns included.
template <typename T>
auto owned(T *object, void (*destroy)(T *))
{
    return std::unique_ptr<T, void (*)(T *)>(object, destroy);
}

auto blobOf(const QByteArray &bytes)
{
    // The blob points into the array without copying, so the bytes must outlive the blob and each
    // face made from it.
    return owned(hb_blob_create(bytes.constData(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr),
                 hb_blob_destroy);
}

hb_face_t *createFace(const QByteArray &bytes, int index = 0)
{
    // The face takes a reference of its own to the blob, so the temporary one may go at the end of
    // this statement.
    return hb_face_create(blobOf(bytes).get(), unsigned(index));
}

bool isCollection(const QByteArray &file)
{
    return file.startsWith("ttcf");
}

// The bytes of a table, or empty where the face has none.
QByteArray tableOf(hb_face_t *face, hb_tag_t tag)
{
    const auto table = owned(hb_face_reference_table(face, tag), hb_blob_destroy);
    unsigned size = 0;
    const char *data = hb_blob_get_data(table.get(), &size);
    // This copies the data, which belongs to the blob and may go with it on return.
    return QByteArray(data, int(size));
}

// Font tables are big-endian. A word that would reach past the end reads as 0, so short tables
// need no check by the caller.
quint16 wordAt(const QByteArray &table, int offset)
{
    return offset + 2 <= table.size() ? qFromBigEndian<quint16>(table.constData() + offset) : 0;
}

QString nameIn(hb_face_t *face, hb_ot_name_id_t id, hb_language_t language)
{
    char text[512];
    // The size goes in as the room in the buffer and comes back as the bytes written, without the
    // closing null; a longer name is cut to fit.
    unsigned size = sizeof text;
    hb_ot_name_get_utf8(face, id, language, &size, text);
    return QString::fromUtf8(text, int(size)).trimmed();
}

// English first.
QStringList names(hb_face_t *face, hb_ot_name_id_t id)
{
    // HarfBuzz takes an invalid language to mean English, which is what puts the English name
    // first.
    QStringList found{nameIn(face, id, HB_LANGUAGE_INVALID)};
    unsigned count = 0;
    const hb_ot_name_entry_t *entries = hb_ot_name_list_names(face, &count);
    for (unsigned i = 0; i < count; ++i) {
        if (entries[i].name_id == id)
            found << nameIn(face, id, entries[i].language);
    }
    // A missing name comes back as an empty string. With those gone, value(0) on the list gives
    // the first real name, or the caller's default.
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
    // No function for quadratic curves is set, since HarfBuzz then hands them over as cubic ones.
    // Contours need no closing either: QPainterPath closes them implicitly when it fills.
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

bool isLetter(hb_unicode_general_category_t category)
{
    switch (category) {
    case HB_UNICODE_GENERAL_CATEGORY_LOWERCASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_TITLECASE_LETTER:
    case HB_UNICODE_GENERAL_CATEGORY_UPPERCASE_LETTER:
        return true;
    default:
        return false;
    }
}

// Neither a mark, which needs a letter to sit on, nor a blank, a control or a private character.
bool isSign(hb_unicode_general_category_t category)
{
    switch (category) {
    case HB_UNICODE_GENERAL_CATEGORY_DECIMAL_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_LETTER_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_NUMBER:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_CURRENCY_SYMBOL:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_SYMBOL:
        return true;
    default:
        return isLetter(category);
    }
}

// Common, inherited and unknown characters belong to no single script: the digits 0 to 9, for
// instance, are common.
bool hasScriptOfItsOwn(hb_script_t script)
{
    return script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN;
}

QByteArray bytesOf(hb_face_t *face)
{
    // For a face from the builder, this is the call that puts the added tables together into a
    // font file.
    const auto blob = owned(hb_face_reference_blob(face), hb_blob_destroy);
    unsigned size = 0;
    const char *data = hb_blob_get_data(blob.get(), &size);
    return QByteArray(data, int(size));
}

// A font file of its own with the face's tables, one of them replaced where a tag is given.
QByteArray rebuilt(hb_face_t *face, hb_tag_t replacedTag = 0, const QByteArray &replacement = {})
{
    const auto builder = owned(hb_face_builder_create(), hb_face_destroy);
    hb_tag_t tags[32];
    unsigned count = std::size(tags);
    // The count goes in as the room in the array and comes back as the tags written, so a full
    // batch means there may be more. With 40 tables the batches are 32 and 8; with exactly 32, a
    // second batch of 0 ends the loop.
    for (unsigned start = 0; count == std::size(tags); start += count) {
        hb_face_get_table_tags(face, start, &count, tags);
        for (unsigned i = 0; i < count; ++i) {
            if (tags[i] == replacedTag)
                continue;
            const auto table = owned(hb_face_reference_table(face, tags[i]), hb_blob_destroy);
            hb_face_builder_add_table(builder.get(), tags[i], table.get());
        }
    }
    if (replacedTag) {
        // The builder gets a copy, so it does not depend on how long the caller's bytes live.
        const auto table = owned(hb_blob_create(replacement.constData(), replacement.size(),
                                                HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr),
                                 hb_blob_destroy);
        hb_face_builder_add_table(builder.get(), replacedTag, table.get());
    }
    return bytesOf(builder.get());
}

// Blanks do not count, so a text of blanks alone gives false even where the font maps them.
bool mapsAnyOf(hb_face_t *face, const QString &text)
{
    const auto font = owned(hb_font_create(face), hb_font_destroy);
    const QVector<uint> characters = text.toUcs4();
    return std::any_of(characters.begin(), characters.end(), [&font](uint character) {
        hb_codepoint_t glyph = 0;
        return !QChar::isSpace(character) && hb_font_get_nominal_glyph(font.get(), character, &glyph);
    });
}

// A font of symbols maps its characters only in a (3,0) subtable, which the subsetter leaves out.
bool hasOnlySymbolCmap(hb_face_t *face)
{
    const auto table = owned(hb_face_reference_table(face, HB_TAG('c', 'm', 'a', 'p')), hb_blob_destroy);
    unsigned size = 0;
    const auto *data = reinterpret_cast<const uchar *>(hb_blob_get_data(table.get(), &size));
    if (size < 4)
        return false;
    bool hasSymbols = false;
    const unsigned count = qFromBigEndian<quint16>(data + 2);
    // After 4 bytes of header each record takes 8: platform, encoding and a 4-byte offset. The
    // second condition stops at the end of a table that is shorter than its count claims.
    for (unsigned i = 0; i < count && 4 + 8 * (i + 1) <= size; ++i) {
        const quint16 platform = qFromBigEndian<quint16>(data + 4 + 8 * i);
        const quint16 encoding = qFromBigEndian<quint16>(data + 6 + 8 * i);
        // One Unicode subtable is enough for the subsetter to work with, so the font then takes
        // the ordinary path.
        if (platform == 0 || (platform == 3 && (encoding == 1 || encoding == 10)))
            return false;
        hasSymbols = hasSymbols || (platform == 3 && encoding == 0);
    }
    return hasSymbols;
}

// A cmap of one (3,0) subtable of format 4, with a segment for each character.
QByteArray symbolCmap(const QMap<quint16, quint16> &glyphs)
{
    // QMap keeps its keys sorted, and format 4 needs its segments in ascending order of their end
    // codes.
    QVector<quint16> codes = glyphs.keys().toVector(), deltas;
    // The delta wraps at 65536. For code 0xf041 (61505) and glyph 5 it is 4036, and 61505 + 4036 =
    // 65541 wraps back to 5.
    for (auto glyph = glyphs.begin(); glyph != glyphs.end(); ++glyph)
        deltas << quint16(glyph.value() - glyph.key());
    // Format 4 must end with a segment for 0xffff; a delta of 1 wraps it to glyph 0, the missing
    // glyph.
    codes << 0xffff;
    deltas << 1;
    const quint16 segments = quint16(codes.size());
    quint16 power = 1, selector = 0;
    // Finds the largest power of two within the segment count, for the header's binary search
    // fields. With 6 segments the power is 4 and the selector 2, so the fields written are 12, 8,
    // 2 and 4.
    for (; power * 2 <= segments; power *= 2)
        ++selector;

    QByteArray table;
    QDataStream out(&table, QIODevice::WriteOnly);
    // QDataStream writes big-endian by default, as the format requires. The subtable starts at
    // byte 12, after the 4-byte header and its one 8-byte record.
    out << quint16(0) << quint16(1) << quint16(3) << quint16(0) << quint32(12);
    // The length is 14 bytes of header, 2 of padding and four 2-byte arrays with an entry for each
    // segment.
    out << quint16(4) << quint16(16 + 8 * segments) << quint16(0) << quint16(2 * segments)
        << quint16(2 * power) << selector << quint16(2 * segments - 2 * power);
    for (quint16 code : codes)
        out << code;
    out << quint16(0);
    // The start codes equal the end codes, as each segment holds a single character.
    for (quint16 code : codes)
        out << code;
    for (quint16 delta : deltas)
        out << delta;
    // A range offset of 0 means that the glyph is the code plus the delta, with no glyph array to
    // look in.
    for (int i = 0; i < segments; ++i)
        out << quint16(0);
    return table;
}

// The subset keeps the glyph numbers of the whole font, so its cmap is the font's own for the text.
QByteArray withSymbolCmap(const QByteArray &subset, hb_face_t *whole, const QVector<uint> &characters)
{
    const auto font = owned(hb_font_create(whole), hb_font_destroy);
    QMap<quint16, quint16> glyphs;
    for (uint character : characters) {
        hb_codepoint_t glyph = 0;
        // Symbol fonts keep their characters from 0xf000 up, so 'A' (0x41) is written as 0xf041.
        // The glyph is still looked up by the plain character.
        const uint code = character < 0x100 ? 0xf000 + character : character;
        if (code <= 0xffff && hb_font_get_nominal_glyph(font.get(), character, &glyph))
            glyphs.insert(quint16(code), quint16(glyph));
    }
    const auto cut = owned(createFace(subset), hb_face_destroy);
    // A cmap that points past the glyphs kept makes the font invalid.
    const unsigned kept = hb_face_get_glyph_count(cut.get());
    // With numbers kept, the highest glyph in the subset sets its glyph count: where that count is
    // 50, an entry for glyph 50 is dropped and one for 49 stays.
    for (auto glyph = glyphs.begin(); glyph != glyphs.end();)
        glyph = glyph.value() < kept ? std::next(glyph) : glyphs.erase(glyph);
    return rebuilt(cut.get(), HB_TAG('c', 'm', 'a', 'p'), symbolCmap(glyphs));
}

} // namespace

// The face reads straight from m_bytes, which is declared before m_face and so is made first and
// destroyed last. Keep that order. Bytes that are no font still give a face, an empty one, which
// isValid() tells apart.
FontFace::FontFace(const QByteArray &file, int index)
    : m_bytes(file)
    , m_face(createFace(m_bytes, index), hb_face_destroy)
{}

int FontFace::faceCount(const QByteArray &file)
{
    return int(hb_face_count(blobOf(file).get()));
}

bool FontFace::isValid() const
{
    return hb_face_get_glyph_count(m_face.get()) > 0 && !name().isEmpty();
}

QByteArray FontFace::file() const
{
    // A cut holds the face's tables twice until it is done: 16 to 24 MB each for a Chinese face.
    constexpr int kCutsAtOnce = 2;
    // Being static, the semaphore is shared by all faces, so the limit holds for the whole
    // process.
    static QSemaphore cutting(kCutsAtOnce);
    if (!isCollection(m_bytes))
        return m_bytes;
    std::call_once(m_cutOnce, [this] {
        // The slot is taken inside the once block, so threads that wait for the same face do not
        // use up slots.
        cutting.acquire();
        const QSemaphoreReleaser slot(cutting);
        m_cut = rebuilt(m_face.get());
        // The size is atomic because cutSize() reads it without going through the once flag; until
        // the cut is made it gives 0.
        m_cutSize = m_cut.size();
    });
    return m_cut;
}

bool FontFace::isOfCollection() const
{
    return isCollection(m_bytes);
}

qint64 FontFace::cutSize() const
{
    return m_cutSize;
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
    // Many fonts have no typographic names; the family is then the listed name, and weight() gives
    // "Regular".
    return names(m_face.get(), HB_OT_NAME_ID_TYPOGRAPHIC_FAMILY).value(0, name());
}

QString FontFace::weight() const
{
    return names(m_face.get(), HB_OT_NAME_ID_TYPOGRAPHIC_SUBFAMILY).value(0, QStringLiteral("Regular"));
}

// Arrays compare element by element, so slant outweighs weight, and weight outweighs width. An
// upright bold face (700) starts with {0, 300} and a light italic (300) with {1, 100}, so the bold
// one is nearer.
std::array<int, 4> FontFace::distanceFromRegular() const
{
    constexpr int kNormalWeight = 400;
    constexpr int kBoldWeight = 700;
    constexpr int kNormalWidth = 5;
    // Where the tables keep it.
    constexpr int kMacStyleAt = 44;
    constexpr int kWeightClassAt = 4;
    constexpr int kWidthClassAt = 6;
    constexpr int kSelectionAt = 62;
    enum MacStyle { Bold = 0x1, Italic = 0x2, Condensed = 0x20, Extended = 0x40 };
    enum Selection { ItalicSelected = 0x1, ObliqueSelected = 0x200 };

    const QString style = names(m_face.get(), HB_OT_NAME_ID_FONT_SUBFAMILY).value(0) + ' ' + weight();
    const auto says = [&style](const char *word) { return style.contains(word, Qt::CaseInsensitive); };
    // These guesses from the style name stand only where the tables below are absent or too short.
    bool slanted = says("Italic") || says("Oblique");
    int weightClass = says("Bold") ? kBoldWeight : kNormalWeight;
    int widthClass = kNormalWidth;

    const QByteArray head = tableOf(m_face.get(), HB_TAG('h', 'e', 'a', 'd'));
    if (head.size() >= kMacStyleAt + 2) {
        const quint16 macStyle = wordAt(head, kMacStyleAt);
        slanted = macStyle & Italic;
        weightClass = macStyle & Bold ? kBoldWeight : kNormalWeight;
        // Condensed gives 4 and extended 6, each one step from normal; with both bits set they
        // cancel out to 5.
        widthClass = kNormalWidth - bool(macStyle & Condensed) + bool(macStyle & Extended);
    }
    const QByteArray os2 = tableOf(m_face.get(), HB_TAG('O', 'S', '/', '2'));
    if (os2.size() >= kSelectionAt + 2) {
        // Either table can mark the face as slanted, but the weight and width here replace those
        // taken from head, whose bits are coarser.
        slanted = slanted || (wordAt(os2, kSelectionAt) & (ItalicSelected | ObliqueSelected));
        weightClass = wordAt(os2, kWeightClassAt);
        widthClass = wordAt(os2, kWidthClassAt);
    }
    // Where faces are alike in all that, a name that calls for another style loses.
    const bool otherByName = says("Bold") || says("Italic") || says("Oblique");
    return {slanted, std::abs(weightClass - kNormalWeight), std::abs(widthClass - kNormalWidth), otherByName};
}

QStringList FontFace::nameLanguages() const
{
    QStringList languages;
    unsigned count = 0;
    const hb_ot_name_entry_t *entries = hb_ot_name_list_names(m_face.get(), &count);
    for (unsigned i = 0; i < count; ++i) {
        const QString language = hb_language_to_string(entries[i].language);
        if (!language.isEmpty() && !language.startsWith("en") && !languages.contains(language))
            languages << language;
    }
    return languages;
}

// Blanks need a glyph here like other characters; an empty text counts as covered.
bool FontFace::covers(const QString &text) const
{
    const auto font = owned(hb_font_create(m_face.get()), hb_font_destroy);
    const QVector<uint> characters = text.toUcs4();
    return std::all_of(characters.begin(), characters.end(), [&font](uint character) {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(font.get(), character, &glyph);
    });
}

// Whether each character of the text, or at least one of those that are no blanks, has a glyph with an
// outline.
bool FontFace::drawsWithOutlines(const QString &text, bool everyCharacter) const
{
    const auto font = owned(hb_font_create(m_face.get()), hb_font_destroy);
    const auto pen = owned(createPen(), hb_draw_funcs_destroy);
    const auto drawn = [&](uint character) {
        hb_codepoint_t glyph = 0;
        if (!hb_font_get_nominal_glyph(font.get(), character, &glyph))
            return false;
        // A glyph that exists but has no outline, such as a bitmap, leaves the path empty and
        // counts as not drawn.
        QPainterPath shape;
        hb_font_get_glyph_shape(font.get(), glyph, pen.get(), &shape);
        return !shape.isEmpty();
    };
    const QVector<uint> characters = text.toUcs4();
    // An empty text or one of blanks alone gives false here, whereas the check of every character
    // below gives true for an empty text.
    if (!everyCharacter)
        return std::any_of(characters.begin(), characters.end(),
                           [&](uint character) { return !QChar::isSpace(character) && drawn(character); });
    return std::all_of(characters.begin(), characters.end(), [&](uint character) {
        // A blank has nothing to draw, so it is enough that the font maps it.
        if (QChar::isSpace(character)) {
            hb_codepoint_t glyph = 0;
            return bool(hb_font_get_nominal_glyph(font.get(), character, &glyph));
        }
        return drawn(character);
    });
}

bool FontFace::draws(const QString &text) const
{
    return drawsWithOutlines(text, true);
}

bool FontFace::drawsAnyOf(const QString &text) const
{
    return drawsWithOutlines(text, false);
}

QString FontFace::letters(int count) const
{
    const auto unicodes = owned(hb_set_create(), hb_set_destroy);
    hb_face_collect_unicodes(m_face.get(), unicodes.get());
    hb_unicode_funcs_t *properties = hb_unicode_funcs_get_default();
    QMap<hb_script_t, QVector<uint>> lettersByScript, signsByScript;
    // Starting from the invalid value makes hb_set_next give the first character, then the rest in
    // ascending order.
    for (hb_codepoint_t character = HB_SET_VALUE_INVALID; hb_set_next(unicodes.get(), &character);) {
        const hb_script_t script = hb_unicode_script(properties, character);
        const hb_unicode_general_category_t category = hb_unicode_general_category(properties, character);
        if (!hasScriptOfItsOwn(script))
            continue;
        if (isLetter(category))
            lettersByScript[script] << character;
        else if (isSign(category))
            signsByScript[script] << character;
    }
    QVector<uint> most;
    for (const QVector<uint> &found : lettersByScript.isEmpty() ? signsByScript : lettersByScript) {
        // On a tie the script that comes first in the map's order stays, so the choice is the same
        // each time.
        if (found.size() > most.size())
            most = found;
    }
    return QString::fromUcs4(most.constData(), std::min(count, most.size()));
}

QByteArray FontFace::subset(const QString &text) const
{
    const auto input = owned(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    if (!input)
        return {};
    QVector<uint> characters = text.toUcs4();
    // Where a font states absurd side bearings, Qt measures a few glyphs instead and warns if it finds none.
    characters << 'X';
    // The set holds each character once, so repeats in the text or an 'X' already there do no
    // harm.
    for (uint character : qAsConst(characters))
        hb_set_add(hb_subset_input_unicode_set(input.get()), character);
    const bool ofSymbols = hasOnlySymbolCmap(m_face.get());
    if (ofSymbols) {
        // Keeping the glyph numbers lets withSymbolCmap() look them up in the whole font and write
        // them for the subset.
        hb_subset_input_set_flags(input.get(), HB_SUBSET_FLAGS_RETAIN_GIDS);
        // The subsetter finds only some characters through a symbol map; the glyphs that the cmap written
        // below points to are kept by their numbers.
        const auto font = owned(hb_font_create(m_face.get()), hb_font_destroy);
        for (uint character : qAsConst(characters)) {
            hb_codepoint_t glyph = 0;
            if (hb_font_get_nominal_glyph(font.get(), character, &glyph))
                hb_set_add(hb_subset_input_glyph_set(input.get()), glyph);
        }
    }

    const auto cut = owned(hb_subset_or_fail(m_face.get(), input.get()), hb_face_destroy);
    if (!cut)
        return {};
    const QByteArray bytes =
        ofSymbols ? withSymbolCmap(bytesOf(cut.get()), m_face.get(), characters) : bytesOf(cut.get());
    const auto result = owned(createFace(bytes), hb_face_destroy);
    // This checks the caller's text and not the extended list, or the added 'X' alone would make a
    // useless subset pass.
    return mapsAnyOf(result.get(), text) ? bytes : QByteArray();
}

QPainterPath FontFace::outline(const QString &text, qreal pixelSize) const
{
    const auto font = owned(hb_font_create(m_face.get()), hb_font_destroy);
    const auto pen = owned(createPen(), hb_draw_funcs_destroy);
    const auto buffer = owned(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf16(buffer.get(), text.utf16(), text.size(), 0, -1);
    // Shaping needs a direction, script and language, which are guessed here from the text itself.
    hb_buffer_guess_segment_properties(buffer.get());
    // From here on the codepoint field of each glyph info holds a glyph number and no longer a
    // character.
    hb_shape(font.get(), buffer.get(), nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t *glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    QPainterPath line;
    // With the default odd-even rule, places where contours or neighbouring glyphs overlap would
    // become holes.
    line.setFillRule(Qt::WindingFill);
    qreal x = 0;
    for (unsigned i = 0; i < count; ++i) {
        QPainterPath glyph;
        hb_font_get_glyph_shape(font.get(), glyphs[i].codepoint, pen.get(), &glyph);
        // The offsets shift only this glyph; the advance below moves the pen for the ones that
        // follow.
        line.addPath(glyph.translated(x + positions[i].x_offset, positions[i].y_offset));
        x += positions[i].x_advance;
    }
    // A font's y axis points up.
    const qreal scale = pixelSize / hb_face_get_upem(m_face.get());
    // The path is in font units until here. At 20 pixels and 1000 units per em the scale is 0.02,
    // so a point 700 units above the baseline lands at y = -14.
    return QTransform::fromScale(scale, -scale).map(line);
}

} // namespace fontservice
