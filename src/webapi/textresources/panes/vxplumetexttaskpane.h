#pragma once

#include "foundation/host/vplumebase/ivplumeuserinfo.h"
#include "foundation/host/vplumecore/vplumeshapeinfo.h"
#include "foundation/host/vplumejsapi/vplumewebwidget.h"

class VxTpPlumeTextJsApi;

// The entrance that a command gives the pane or panel it creates.
QVariantMap textResourceEntrance(const QString &wordType, const QString &firstEntry,
                                 const QString &secondEntry);

// The page of word art, text-box styles or bullets, in a task pane or in a floating panel.
class VxPlumeTextTaskPane : public VPlumeWebWidget, public IVUserInfoEvent
{
    Q_OBJECT
public:
    static constexpr char kPageName[] = "glyphora_plumetext";

    // The word type is "TextBox", "WordArt", "OnlineBullet", or empty for a floating panel.
    VxPlumeTextTaskPane(const QString &wordType, QWidget *parent);

    // The floating panel of text-box styles chooses its own height when it is shown.
    void setTextBox(bool isTextBox) { m_isTextBox = isTextBox; }
    void setVlmInfo(const QVariantMap &entrance);
    void pushSimilarFontSearch();

    void onAllInfoUpdate(const QVariantMap &info) override;

public slots:
    void notifySelectedShapeInfo(const VPlumeShapeInfo &shape, bool force = false) override;
    void notifyPartTimeImportFinished();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    nuolite::VxCommonJsApi *createJsApi() override;
    QWidget *createWaitingWidget() override;

    virtual VxTpPlumeTextJsApi *createTextJsApi();
    void push(const QString &name, const QVariantMap &data);

private:
    bool showsBullets() const;
    void fitTextBoxPanel();

    bool m_isTextBox = false;
    const QString m_wordType;
};
