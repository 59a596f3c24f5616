#include "foundation/host/nuolite/vlitebuttongroup.h"

#include <QBoxLayout>

struct VLiteButtonGroup::Private
{
    QBoxLayout *layout = nullptr;
    QList<VLiteButton *> buttons;
    int current = -1;
};

VLiteButtonGroup::VLiteButtonGroup(QWidget *parent) : VLiteWidget(parent), d(new Private)
{
    d->layout = new QBoxLayout(QBoxLayout::LeftToRight, this);
    d->layout->setContentsMargins({});
    d->layout->addStretch();
}

VLiteButtonGroup::~VLiteButtonGroup() = default;

void VLiteButtonGroup::setOrientation(Qt::Orientation orientation)
{
    d->layout->setDirection(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight
                                                          : QBoxLayout::TopToBottom);
}

void VLiteButtonGroup::setSpacing(int spacing)
{
    d->layout->setSpacing(spacing);
}

VLiteButton *VLiteButtonGroup::addButton(const QString &text)
{
    VLiteButton *button = initButton();
    button->setText(text);
    d->layout->insertWidget(count(), button);
    d->buttons.append(button);
    button->show();
    connect(button, &VLiteButton::clicked, this,
            [this, button] { setCurrentIndex(d->buttons.indexOf(button)); });
    return button;
}

void VLiteButtonGroup::clear()
{
    setCurrentIndex(-1);
    for (VLiteButton *button : std::exchange(d->buttons, {})) {
        button->disconnect(this);
        button->hide();
        d->layout->removeWidget(button);
        button->deleteLater();
    }
}

int VLiteButtonGroup::count() const
{
    return d->buttons.size();
}

VLiteButton *VLiteButtonGroup::itemAt(int index) const
{
    return d->buttons.value(index);
}

int VLiteButtonGroup::currentIndex() const
{
    return d->current;
}

void VLiteButtonGroup::setCurrentIndex(int index)
{
    if (index == d->current || index < -1 || index >= count())
        return;
    d->current = index;
    for (int i = 0; i < count(); ++i)
        d->buttons[i]->setClickingStyle(i == index);
    emit currentIndexChanged(index);
}

VLiteButton *VLiteButtonGroup::currentButton() const
{
    return itemAt(d->current);
}

VLiteButton *VLiteButtonGroup::initButton()
{
    return new VLiteButton(this);
}
