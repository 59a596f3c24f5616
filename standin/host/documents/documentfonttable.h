#pragma once

#include "foundation/host/documents/ivfonttable.h"
#include "host/documents/pagefaces.h"

#include <QHash>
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
    std::unique_ptr<PageFaces> m_pageFaces = std::make_unique<PageFaces>();
};
