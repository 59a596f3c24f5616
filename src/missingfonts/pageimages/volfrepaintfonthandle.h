#pragma once

#include "missingfonts/pageimages/volfpreviewexporthandle.h"

#include <QMap>
#include <QStringList>

class IVFontTable;

// Draws missing fonts with chosen display fonts for the time of one export. The display fonts stay in the
// document's font table.
class VOlfRepaintFontHandle : public VOlFPreviewExportHandle
{
public:
    // From the name of a missing font to that of its display font.
    explicit VOlfRepaintFontHandle(const QMap<QString, QString> &mapping);

    bool onBeginExport(IVDocument *document) override;
    bool onEndExport(IVDocument *document) override;

private:
    QString usableDisplayFont(IVFontTable *table, int index) const;
    void registerDisplayFonts(IVFontTable *table) const;
    void applyDisplayFonts(IVFontTable *table);
    bool changeSubstitute(IVFontTable *table, int index, int substituteIndex);

    const QMap<QString, QString> m_mapping;
    // The substitute that each changed entry had before the export.
    QMap<int, int> m_saved;
};
