/*
 * Lets a test call the slots of a page script object and read what it sends back, with no browser
 * involved. call() wraps method and parameters in a context, runs the slot and turns the answer
 * into a map; callbackToJS() records what the object pushes on its own.
 */
#pragma once

#include "foundation/host/nuolite/jsonhelper.h"
#include "foundation/host/nuolite/vxwebviewjscontext.h"

#include <QJsonObject>

#include <json/writer.h>

// A page script object without a web view: the test plays the page.
template <typename Api>
class FakePage : public Api
{
public:
    explicit FakePage(QWidget *parent = nullptr) : Api(nullptr, parent) {}

    // Exactly what the slot wrote.
    QVariantMap call(const QString &method, const QVariantMap &params = {})
    {
        VxWebViewJSContext context(
            QJsonObject{{"method", method}, {"params", QJsonObject::fromVariantMap(params)}});
        // Ends the program, so that a misspelt method does not pass for an empty answer.
        if (!this->handleMethod(method, context, true))
            qFatal("no slot %s", qPrintable(method));
        return JsonHelper::stringValueToVariantMap(
            QString::fromStdString(Json::writeString(Json::StreamWriterBuilder(), context.result())));
    }

    QVariant ask(const QString &method, const QVariantMap &params = {})
    {
        return call(method, params)["result"];
    }

    void callbackToJS(const QString &name, const QString &text, bool) override
    {
        // Keeps the "result" part only. A push without one still counts, as an empty map.
        pushes[name].append(JsonHelper::stringValueToVariantMap(text)["result"].toMap());
    }

    // By callback name, in order of arrival. Reading an absent name with [] adds an empty entry
    // unless the page is const, and isEmpty() on the map is then false.
    QMap<QString, QList<QVariantMap>> pushes;
};

// The order that a page makes of a catalogue font.
inline QVariantMap pageOrder(const QJsonObject &font, const QVariantMap &changes = {})
{
    QVariantMap order{{"fontName", font["name"].toString()},
                      {"fontId", font["id"].toVariant()},
                      {"vip", false},
                      {"business", false},
                      {"price", 0},
                      {"urls", QStringList{font["download_url"].toString()}},
                      {"md5", font["md5"].toString()},
                      {"fileSize", font["file_size"].toVariant()},
                      {"privilegeNames", QStringList()}};
    // Changes win over the defaults above: {{"fontName", "../escape"}} swaps the name and keeps
    // the rest.
    order.insert(changes);
    return order;
}
