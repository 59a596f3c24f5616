#pragma once

#include <QHash>
#include <QString>

class IVApplication;
class IVView;

namespace drawing {

// The fonts that a theme gives to headings, or to body text. Any of them may be empty.
struct FontCollection
{
    QString latin;
    QString eastAsian;
    QHash<QString, QString> byScript;

    QString latinFont() const { return latin; }
    QString eastAsianFont() const { return eastAsian; }
    QString typefaceFor(const QString &script) const { return byScript.value(script); }
};

struct ThemeFontScheme
{
    FontCollection major;
    FontCollection minor;

    const FontCollection &majorFont() const { return major; }
    const FontCollection &minorFont() const { return minor; }
};

// A document's theme, of which only the fonts are asked.
class Theme
{
public:
    // May be null.
    virtual const ThemeFontScheme *fontScheme() const = 0;

protected:
    ~Theme() = default;
};

} // namespace drawing

// The theme of the application's active document, or null.
const drawing::Theme *GetTheme(IVApplication *application);

// A script tag such as "Hans"; empty without a view.
QString GetCurrentEastAsianScript(IVView *view);
