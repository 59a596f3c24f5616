#pragma once

#include <QVariantMap>

// Installs, applies and removes resources. The host owns the object. GUI thread only.
class IVPlumeResApply
{
public:
    enum Code { Ok = 0, Failed = 1, BadRequest = 2, NoService = 6, NothingToDo = 17 };

    // The "applyAction" of a request of the type "online_font".
    enum FontAction { ApplyToSelection = 1, InstallFile = 2, AnnounceInstalled = 4, Remove = 5 };

    // `common` names the resource's "type" and, as "MainWindowRelatedObject", any object of the window that
    // is meant. Returns a Code.
    virtual int apply(const QVariantMap &common, const QVariantMap &params, QVariantMap &result) = 0;

protected:
    ~IVPlumeResApply() = default;
};

// The export "GetIVPlumeResApply" of vplumeresapply.
using GetIVPlumeResApplyFn = IVPlumeResApply *(*)();
