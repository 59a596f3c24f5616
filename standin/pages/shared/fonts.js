// The catalogue, and what the add-on says of installed fonts and of downloads.

import {el} from './dom.js';
import {call, on} from './page.js';
import {fetchList} from './service.js';

export const isFont = font => Number.isInteger(font?.id) && typeof font.name === 'string' && Boolean(font.cloud_font_data);

export const fetchCatalogue = (query = {}) =>
    fetchList(`/catalogue?${new URLSearchParams(query)}`, isFont, data => data.items);

/** A family name as CSS and fontconfig match it: in any letter case, without the blanks that CSS drops. */
export const fontKey = name => name.trim().replace(/\s+/g, ' ').toLowerCase();

/** Of the fonts, the one named exactly so, else the first that CSS would take for the name. */
export function fontNamed(fonts, name) {
    return fonts.find(font => font.name === name) ?? fonts.find(font => fontKey(font.name) === fontKey(name));
}

export const isVip = font => font.moban_type === 3;
export const isBusiness = font => font.cloud_font_data.commercial_type === 1;

/** The download order of a catalogue font. Without addresses the server authorises it, which needs an account. */
export function orderOf(font) {
    return {
        fontName: font.name,
        fontId: font.id,
        vip: isVip(font),
        business: isBusiness(font),
        price: 0,
        urls: isVip(font) ? [] : [font.download_url],
        md5: font.md5,
        fileSize: font.file_size,
        privilegeNames: font.privilege_names,
        familyName: font.bold_name,
        weightName: font.font_bold_name,
    };
}

const faceLoaders = new WeakMap();
const samples = new IntersectionObserver(entries => {
    for (const {target} of entries.filter(entry => entry.isIntersecting)) {
        samples.unobserve(target);
        faceLoaders.get(target)();
    }
}, {rootMargin: '200px'});
const faces = new Map();

/** The font's name in its own face, which is fetched when the element comes into view. */
export function fontSample({id, name}) {
    const sample = el('span.sample', name);
    sample.style.fontFamily = `sample-${id}, var(--font)`;
    faceLoaders.set(sample, () => {
        if (faces.has(id))
            return;
        faces.set(id, new FontFace(`sample-${id}`, `url(/files/subsets/${id}.subset)`));
        faces.get(id).load().then(face => document.fonts.add(face), () => faces.delete(id));
    });
    samples.observe(sample);
    return sample;
}

/** Follows the pushes of an online-font page's script object. */
export class FontStates {
    /** Downloaded fonts, as {id, name}. */
    downloaded = [];
    /** The names of the machine's own fonts. */
    local = [];
    #installed = new Set();
    #usable = new Set();
    #downloads = new Map();
    #listeners = new Set();

    constructor() {
        on('downloadStarted', ({id}) => this.#set(id, {percent: 0}));
        on('progressChanged', ({id, percent}) => this.#downloads.has(id) && this.#set(id, {percent}));
        on('downloadFailed', ({id, erroCode}) => this.#set(id, {failed: true, code: erroCode}));
        on('downloadFinished', ({id}) => this.refresh().then(() => this.#set(id, undefined)));
        on('pannelShowed', () => this.refresh());
    }

    /** The listener gets the id of the font that changed, or nothing for all. Gives the function that stops it. */
    watch(listener) {
        this.#listeners.add(listener);
        return () => this.#listeners.delete(listener);
    }

    async refresh() {
        const [downloaded, local] = await Promise.all([call('getFontList'), call('getLocalFontList')]);
        this.downloaded = JSON.parse(downloaded);
        this.local = local.split('|').filter(Boolean);
        this.#installed = new Set([...this.local, ...this.downloaded.map(font => font.name)]);
        this.#usable = new Set([...this.#installed].map(fontKey));
        this.#listeners.forEach(listener => listener());
    }

    /** Whether the font of exactly this name is installed: a twin whose name differs in case alone is another font. */
    isInstalled(name) {
        return this.#installed.has(name);
    }

    /** Whether a name, as a document gives it, finds an installed font. */
    canUse(name) {
        return this.#usable.has(fontKey(name));
    }

    /** {percent} while it runs, {failed, code} after a failure, else undefined. */
    downloadOf(id) {
        return this.#downloads.get(id);
    }

    /** With `replaceFontName`, the document's text in that font takes the new one once it is installed. */
    async download(font, replaceFontName) {
        if (isVip(font) && !await call('login'))
            return;
        const slot = replaceFontName ? 'downloadAndReplaceOnlineFont' : 'downloadOnlineFont';
        await call(slot, {...orderOf(font), replaceFontName});
    }

    async cancel(id) {
        await call('cancelDownload', {id});
        this.#set(id, undefined);
    }

    #set = (id, state) => {
        if (state)
            this.#downloads.set(id, state);
        else
            this.#downloads.delete(id);
        this.#listeners.forEach(listener => listener(id));
    };
}
