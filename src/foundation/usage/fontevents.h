#pragma once

#include "foundation/usage/usageevents.h"

class QObject;

// The usage events of the menu list and the search boxes. Each adds the fields common to all of them; the
// widget says where the drop-down was opened. An event without any field is not posted.
void reportFontClick(EventFields fields, const QObject *widget);
void reportFontDisplay(EventFields fields, const QObject *widget);
void reportFontHover(EventFields fields, const QObject *widget);
void reportFontScroll(EventFields fields, const QObject *widget);
void reportFontLoad(EventFields fields, quint32 durationMs, const QObject *widget);
void reportFontStay(EventFields fields, quint32 durationMs, const QObject *widget);

// Their common part, which completes the fields in place.
void postFontEvent(const QString &name, EventFields &fields, const QObject *widget, bool addTime,
                   int sampling);
