#pragma once

#include "foundation/host/nuolite/vxcommonwebwidget.h"

// The web widget of the store's pages.
class VPlumeCommonWebWidget : public nuolite::VxCommonWebWidget
{
    Q_OBJECT
public:
    enum WidgetType { UnknownType = -1, DropDown = 0, FloatingPanel = 1, TaskPane = 2, Dialog = 3 };

    VPlumeCommonWebWidget(QWidget *parent, const QString &name, WidgetType type);

    WidgetType widgetType() const { return m_type; }
    void setWidgetType(WidgetType type) { m_type = type; }
    // A push for a page that is not listening yet is dropped unless `keep` is set.
    void callbackToJS(const QString &name, const QString &text, bool keep);

public slots:
    // Gives a dialog's page the keyboard.
    void onScriptReady();

protected:
    // Tells the page that the signed-in user may have changed, as the push "userInfoChanged".
    void updateUserInfoCookie();

private:
    WidgetType m_type;
};
