#pragma once

#include <QtGlobal>

class QNetworkReply;

// The most bytes that the add-on takes of what it asks the host to fetch when the server promises no size, so
// that a server or a proxy that sends without end costs a bounded amount of memory, disk and time. A download
// passes its bound as its resource size, an answer of the HTTP service as its "maxBytes" option.
namespace replybounds {

// A picture of a font: the preview card decodes none of 5,000,000 bytes or more, and the other pictures
// (the menu list's, the bullets) are a small fraction of that.
inline constexpr qint64 kMaxPictureBytes = 5'000'000;
// A subset holds the glyphs of a few characters; a name of twenty ideographs in a detailed face stays far
// below this.
inline constexpr qint64 kMaxSubsetBytes = 2 * 1024 * 1024;
// An answer of the font service: the largest is the whole catalogue, well under a kilobyte for each font.
inline constexpr qint64 kMaxAnswerBytes = 16 * 1024 * 1024;

// For the replies that the add-on fetches itself: aborts the reply as soon as it announces or has brought
// more than maxBytes, so that it finishes with an error and no body.
void abortBeyond(QNetworkReply *reply, qint64 maxBytes);

} // namespace replybounds
