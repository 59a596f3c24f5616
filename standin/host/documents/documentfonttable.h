#pragma once

#include "foundation/host/documents/ivfonttable.h"
#include "host/documents/pagefaces.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <deque>
#include <memory>

// The font table of a document. Text keeps its fonts by name, and asks here what to draw them with.
class DocumentFontTable final : public IVFontTable
{
public:
    // The installed fonts that new text is set in, and that stand in for missing ones.
    static QString defaultFamily();
    static QString defaultEastAsianFamily();
    // A font's name as an entry holds it. Whatever the document tells of its fonts uses these names, so that
    // its answers match the table's.
    static QString storedName(const QString &family);

    // Makes the faces that the document brings count as installed, and draws with them. Before any other use.
    void bringFaces(const QMap<QString, QStringList> &files);
    // What draws the family: the document's own face, else the host's.
    QFont face(const QString &family) const;

    // These three add an entry for a new name, and leave an old entry as it is.
    int indexOf(const QString &family);
    bool isSubstituted(const QString &family);
    QString drawnFamily(const QString &family);

    // Checks the font anew against the installed ones.
    int resolve(const QString &family);
    // What draws a missing font where the text names no other that is installed.
    QString fallbackFamily(const QString &family);
    // Makes the face that draws a missing font, a family or a generic name such as "monospace", its
    // substitute, as its text shows it first: the first since the last call of forgetShownFaces().
    void showWith(const QString &family, const QString &drawn);
    void forgetShownFaces() { m_shown.clear(); }
    // Gives a substitute to the fonts that pass for available and are not.
    void substituteVanishedFonts();
    // Forgets the missing fonts that no text uses any more; indexes may change.
    void follow(const QStringList &usedFamilies);

    int count() const override { return int(m_entries.size()); }
    HRESULT registerFont(const FontTableEntry &font, int *index) override;
    HRESULT copyEntry(int index, FontTableEntry *entry) const override;
    FontTableEntry *entry(int index) override;
    HRESULT setSubstitute(int index, int substituteIndex) override;
    bool canUseFont(const QString &name) const override;

private:
    bool isValid(int index) const { return index >= 0 && index < count(); }
    // Among the host's fonts or the document's own.
    bool isInstalled(const QString &family) const;
    int append(const QString &family);
    void remove(int index);

    // A deque, so that appending leaves the live entries where they are.
    std::deque<FontTableEntry> m_entries;
    QHash<QString, int> m_indexes;
    // By stored name: what draws a missing font's text that names no other font, the face that its first
    // text is drawn with, and the fonts whose first text has been seen since forgetShownFaces().
    QHash<QString, QString> m_fallbacks;
    QHash<QString, QString> m_shownAs;
    QSet<QString> m_shown;
    std::unique_ptr<PageFaces> m_pageFaces = std::make_unique<PageFaces>();
};
