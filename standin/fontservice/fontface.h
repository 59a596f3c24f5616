#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QStringList>

#include <memory>

struct hb_face_t;

namespace fontservice {

// One font file, read through HarfBuzz. It needs no font database, so it works on any thread.
class FontFace
{
public:
    explicit FontFace(const QByteArray &bytes);

    bool isValid() const;
    // The name that applications list, such as "Lato Black"; in English where the file has several.
    QString name() const;
    QStringList namesInAllLanguages() const;
    // The two halves of that name: "Lato" and "Black".
    QString family() const;
    QString weight() const;
    bool isRegular() const;
    bool covers(const QString &text) const;
    // Up to `count` letters of the script that the font has most letters of, in the order of their code
    // points; in a font without letters, its other signs of a script. Empty for a font of private symbols.
    QString letters(int count) const;

    // A font with the glyphs of the text and of 'X' only; empty when it cannot be cut or would map none of
    // the text's characters but blanks.
    QByteArray subset(const QString &text) const;
    // The shaped text, starting at the origin on its baseline.
    QPainterPath outline(const QString &text, qreal pixelSize) const;

private:
    QByteArray m_bytes;
    std::unique_ptr<hb_face_t, void (*)(hb_face_t *)> m_face;
};

} // namespace fontservice
