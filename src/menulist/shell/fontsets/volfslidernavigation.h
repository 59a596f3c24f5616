#pragma once

#include "foundation/host/nuolite/vliteslidernavigation.h"

// The side panel's strip of tabs, one for each font set.
class VOlfSliderNavigation : public VLiteSliderNavigation
{
    Q_OBJECT
public:
    explicit VOlfSliderNavigation(QWidget *parent);

    // -1 when no tab has the text.
    int indexOfText(const QString &text) const;
    void selectItemByText(const QString &text);
    // A tab's place, counted from the side at which the strip begins, as a scroll bar counts.
    QRect leadingGeometry(int index) const;

signals:
    // On the GUI thread, each time the strip is shown with a current tab, which it names.
    void sigNatiItemShow(const QString &text);
    // On the GUI thread, when the user clicks a tab, which it names.
    void sigNatiItemClick(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    VLiteButton *initButton() override;
};

// A tab that is as wide as its text in bold, up to a limit.
class VOlfSliderNavigationItem : public VLiteSliderNavigationItem
{
    Q_OBJECT
public:
    explicit VOlfSliderNavigationItem(QWidget *parent);

    void setText(const QString &text) override;
};

// Scrolls the strip by one tab.
class VOlfArrowButton : public VLiteButton
{
    Q_OBJECT
public:
    VOlfArrowButton(QWidget *parent, bool pointsRight);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_pointsRight;
};
