#pragma once

#include "foundation/host/documents/ivwriterdocument.h"

// Tells the writer, during one replace call, to put one font in the place of another.
class VPlumeReplaceFontNotify : public IVReplaceFontNotify
{
public:
    VPlumeReplaceFontNotify(const QString &oldName, const QString &newName);
    ~VPlumeReplaceFontNotify() override;

    HRESULT onProgress(qint32, qint32) override { return S_OK; }
    // The answer points into this object.
    const char16_t *replacementFor(const char16_t *name) override;
    void replacedFonts(QStringList &oldNames, QStringList &newNames) override;

private:
    Q_DISABLE_COPY(VPlumeReplaceFontNotify)

    BSTR m_oldName;
    BSTR m_newName;
};
