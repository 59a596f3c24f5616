#pragma once

#include "foundation/host/nuolite/vlitelabel.h"
#include "foundation/platform/facetextdrawer.h"

#include <QImage>

#include <optional>

// A bubble's plain text, on one line or wrapped at word boundaries. Where the face of the label's font can be
// read from its file, the text is laid out, measured and drawn from it exactly as Qt lays out, measures and
// draws it, so that the bubble's own sizes and weights of the interface font cost no search of all installed
// fonts. Right-to-left text, a face that Qt would embolden itself, a font that the configuration does not
// have in a file and a text with a character that the face lacks are left to the label. Not for a label that
// elides its text (setMultiLineTextAutoElide), which it cannot tell. GUI thread only.
class VBubbleLabel : public VLiteLabel
{
    Q_OBJECT
public:
    explicit VBubbleLabel(QWidget *parent);

    // The text's width on one line, in widget pixels, as QFontMetrics::horizontalAdvance() gives it.
    int textAdvance() const;
    // Whether the text is laid out and drawn from the face rather than by Qt.
    bool drawsFromFace() const { return measured() != nullptr; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Measure
    {
        QString text;
        QFont font;
        FontFace face;
        std::optional<FaceTextDrawer::Measured> text64;
    };
    struct Line
    {
        int start;
        int length;
        // In 64ths of a pixel, as every length below.
        int width;
        int top;
    };
    struct Lines
    {
        QVector<Line> lines;
        int width = 0;
        int height = 0;
    };

    // Up to date with the text and the font; null when the label lays out and draws.
    const FaceTextDrawer::Measured *measured() const;
    Lines layOut(int lineWidth, bool wrap) const;
    QSize sizeForWidth(int width) const;

    mutable Measure m_measure;
    mutable QImage m_picture;
    mutable QString m_pictureKey;
};
