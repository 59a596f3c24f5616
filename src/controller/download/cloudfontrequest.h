#pragma once

#include "foundation/host/vplumeresnetwork/resdownloadrequest.h"

// What every request for a font file has in common. The caller adds where the file goes.
ResDownloadRequest cloudFontRequest(qint64 fontId, const QString &downloadKey);
// The same for a download that the server grants to the signed-in user.
ResDownloadRequest authorisedFontRequest(qint64 fontId, const QString &downloadKey);
