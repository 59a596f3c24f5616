#pragma once

#include "menulist/kit/rows/fontrowsurroundings.h"

#include <QPointer>

#include <functional>
#include <memory>

class IVDocument;
class VGalleryAbstractModel;
class VGalleryModelTitleItem;
class VOlFontGalleryTipMgr;
class VOlfMenuListWidget;
class VPopupWidget;
class VxGalleryFontComboBox;

// Ties one of the host's font boxes, whose child it is, to the menu list. It puts the menu list into the
// box's popup, and previews and applies fonts through the box's own list, which it keeps in step with
// installs. The PDF application's boxes of replacement fonts keep their popup and only get cloud fonts for
// it.
class VOlfMenuListHandle : public QObject, public FontRowHandle
{
    Q_OBJECT
public:
    explicit VOlfMenuListHandle(VxGalleryFontComboBox *combo);
    ~VOlfMenuListHandle() override;

    // What a box's first opening needs that no box holds, made ahead while the host is idle after the add-on
    // has started, one piece a turn until a list shows; then `done`.
    static void prepareBeforeFirstBox(QObject *context, const std::function<void()> &done = {});

    // The handle that serves a widget or row, or null.
    static VOlfMenuListHandle *findHandle(const QObject *object);

    // What usage events say about the list that an object lies in.
    static QString belongListName(const QObject *object);
    static void addFontsSetBelongList(EventFields &fields, const QObject *object);
    static void addFontsSetSortParams(EventFields &fields, const QString &setTitle);

    bool isListPageShown() const override;
    QString belongListOf(const QObject *row) const override;
    void addFontsSetSortFields(EventFields &fields, const QString &setTitle) const override;

    // Has the host preview the font in the document. A font without a name ends the preview.
    void setHoveredFont(const PlumeFont &font);
    // Both have the host apply the font, and close the popup.
    void insertUsedFontIntoOldList(const PlumeFont &font);
    void useThemeFont(int role, int script);
    void onFontInstalled(const PlumeFont &font);
    void onFontUninstalled(const PlumeFont &font);
    void showDownloadSuccessTip(const PlumeFont &font);

    // The host calls these by name. The last two put recommended fonts into its list.
    Q_INVOKABLE void getDocumentOnlineFonts(IVDocument *document, QStringList *names);
    Q_INVOKABLE void openNoInstallFontPage();
    Q_INVOKABLE void onlyInitOnlineFontList(VGalleryModelTitleItem *title);
    Q_INVOKABLE void initAllRecommenfFonts(int index);

signals:
    // On the GUI thread, whenever the host's font command reports the box's current font.
    void sigSchemeFontChanged(const QString &name, int themeRole);
    // Never comes from the add-on, whose onFontStyleWidgetStyleChanged does nothing. It stays as part of what
    // the host sees of the handle, and the search popup closes on it.
    void sigUseFontStyle(const QString &name, const QString &style);

public slots:
    void onSchemeFontChanged(const QString &name, qint32 themeRole, bool isThemeFont);
    void onFontStyleWidgetStyleChanged(const QString &, const QString &, bool) {}
    void updateFontListBySystemFontsChange();

private:
    void takeOverPopup();
    void buildMenuList();
    bool hasHostList() const;
    void clickHostRow(int index);
    void insertReplacementFonts(const QList<PlumeFont> &fonts, int index);

    QPointer<VxGalleryFontComboBox> m_combo;
    QPointer<VGalleryAbstractModel> m_model;
    QPointer<VPopupWidget> m_popup;
    QPointer<VOlfMenuListWidget> m_widget;
    // The popup's content until the menu list is built.
    QPointer<QWidget> m_placeholder;
    std::unique_ptr<VOlFontGalleryTipMgr> m_tipMgr;
};
