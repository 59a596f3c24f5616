#include "webapi/vplumevlmhost.h"

QVariantMap vlmDataToMap(const VPlumeVLMData &data)
{
    QVariantMap map{{"func", data.func},
                    {"second_func", data.second_func},
                    {"entry_id", data.entry_id},
                    {"first_entry", data.first_entry},
                    {"second_entry", data.second_entry}};
    map.insert(data.extra);
    return map;
}

QSharedPointer<VPlumeVLMData> VPlumeVLMHost::vlmData()
{
    if (!m_vlmData)
        m_vlmData = QSharedPointer<VPlumeVLMData>::create();
    return m_vlmData;
}
