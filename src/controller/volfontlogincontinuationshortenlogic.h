#pragma once

#include "foundation/host/vplumecore/ivplumecore.h"
#include "foundation/host/vplumejsapi/volfontfontdata.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

class VGalleryAbstractModel;
class VOlFontGalleryModelFontItem;
class VxGalleryFontComboBox;

// Saves a signed-out user the second click: remembers the cloud font that was clicked, asks for the login
// and clicks the font again afterwards, unless the user has moved on. Every reason to give up is logged.
class VOlFontLoginContinuationShortenLogic : public QObject
{
    Q_OBJECT
public:
    explicit VOlFontLoginContinuationShortenLogic(QObject *parent);

    // The last click wins.
    void login(VOlFontGalleryModelFontItem *clickedItem);
    bool isLogin() const;
    bool isHitABTest() const;

private:
    void _loginContinuationShorten();
    const char *reasonToGiveUp() const;
    void _mockFontItemClicked();
    void findClickedItem(const VxGalleryFontComboBox &combo);

    QPointer<VOlFontGalleryModelFontItem> m_spClickedItem;
    QPointer<VGalleryAbstractModel> m_spFontModel;
    VOlFontFontData m_cacheFontData;
    IVPlumeCore::InsertPosition m_insertPosInfo;
    qint64 m_clickLoginTime = 0;
    QPointer<QWidget> m_activeWindow;
    QPointer<QWidget> m_subWindow;
};
