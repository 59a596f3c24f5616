#pragma once

#include <QString>

#include <functional>
#include <optional>

class QObject;

// The word that the server suggests searching for.
struct HotWord
{
    // May be empty, and then there is nothing to suggest.
    QString keyword;
    QString policy;
    QString mkKey;
};

// Answers at once from a reply of the last 15 minutes; else later, while the context lives; and not at all
// when the request fails.
void requestHotWord(QObject *context, std::function<void(const HotWord &)> onHotWord);

std::optional<HotWord> parseHotWordReply(const QByteArray &body);
// Empty when nothing is cached for the channel or it is stale.
QByteArray readHotWordCache(const QString &channelCode);
