#pragma once

#include "support/journey/journey.h"

// What the benchmark measures. Each slot runs in a process of its own, in the workbench on a private display,
// and prints its samples as lines of "sample NAME VALUE". The size is the number of installed families, or of
// pages.
class Probes : public Journey
{
    Q_OBJECT
public:
    static constexpr char kSamplePrefix[] = "sample ";

    explicit Probes(int size) : m_size(size) {}

private slots:
    void menuList();
    // The first opening in a process that finds the names that an earlier one drew.
    void menuListLater();
    void memory();
    void qtComboBox();
    void search();
    void qtFilter();
    void classicList();
    void fontDialog();
    void missingFonts();
    void cloudFont();

private:
    void startWithFamilies(const QString &sample = {});
    void startWithoutAddon();
    VxGalleryFontComboBox *createFontBox();
    void place(QWidget *box);
    bool listsAllFamilies(QWidget *widget) const;
    QString keptNamesFolder() const;

    int m_size;
};
