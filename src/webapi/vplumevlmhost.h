#pragma once

#include <QSharedPointer>
#include <QVariantMap>

// Where the user came from, as a page puts it into its usage events.
struct VPlumeVLMData
{
    QString func;
    QString second_func;
    QString entry_id;
    QString first_entry;
    QString second_entry;
    QVariantMap extra;
};

// An extra entry replaces the field of its name.
QVariantMap vlmDataToMap(const VPlumeVLMData &data);

// Holds an entrance record, which a web widget shares with its page script object.
class VPlumeVLMHost
{
public:
    // Never null: the record is created empty on first use.
    QSharedPointer<VPlumeVLMData> vlmData();
    void setVlmData(QSharedPointer<VPlumeVLMData> data) { m_vlmData = std::move(data); }

protected:
    ~VPlumeVLMHost() = default;

private:
    QSharedPointer<VPlumeVLMData> m_vlmData;
};
