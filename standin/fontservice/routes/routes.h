#pragma once

#include "fontservice/service.h"

namespace fontservice {

void addAccountRoutes(Service &service);
void addActivityRoutes(Service &service);
void addCatalogueRoutes(Service &service);
void addFileRoutes(Service &service);
void addFontDialogRoutes(Service &service);
void addPageRoutes(Service &service);
void addRecognitionRoutes(Service &service);
void addRecentRoutes(Service &service);
void addRecommendRoutes(Service &service);
void addSceneRoutes(Service &service);
void addSearchRoutes(Service &service);
void addTextResourceRoutes(Service &service);

inline void addAllRoutes(Service &service)
{
    addAccountRoutes(service);
    addActivityRoutes(service);
    addCatalogueRoutes(service);
    addFileRoutes(service);
    addFontDialogRoutes(service);
    addPageRoutes(service);
    addRecognitionRoutes(service);
    addRecentRoutes(service);
    addRecommendRoutes(service);
    addSceneRoutes(service);
    addSearchRoutes(service);
    addTextResourceRoutes(service);
}

} // namespace fontservice
