/*
 * An editable combo box whose list is a gallery in a popup. The box keeps its confirmed text apart
 * from what stands in the line edit, and the current index is derived from that text, not from the
 * model. Typing refreshes the completions, and Return or a picked completion goes to commitText. A
 * clicked row is only reported through indexClicked; the text changes when someone calls
 * setCurrentText.
 */
#include "foundation/host/vshell/vgallerycombobox.h"

#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vgallerymodelitems.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "foundation/host/vshell/vscrollgalleryview.h"
#include "host/vshell/gallery/gallerylook.h"

#include <QApplication>
#include <QCompleter>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStringListModel>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace {

// Unscaled widths; sizeFor scales them.
constexpr int kPreferredTextWidth = 150;
constexpr int kMinimumTextWidth = 60;

} // namespace

struct VGalleryComboBox::Private
{
    QStyleOptionComboBox styleOption() const;
    QSize sizeFor(int textWidth) const;
    void placeEdit();
    void updateCompletions();
    bool handleEditKey(const QKeyEvent *event);

    VGalleryComboBox *q = nullptr;
    QPointer<QObject> command;
    VGalleryAbstractModel *model = nullptr;
    VPopupWidget *popup = nullptr;
    VScrollGalleryView *view = nullptr;
    QLineEdit *edit = nullptr;
    QStringListModel *completions = nullptr;
    // Starts true, so the first typing builds the list.
    bool completionsStale = true;
    // The last text given to setCurrentText, which the line edit may differ from while the user
    // types.
    QString text;
};

QStyleOptionComboBox VGalleryComboBox::Private::styleOption() const
{
    QStyleOptionComboBox option;
    option.initFrom(q);
    option.editable = true;
    // The focus proxy passes the focus to the line edit, so its state has to be asked for the
    // frame to look focused.
    option.state.setFlag(QStyle::State_HasFocus, edit->hasFocus());
    if (popup->isVisible()) {
        option.state |= QStyle::State_On | QStyle::State_Sunken;
        option.activeSubControls = QStyle::SC_ComboBoxArrow;
    }
    return option;
}

QSize VGalleryComboBox::Private::sizeFor(int textWidth) const
{
    const QStyleOptionComboBox option = styleOption();
    const QSize contents(gallery::scaled(textWidth), q->fontMetrics().height() + 2);
    // The style adds the room for the frame and the arrow to the bare text size.
    return q->style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, q);
}

void VGalleryComboBox::Private::placeEdit()
{
    const QStyleOptionComboBox option = styleOption();
    edit->setGeometry(
        q->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, q));
}

void VGalleryComboBox::Private::updateCompletions()
{
    // Without a list of its own the box has nothing to fill, which is the case after setCompleter.
    // Otherwise the rows are read only if some were added or removed since the last time.
    if (!completions || !std::exchange(completionsStale, false))
        return;
    QStringList texts;
    for (int index = 0; index < model->count(); ++index) {
        const auto *item = qobject_cast<VGalleryModelTextItem *>(model->element(index));
        if (item && item->isSelectable() && !item->property(VGALLERY_COMBOX_COMPLETE).toBool())
            texts.append(item->text());
    }
    // A text that stands in several rows is offered once.
    texts.removeDuplicates();
    completions->setStringList(texts);
}

// True keeps the key from the line edit. Down and F4 open the popup, Escape gives up the typed
// text, and other keys are edited as usual.
bool VGalleryComboBox::Private::handleEditKey(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Down || event->key() == Qt::Key_F4) {
        q->showPopup();
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        q->commitText({});
        return true;
    }
    return false;
}

VGalleryComboBox::VGalleryComboBox(QObject *command, QWidget *parent)
    : QWidget(parent)
    , d(std::make_unique<Private>())
{
    d->q = this;
    d->command = command;
    // The popup is the older child, so its widgets are deleted while the model is still there.
    d->popup = new VPopupWidgetEx(this);
    d->model = new VGalleryAbstractModel(qApp, this);
    d->view = new VScrollGalleryView(d->model, d->popup);
    d->popup->setContentWidget(d->view);
    d->edit = new QLineEdit(this);
    d->edit->setFrame(false);
    d->edit->installEventFilter(this);
    setFocusProxy(d->edit);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto *completer = new QCompleter(d->edit);
    d->completions = new QStringListModel(completer);
    completer->setModel(d->completions);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    d->edit->setCompleter(completer);
    connect(completer, qOverload<const QString &>(&QCompleter::activated), this,
            &VGalleryComboBox::commitText);

    // textEdited comes from the user's typing but not from setText, so showing a new text does not
    // rebuild the completions.
    connect(d->edit, &QLineEdit::textEdited, this, [this] { d->updateCompletions(); });
    connect(d->edit, &QLineEdit::returnPressed, this, [this] { commitText(d->edit->text()); });
    connect(d->popup, &VPopupWidget::aboutToHide, this, &VGalleryComboBox::popupHidden);
    connect(d->popup, &VPopupWidget::aboutToHide, this, qOverload<>(&QWidget::update));
    connect(d->model, &VGalleryAbstractModel::elementRemoved, this, &VGalleryComboBox::on_completerChanged);
    connect(d->model, &VGalleryAbstractModel::indexClicked, this, [this](int index) {
        // Read before the signals, as a listener may set a new text. The model has already moved
        // to the clicked row, but the text still names the old choice: with row 2 shown and row 5
        // clicked, the second signal carries 5 and 2.
        const int previous = currentIndex();
        emit indexClicked(index);
        emit indexClicked(index, previous);
    });
    // By name, because whoever replaces the completer undoes it by name.
    connect(d->model, SIGNAL(elementInserted(int, VGalleryModelAbstractItem *)), SLOT(on_completerChanged()));
}

VGalleryComboBox::~VGalleryComboBox()
{
    // The children go after the private state.
    d->edit->removeEventFilter(this);
    // A signal sent during the children's deletion would reach the freed state. Disconnecting
    // before the hide also keeps popupHidden from running in a half-destroyed box.
    for (const QObject *child : std::initializer_list<QObject *>{d->popup, d->model, d->edit})
        child->disconnect(this);
    d->popup->hide();
}

QObject *VGalleryComboBox::command() const
{
    return d->command;
}

VGalleryAbstractModel *VGalleryComboBox::model() const
{
    return d->model;
}

VGalleryViewBase *VGalleryComboBox::galleryView() const
{
    return d->view;
}

VPopupWidget *VGalleryComboBox::popupWidget() const
{
    return d->popup;
}

QLineEdit *VGalleryComboBox::lineEdit() const
{
    return d->edit;
}

void VGalleryComboBox::setCompleter(QCompleter *completer)
{
    // The line edit deletes the box's own completer, and the list with it.
    d->completions = nullptr;
    d->edit->setCompleter(completer);
}

QString VGalleryComboBox::currentText() const
{
    return d->text;
}

void VGalleryComboBox::setCurrentText(const QString &text)
{
    d->text = text;
    // Text that the user is typing is not overwritten. The new text is stored all the same, and
    // appears when the edit is given up.
    if (d->edit->hasFocus() && d->edit->isModified())
        return;
    d->edit->setText(text);
    // Shows the beginning of a text that is too long for the box.
    d->edit->setCursorPosition(0);
}

int VGalleryComboBox::currentIndex() const
{
    return findText(d->text);
}

// Compares exactly, and the first of several equal rows wins. A text without a row gives -1, so
// currentIndex can be -1 while the box shows a text.
int VGalleryComboBox::findText(const QString &text) const
{
    for (int index = 0; index < d->model->count(); ++index) {
        if (d->model->element(index)->text() == text)
            return index;
    }
    return -1;
}

int VGalleryComboBox::insertItem(int index, VGalleryModelAbstractItem *item)
{
    return d->model->insertElement(index, item);
}

void VGalleryComboBox::refresh()
{
    // Brings the checked row back in line with the text, which may have changed without a click,
    // or stayed the same after one.
    d->model->setCurrentIndex(currentIndex());
    d->view->galleryView()->renderWidgets();
}

void VGalleryComboBox::showPopup()
{
    // Done before showing, so the popup opens with the right row checked.
    refresh();
    d->popup->setLayoutDirection(layoutDirection());
    d->popup->showBelow(this);
    // Touches the view only if the popup really appeared.
    if (d->view->isVisible()) {
        d->view->galleryView()->setViewPort(0);
        d->view->setFocus();
    }
    update();
}

void VGalleryComboBox::hidePopup()
{
    d->popup->hide();
}

QSize VGalleryComboBox::sizeHint() const
{
    return d->sizeFor(kPreferredTextWidth);
}

QSize VGalleryComboBox::minimumSizeHint() const
{
    return d->sizeFor(kMinimumTextWidth);
}

// Only leaves a mark, so loading thousands of rows costs little; the list is rebuilt at the next
// typing.
void VGalleryComboBox::on_completerChanged()
{
    d->completionsStale = true;
}

// This version ignores its argument and puts the stored text back. The modified flag has to go
// first, or setCurrentText would spare the typed text while the edit has the focus. On losing the
// focus the box calls this version by its qualified name, so an override does not take the
// unfinished text as confirmed.
void VGalleryComboBox::commitText(const QString &)
{
    d->edit->setModified(false);
    setCurrentText(d->text);
}

bool VGalleryComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != d->edit)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return d->handleEditKey(static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
        // Queued, because the mouse press that brought the focus is still to be handled and would
        // clear the selection by placing the cursor.
        if (static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason)
            QMetaObject::invokeMethod(d->edit, &QLineEdit::selectAll, Qt::QueuedConnection);
        update();
        break;
    case QEvent::FocusOut:
        // What was typed but not confirmed is dropped, unless only the completer took the focus.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason)
            VGalleryComboBox::commitText({});
        update();
        break;
    default:
        break;
    }
    // The line edit still handles its focus events itself.
    return false;
}

void VGalleryComboBox::paintEvent(QPaintEvent *)
{
    // Draws the frame and the arrow; the text is painted by the line edit on top.
    QStylePainter(this).drawComplexControl(QStyle::CC_ComboBox, d->styleOption());
}

void VGalleryComboBox::resizeEvent(QResizeEvent *)
{
    d->placeEdit();
}

void VGalleryComboBox::changeEvent(QEvent *event)
{
    // Both move the edit field: the arrow changes sides with the direction, and a style has its
    // own margins.
    if (event->type() == QEvent::LayoutDirectionChange || event->type() == QEvent::StyleChange)
        d->placeEdit();
    QWidget::changeEvent(event);
}

void VGalleryComboBox::mousePressEvent(QMouseEvent *event)
{
    // The line edit takes the presses on the text, so this serves the rest of the box, above all
    // the arrow.
    if (event->button() == Qt::LeftButton)
        showPopup();
}
