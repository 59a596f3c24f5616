#pragma once

#include <QString>

class QWidget;

// The usage events of the side panel. Each is given the panel or its view.
namespace fontsetusage {

// These three post nothing outside a font box.
void panelDisplay(const QWidget *source);
void panelStay(const QWidget *source, qint64 durationMs);
void panelLoad(const QWidget *source, qint64 durationMs);

void addClick(const QWidget *source, const QString &setTitle);
void moreClick(const QWidget *source);
void tabClick(const QWidget *source, const QString &setTitle);
void tabDisplay(const QWidget *source, const QString &setTitle);
void tabChangeByScrolling(const QWidget *source, int count);
void arrowClick(const QWidget *source, bool right);
void arrowsDisplay(const QWidget *source);

} // namespace fontsetusage
