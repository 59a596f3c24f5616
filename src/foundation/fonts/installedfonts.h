#pragma once

#include <QJsonArray>
#include <QSet>
#include <QString>
#include <QStringList>

#include <vector>

// The names of the fonts installed for the machine or the user; downloaded fonts are not among them.
QSet<QString> scanInstalledFonts();

// Whether one of those names begins with this one, ignoring case. They are read once in a process, by
// readSystemFontNamesAside, or by the first call.
bool isSystemFontInstalled(const QString &name);
// Reads them on a worker thread, so that the first isSystemFontInstalled finds them ready, or waits for the
// rest of the reading. Called on the thread that owns the host's font table; once is enough.
void readSystemFontNamesAside();

// Names side by side in one text, in the order in which they were appended: ten thousand names cost a third
// of what as many strings would.
class FoldedNames
{
public:
    void reserve(int length, int count)
    {
        m_text.reserve(length);
        m_ends.reserve(count);
    }
    void append(const QString &name);
    int count() const { return int(m_ends.size()); }
    QStringView at(int index) const;

private:
    QString m_text;
    std::vector<int> m_ends;
};

// Registered names without their type, folded and sorted, made in pieces of work that each take a fraction
// of a millisecond: runs of names folded and sorted, pairs of runs merged, then runs joined into one text. A
// name registered twice is there twice, which changes no answer.
class FoldedFontNames
{
public:
    // Names this many at a time are folded, and joined.
    static constexpr int kRunLength = 256;

    explicit FoldedFontNames(QStringList registered);

    // Does pieces of the work until that time is up, one at least; true once all is done.
    bool loadFor(int budgetMs);
    // Does what work is left first.
    bool hasNameBeginningWith(QStringView foldedPrefix);
    bool isLoaded() const;

private:
    bool loadPiece();

    QStringList m_registered;
    int m_nextToFold = 0;
    int m_length = 0;
    std::vector<QString> m_folded;
    size_t m_mergedWidth = kRunLength;
    size_t m_nextMerge = 0;
    size_t m_nextToJoin = 0;
    FoldedNames m_names;
};

// The usable families whose name holds the keyword, best match first, as the web pages list them.
QJsonArray localFontListJson(const QString &keyword);
