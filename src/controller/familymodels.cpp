/*
 * Keeps sub-models by gallery and family through guarded pointers, so a model that its parent has
 * deleted reads as null.
 */
#include "controller/familymodels.h"

#include "foundation/host/vshell/vgalleryabstractmodel.h"
#include "foundation/host/vshell/vxapplication.h"

VGalleryAbstractModel *FamilyModels::find(VGalleryAbstractModel *gallery, const QString &family) const
{
    return m_models.value(gallery).value(family);
}

VGalleryAbstractModel *FamilyModels::create(VGalleryAbstractModel *gallery, const QString &family,
                                            QObject *parent)
{
    auto *model = new VGalleryAbstractModel(VxApplication::instance(), parent);
    // An earlier entry would be replaced without being deleted, so this is for families that
    // find() does not know.
    m_models[gallery].insert(family, model);
    return model;
}

void FamilyModels::releaseGallery(VGalleryAbstractModel *gallery)
{
    for (VGalleryAbstractModel *model : m_models.take(gallery))
        delete model;
}

void FamilyModels::removeFamily(const QString &family)
{
    // Null for a gallery without this family, and deleting null does nothing.
    for (ModelsByFamily &models : m_models)
        delete models.take(family);
}
