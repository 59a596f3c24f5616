#pragma once

#include <QStringList>

class IVDocument;

// The service of the run-time library vplumeorbtemplate, which exports it as GetIVPlumeOrbCore.
class IVPlumeOrbCore
{
public:
    // Appends the fonts that a writer document uses and the machine lacks. The document may be null.
    virtual void missFonts(IVDocument *document, QStringList &fonts) = 0;

protected:
    ~IVPlumeOrbCore() = default;
};
