#pragma once

#include <QVariant>

// The host's key-path store, shared by the suite's running applications. Texts and byte arrays come back
// exactly; numbers and flags come back as something that converts to them.
namespace vrt::vcc {

struct Options
{
    QString user; // Each user id has its own value under a key; empty for the value common to all.
};

QVariant value(const QString &keyPath, const QVariant &defaultValue = {}, const Options &options = {});
void setValue(const QString &keyPath, const QVariant &value, const Options &options = {});

// The same, with the promise that the disk is read or written before the call returns.
QVariant flushRead(const QString &keyPath, const QVariant &defaultValue = {}, const Options &options = {});
void flushWrite(const QString &keyPath, const QVariant &value, const Options &options = {});

} // namespace vrt::vcc
