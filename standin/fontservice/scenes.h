#pragma once

#include "fontservice/catalogue.h"
#include "fontservice/message.h"

namespace fontservice {

// A kind of writing. Each has a font set, and is an intention that a recommendation may name.
struct Scene
{
    // In the language that the client accepts.
    QString title(const Request &request) const;
    // The whole catalogue, the fonts that suit the scene best first.
    QVector<Font> rank(const Catalogue &catalogue) const;

    int id;
    QString englishTitle;
    QString chineseTitle;
    // A regular expression for the words that give the scene away.
    QString words;
    // The beginnings of the names of its fonts.
    QStringList families;
};

const QVector<Scene> &scenes();

} // namespace fontservice
