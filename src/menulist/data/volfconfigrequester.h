#pragma once

#include "foundation/host/vplumeresnetwork/downloadinfo.h"
#include "menulist/data/bubbles/bubbleconfig.h"
#include "menulist/data/floorlist.h"
#include "menulist/data/typeicon.h"

#include <QObject>

#include <functional>

// Fetches what the store's operators configure for the menu list: its font sets, the texts of its bubbles and
// the icon style of its rows. An instance holds the icon styles, which are remembered between runs.
class VOlfConfigRequester : public QObject
{
    Q_OBJECT
public:
    explicit VOlfConfigRequester(QObject *parent = nullptr);

    TypeIcon basePanelIconType() const { return m_basePanelIconType; }
    TypeIcon fontSetsPanelIconType() const { return m_fontSetsPanelIconType; }
    // Asks no more after one usable answer, or after four that were not.
    void requestPanelIconConfig();
    static void applyTypeIconToItems(QObject *root, TypeIcon icon);

    // Calls exactly one of the two, possibly at once. Bind both to their receiver.
    static void requestFloor(std::function<void(const FloorList &)> onSuccess,
                             std::function<void(DownloadFailInfo)> onFailure);

    // Never calls back when the host lacks its activity service or the context dies first.
    static void requestBubbleConfig(QObject *context, BubbleType type,
                                    std::function<void(const BubbleConfig &)> callback);
    // Each type of bubble is shown once, ever.
    static bool canShowBubble(BubbleType type);
    static void setBubbleShown(BubbleType type);

signals:
    // On the GUI thread, after requestPanelIconConfig, when a usable answer gives the panel another style;
    // the style is stored first.
    void sigBasePanelIconTypeChanged(TypeIcon icon);
    void sigFontSetsPanelIconTypeChanged(TypeIcon icon);

private:
    void onPanelIconConfig(const QJsonObject &styles);

    int m_panelIconFailCount = 0;
    bool m_panelIconConfigured = false;
    TypeIcon m_basePanelIconType;
    TypeIcon m_fontSetsPanelIconType;
};
