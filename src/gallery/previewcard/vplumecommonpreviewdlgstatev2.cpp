/*
 * Sets the visibility of a card's picture id: apply() reads the setting of the host's module and
 * leaves the decision to the virtual isIdVisible().
 */
#include "gallery/previewcard/vplumecommonpreviewdlgstatev2.h"

#include "foundation/settings.h"
#include "gallery/previewcard/previewlabels.h"
#include "gallery/previewcard/vplumecommonpreviewdlg.h"

void VPlumeCommonPreviewDlgStateV2::apply(VPlumeCommonPreviewDlg *card, const VPlumePreviewData &data) const
{
    if (!card->pictureIdLabel() || !card->previewHost())
        return;
    const QString setting = commonIniValue(card->previewHost()->GetModuleName(), "previewIdVisible", true);
    card->pictureIdLabel()->setVisible(isIdVisible(setting, data));
}

bool VPlumeCommonPreviewDlgStateV2::isIdVisible(const QString &setting, const VPlumePreviewData &data) const
{
    return data.pictureIdAlwaysVisible || setting == "1";
}

bool VPlumeCommonPreviewDlgStateV2DefaultIdVisible::isIdVisible(const QString &setting,
                                                                const VPlumePreviewData &) const
{
    // An unset, empty value counts as visible here, and the record's pictureIdAlwaysVisible plays
    // no part.
    return setting.isEmpty() || setting == "1";
}
