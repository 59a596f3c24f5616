#include "foundation/host/nuo/theme.h"

#include "foundation/host/documents/ivdocument.h"

const drawing::Theme *GetTheme(IVApplication *application)
{
    const IVDocument *document = application ? application->activeDocument() : nullptr;
    return document ? document->theme() : nullptr;
}

QString GetCurrentEastAsianScript(IVView *view)
{
    return view ? QStringLiteral("Hans") : QString();
}
