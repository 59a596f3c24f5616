#pragma once

#include "foundation/host/vplumebase/plumefont.h"
#include "menulist/shell/localfontindex.h"

#include <QHash>
#include <QMap>
#include <QObject>

#include <memory>

class IVPlumeFontNotifier;
class VOlfMenuListController;
class VOlfPlumeFontInstaller;
struct VOlFontFontData;

// The installers of the menu lists, one for each font id, and the index of installed fonts that the lists go
// by. The index is read from the host's font service, and kept up to date from what its notifier and the
// classic online-font controller report: each report sets the state of the font's installer, and an
// installer that changes tells the controller. Owned by the controller, which is the installers' parent.
// GUI thread only, which is where the host's font service must call its notifier.
class FontInstallers : public QObject
{
public:
    explicit FontInstallers(VOlfMenuListController &controller);
    ~FontInstallers() override;

    VOlfPlumeFontInstaller *fontInstaller(const PlumeFont &font);
    void refreshLocalFonts();
    // The system's fonts and the installed cloud fonts, by name. The lists read this one.
    const FontsByName &localFonts() { return m_index.byName(); }
    // Those fonts in the order of the list of all fonts.
    FontSequence localFontsInOrder() { return m_index.ordered(); }

    // Until the installers go, the host's font service tells the notifier of its installs.
    void addNotifier();

    // So that the host's online-font controller knows the font that an installer has installed.
    void addToHostRecord(const PlumeFont &font);

    // An installer announces only a change, so one that is made here starts from the state before.
    void markInstalled(PlumeFont font);
    void markUninstalled(PlumeFont font);
    // What the classic online-font controller reports.
    void onHostFontInstalled(const QString &name);
    void onHostFontBeforeUninstalled(const QString &name);

private:
    void removeNotifier();

    VOlfMenuListController &m_controller;
    QHash<QString, VOlfPlumeFontInstaller *> m_installers;
    std::unique_ptr<IVPlumeFontNotifier> m_notifier;
    LocalFontIndex m_index;
};

// The host's record of the font: the fields that both records have are written over the given record.
VOlFontFontData hostFontData(const PlumeFont &font, VOlFontFontData data);
