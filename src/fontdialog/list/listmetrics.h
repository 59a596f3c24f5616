#pragma once

// The lengths of the Font dialog's lists, in design pixels.
namespace fontlist {

constexpr int kRowHeight = 20;
constexpr int kGap = 4;
constexpr int kIconSize = 16;
constexpr int kPixelSize = 12;

} // namespace fontlist
