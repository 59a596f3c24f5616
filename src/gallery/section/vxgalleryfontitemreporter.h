#pragma once

#include <QObject>

class SectionUsage;
class VOlFont;
class VOlFontGalleryModelFontItem;
class VxGalleryModelFontItem;

// Reports each font that is chosen in a classic drop-down, be it a cloud font or not. A child of the section.
class VxGalleryFontItemReporter : public QObject
{
    Q_OBJECT
public:
    VxGalleryFontItemReporter(VOlFont &section, SectionUsage &events);

private:
    void onIndexClicked(int index);
    void reportCloudFontUse(const VOlFontGalleryModelFontItem &row);
    void reportUsage(const VxGalleryModelFontItem &row, int index) const;
    // The block of the list that the row is in.
    QString divisionOf(int index) const;

    VOlFont &m_section;
    SectionUsage &m_events;
};
