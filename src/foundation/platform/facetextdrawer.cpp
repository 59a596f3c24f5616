#include "foundation/platform/facetextdrawer.h"

#include "foundation/platform/sidebyside.h"

#include <QVector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_DRIVER_H
#include FT_MODULE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb.h>

#include <sys/stat.h>

#include <algorithm>
#include <cmath>

namespace {

// FreeType's lengths are in 64ths of a pixel.
constexpr FT_Pos kOnePixel = 64;
// Qt places a glyph at one of four positions within a pixel, each a 64th past its lower bound.
constexpr FT_Pos kSubPixelStep = kOnePixel / 4;

FT_Pos roundedToPixel(FT_Pos value)
{
    return (value + kOnePixel / 2) & ~(kOnePixel - 1);
}

FT_Pos floorToPixel(FT_Pos value)
{
    return value & ~(kOnePixel - 1);
}

FT_Pos fromReal(qreal value)
{
    // As Qt turns a position into 64ths of a pixel: cut, not rounded.
    return FT_Pos(value * kOnePixel);
}

// Qt fits to whole pixels only vertically with light hinting, and so keeps a glyph's own advance and its
// place within a pixel.
bool keepsDesignMetrics(const FontFace &face)
{
    return face.hinting != FontFace::Hinting::Full;
}

FT_Int32 loadFlagsFor(const FontFace &face)
{
    FT_Int32 flags = FT_LOAD_DEFAULT | FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH;
    if (face.hinting == FontFace::Hinting::None)
        flags |= FT_LOAD_NO_HINTING;
    else if (!face.antialias)
        flags |= FT_LOAD_TARGET_MONO;
    else
        flags |= face.hinting == FontFace::Hinting::Light ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_NORMAL;
    if (face.autohint)
        flags |= FT_LOAD_FORCE_AUTOHINT;
    return flags;
}

FT_Render_Mode renderModeFor(const FontFace &face)
{
    if (!face.antialias)
        return FT_RENDER_MODE_MONO;
    return face.hinting == FontFace::Hinting::Light ? FT_RENDER_MODE_LIGHT : FT_RENDER_MODE_NORMAL;
}

// Where within its pixel Qt renders a glyph that starts at x.
FT_Pos subPixelShift(FT_Pos x, bool designMetrics)
{
    if (!designMetrics || x == 0)
        return 0;
    return (x - floorToPixel(x)) / kSubPixelStep * kSubPixelStep + 1;
}

uint byteMul(uint pixel, uint alpha)
{
    uint t = (pixel & 0xff00ff) * alpha;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    uint x = ((pixel >> 8) & 0xff00ff) * alpha;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

uint interpolate(uint x, uint a, uint y, uint b)
{
    uint t = (x & 0xff00ff) * a + (y & 0xff00ff) * b;
    t = (t + ((t >> 8) & 0xff00ff) + 0x800080) >> 8;
    t &= 0xff00ff;
    x = ((x >> 8) & 0xff00ff) * a + ((y >> 8) & 0xff00ff) * b;
    x = (x + ((x >> 8) & 0xff00ff) + 0x800080);
    x &= 0xff00ff00;
    return x | t;
}

// As Qt's raster engine lays a glyph's coverage in a colour over what is there.
void blend(QImage *image, const FT_Bitmap &bitmap, int left, int top, uint color)
{
    const bool opaque = qAlpha(color) == 255;
    for (int row = 0; row < int(bitmap.rows); ++row) {
        const int y = top + row;
        if (y < 0 || y >= image->height())
            continue;
        auto *line = reinterpret_cast<uint *>(image->scanLine(y));
        const unsigned char *source = bitmap.buffer + row * bitmap.pitch;
        for (int column = 0; column < int(bitmap.width); ++column) {
            const int x = left + column;
            if (x < 0 || x >= image->width())
                continue;
            const uint coverage = bitmap.pixel_mode == FT_PIXEL_MODE_MONO
                                      ? ((source[column / 8] >> (7 - column % 8)) & 1) * 255
                                      : source[column];
            if (coverage == 0)
                continue;
            uint &pixel = line[x];
            if (opaque) {
                pixel = coverage == 255 ? color : interpolate(color, coverage, pixel, 255 - coverage);
            } else {
                const uint covered = byteMul(color, coverage);
                pixel = covered + byteMul(pixel, 255 - qAlpha(covered));
            }
        }
    }
}

// A file replaced under the same name, as a subset fetched again is, is told apart by these.
struct FileStamp
{
    ino_t inode = 0;
    off_t size = 0;
    time_t modified = 0;
    long modifiedNanoseconds = 0;

    static FileStamp of(const QByteArray &file)
    {
        struct stat status = {};
        if (::stat(file.constData(), &status) != 0)
            return {};
        return {status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
    }
    bool operator==(const FileStamp &other) const
    {
        return inode == other.inode && size == other.size && modified == other.modified
               && modifiedNanoseconds == other.modifiedNanoseconds;
    }
};

struct PlacedGlyph
{
    uint index;
    FT_Pos x;
    FT_Pos y;
    // The first UTF-16 unit of the text that the glyph draws, and how far it moves the pen.
    uint cluster;
    FT_Pos advance;
    // How far its ink reaches past its advance, when that is known; see inkOverhang().
    std::optional<FT_Pos> overhang;
};

// Qt takes a glyph's ink and advance in whole pixels, as it has them hinted, to tell how far the ink reaches
// past the advance. From the glyph just loaded with the face's own flags.
FT_Pos inkOverhang(FT_GlyphSlot slot)
{
    const FT_Glyph_Metrics &metrics = slot->metrics;
    const FT_Pos inkRight = floorToPixel(metrics.horiBearingX + metrics.width + kOnePixel - 1);
    return std::max<FT_Pos>(0, inkRight - roundedToPixel(slot->advance.x));
}

// A laid-out line is as wide as its last glyph reaches, when that reaches past its advance, as a slanted one
// does: Qt takes the glyph's whole pixels from its hinted outline.
FT_Pos overhangOf(FT_Face face, const QVector<PlacedGlyph> &glyphs, FT_Pos advance, FT_Int32 loadFlags)
{
    if (glyphs.isEmpty() || FT_Load_Glyph(face, glyphs.constLast().index, loadFlags) != 0)
        return 0;
    const FT_Glyph_Metrics &metrics = face->glyph->metrics;
    const FT_Pos right = floorToPixel(metrics.horiBearingX + metrics.width + kOnePixel - 1);
    return std::max<FT_Pos>(0, right - advance);
}

struct ShapedLine
{
    bool ok = false;
    QVector<PlacedGlyph> glyphs;
    FT_Pos pen = 0;
    FT_Pos lastAdvance = 0;
};

// The line is laid out at the size asked for, as Qt lays it out before a painter's scale.
ShapedLine shapeLine(FT_Face ft, hb_font_t *font, const FontFace &face, const QString &text, int pixelSize)
{
    ShapedLine line;
    if (FT_Set_Char_Size(ft, 0, pixelSize * kOnePixel, 0, 0) != 0)
        return line;
    const bool design = keepsDesignMetrics(face);
    const FT_Int32 loadFlags = loadFlagsFor(face);
    hb_ft_font_changed(font);
    hb_ft_font_set_load_flags(font, design ? loadFlags | FT_LOAD_NO_HINTING : loadFlags);
    hb_buffer_t *buffer = hb_buffer_create();
    hb_buffer_add_utf16(buffer, reinterpret_cast<const uint16_t *>(text.utf16()), text.size(), 0,
                        text.size());
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(font, buffer, nullptr, 0);
    unsigned int count = 0;
    const hb_glyph_info_t *infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t *positions = hb_buffer_get_glyph_positions(buffer, nullptr);

    line.glyphs.reserve(int(count));
    for (unsigned int i = 0; i < count; ++i) {
        FT_Pos advance = positions[i].x_advance;
        std::optional<FT_Pos> overhang;
        if (design) {
            // Qt takes the outline's own advance, cut to a 64th, and the shaper's adjustments on top of it.
            FT_Pos linear = 0;
            if (FT_Load_Glyph(ft, infos[i].codepoint, loadFlags) == 0) {
                linear = ft->glyph->linearHoriAdvance >> 10;
                overhang = inkOverhang(ft->glyph);
            }
            advance += linear - hb_font_get_glyph_h_advance(font, infos[i].codepoint);
        } else {
            advance = roundedToPixel(advance);
        }
        line.glyphs.append({infos[i].codepoint, line.pen + positions[i].x_offset, positions[i].y_offset,
                            infos[i].cluster, advance, overhang});
        line.pen += advance;
        line.lastAdvance = advance;
    }
    hb_buffer_destroy(buffer);
    line.ok = true;
    return line;
}

// Lays the glyphs of a line in a colour over the picture, the line starting at x on the baseline, both in
// device-independent pixels; the face is set to the picture's size already.
void renderGlyphs(QImage *image, FT_Face ft, const FontFace &face, const QVector<PlacedGlyph> &glyphs,
                  qreal x, qreal baseline, const QColor &color, bool scaleOutlines = false)
{
    const qreal ratio = image->devicePixelRatio();
    const bool design = keepsDesignMetrics(face);
    const FT_Int32 loadFlags = loadFlagsFor(face);
    const FT_Render_Mode renderMode = renderModeFor(face);
    const uint premultiplied = qPremultiply(color.rgba());
    // Qt places a line in 64ths of a pixel before it scales it to the device.
    const FT_Pos start = fromReal(x);
    std::optional<FT_Matrix> scale;
    if (scaleOutlines && ratio != 1) {
        const auto factor = FT_Fixed(std::lround(ratio * 0x10000));
        scale = FT_Matrix{factor, 0, 0, factor};
    }
    for (const PlacedGlyph &glyph : glyphs) {
        const FT_Pos glyphX = fromReal((start + glyph.x) * ratio / kOnePixel);
        const FT_Pos glyphY = fromReal(baseline * ratio) - fromReal(glyph.y * ratio / kOnePixel);
        FT_Vector shift{subPixelShift(glyphX, design), 0};
        FT_Set_Transform(ft, scale ? &*scale : nullptr, &shift);
        if (FT_Load_Glyph(ft, glyph.index, loadFlags) != 0 || FT_Render_Glyph(ft->glyph, renderMode) != 0)
            continue;
        const FT_GlyphSlot slot = ft->glyph;
        blend(image, slot->bitmap, int(floorToPixel(glyphX) / kOnePixel) + slot->bitmap_left,
              int(roundedToPixel(glyphY) / kOnePixel) - slot->bitmap_top, premultiplied);
    }
    FT_Set_Transform(ft, nullptr, nullptr);
}

} // namespace

struct FaceTextDrawer::Library
{
    Library()
    {
        if (FT_Init_FreeType(&library) != 0)
            return;
        // Qt darkens the stems of outlines in the compact format, as FreeType no longer does by itself.
        const FT_Bool noStemDarkening = false;
        FT_Property_Set(library, "cff", "no-stem-darkening", &noStemDarkening);
    }
    ~Library() { FT_Done_FreeType(library); }
    FT_Library library = nullptr;
};

struct FaceTextDrawer::OpenFace
{
    OpenFace(FT_Face face, const FontFace &source, const FileStamp &stamp)
        : face(face)
        , font(hb_ft_font_create_referenced(face))
        , file(source.file)
        , index(source.index)
        , stamp(stamp)
    {}
    ~OpenFace()
    {
        hb_font_destroy(font);
        FT_Done_Face(face);
    }
    OpenFace(const OpenFace &) = delete;
    OpenFace &operator=(const OpenFace &) = delete;

    FT_Face face;
    hb_font_t *font;
    QByteArray file;
    int index;
    FileStamp stamp;
};

FaceTextDrawer::FaceTextDrawer() : m_library(std::make_unique<Library>()) {}

FaceTextDrawer::~FaceTextDrawer() = default;

FaceTextDrawer::OpenFace *FaceTextDrawer::open(const FontFace &face)
{
    if (face.isNull() || !m_library->library)
        return nullptr;
    const auto held = std::find_if(m_faces.begin(), m_faces.end(), [&face](const OpenFace &open) {
        return open.index == face.index && open.file == face.file;
    });
    const FileStamp stamp = FileStamp::of(face.file);
    if (held != m_faces.end() && held->stamp == stamp) {
        m_faces.splice(m_faces.begin(), m_faces, held);
        return &m_faces.front();
    }
    if (held != m_faces.end())
        m_faces.erase(held);
    // FreeType maps the file rather than read it.
    FT_Face opened = nullptr;
    if (FT_New_Face(m_library->library, face.file.constData(), face.index, &opened) != 0)
        return nullptr;
    if (!FT_IS_SCALABLE(opened)) {
        FT_Done_Face(opened);
        return nullptr;
    }
    m_faces.emplace_front(opened, face, stamp);
    while (int(m_faces.size()) > kMaxOpenFaces)
        m_faces.pop_back();
    return &m_faces.front();
}

bool FaceTextDrawer::canWrite(const FontFace &face, const QString &text)
{
    const OpenFace *open = this->open(face);
    if (!open)
        return false;
    const QVector<uint> characters = text.toUcs4();
    return std::all_of(characters.cbegin(), characters.cend(),
                       [open](uint character) { return FT_Get_Char_Index(open->face, character) != 0; });
}

QByteArray FaceTextDrawer::fontTable(const FontFace &face, const char *tag)
{
    const OpenFace *open = this->open(face);
    const FT_ULong name = FT_MAKE_TAG(tag[0], tag[1], tag[2], tag[3]);
    FT_ULong length = 0;
    if (!open || FT_Load_Sfnt_Table(open->face, name, 0, nullptr, &length) != 0)
        return {};
    QByteArray table(int(length), Qt::Uninitialized);
    if (FT_Load_Sfnt_Table(open->face, name, 0, reinterpret_cast<FT_Byte *>(table.data()), &length) != 0)
        return {};
    return table;
}

bool FaceTextDrawer::isSynthesizedBold(const FontFace &face, int pixelSize)
{
    // Qt leaves alone a face that says it is bold, a fixed-pitch one and a large size.
    constexpr FT_UShort kBoldWeightClass = 700;
    constexpr int kLargestEmboldened = 64;
    const OpenFace *open = this->open(face);
    if (!open || (open->face->style_flags & FT_STYLE_FLAG_BOLD) || FT_IS_FIXED_WIDTH(open->face)
        || pixelSize >= kLargestEmboldened)
        return false;
    const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(open->face, FT_SFNT_OS2));
    return os2 && os2->usWeightClass < kBoldWeightClass;
}

std::optional<FaceTextDrawer::Measured> FaceTextDrawer::measure(const FontFace &face, const QString &text,
                                                                int pixelSize)
{
    if (text.isEmpty() || pixelSize < 1 || !canWrite(face, text))
        return {};
    OpenFace *open = this->open(face);
    FT_Face ft = open->face;
    const ShapedLine line = shapeLine(ft, open->font, face, text, pixelSize);
    if (!line.ok)
        return {};
    Measured measured;
    measured.advances.fill(0, text.size());
    measured.overhangs.fill(0, text.size());
    const FT_Int32 loadFlags = loadFlagsFor(face);
    for (const PlacedGlyph &glyph : line.glyphs) {
        if (glyph.cluster >= uint(text.size()))
            return {};
        measured.advances[int(glyph.cluster)] += int(glyph.advance);
        if (glyph.overhang)
            measured.overhangs[int(glyph.cluster)] = int(*glyph.overhang);
        else if (FT_Load_Glyph(ft, glyph.index, loadFlags) == 0)
            measured.overhangs[int(glyph.cluster)] = int(inkOverhang(ft->glyph));
    }
    const FT_Size_Metrics &size = ft->size->metrics;
    measured.ascent = int(size.ascender);
    measured.descent = int(-size.descender);
    measured.leading = int(size.height - size.ascender + size.descender);
    if (const auto *os2 = static_cast<const TT_OS2 *>(FT_Get_Sfnt_Table(ft, FT_SFNT_OS2));
        os2 && os2->xAvgCharWidth > 0 && ft->units_per_EM > 0)
        measured.averageCharWidth =
            int(qint64(os2->xAvgCharWidth) * size.x_ppem * kOnePixel / ft->units_per_EM);
    return measured;
}

QImage FaceTextDrawer::drawLines(const FontFace &face, const QVector<PlacedLine> &lines, const QColor &color,
                                 int pixelSize, const QSize &size, qreal devicePixelRatio)
{
    if (size.isEmpty() || pixelSize < 1)
        return {};
    OpenFace *open = this->open(face);
    if (!open)
        return {};
    QVector<QVector<PlacedGlyph>> shaped;
    for (const PlacedLine &line : lines) {
        if (!canWrite(face, line.text))
            return {};
        ShapedLine glyphs = shapeLine(open->face, open->font, face, line.text, pixelSize);
        if (!glyphs.ok)
            return {};
        shaped.append(std::move(glyphs.glyphs));
    }
    QImage image(size * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    // Qt scales the outlines of the face at its size to the device.
    for (int i = 0; i < lines.size(); ++i)
        renderGlyphs(&image, open->face, face, shaped[i], lines[i].origin.x(), lines[i].origin.y(), color,
                     true);
    return image;
}

QVector<QImage> FaceTextDrawer::drawEach(const QVector<Line> &lines, qreal devicePixelRatio,
                                         const Os2Test &rulesOut)
{
    QVector<QImage> drawn(lines.size());
    runSideBySide(lines.size(), [&](int first, int step) {
        FaceTextDrawer drawer;
        for (int index = first; index < lines.size(); index += step) {
            const Line &line = lines[index];
            if (line.face.isNull()
                || (line.askOs2Table && rulesOut && rulesOut(drawer.fontTable(line.face, "OS/2"))))
                continue;
            drawn[index] =
                drawer.draw(line.face, line.text, line.color, line.pixelSize, line.height, devicePixelRatio);
        }
    });
    return drawn;
}

QImage FaceTextDrawer::draw(const FontFace &face, const QString &text, const QColor &color, int pixelSize,
                            int height, qreal devicePixelRatio, Placement placement)
{
    if (text.isEmpty() || pixelSize < 1 || height < 1 || !canWrite(face, text))
        return {};
    OpenFace *open = this->open(face);
    FT_Face ft = open->face;
    const FT_Int32 loadFlags = loadFlagsFor(face);

    const ShapedLine line = shapeLine(open->face, open->font, face, text, pixelSize);
    if (!line.ok)
        return {};
    const QVector<PlacedGlyph> &glyphs = line.glyphs;
    const FT_Pos pen = line.pen;
    const FT_Pos lastAdvance = line.lastAdvance;

    const FT_Pos ascent = ft->size->metrics.ascender;
    const FT_Pos descent = -ft->size->metrics.descender;
    const qreal lineHeight = qreal(ascent + descent) / kOnePixel;
    const bool laidOut = placement == Placement::AsLaidOutText;
    const qreal top = laidOut ? qreal(int((height - std::ceil(lineHeight)) / 2)) : (height - lineHeight) / 2;
    const qreal baseline = top + qreal(ascent) / kOnePixel;
    const int width = int(
        (laidOut ? floorToPixel(pen + overhangOf(ft, glyphs, lastAdvance, loadFlags)) : roundedToPixel(pen))
        / kOnePixel);
    if (width < 1)
        return {};

    QImage image(QSize(width, height) * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::transparent);
    if (devicePixelRatio != 1 && FT_Set_Char_Size(ft, 0, fromReal(pixelSize * devicePixelRatio), 0, 0) != 0)
        return {};
    renderGlyphs(&image, ft, face, glyphs, 0, baseline, color);
    return image;
}
