#pragma once

#include <QWidget>

class IVDocument;

// The widget that shows one document in a main window. Toasts and tips are placed on it as children.
class VxView : public QWidget
{
    Q_OBJECT
public:
    explicit VxView(QWidget *parent = nullptr);

    // No reference is taken for the caller.
    virtual IVDocument *document() const = 0;
};
