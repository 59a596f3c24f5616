#pragma once

#include <QFont>
#include <QPixmap>
#include <QRawFont>

#include <functional>

// What the two name renderers share. Sizes are in widget pixels, and the pixmaps are as sharp as the screen.

QPixmap transparentPixmap(int width, int height);

QFont uiFont(int pixelSize);
// Whether the family is a symbol font, whose name would be unreadable in its own face. The face's OS/2 table
// is asked for only when the font database cannot tell.
bool isSymbolFamily(const QString &family, const std::function<QByteArray()> &os2Table);
// Whether the font database may take the family for a symbol font, so that its OS/2 table must tell.
bool mayBeSymbolFamily(const QString &family);
// Whether a face's OS/2 table says that it is a symbol font.
bool isSymbolTable(const QByteArray &os2Table);
// An installed family; the UI font in place of a symbol font, whose name would be unreadable in its own face.
QFont readableFont(const QString &family, int pixelSize);
// Drawing with this reuses the face that hasAllGlyphs() has loaded. Each load searches all installed fonts.
QFont withoutFallbacks(QFont font);

bool hasAllGlyphs(const QFont &font, const QString &text);
bool hasAllGlyphs(const QRawFont &font, const QString &text);

// One line, as wide as the text and centred in the height.
QPixmap drawWithFont(const QFont &font, const QString &text, const QColor &color, int height);
QPixmap drawWithRawFont(const QRawFont &font, const QString &text, const QColor &color, int height);
