#pragma once

#include <QList>
#include <QPair>
#include <QVariantMap>

// The font sets that the store offers, in order: each one's title and the parameters that query its fonts.
using FloorList = QList<QPair<QString, QVariantMap>>;

// Empty for a reply that is unusable. The position is the one that was asked for.
FloorList parseFloorReply(const QByteArray &reply, const QString &position);
