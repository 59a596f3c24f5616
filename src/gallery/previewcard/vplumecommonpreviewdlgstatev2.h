#pragma once

#include <QString>

class VPlumeCommonPreviewDlg;
struct VPlumePreviewData;

// Decides whether a card shows its picture id: only when the record or the owner's settings ask for it.
class VPlumeCommonPreviewDlgStateV2
{
public:
    virtual ~VPlumeCommonPreviewDlgStateV2() = default;

    void apply(VPlumeCommonPreviewDlg *card, const VPlumePreviewData &data) const;

protected:
    virtual bool isIdVisible(const QString &setting, const VPlumePreviewData &data) const;
};

// Shows the picture id unless the owner's settings say otherwise.
class VPlumeCommonPreviewDlgStateV2DefaultIdVisible : public VPlumeCommonPreviewDlgStateV2
{
protected:
    bool isIdVisible(const QString &setting, const VPlumePreviewData &data) const override;
};
