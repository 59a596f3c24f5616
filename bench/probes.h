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
    // "cut NAME": the sample is the patience, and the step was stopped before it ended.
    static constexpr char kCutOffPrefix[] = "cut ";

    explicit Probes(int size) : m_size(size) {}

private slots:
    // The process's first opening with no names kept, then later openings, scrolling and a far jump, to names
    // never drawn.
    void menuList();
    // Opens the list, lets it draw ahead while idle until it has drawn the names down past the far jump and
    // Online Fonts shows its names in their faces, and keeps the names and the subsets for the probes that
    // follow. It times nothing, and has seen the bubbles: with many families the guide bubble's first showing
    // blocks for long.
    void keepNames();
    // The first opening in a process that finds the names that an earlier one drew.
    void menuListLater();
    // The same for a user who has seen the guide bubble already.
    void menuListLaterBubbleSpent();
    // The same, in the first process after a font was installed through the host.
    void menuListAfterChange();
    // A far jump in a process that finds the names that an earlier one drew ahead.
    void menuListLaterJump();
    void memory();
    void qtComboBox();
    void search();
    void qtFilter();
    void classicList();
    void fontDialog();
    void missingFonts();
    void cloudFont();

private:
    void startWithFamilies(const QString &sample = {}, const QStringList &spentBubbles = allBubbles());
    void startWithoutAddon(const QStringList &spentBubbles = allBubbles());
    // The names' pictures and the subsets, as the process that kept them left them.
    void restoreWhatAnEarlierProcessKept();
    void openWithKeptNames(const QString &sample);
    VxGalleryFontComboBox *openListAtRest();
    VxGalleryFontComboBox *createFontBox();
    // Whether the box is made inside the timed step, or made and left idle before it.
    enum class BoxMade { InTheTimedStep, Ahead };
    // Times the first paint of the popup, the moment when Online Fonts shows its rows, and the last paint of
    // the list or of the guide bubble once Online Fonts shows their names in their own faces, the bubble,
    // when due, has been painted and nothing more is painted, as the samples "open", "online" and "complete"
    // followed by the suffix.
    VxGalleryFontComboBox *timeFirstOpening(const QString &suffix, BoxMade made);
    void installFontThroughHost(const QString &family);
    void place(QWidget *box);
    bool listsAllFamilies(QWidget *widget) const;
    // Where the process that keeps the names leaves "names" or "subsets" for the later ones.
    QString keptFolder(const QString &kept) const;
    static QStringList allBubbles();

    int m_size;
    // Whether an opening shows the guide bubble: its profile has not seen it.
    bool m_guideBubbleDue = false;
};
