#pragma once

#include <QColor>
#include <QIcon>
#include <QObject>

#include <array>

// How the small tags and buttons beside a store resource look. GUI thread only.
class IVPlumeOpBtnConfig : public QObject
{
    Q_OBJECT
public:
    enum LookIndex {
        Free,
        FreeLoggedOut,
        Vip,
        VipOwned,
        Business,
        BusinessOwned,
        Trial,
        Purchased,
        LookCount
    };

    // Indexes into a look's colours.
    enum ColorIndex {
        Background,
        BackgroundHover,
        BackgroundPressed,
        Text,
        TextHover,
        TextPressed,
        ColorCount
    };

    struct Look
    {
        QIcon icon;
        std::array<QString, 3> texts; // On a tag, on a button, as a tooltip.
        std::array<QColor, ColorCount> lightColors;
        std::array<QColor, ColorCount> darkColors;
    };
    using Looks = std::array<Look, LookCount>;

    virtual void setScene(const QString &scene) = 0;

    // Fetches the looks of the scene; sigBtnConfigChanged follows when they differ.
    virtual void update() = 0;
    virtual Looks looks() const = 0;
    virtual void release() = 0;

signals:
    // After update(), when the looks it fetched differ from the last ones; possibly from inside update().
    void sigBtnConfigChanged();

protected:
    IVPlumeOpBtnConfig();
    ~IVPlumeOpBtnConfig() override;
};
