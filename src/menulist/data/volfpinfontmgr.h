#pragma once

#include "foundation/host/vplumebase/plumefont.h"

#include <QList>
#include <QObject>

// The fonts pinned to the top of this application's menu list, the latest first. A font is known by its exact
// name. Until the user first pins or unpins one, a few common system fonts are pinned.
class VOlfPinFontMgr : public QObject
{
    Q_OBJECT
public:
    explicit VOlfPinFontMgr(QObject *parent = nullptr);

    QList<PlumeFont> pinnedFonts() const { return m_fonts; }
    bool isFull() const;
    bool isPinned(const PlumeFont &font) const;

    // When the list is full, the oldest pin falls off without a signal.
    void pinFont(const PlumeFont &font);
    void unpinFont(const PlumeFont &font);

signals:
    // From inside pinFont or unpinFont, when the list changed, before it is saved.
    void sigPinFontChanged(const PlumeFont &font, bool pinned);

private:
    static QStringList defaultFontNames();
    void save() const;

    QList<PlumeFont> m_fonts;
};
