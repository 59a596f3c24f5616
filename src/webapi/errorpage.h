#pragma once

#include <QUrl>

// What the add-on's web widgets show for a page that cannot be loaded.
QUrl errorPageUrl();
