#pragma once

#include <QStringList>

#include <optional>

namespace workbench {

// What the command line asks for. What it leaves open is taken from the user's last choice.
struct Options
{
    // Nothing, with one line in `error`, for a wrong command line. The first argument is the program.
    static std::optional<Options> parse(const QStringList &arguments, QString *error);
    static QString usage();

    QString appName = QStringLiteral("orb");
    QString profile;
    // Remote switches, as GROUP/KEY=VALUE.
    QStringList assignments;
    // The application's sample when there are none.
    QStringList documents;
    QString language;
    std::optional<bool> dark;
    std::optional<bool> rightToLeft;
    bool loadAddon = true;
    bool help = false;
};

} // namespace workbench
