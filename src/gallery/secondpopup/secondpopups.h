#pragma once

#include "foundation/host/vshell/vgallerymodelabstractitem.h"
#include "foundation/host/vshell/vpopupwidget.h"
#include "gallery/secondpopup/volfontsecondpopuphandler.h"

#include <QPointer>

class VOlFont;

// The one second popup of a section. On each hover it asks the handlers whether the popup stays, is replaced
// or closes. It is itself the first handler, for the rows of families.
class SecondPopups final : public QObject, private VOlFontSecondPopupHandler
{
    Q_OBJECT
public:
    explicit SecondPopups(VOlFont &section);

    void addHandler(VOlFontSecondPopupHandler *handler) { m_handlers.append(handler); }
    void removeHandler(VOlFontSecondPopupHandler *handler) { m_handlers.removeAll(handler); }

    bool isVisible() const;
    bool isShownBy(const VOlFontSecondPopupHandler *handler) const;
    void close();
    void onIndexHovered(int index);

private:
    bool isPopupItem(VGalleryModelAbstractItem *item) const override;
    bool handlesItem(VGalleryModelAbstractItem *item) const override;
    QWidget *createSecondPopupContent(QWidget *parent, VGalleryModelAbstractItem *item) override;

    void open(VOlFontSecondPopupHandler *handler, VGalleryModelAbstractItem *item);
    void showBeside(const VGalleryModelAbstractItem *item);

    VOlFont &m_section;
    QList<VOlFontSecondPopupHandler *> m_handlers;
    QPointer<VPopupWidgetEx> m_popup;
    // The row that the popup was opened for. Not its index: downloads insert rows meanwhile.
    QPointer<VGalleryModelAbstractItem> m_popupRow;
};
