#include "foundation/host/nuolite/vlitelineeditor.h"

#include "foundation/host/nuolite/vlitebutton.h"
#include "host/look/theme.h"
#include "host/look/themedpainting.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScopedValueRollback>

using look::px;

// The line edit inside. It lets the editor's handlers, which subclasses override, see its events.
class VLiteLineEditor::Field : public QLineEdit
{
public:
    explicit Field(VLiteLineEditor *editor) : QLineEdit(editor), m_editor(editor)
    {
        setFrame(false);
        setContextMenuPolicy(Qt::NoContextMenu);
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    }

    // A key that the field declined comes to the editor once more, on its way up, and must not be typed
    // twice.
    void takeKey(QKeyEvent *event)
    {
        if (m_offeringKey)
            QLineEdit::keyPressEvent(event);
        else
            event->ignore();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        const QScopedValueRollback<bool> offering(m_offeringKey, true);
        m_editor->keyPressEvent(event);
    }

    void focusInEvent(QFocusEvent *event) override
    {
        QLineEdit::focusInEvent(event);
        m_editor->focusInEvent(event);
        m_editor->update();
    }

    void focusOutEvent(QFocusEvent *event) override
    {
        QLineEdit::focusOutEvent(event);
        m_editor->focusOutEvent(event);
        m_editor->update();
    }

private:
    VLiteLineEditor *m_editor;
    bool m_offeringKey = false;
};

struct VLiteLineEditor::Private
{
    bool framed;
    VLiteStyle::SizeType sizeType;
    VLiteIconWidget *prefix = nullptr;
    Field *field = nullptr;
    VLiteCloseButton *clearButton = nullptr;
    bool clearEnabled = false;

    void updateClearButton() const { clearButton->setVisible(clearEnabled && !field->text().isEmpty()); }
};

VLiteLineEditor::VLiteLineEditor(QWidget *parent, bool framed, VLiteStyle::SizeType sizeType)
    : VLiteWidget(parent)
    , d(new Private{framed, sizeType})
{
    d->prefix = new VLiteIconWidget(this);
    d->prefix->setFixedSize(px(16), px(16));
    d->prefix->hide();
    d->field = new Field(this);
    d->clearButton = new VLiteCloseButton(this);
    d->clearButton->setFixedSize(px(16), px(16));
    d->clearButton->setFocusPolicy(Qt::NoFocus);
    d->clearButton->hide();

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(px(6), 1, px(6), 1);
    row->setSpacing(px(4));
    row->addWidget(d->prefix);
    row->addWidget(d->field, 1);
    row->addWidget(d->clearButton);

    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumHeight(px(16 + 8 * sizeType));
    setFocusProxy(d->field);

    connect(d->field, &QLineEdit::returnPressed, this, &VLiteLineEditor::returnPressed);
    connect(d->field, &QLineEdit::textChanged, this, [this](const QString &text) {
        d->updateClearButton();
        emit textChanged(text);
    });
    connect(d->clearButton, &VLiteButton::clicked, this, [this] {
        clear();
        emit clearButtonClicked();
    });
}

VLiteLineEditor::~VLiteLineEditor()
{
    // Losing the focus makes the field call back, which has to happen while this is still an editor.
    d->field->clearFocus();
}

QLineEdit *VLiteLineEditor::lineEdit() const
{
    return d->field;
}

QLayout *VLiteLineEditor::innerLayout() const
{
    return layout();
}

QString VLiteLineEditor::text() const
{
    return d->field->text();
}

void VLiteLineEditor::setText(const QString &text)
{
    d->field->setText(text);
}

void VLiteLineEditor::clear()
{
    d->field->clear();
}

void VLiteLineEditor::insert(const QString &text)
{
    d->field->insert(text);
}

bool VLiteLineEditor::hasSelectedText() const
{
    return d->field->hasSelectedText();
}

bool VLiteLineEditor::isReadOnly() const
{
    return d->field->isReadOnly();
}

void VLiteLineEditor::setPlaceholderText(const QString &text)
{
    d->field->setPlaceholderText(text);
}

void VLiteLineEditor::setPrefixIcon(const QIcon &icon)
{
    d->prefix->setIcon(icon);
    d->prefix->setVisible(!icon.isNull());
}

void VLiteLineEditor::setClearButtonEnabled(bool on)
{
    d->clearEnabled = on;
    d->updateClearButton();
}

QMenu *VLiteLineEditor::createStandardContextMenu()
{
    return d->field->createStandardContextMenu();
}

QSize VLiteLineEditor::sizeHint() const
{
    return {px(160), px(16 + 8 * d->sizeType)};
}

void VLiteLineEditor::paintEvent(QPaintEvent *)
{
    using look::State;
    if (!d->framed)
        return;
    const State state = hasFocus() ? State::Checked : underMouse() ? State::Hover : State::Normal;
    QPainter painter(this);
    look::ThemedLook{themeClass(), "VLiteLineEditor"}.paintPanel(painter, rect(), state);
}

// Not by a focus policy, which would also take the focus for a press on one of the buttons in the row.
void VLiteLineEditor::mousePressEvent(QMouseEvent *)
{
    setFocus(Qt::MouseFocusReason);
}

void VLiteLineEditor::keyPressEvent(QKeyEvent *event)
{
    d->field->takeKey(event);
}

void VLiteLineEditor::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
