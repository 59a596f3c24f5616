#pragma once

#include <QMargins>

class QWidget;

// Margins given in design pixels and for left to right, as QWidget::setContentsMargins needs them: scaled,
// and mirrored in a right-to-left application.
QMargins visualMargins(int leading, int top, int trailing, int bottom);

// Takes a widget, which may be null, out of its parent at once and deletes it later, so that it may still be
// in the middle of its own signal.
void discardWidget(QWidget *widget);
