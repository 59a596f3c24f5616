#pragma once

// The names of the list's sections, by which their expanded state is stored and their use is reported.
namespace sectionname {

inline constexpr char kPin[] = "ViewPin";
inline constexpr char kRecent[] = "ViewRecent";
inline constexpr char kTheme[] = "ViewTheme";
inline constexpr char kOnline[] = "ViewOnline";
inline constexpr char kAll[] = "ViewAll";
// The title of one of the user's font sets follows.
inline constexpr char kFontSetPrefix[] = "FontSetsView_";

} // namespace sectionname
