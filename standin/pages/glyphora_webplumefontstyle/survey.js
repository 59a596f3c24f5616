// What is known of the active document's fonts, kept up to date.

import {fetchCatalogue, fontKey, fontNamed} from '../shared/fonts.js';
import {on} from '../shared/page.js';
import {ask} from './natives.js';

/**
 * A survey has `docId` (none without a document), `isSupported`, `missing` as {name, substitute, offer}, `pages`,
 * `downloaded` (the catalogue fonts in use), `usable` (font names), `isSearching` (the catalogue is on its way) and
 * `isOffline` (it could not be loaded). An offer is a catalogue font. Names are the document's; they meet the
 * catalogue's and the machine's as CSS matches family names.
 *
 * What the document says is told at once; the offers follow in a second survey when the catalogue has come.
 */
export function followDocument(listener) {
    // The fonts by font key, twins whose names differ only in case under one; null when the last try failed.
    let catalogue;
    let catalogueLoad;
    // A failed catalogue is asked for again after the next change or the user's retry, never after its own failure.
    let mayLoadCatalogue = true;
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
        if (!catalogue && !catalogueLoad && mayLoadCatalogue)
            loadCatalogue();
        const offerOf = name => fontNamed(catalogue?.get(fontKey(name)) ?? [], name);
        const local = new Set(localFontList.map(fontKey));
        const downloaded = [...new Set(usingFonts
            .filter(name => !missFonts.includes(name) && !local.has(fontKey(name)) && offerOf(name))
            .map(offerOf))];
        return {
            docId,
            isSupported: true,
            isSearching: Boolean(catalogueLoad),
            isOffline: !catalogue && !catalogueLoad,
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

    function byKey(fonts) {
        const twins = new Map();
        for (const font of fonts)
            twins.set(fontKey(font.name), [...twins.get(fontKey(font.name)) ?? [], font]);
        return twins;
    }

    function loadCatalogue() {
        mayLoadCatalogue = false;
        catalogueLoad = fetchCatalogue().then(byKey, () => null)
            .then(loaded => {
                catalogue = loaded;
                catalogueLoad = undefined;
                ++revision;
                check();
            });
    }

    function refresh() {
        ++revision;
        mayLoadCatalogue = true;
        return check();
    }

    on('notifyDisplay', check);
    for (const push of ['documentChanged', 'installFont', 'replaceFont', 'missFontModalWidgetClose'])
        on(push, () => document.hidden ? ++revision : refresh());
    return refresh;
}
