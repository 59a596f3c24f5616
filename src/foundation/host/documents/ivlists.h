#pragma once

#include "foundation/platform/oletypes.h"

#include <QString>

#include <array>

// Bullets and lists. The writer has list templates; a presentation keeps the bullet in the paragraph format.

// One level of a list template.
class IVListLevel
{
public:
    // Shows in the document once the level's template is applied.
    virtual HRESULT applyPictureBullet(const QString &path) = 0;

protected:
    ~IVListLevel() = default;
};

// How a list looks on each of its levels.
class IVListTemplate
{
public:
    // Numbers start at 1.
    virtual IVListLevel *level(int number) = 0;

protected:
    ~IVListTemplate() = default;
};

// The list templates that the writer offers.
class IVListGalleries
{
public:
    // Both numbers start at 1.
    virtual IVListTemplate *galleryTemplate(int gallery, int number) = 0;

protected:
    ~IVListGalleries() = default;
};

// The list that the writer's selection lies in.
class IVListFormat
{
public:
    static constexpr int kUndefinedLevel = 9999999;

    struct ApplyOptions
    {
        enum Continuation { NewList = 0, ContinueList = 2 };
        enum Scope { AtCaret = 0, Selection = 2 };
        enum Behaviour { Ordinary = 1, Restart = 0x40000 };

        Continuation continuation;
        Scope scope;
        Behaviour behaviour;
        std::array<int, 5> switches;
    };

    // Null outside a list.
    virtual IVListTemplate *listTemplate() = 0;
    // kUndefinedLevel unless all selected paragraphs are on one level of a list.
    virtual HRESULT levelNumber(int *number) const = 0;
    virtual HRESULT applyListTemplate(IVListTemplate *listTemplate, const ApplyOptions &options) = 0;

protected:
    ~IVListFormat() = default;
};

// The format of the paragraphs that are selected on a slide. What is set counts only when it is applied.
class IVParagraphFormat
{
public:
    enum BulletType { NoBullet = 0, PictureBullet = 3 };
    static constexpr int kEveryLevel = -1;

    virtual void setBulletType(BulletType type) = 0;
    virtual void setBulletPicture(const QString &path) = 0;
    virtual HRESULT apply(int level) = 0;

protected:
    ~IVParagraphFormat() = default;
};
