#pragma once

#include <QString>

#include <tuple>

// What the host tells of the selected shape. All is zero or empty while there is none.
struct VPlumeShapeInfo
{
    bool isSelected = false;
    int type = 0;
    int count = 0;
    int page = 0;
    int width = 0;
    int height = 0;
    QString name;
    // The hexadecimal form of a UTF-8 text.
    QString description;
    QString fontName;
    QString fillColor;

    auto fields() const
    {
        return std::tie(isSelected, type, count, page, width, height, name, description, fontName, fillColor);
    }
    bool operator==(const VPlumeShapeInfo &other) const { return fields() == other.fields(); }
};
