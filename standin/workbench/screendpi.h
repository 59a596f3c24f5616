#pragma once

namespace workbench {

// Without a desktop that names a resolution, Qt works one out from the X server's size in whole millimetres.
// That gives scales such as 1.0008, at which web views are blurred; 96 dpi is taken instead.
// Call it before the application object is made.
void settleScreenDpi();

} // namespace workbench
