#pragma once

#include "host/documents/document.h"
#include "host/nuo/fonttable.h"
#include "support/testfonts.h"
#include "support/testprofile.h"

// Documents for tests, and the fonts that they lack.
namespace testdocuments {

// A file of standin/samples.
inline Document *sample(DocumentKind kind, const QString &fileName)
{
    return Document::open(kind, QFINDTESTDATA("../../standin/samples/" + fileName));
}

inline Document *writer(const QString &html)
{
    return Document::fromHtml(DocumentKind::Writer, html, "test.html");
}

// A deck of one slide with one text box.
inline Document *slide(const QString &html)
{
    return Document::fromHtml(DocumentKind::Presentation, html, "test.html");
}

inline QString span(const QString &family, const QString &text)
{
    return QString("<span style=\"font-family: '%1'\">%2</span>").arg(family, text);
}

// Installs a private font of that name, behind the back of all documents.
[[nodiscard]] inline bool installFont(const QString &family)
{
    return standin::FontTable::instance()->install(family,
                                                   testfonts::write(TestProfile::current().path(), family));
}

} // namespace testdocuments
