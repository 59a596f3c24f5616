#pragma once

#include "foundation/host/vshell/vxapplication.h"
#include "workbench/options.h"

namespace workbench {

class DocumentWindow;

// The application object of the workbench. Journeys and benchmarks make one in their own process:
// prepareProcess(), the constructor, then start().
class Workbench : public VxApplication
{
    Q_OBJECT
public:
    // Sets what must be settled before an application object exists. False, with one line in `error`, when
    // the profile or a remote switch cannot be set.
    static bool prepareProcess(const Options &options, QString *error);

    Workbench(int &argc, char **argv);
    ~Workbench() override;

    // Loads the add-on and shows the first window. Null, with one line in `error`, for an unreadable
    // document.
    DocumentWindow *start(const Options &options, QString *error);

private:
    void applyLook(const Options &options);
    QString productName() const;
};

} // namespace workbench
