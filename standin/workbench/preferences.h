#pragma once

#include <QString>

// The user's choices in the View menu, kept in the profile for the next start.
namespace workbench::preferences {

bool isDark();
void setDark(bool dark);

bool isRightToLeft();
void setRightToLeft(bool rightToLeft);

// Empty until the user has chosen one.
QString language();
void setLanguage(const QString &language);

} // namespace workbench::preferences
