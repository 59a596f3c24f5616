/*
 * Turns a JSON reply into a list of titled floors with their parameters. It walks from "data" to
 * its first child and takes that child's children as the floors. A level that is missing or has
 * another type converts to an empty value, so a malformed reply ends in an empty list.
 */
#include "menulist/data/floorlist.h"

#include "foundation/host/nuolite/jsonhelper.h"

namespace {

struct FloorParameter
{
    const char *name;
    const char *nameInReply;
};

// The left name is the key in the result, the right one the key in the reply: "node_id" is filled
// from "id".
constexpr FloorParameter kFloorParameters[] = {
    {"content_package_id", "content_package_id"},
    {"content_package_type", "content_package_type"},
    {"node_cfg_id", "nodeCfgId"},
    {"backup_content_package_ids", "backup_content_package_ids"},
    {"node_id", "id"},
    {"mk_key", "mk_key"},
};

QVariantList childrenOf(const QVariant &node)
{
    return node.toMap().value("children").toList();
}

} // namespace

FloorList parseFloorReply(const QByteArray &reply, const QString &position)
{
    const QVariantMap root = JsonHelper::convertByteArrayToQJson(reply).toVariantMap();
    if (root.value("result").toString() != "ok")
        return {};

    FloorList floors;
    // With no pages, value(0) gives an invalid QVariant, which has no children, so the loop does
    // not run.
    const QVariant firstPage = childrenOf(root.value("data")).value(0);
    for (const QVariant &element : childrenOf(firstPage)) {
        const QVariantMap floor = element.toMap();
        const QString title = floor.value("title").toString();
        if (title.isEmpty())
            continue;
        QVariantMap parameters{{"position", position}};
        // A field that the floor lacks is still inserted, with an invalid value, so each floor
        // carries the same keys.
        for (const FloorParameter &parameter : kFloorParameters)
            parameters.insert(parameter.name, floor.value(parameter.nameInReply));
        floors.append({title, parameters});
    }
    return floors;
}
