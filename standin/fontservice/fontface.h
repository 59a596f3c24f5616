#pragma once

#include <QByteArray>
#include <QPainterPath>
#include <QStringList>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>

struct hb_face_t;

namespace fontservice {

// One face of a font file, read through HarfBuzz. It needs no font database, so it works on any thread, also
// on several at once. A face of a collection is cut into a file of its own once, when that file is first
// asked for, and keeps it.
class FontFace
{
public:
    // The index chooses a face of a collection (.ttc, .otc); a plain font file has only the first.
    explicit FontFace(const QByteArray &file, int index = 0);

    // 1 for a plain font file, 0 for what is no font at all.
    static int faceCount(const QByteArray &file);

    bool isValid() const;
    // The face as a font file of its own: the file itself, or for a face of a collection its tables cut out
    // into a file of their own, the same bytes each time. Only a few faces are cut at once, whatever the
    // number of threads that ask.
    QByteArray file() const;
    bool isOfCollection() const;
    // The bytes of that cut file where it has been made, besides those of the file that the face is read
    // from.
    qint64 cutSize() const;
    // The name that applications list, such as "Lato Black"; in English where the file has several.
    QString name() const;
    QStringList namesInAllLanguages() const;
    // The two halves of that name: "Lato" and "Black".
    QString family() const;
    QString weight() const;
    // How far the face stands from its family's regular, as its tables tell: slanted or upright, then how far
    // from the normal weight and from the normal width; then, where the tables do not tell faces apart, by
    // the words of its style name. Less is nearer.
    std::array<int, 4> distanceFromRegular() const;
    // The languages that the name table has names in, such as "ja" or "zh-cn"; English ones left out.
    QStringList nameLanguages() const;
    bool covers(const QString &text) const;
    // Whether it covers the text with outlines: a face whose glyphs are bitmaps only has empty ones.
    bool draws(const QString &text) const;
    // Whether it draws any of the text's characters but blanks with an outline.
    bool drawsAnyOf(const QString &text) const;
    // Up to `count` letters of the script that the font has most letters of, in the order of their code
    // points; in a font without letters, its other signs of a script. Empty for a font of private symbols.
    QString letters(int count) const;

    // A font with the glyphs of the text and of 'X' only; empty when it cannot be cut or would map none of
    // the text's characters but blanks.
    QByteArray subset(const QString &text) const;
    // The shaped text, starting at the origin on its baseline.
    QPainterPath outline(const QString &text, qreal pixelSize) const;

private:
    bool drawsWithOutlines(const QString &text, bool everyCharacter) const;
    QByteArray m_bytes;
    std::unique_ptr<hb_face_t, void (*)(hb_face_t *)> m_face;
    mutable std::once_flag m_cutOnce;
    mutable QByteArray m_cut;
    mutable std::atomic<qint64> m_cutSize{0};
};

} // namespace fontservice
