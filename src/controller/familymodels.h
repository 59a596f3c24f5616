#pragma once

#include <QHash>
#include <QPointer>
#include <QString>

class QObject;
class VGalleryAbstractModel;

// For each gallery, the sub-models that hold the weights of one font family: the content of the family's
// second popup.
class FamilyModels
{
public:
    // Null when the gallery has no living sub-model for the family.
    VGalleryAbstractModel *find(VGalleryAbstractModel *gallery, const QString &family) const;
    VGalleryAbstractModel *create(VGalleryAbstractModel *gallery, const QString &family, QObject *parent);

    // Both delete the sub-models.
    void releaseGallery(VGalleryAbstractModel *gallery);
    void removeFamily(const QString &family);

private:
    using ModelsByFamily = QHash<QString, QPointer<VGalleryAbstractModel>>;
    QHash<VGalleryAbstractModel *, ModelsByFamily> m_models;
};
