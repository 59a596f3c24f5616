#pragma once

#include <QUrl>
#include <QWidget>

namespace standin {

// An address, or a local path with or without "file:///" before it.
QUrl pageUrl(const QString &address);
// The same scheme, host and port; for local files, the same file.
bool isSameOrigin(const QUrl &a, const QUrl &b);
bool isWebUrl(const QUrl &url);
// What a view shows for a failed load unless its owner has a page of its own.
QUrl defaultErrorPage();

// Puts a widget into its parent's only layout cell, above what is there already.
void fillParent(QWidget *widget);
// A small cross that keeps to the trailing top corner of its parent.
QWidget *createCloseButton(QWidget *parent, std::function<void()> close);

} // namespace standin
