/*
 * Keeps three look settings under fixed keys in the vrt::vcc store, each with a reader that
 * converts the stored value and a writer that goes through flushWrite().
 */
#include "workbench/preferences.h"

#include "foundation/host/vrt/vcc.h"

namespace workbench::preferences {
namespace {

// Renaming a key loses the choice that an earlier run saved under it.
constexpr char kDark[] = "workbench/dark";
constexpr char kRightToLeft[] = "workbench/rightToLeft";
constexpr char kLanguage[] = "workbench/language";

} // namespace

bool isDark()
{
    return vrt::vcc::value(kDark).toBool();
}

void setDark(bool dark)
{
    vrt::vcc::flushWrite(kDark, dark);
}

bool isRightToLeft()
{
    return vrt::vcc::value(kRightToLeft).toBool();
}

void setRightToLeft(bool rightToLeft)
{
    vrt::vcc::flushWrite(kRightToLeft, rightToLeft);
}

QString language()
{
    return vrt::vcc::value(kLanguage).toString();
}

void setLanguage(const QString &language)
{
    vrt::vcc::flushWrite(kLanguage, language);
}

} // namespace workbench::preferences
