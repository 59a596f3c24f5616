// The one download that the page runs at a time. Each font is installed and drawn as soon as it arrives.

import {native, on} from '../shared/page.js';
import {ask, succeeded} from './natives.js';

const toastRetryMs = 1000;

export class Batch {
    isRunning = false;
    hasFailed = false;
    /** The document that the batch was started for. */
    docId;
    /** By id: {font, names, percent, isInstalled, hasFailed}. */
    entries = new Map();
    #downloader = native().then(functions => functions.Downloader());
    #isExactMatch = false;
    #hasToast = false;
    #onChange;
    #namesOf;

    /** `namesOf(font)` gives the names under which the document asks for the font. */
    constructor(onChange, namesOf) {
        this.#onChange = onChange;
        this.#namesOf = namesOf;
        on('missFontDownloadRetry', () => this.#hasToast && this.retry());
        document.addEventListener('visibilitychange', () => document.hidden && this.showToast());
    }

    /** `isExactMatch`: with these fonts the document lacks no other. */
    async start(docId, fonts, isExactMatch) {
        if (this.isRunning)
            return;
        const entries = new Map(fonts.map(font => [String(font.id), {font, names: this.#namesOf(font), percent: 0}]));
        const installs = [];
        Object.assign(this, {docId, entries, isRunning: true, hasFailed: false});
        this.#isExactMatch = isExactMatch;
        this.#hasToast = false;
        this.#onChange();

        const onEnd = async ok => {
            await Promise.all(installs);
            this.isRunning = false;
            this.hasFailed = !ok || [...entries.values()].some(entry => entry.hasFailed);
            this.#onChange();
        };
        const onFont = (id, result) => installs.push(this.#install(docId, entries.get(id), result));
        const onProgress = (id, percent) => {
            entries.get(id).percent = percent;
            this.#onChange();
        };
        if (!succeeded(await (await this.#downloader).start([...entries.keys()], false, onEnd, onFont, onProgress)))
            await onEnd(false);
    }

    async retry() {
        const owed = [...this.entries.values()].filter(entry => !entry.isInstalled).map(entry => entry.font);
        if (!owed.length)
            return;
        await this.start(this.docId, owed, this.#isExactMatch);
        await this.showToast();
    }

    async cancel() {
        await (await this.#downloader).cancel();
    }

    /** The add-on refuses the toast while the pane shows. */
    async showToast() {
        if (!this.isRunning || this.#hasToast)
            return;
        const functions = await native();
        const answer = await functions.showDownloadToastOnActiveDocView(await this.#downloader, this.#isExactMatch);
        if (answer.errMsg.startsWith('new toast'))
            this.#hasToast = true;
        else if (succeeded(answer))
            setTimeout(() => this.showToast(), toastRetryMs); // An earlier batch's toast has yet to go.
    }

    #install = async (docId, entry, {error, downloadPath}) => {
        try {
            if (error)
                throw new Error(error);
            await ask('installFont', docId, String(entry.font.id), downloadPath, true);
            Object.assign(entry, {isInstalled: true, percent: 100});
            await ask('refreshFontView', docId, [...new Set([entry.font.name, ...entry.names])]);
        } catch {
            // The document may have been closed meanwhile, which is no fault of the font.
            entry.hasFailed = !entry.isInstalled;
        }
        this.#onChange();
    };
}
