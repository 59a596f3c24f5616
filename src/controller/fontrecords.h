#pragma once

struct VOlFontFontData;

// The stored record with all that `fresh` supplies. Records from replies and orders leave much out, such as
// the family and weight names: an empty text or list, and a price of zero, do not count as supplied.
VOlFontFontData updatedFontData(const VOlFontFontData &stored, const VOlFontFontData &fresh);
