#pragma once

#include "foundation/platform/installedfaces.h"

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QVector>

#include <functional>
#include <list>
#include <memory>
#include <optional>

// Draws one line of text from a face's file, shaped and rendered as Qt draws that face on a transparent
// picture: the same glyphs, places, hinting and antialiasing, without Qt's search of the installed fonts for
// the face. It holds the faces it used last open, at most kMaxOpenFaces, their files mapped rather than read;
// a file changed on disk is opened again. Any one thread at a time.
class FaceTextDrawer
{
public:
    static constexpr int kMaxOpenFaces = 8;

    // Where Qt puts a line in a picture's height: QPainter::drawText() centres it with Qt::AlignVCenter and
    // rounds its width; a QTextLayout drawn at the top of the space left above it cuts both to whole pixels.
    enum class Placement { AsDrawnText, AsLaidOutText };

    FaceTextDrawer();
    ~FaceTextDrawer();
    FaceTextDrawer(const FaceTextDrawer &) = delete;
    FaceTextDrawer &operator=(const FaceTextDrawer &) = delete;

    // Whether the face's file can be read and the face has outlines.
    bool canOpen(const FontFace &face) { return open(face) != nullptr; }
    // Whether the face's own character map has every character of the text.
    bool canWrite(const FontFace &face, const QString &text);

    // As wide as the text's advance and centred in the height; the sizes are in device-independent pixels.
    // Null when the face cannot be opened or cannot write the text.
    QImage draw(const FontFace &face, const QString &text, const QColor &color, int pixelSize, int height,
                qreal devicePixelRatio, Placement placement = Placement::AsDrawnText);

    // A line to draw as draw() draws it, unless the face's OS/2 table, where it is to be asked, rules it out.
    struct Line
    {
        FontFace face;
        QString text;
        QColor color;
        int pixelSize = 0;
        int height = 0;
        bool askOs2Table = false;
    };
    using Os2Test = std::function<bool(const QByteArray &os2Table)>;
    // Each line drawn side by side on the global thread pool, each worker with a drawer of its own whose
    // faces it lets go when it is done; a null picture for a null face, for a line that the test of its
    // face's OS/2 table rules out and where draw() gives one. The test may be called from any thread.
    static QVector<QImage> drawEach(const QVector<Line> &lines, qreal devicePixelRatio,
                                    const Os2Test &rulesOut = {});

    // Whether Qt, asked for bold at that size, would embolden the face's outlines itself because the face
    // is not bold.
    bool isSynthesizedBold(const FontFace &face, int pixelSize);

    // What Qt's layout of a text in the face needs, in 64ths of a pixel: for each UTF-16 unit the advance of
    // the glyphs that start there, and how far their ink reaches past that advance; and the face's metrics at
    // the size. Nothing when the face cannot be opened or cannot write the text.
    struct Measured
    {
        QVector<int> advances;
        QVector<int> overhangs;
        int ascent = 0;
        int descent = 0;
        int leading = 0;
        // Zero when the face does not say.
        int averageCharWidth = 0;
    };
    std::optional<Measured> measure(const FontFace &face, const QString &text, int pixelSize);

    // A line of text whose baseline starts at the origin, in device-independent pixels.
    struct PlacedLine
    {
        QString text;
        QPointF origin;
    };
    // The lines on a transparent picture of that size, in device-independent pixels. Null when the face
    // cannot be opened or cannot write a line.
    QImage drawLines(const FontFace &face, const QVector<PlacedLine> &lines, const QColor &color,
                     int pixelSize, const QSize &size, qreal devicePixelRatio);

    // A table of the face's file, by its four-letter tag; empty when it has none.
    QByteArray fontTable(const FontFace &face, const char *tag);

    int openFaces() const { return int(m_faces.size()); }

private:
    struct OpenFace;

    OpenFace *open(const FontFace &face);

    struct Library;
    std::unique_ptr<Library> m_library;
    // The one used last first.
    std::list<OpenFace> m_faces;
};
