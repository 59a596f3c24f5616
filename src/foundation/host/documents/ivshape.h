#pragma once

#include <QHash>
#include <QString>

#include <optional>

namespace drawing {

// The drawing object behind a shape. Its description is stored with the document.
class AbstractShape
{
public:
    virtual QString description() const = 0;
    virtual void setDescription(const QString &description) = 0;

protected:
    ~AbstractShape() = default;
};

} // namespace drawing

// Text names one font for Latin script and one for East Asian scripts.
enum class FontSlot { Latin = 0, EastAsian = 1 };

// The text in a shape.
class IVTextFrame
{
public:
    virtual bool hasText() const = 0;
    virtual QString text() const = 0;
    // A run is a stretch of text in one format. Indexes start at 0.
    virtual int runCount() const = 0;
    virtual QString runFontName(int index, FontSlot slot) const = 0;

protected:
    ~IVTextFrame() = default;
};

// A text box, a placeholder on a slide, or a group of shapes.
class IVShape
{
public:
    enum Type { Group = 6, TextBox = 17 };
    enum UpdateFlag { UpdateText = 0x100, UpdateFrame = 0x200 };

    virtual Type type() const = 0;
    // Numbers start at 1.
    virtual int groupItemCount() const = 0;
    virtual IVShape *groupItem(int number) const = 0;
    virtual IVTextFrame *textFrame() = 0;
    // The named properties of the shape's text units; nothing when it has no units.
    virtual std::optional<QHash<QString, QString>> unitProperties() const = 0;
    virtual drawing::AbstractShape *drawingShape() = 0;
    // Shows what was changed in the shape.
    virtual void update(int flags) = 0;

protected:
    ~IVShape() = default;
};
