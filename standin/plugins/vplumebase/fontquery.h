#pragma once

#include "foundation/host/vplumebase/ivplumefontservice.h"
#include "host/session/httpcall.h"
#include "plugins/vplumebase/counted.h"

#include <optional>

// Keeps the place in a list of fonts that is read page by page.
class PagedQuery : public Counted<IVPlumeFontQuery>
{
public:
    void setLimit(int limit) override { m_limit = qMax(1, limit); }
    bool hasMore() const override { return m_hasMore; }
    void start(Callback callback) override;

protected:
    explicit PagedQuery(int limit) : m_limit(limit) {}

    // `count` is the number of entries that the page had, usable or not.
    using PageCallback = std::function<void(const Result &result, int count)>;
    virtual void fetch(int offset, int limit, PageCallback done) = 0;

private:
    int m_limit;
    int m_offset = 0;
    bool m_hasMore = true;
};

// The usable fonts whose names match a keyword, the earliest match first.
class LocalQuery final : public PagedQuery
{
public:
    explicit LocalQuery(const QString &keyword);

private:
    void fetch(int offset, int limit, PageCallback done) override;

    QString m_keyword;
};

// A list of the font service, whose replies hold "total" and "items".
class RemoteQuery final : public PagedQuery
{
public:
    enum Method { Get, Post };

    RemoteQuery(Method method, const QString &path, const QVariantMap &parameters, int limit);

private:
    void fetch(int offset, int limit, PageCallback done) override;

    Method m_method;
    QString m_path;
    QVariantMap m_parameters;
};
