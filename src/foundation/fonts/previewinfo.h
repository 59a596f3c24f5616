#pragma once

#include <QList>
#include <QStringList>

#include <functional>
#include <memory>

struct VOlFontRecommendFont;

using PreviewInfosCallback =
    std::function<void(bool ok, const QList<std::shared_ptr<VOlFontRecommendFont>> &fonts)>;
using FontPreviewInfoCallback = std::function<void(bool ok, std::shared_ptr<VOlFontRecommendFont> font)>;

inline constexpr int kPreviewInfoTimeoutMs = 5000;

// Asks the catalogue for the records of these fonts and starts fetching their large preview pictures.
// The callback runs once on the GUI thread (inside the call when there is no HTTP service), with ok set when
// there is at least one record. It is not bound to any object's life.
void requestPreviewInfos(const QStringList &ids, PreviewInfosCallback callback,
                         int timeoutMs = kPreviewInfoTimeoutMs);
void requestFontPreviewInfo(const QString &id, FontPreviewInfoCallback callback,
                            int timeoutMs = kPreviewInfoTimeoutMs);
