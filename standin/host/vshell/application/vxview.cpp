/*
 * Passes the parent on to QWidget and sets up nothing more.
 */
#include "foundation/host/vshell/vxview.h"

VxView::VxView(QWidget *parent) : QWidget(parent) {}
