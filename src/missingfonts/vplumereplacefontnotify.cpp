/*
 * Holds both font names as BSTRs for its whole life, so the pointers it answers with stay valid
 * until it is destroyed.
 */
#include "missingfonts/vplumereplacefontnotify.h"

#include "missingfonts/volfontutil.h"

VPlumeReplaceFontNotify::VPlumeReplaceFontNotify(const QString &oldName, const QString &newName)
    : m_oldName(bstrFromString(oldName))
    , m_newName(bstrFromString(newName))
{}

VPlumeReplaceFontNotify::~VPlumeReplaceFontNotify()
{
    SysFreeString(m_oldName);
    SysFreeString(m_newName);
}

const char16_t *VPlumeReplaceFontNotify::replacementFor(const char16_t *name)
{
    // Only an exact match with the old name gets the new one; every other name gets null.
    return VOlFontUtil::bstrEquals(m_oldName, name) ? m_newName : nullptr;
}

void VPlumeReplaceFontNotify::replacedFonts(QStringList &oldNames, QStringList &newNames)
{
    oldNames = QStringList(stringFromBstr(m_oldName));
    newNames = QStringList(stringFromBstr(m_newName));
}
