// What is known of the active document's fonts, kept up to date.

import {fetchCatalogue, fontKey} from '../shared/fonts.js';
import {on} from '../shared/page.js';
import {ask} from './natives.js';

/**
 * A survey has `docId` (none without a document), `isSupported`, `missing` as {name, substitute, offer}, `pages`,
 * `downloaded` (the catalogue fonts in use), `usable` (font names) and `isOffline`. An offer is a catalogue font.
 * Names are the document's; they meet the catalogue's and the machine's as CSS matches family names.
 */
export function followDocument(listener) {
    let catalogue;
    let revision = 0;
    let surveyed;
    let queue = Promise.resolve();

    async function readFonts() {
        const docId = await ask('getHostMWActiveDocId').then(result => result.docId, () => undefined);
        return {docId, ...await ask('getMissFonts').catch(() => ({}))};
    }

    async function describe({docId, missFonts, mapping}) {
        if (!missFonts)
            return {docId, isSupported: false, missing: [], pages: [], downloaded: [], usable: []};
        const [{usingFonts}, {localFontList}, {pageIndexs}] = await Promise.all(
            ['getUsingFonts', 'getLocalFontList', 'getMissFontPageIndexsList'].map(name => ask(name)));
        catalogue ??= await fetchCatalogue()
            .then(fonts => new Map(fonts.map(font => [fontKey(font.name), font])), () => null);
        const offerOf = name => catalogue?.get(fontKey(name));
        const local = new Set(localFontList.map(fontKey));
        const downloaded = [...new Set(usingFonts
            .filter(name => !missFonts.includes(name) && !local.has(fontKey(name)) && offerOf(name))
            .map(offerOf))];
        return {
            docId,
            isSupported: true,
            isOffline: !catalogue,
            missing: [...new Set(missFonts)].map(name => ({name, substitute: mapping[name], offer: offerOf(name)})),
            pages: [...new Set(pageIndexs)].sort((a, b) => a - b),
            downloaded,
            usable: [...downloaded.map(font => font.name), ...new Set(localFontList)],
        };
    }

    // Asking for the page numbers makes the add-on push "notifyDisplay", so that push alone must not ask again.
    async function surveyIfChanged() {
        const fonts = await readFonts();
        const state = JSON.stringify([revision, fonts]);
        if (state === surveyed)
            return;
        surveyed = state;
        listener(await describe(fonts));
    }

    const check = () => queue = queue.then(surveyIfChanged).catch(() => surveyed = undefined);

    function refresh() {
        ++revision;
        return check();
    }

    on('notifyDisplay', check);
    for (const push of ['documentChanged', 'installFont', 'replaceFont', 'missFontModalWidgetClose'])
        on(push, () => document.hidden ? ++revision : refresh());
    return refresh;
}
