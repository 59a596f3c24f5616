#pragma once

#include "foundation/host/vplumebase/plumefont.h"

#include <QList>

// The fonts of one recommendation that are not installed, and a short view that pages through them. The view
// keeps its last place for a free font, and takes more of those when the others run short.
class VOlfFontsDataSpliter
{
public:
    explicit VOlfFontsDataSpliter(const QList<PlumeFont> &fonts);

    QList<PlumeFont> allFonts() const { return m_all; }
    QList<PlumeFont> viewFonts(int viewSize) const;
    // Sends the fonts of the view to the back of their queues.
    void rotate(int viewSize);
    void removeFont(const PlumeFont &font);

private:
    struct Shares
    {
        int others;
        int free;
    };
    Shares sharesOfView(int viewSize) const;

    QList<PlumeFont> m_free;
    QList<PlumeFont> m_others;
    QList<PlumeFont> m_all;
};
