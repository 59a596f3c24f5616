#pragma once

#include "foundation/usage/usageevents.h"

#include <QObject>

class VOlfPlumeFontInstaller;
struct PlumeFont;

// What a font row needs of the classes above it. They implement these interfaces, so that the rows depend on
// none of them. A row finds its section, panel and search page among its ancestors.

// The link between one font box and the menu list: VOlfMenuListHandle.
class FontRowHandle
{
public:
    // False while the drop-down shows search results.
    virtual bool isListPageShown() const = 0;
    // The "belong_list" of a row's usage events.
    virtual QString belongListOf(const QObject *row) const = 0;
    // Adds where the set stands among the user's own font sets.
    virtual void addFontsSetSortFields(EventFields &fields, const QString &setTitle) const = 0;

    // The "page_name" of usage events.
    QString pageName() const;

protected:
    ~FontRowHandle() = default;
};

// The hub of the application's menu lists: VOlfMenuListController. Constructing one makes it the current one.
class FontRowController
{
public:
    // Null before the menu list is first used and once the application quits.
    static FontRowController *current();

    virtual VOlfPlumeFontInstaller *fontInstaller(const PlumeFont &font) = 0;
    virtual int pinnedFontCount() const = 0;
    virtual bool isPinListFull() const = 0;
    // Null for an object outside any menu list.
    virtual FontRowHandle *handleOf(const QObject *object) const = 0;

protected:
    FontRowController();
    ~FontRowController();
};

// A block of rows: VOlfComponentView.
class FontRowSection
{
public:
    virtual QString name() const = 0;
    virtual QString title() const = 0;

    // A set in the side panel has no name; one that the user has added to the list has a prefixed one.
    bool isFontSet() const;

protected:
    ~FontRowSection() = default;
};

// The page of the drop-down that holds the sections: VOlfMenuListBasePanel.
class FontRowPanel
{
public:
    virtual void setCloseMethodSelectFont() = 0;

protected:
    ~FontRowPanel() = default;
};

// A page of search results: VOlFontSearchNativeWidget.
class FontRowSearchPage
{
public:
    // False for the page that opens below the font box's edit field.
    virtual bool isInMenuList() const = 0;
    virtual bool isSearching() const = 0;
    virtual QString keyword() const = 0;
    virtual QString searchId() const = 0;
    virtual int resultCount() const = 0;
    virtual void setCloseBySelectFont() = 0;

    // The "page_name" of usage events.
    QString pageName() const;

protected:
    ~FontRowSearchPage() = default;
};

// The handle of an object, through the current controller.
FontRowHandle *fontRowHandleOf(const QObject *object);

// The place, from 1, of the set with that title in the side panel that holds the object; 0 outside that
// panel.
int fontSetPositionOf(const QObject *object, const QString &title);
