#include "envelope/envelope.h"
#include "foundation/host/vplumebase/ivplumebase.h"
#include "foundation/host/vrt/vsettings.h"
#include "host/vrt/profile.h"

namespace {

constexpr char kOwnKeyVersion[] = "1";
constexpr char kAddonKeySetting[] = "glyphora/AiRecommendPublicKey";

class Base final : public IVPlumeBase
{
public:
    // A real host's installer would give the add-on the server's key.
    Base() : m_serviceKey(envelope::publicKey(standin::profile::folder()))
    {
        vrt::VPluginsSettings settings;
        if (!settings.contains(kAddonKeySetting))
            settings.setValue(kAddonKeySetting, m_serviceKey);
    }

    bool encrypt(const QString &text, QVariantMap &result) override
    {
        return encryptWithKey(text, m_serviceKey, kOwnKeyVersion, result);
    }

    bool encryptWithKey(const QString &text, const QString &publicKey, const QString &keyVersion,
                        QVariantMap &result) override
    {
        const auto sealed = envelope::seal(text.toUtf8(), publicKey.toLatin1());
        if (!sealed)
            return false;
        result.insert({{"kv", keyVersion}, {"sk", QString(sealed->key)}, {"en", QString(sealed->content)}});
        return true;
    }

private:
    QString m_serviceKey;
};

} // namespace

extern "C" IVPlumeBase *GetPlumeBase()
{
    static Base service;
    return &service;
}
