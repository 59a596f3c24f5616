#include "fontservice/fontface.h"
#include "fontservice/interfaceface.h"
#include "fontservice/routes/routes.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>

#include <quazipfile.h>

#include <atomic>
#include <malloc.h>

namespace fontservice {
namespace {

// Pictures have twice the pixels at which they are shown.
constexpr QSize kPreviewSize(708, 440);
constexpr QSize kMenuListSize(400, 56);
constexpr int kPreviewMargin = 44;
const QColor kInk(0x22, 0x26, 0x2e);
const QColor kLightInk(0x5c, 0x63, 0x70);
const QColor kPaper(0xf7, 0xf5, 0xf0);

// Draws the text at the size, or smaller where it would pass the width.
void drawLine(QImage &image, const QPainterPath &line, QPointF baseline, qreal width, const QColor &color)
{
    const qreal scale = std::min<qreal>(1, width / std::max<qreal>(1, line.boundingRect().right()));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(baseline);
    painter.scale(scale, scale);
    painter.fillPath(line, color);
}

Reply png(const QImage &image)
{
    QBuffer buffer;
    image.save(&buffer, "PNG");
    return {buffer.data(), "image/png"};
}

// The texts of a font that writes Chinese, Korean or Japanese: a heading and a line of one text. Of those
// that a font covers, the one of a language that the font has names in is chosen, else the one of a region
// that a word of its name stands for, or else the first: a Korean font has kana and hanja too, a Japanese one
// has traditional forms, and a Taiwanese one may have every simplified form.
const struct
{
    // The beginnings of name-table languages.
    QStringList languages;
    // The words of family names that name a region or a script of the language.
    QStringList regions;
    QString heading;
    QString line;
} kSamples[] = {
    {{"zh-cn", "zh-sg", "zh-hans"}, {"CN", "SC", "Hans"}, "永和九年 岁在癸丑", "天朗气清，惠风和畅"},
    {{"ko"}, {"KR"}, "키스의 고유조건은", "입술끼리 만나야 하고"},
    {{"ja"}, {"JP"}, "色は匂へど 散りぬるを", "我が世誰ぞ 常ならむ"},
    {{"zh-tw", "zh-hk", "zh-mo", "zh-hant"},
     {"TW", "HK", "MO", "Hant"},
     "永和九年 歲在癸丑",
     "天朗氣清，惠風和暢"},
};

struct Sample
{
    // Empty where the name stands as the heading.
    QString heading;
    QStringList lines;
};

bool hasNamesIn(const FontFace &face, const QStringList &languages)
{
    const QStringList named = face.nameLanguages();
    return std::any_of(named.begin(), named.end(), [&languages](const QString &language) {
        return std::any_of(languages.begin(), languages.end(),
                           [&language](const QString &start) { return language.startsWith(start); });
    });
}

// Lines of the font's own letters where it has no Latin ones.
QStringList letterLines(const FontFace &face)
{
    constexpr int kLettersPerLine = 12;
    constexpr int kLettersPerWord = 6;
    const QString letters = face.letters(3 * kLettersPerLine);
    QStringList lines;
    for (int start = 0; start < letters.size(); start += kLettersPerLine) {
        QString line = letters.mid(start, kLettersPerLine);
        for (int gap = kLettersPerWord; face.covers(" ") && gap < line.size(); gap += kLettersPerWord + 1)
            line.insert(gap, ' ');
        lines << line;
    }
    return lines;
}

// Whether a word of the family's name, such as "TW" in "AR PL UKai TW", names a region of the sample.
bool isNamedFor(const FontFace &face, const QStringList &regions)
{
    const QStringList words = face.name().split(QRegularExpression(R"([\s_-]+)"), Qt::SkipEmptyParts);
    return std::any_of(regions.begin(), regions.end(),
                       [&words](const QString &region) { return words.contains(region); });
}

// What the font can write: a text in its language, a pangram, or else its own letters. Only lines that the
// font draws, since a character that it lacks would be drawn as a box, and one of bitmaps not at all.
Sample sampleOf(const FontFace &face)
{
    const QString alphabet = "ABCDEFG abcdefg 0123456789";
    const auto drawsSample = [&face](const auto &sample) { return face.draws(sample.heading + sample.line); };
    const auto *chosen = std::find_if(std::begin(kSamples), std::end(kSamples), [&](const auto &sample) {
        return drawsSample(sample) && hasNamesIn(face, sample.languages);
    });
    if (chosen == std::end(kSamples)) {
        chosen = std::find_if(std::begin(kSamples), std::end(kSamples), [&](const auto &sample) {
            return drawsSample(sample) && isNamedFor(face, sample.regions);
        });
    }
    if (chosen == std::end(kSamples))
        chosen = std::find_if(std::begin(kSamples), std::end(kSamples), drawsSample);

    Sample sample;
    const QStringList pangram{"The quick brown fox jumps", "over the lazy dog", alphabet};
    if (chosen != std::end(kSamples))
        sample = {chosen->heading, {chosen->line, "The quick brown fox", alphabet}};
    else if (face.draws(pangram.join(' ')))
        sample.lines = pangram;
    else
        sample.lines = letterLines(face);
    sample.lines.erase(std::remove_if(sample.lines.begin(), sample.lines.end(),
                                      [&face](const QString &line) { return !face.draws(line); }),
                       sample.lines.end());
    return sample;
}

// The name in the font's face, or in the interface font where the font lacks its letters or has bitmaps of
// them only; then, in the second case, a few letters of the font's own where it draws them.
QPainterPath nameLine(const Font &font, const FontFace &face, qreal pixelSize, bool withLetters)
{
    if (face.draws(font.name))
        return face.outline(font.name, pixelSize);
    const std::shared_ptr<const FontFace> readable = interfaceFaceFor(font.name);
    QPainterPath line = readable ? readable->outline(font.name, pixelSize) : QPainterPath();
    const QString letters = withLetters ? face.letters(6) : QString();
    if (!letters.isEmpty() && face.draws(letters)) {
        const qreal gap = line.isEmpty() ? 0 : line.boundingRect().right() + pixelSize / 2;
        line.addPath(face.outline(letters, pixelSize).translated(gap, 0));
    }
    return line;
}

Reply previewPicture(const Font &font, const FontFace &face, const Request &)
{
    const struct
    {
        int pixelSize;
        int baseline;
        QColor color;
    } lines[] = {{48, 240, kInk}, {48, 304, kInk}, {34, 386, kLightInk}};
    QImage image(kPreviewSize, QImage::Format_RGB32);
    image.fill(kPaper);
    const qreal width = image.width() - 2 * kPreviewMargin;
    const Sample sample = sampleOf(face);
    drawLine(image,
             sample.heading.isEmpty() ? nameLine(font, face, 84, false) : face.outline(sample.heading, 84),
             QPointF(kPreviewMargin, 140), width, kInk);
    for (int i = 0; i < sample.lines.size() && i < int(std::size(lines)); ++i)
        drawLine(image, face.outline(sample.lines[i], lines[i].pixelSize),
                 QPointF(kPreviewMargin, lines[i].baseline), width, lines[i].color);
    return png(image);
}

Reply menuListPicture(const Font &font, const FontFace &face, const Request &)
{
    QImage image(kMenuListSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    drawLine(image, nameLine(font, face, 36, true), QPointF(2, 40), image.width() - 4, kInk);
    return png(image);
}

Reply fontFile(const Font &, const QByteArray &file)
{
    return {file, "font/ttf"};
}

// A packed copy is new for each request, and no larger than the file with the zip's own records.
constexpr qint64 kPackingBytes = 64 * 1024;

Reply packedFontFile(const Font &font, const QByteArray &file)
{
    // Written into room made once, rather than into room that doubles as it fills.
    QByteArray packed;
    packed.reserve(int(file.size() + kPackingBytes));
    QBuffer buffer(&packed);
    QuaZip zip(&buffer);
    zip.open(QuaZip::mdCreate);
    QuaZipFile entry(&zip);
    entry.open(QIODevice::WriteOnly, QuaZipNewInfo(QString::number(font.id) + ".ttf"));
    entry.write(file);
    entry.close();
    zip.close();
    return {packed, "application/zip"};
}

Reply subsetFile(const Font &font, const FontFace &face, const Request &request)
{
    const QString text = request.query.value("text", font.name);
    // A face of bitmaps alone maps characters to glyphs without outlines, from which nothing is drawn.
    const QByteArray subset = face.drawsAnyOf(text) ? face.subset(text) : QByteArray();
    return subset.isEmpty() ? Reply::error(500, "the font cannot be cut") : Reply{subset, "font/ttf"};
}

// Drawing and cutting free many small blocks, which the allocator keeps in its arenas; now and then the pages
// that they leave free are given back.
void giveBackFreedMemory()
{
    constexpr qint64 kGivenBackEveryMs = 1000;
    static std::atomic<qint64> last{0};
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    qint64 before = last;
    if (now - before >= kGivenBackEveryMs && last.compare_exchange_strong(before, now))
        malloc_trim(0);
}

// The catalogue finds no font whose file has left the folder or is no longer a font.
template <typename Make>
void addRoute(Service &service, const char *pattern, Make make)
{
    service.route("GET", pattern, Access::Anyone, [&service, make](const Request &request) {
        const Font *font = service.catalogue().byId(request.captures[0].toLongLong());
        if (!font)
            return Reply::error(404, "no such font");
        return Reply::deferred([font = *font, request, make] {
            Reply reply = make(font, request);
            giveBackFreedMemory();
            return reply;
        });
    });
}

} // namespace

void addFileRoutes(Service &service)
{
    const struct
    {
        const char *pattern;
        Reply (*make)(const Font &, const QByteArray &);
        bool isPacked;
    } files[] = {
        {R"(/files/fonts/(\d+)\.ttf)", fontFile, false},
        {R"(/files/fonts/(\d+)\.zip)", packedFontFile, true},
    };
    for (const auto &[pattern, make, isPacked] : files) {
        addRoute(service, pattern,
                 [&service, make = make, isPacked = isPacked](const Font &font, const Request &) {
                     const qint64 packed = isPacked ? font.size + kPackingBytes : 0;
                     const std::optional<FaceCache::Served> file = service.faces().fileOf(font, packed);
                     if (file && file->isBusy)
                         return Reply::error(503, "busy, try again later");
                     if (!file || file->bytes.isEmpty())
                         return Reply::error(404, "no such font");
                     Reply reply = make(font, file->bytes);
                     if (!isPacked) {
                         reply.owner = file->owner;
                         return reply;
                     }
                     // A packed copy is the reply's own, so only what it holds is kept while it is sent.
                     file->made->shrinkTo(reply.body.size());
                     reply.owner = file->made;
                     return reply;
                 });
    }
    const std::pair<const char *, Reply (*)(const Font &, const FontFace &, const Request &)> drawn[] = {
        {R"(/files/subsets/(\d+)\.subset)", subsetFile},
        {R"(/files/previews/(\d+)\.png)", previewPicture},
        {R"(/files/menulist/(\d+)\.png)", menuListPicture},
    };
    for (const auto &[pattern, make] : drawn) {
        addRoute(service, pattern, [&service, make = make](const Font &font, const Request &request) {
            const std::shared_ptr<const FontFace> face = service.faces().faceOf(font);
            return face ? make(font, *face, request) : Reply::error(404, "no such font");
        });
    }
}

} // namespace fontservice
