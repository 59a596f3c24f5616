#pragma once

#include <memory>

class IVDocument;
class QMimeData;

// The stand-in's side of copy security, which is on while any document is protected. It shows how protected
// data travels, and guards nothing: every application of the profile can derive the keys.
namespace standin::copysecurity {

void setProtected(const IVDocument *document, bool isProtected);
void setPasteForbidden(bool forbidden);

// What a protected document puts on the clipboard in place of the plain data.
std::unique_ptr<QMimeData> seal(const QMimeData &plain);
// The way back. Empty while pasting is forbidden.
std::unique_ptr<QMimeData> unseal(const QMimeData &sealed);

} // namespace standin::copysecurity
