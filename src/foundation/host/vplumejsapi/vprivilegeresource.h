#pragma once

#include <QString>

// The host's wording for what an account may use.
class VPrivilegeResource
{
public:
    // The translated caption of a kind of resource: "free", "vip" or "business". Empty for any other key.
    static QString getCommonText(const QString &key);
};
