#include "foundation/host/vrt/vcachedtr.h"

#include <QCoreApplication>

QString vCachedTr(const char *context, const char *text, const char *disambiguation)
{
    return QCoreApplication::translate(context, text, disambiguation);
}
