#pragma once

#include <QIcon>

class QToolButton;
class VxMainWindow;

// The look of the workbench's own bars and tabs.
namespace workbench::chrome {

// A host icon in the icon colour of whichever skin is current.
QIcon icon(const QString &name);

QToolButton *createButton(QWidget *parent);
QWidget *createSeparator(QWidget *parent);

// Styles the window's finished bars, now and whenever the skin changes.
void dress(VxMainWindow *window);

} // namespace workbench::chrome
