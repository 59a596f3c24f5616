/*
 * Turns the command line into an Options value or into one line of error text. parse() lets
 * QCommandLineParser split the arguments, then holds the options with a fixed set of values
 * against kChoices, and only then fills in the fields. The skin and the direction stay unset when
 * their option is absent, so a caller can tell "not given" from "light" or "ltr".
 */
#include "workbench/options.h"

#include <QCommandLineParser>

namespace workbench {
namespace {

struct Choice
{
    const char *option;
    QStringList values;
};

// The options "profile" and "set" take free text and are not listed. A value added here belongs in
// usage() too.
const Choice kChoices[] = {
    {"app", {"orb", "sld", "tbl", "pdf"}},
    {"skin", {"light", "dark"}},
    {"language", {"en_US", "zh_CN"}},
    {"direction", {"ltr", "rtl"}},
};

// Reports the first mismatch in table order: "--app xyz" gives --app takes orb|sld|tbl|pdf, not
// "xyz". Empty when all is well.
QString wrongChoice(const QCommandLineParser &parser)
{
    for (const Choice &choice : kChoices) {
        const QString value = parser.value(choice.option);
        // An absent option has an empty value, which is in none of the lists, hence the test with
        // isSet().
        if (parser.isSet(choice.option) && !choice.values.contains(value))
            return QString("--%1 takes %2, not \"%3\"").arg(choice.option, choice.values.join('|'), value);
    }
    return {};
}

} // namespace

std::optional<Options> Options::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    // The value name is what makes the parser expect a value after each of these.
    for (const char *name : {"app", "skin", "language", "direction", "profile", "set"})
        parser.addOption({name, {}, "value"});
    parser.addOption(QCommandLineOption("no-addon"));
    parser.addOption(QCommandLineOption(QStringList{"h", "help"}));

    *error = parser.parse(arguments) ? wrongChoice(parser) : parser.errorText() + " See --help.";
    // The text has been overwritten either way and is empty on success, so `error` must not be
    // null.
    if (!error->isEmpty())
        return std::nullopt;

    Options options;
    if (parser.isSet("app"))
        options.appName = parser.value("app");
    if (parser.isSet("skin"))
        options.dark = parser.value("skin") == "dark";
    if (parser.isSet("direction"))
        options.rightToLeft = parser.value("direction") == "rtl";
    options.language = parser.value("language");
    options.profile = parser.value("profile");
    // Collects every --set in the order given, while value() yields only the last of a repeated
    // option.
    options.assignments = parser.values("set");
    options.documents = parser.positionalArguments();
    options.loadAddon = !parser.isSet("no-addon");
    options.help = parser.isSet("help");
    return options;
}

QString Options::usage()
{
    return QStringLiteral(R"(Usage: glyphora-workbench [OPTION]... [DOCUMENT]...
Opens the documents (by default a sample) in a small editor that hosts the Glyphora add-on.

  --app orb|sld|tbl|pdf    writer (default), presentation, spreadsheet or PDF viewer
  --profile DIR            where all state is kept
  --set GROUP/KEY=VALUE    set a remote switch, such as 70356/IsEnableMenuListV2=false
  --skin light|dark        the look to start with
  --language en_US|zh_CN   the language to start with
  --direction ltr|rtl      the layout direction to start with
  --no-addon               start without the add-on
  --help                   show this text
)");
}

} // namespace workbench
