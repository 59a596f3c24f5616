#pragma once

#include "foundation/host/vappesstoolbox/sremonitor.h"
#include "foundation/platform/oletypes.h"

#include <QString>

class IVPlumeBase;
class IVPlumeCore;
class IVPlumeCoreLite;
class IVPlumeFontService;
class IVPlumeIpcMessageBroadcast;
class IVPlumeNetWork;
class IVPlumeOrbCore;
class IVPlumePinyinSearch;
class IVPlumeResApply;
class IVPlumeResNetwork;
class IVPlumeTextService;
class IVPlumeUserInfo;

// The host services that live in libraries loaded at run time. A getter answers null while its library is
// missing and tries again at the next call, so ask at every use and keep nothing. The objects are the host's.
IVPlumeCore *getPlumeCore();
IVPlumeTextService *getPlumeTextService();
IVPlumeCoreLite *getPlumeCoreLite();
IVPlumeResApply *getPlumeResApply();
IVPlumeResNetwork *getPlumeResNetwork();
IVPlumeNetWork *getPlumeNetWork();
IVPlumeUserInfo *getPlumeUserInfo();
IVPlumeBase *getPlumeBase();
IVPlumeIpcMessageBroadcast *getPlumeIpcMessageBroadcast();

// Unlike the others, this library gets one attempt in a process.
IVPlumeOrbCore *getPlumeOrbCore();

// The caller releases what these two create. Without the library they answer E_FAIL and store nothing.
HRESULT createPlumeFontService(const QString &moduleName, IVPlumeFontService **service);
HRESULT createPlumePinyinSearch(IVPlumePinyinSearch **search);

// Fills an empty slot with the named export of the host's base library; a filled slot is left alone.
void resolvePlumeBaseExport(const char *exportName, QFunctionPointer *slot);

// The file of a host library: where it was loaded from, or else where the host keeps that plug-in.
QString GetModulePath(const QString &moduleName);

// Loads the host's monitoring plug-in and gives its reporting function; null without it. Callers ask once.
SREMonitorPostFn resolveMonitorPost();
