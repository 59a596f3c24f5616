#pragma once

#include "foundation/host/vplumejsapilite/vplumecommonwebwidget.h"

struct VPlumeShapeInfo;

// The web widget of the store's drop-downs and panes. Its script object is a VPlumeJsApi unless overridden.
class VPlumeWebWidget : public VPlumeCommonWebWidget
{
    Q_OBJECT
public:
    VPlumeWebWidget(QWidget *parent, const QString &name, WidgetType type);

    // The host calls this on the open task pane when the selection has changed, and when the pane opens.
    virtual void notifySelectedShapeInfo(const VPlumeShapeInfo &shape, bool force);

    // A quiet widget is shown for the host's own purposes, of which its page is not to hear.
    bool isQuiet() const { return m_quiet; }
    void setQuiet(bool quiet) { m_quiet = quiet; }

public slots:
    // The popup around the widget is about to measure it.
    void onUpdateWidgetSize();

protected:
    nuolite::VxCommonJsApi *createJsApi() override;

private:
    bool m_quiet = false;
};
