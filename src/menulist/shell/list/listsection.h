#pragma once

#include <QObject>

class VOlfComponentView;
class VOlfMenuListView;

// What a kind of section with one widget has in common: the view that made it, and that widget, which the
// view has placed in its scroll content and registered with the controller. The view owns the section; the
// widget is the view's.
class ListSection : public QObject
{
public:
    VOlfComponentView *componentView() const { return m_section; }

protected:
    ListSection(VOlfMenuListView &view, const QString &name, const QString &title);

    VOlfMenuListView &m_view;
    VOlfComponentView *const m_section;
};
