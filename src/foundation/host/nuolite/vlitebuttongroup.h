#pragma once

#include "foundation/host/nuolite/vlitebutton.h"
#include "foundation/host/nuolite/vlitewidget.h"

#include <memory>

// A row or column of buttons of which one is current. A clicked button becomes current.
class VLiteButtonGroup : public VLiteWidget
{
    Q_OBJECT
public:
    explicit VLiteButtonGroup(QWidget *parent = nullptr);
    ~VLiteButtonGroup() override;

    void setOrientation(Qt::Orientation orientation);
    void setSpacing(int spacing);

    VLiteButton *addButton(const QString &text);
    // The buttons leave the group at once and are deleted later.
    void clear();
    int count() const;
    // Null outside the range.
    VLiteButton *itemAt(int index) const;

    // -1 while no button is current.
    int currentIndex() const;
    void setCurrentIndex(int index);
    VLiteButton *currentButton() const;

signals:
    // Each time another button becomes current, by a click, setCurrentIndex or clear(); -1 for none.
    void currentIndexChanged(int index);

protected:
    // Makes the button for addButton(), which then gives it its text.
    virtual VLiteButton *initButton();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
