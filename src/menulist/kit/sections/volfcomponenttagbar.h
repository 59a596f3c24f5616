#pragma once

#include "foundation/host/nuolite/vlitewidget.h"

#include <QPointer>

class QHBoxLayout;
class VLiteButton;

// The filter tags of a section, one of which is selected, and room for the owner's buttons at the trailing
// end.
class VOlfComponentTagBar : public VLiteWidget
{
    Q_OBJECT
public:
    explicit VOlfComponentTagBar(QWidget *parent = nullptr);

    // Shows the bar. The first tag starts selected.
    void addTag(const QString &text);
    // Hides the bar.
    void clearTags();
    // As after adding the tags: without a click's signal.
    void selectFirstTag();
    QList<VLiteButton *> tagButtons() const { return m_tags; }
    QString currentTag() const;

    // Takes the widget over; the previous one is deleted later.
    void setRightWidget(QWidget *widget);

    // So that the first tag does not wait for its font.
    static void loadFontAhead();

signals:
    // A tag was clicked, once it shows as selected.
    void sigTagClicked(const QString &text);

private:
    static void updateTagStyle(VLiteButton *tag, bool selected);
    void onTagClicked(VLiteButton *clicked);

    QHBoxLayout *m_tagRow;
    QList<VLiteButton *> m_tags;
    QPointer<QWidget> m_rightWidget;
};
