#pragma once

#include "foundation/platform/oletypes.h"

#include <QString>

struct VPlumeTextResInfo;

// Each gives the selected paragraphs of the current document a picture as their bullet, in one undo step.
// A failure leaves the document as it was.

// False in applications that have no bullets.
bool applyBulletFile(const QString &path);
HRESULT applyPictureBulletInPresentation(const QString &path);
// 0 for success, 1 for failure.
int applyPictureBulletInWriter(const QString &path);

// Applies a downloaded bullet and, if that works, stores its description in the selected shape.
// Gives the page's error code: 0 or kBulletNotApplied.
int applyBulletResource(const VPlumeTextResInfo &resource, const QString &path);
inline constexpr int kBulletNotApplied = 2;
