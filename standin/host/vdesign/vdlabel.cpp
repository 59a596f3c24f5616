#include "foundation/host/vdesign/vdlabel.h"

vd::VDLabel::VDLabel(QWidget *parent) : VLiteLabel(parent) {}
