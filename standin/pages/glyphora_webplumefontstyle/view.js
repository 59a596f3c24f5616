// The parts of the missing-fonts page, which the pane and the modal dialog each arrange in their own way.

import {button, el, fillUnlessSame} from '../shared/dom.js';
import {fontKey, fontSample, isVip} from '../shared/fonts.js';
import {t} from '../shared/texts.js';
import {Batch} from './batch.js';
import {ask} from './natives.js';
import {pagePictures} from './pictures.js';
import {followDocument} from './survey.js';

const verdict = (title, hint, isGood) => el('.verdict',
    isGood && el('.tick', '✓'), el('h1', t(title)), el('p.muted', t(hint)));

/** Gives {summary, fonts, pictures}. A batch dies with its page, so only a page that can hide offers the background. */
export async function missingFontsView({canHide}) {
    const summary = el('.summary');
    const fonts = el('.fonts.stack');
    const pictures = pagePictures();
    const progress = {bar: el('progress'), text: el('p.muted')};
    const choices = new Map();
    const cards = new Map();
    let survey;
    let shownPhase;
    // What the document lacked, leaving aside what the batch installed, when the batch failed.
    let lackedAtFailure;

    // A downloaded font is drawn for the names that the document gives it.
    const namesOf = font => survey.missing.filter(({offer}) => offer?.id === font.id).map(({name}) => name);
    const batch = new Batch(showBatch, namesOf);
    const refresh = followDocument(fresh => {
        if (fresh.docId !== survey?.docId) {
            choices.clear();
            cards.clear();
        }
        survey = fresh;
        // A replace or an undo that changes what the document lacks ends the failure's meaning; the batch's own
        // installs, whose news may come late, do not.
        if (lackedAtFailure !== undefined && survey.docId === batch.docId && lacked() !== lackedAtFailure) {
            batch.hasFailed = false;
            lackedAtFailure = undefined;
        }
        showLists();
        showPictures();
    });

    const offers = () => survey.missing.map(font => font.offer).filter(Boolean);
    const download = wanted => batch.start(survey.docId, wanted, wanted.length === survey.missing.length);
    const entryOf = offer => batch.entries.get(String(offer.id));

    function lacked() {
        const installed = new Set([...batch.entries.values()].filter(entry => entry.isInstalled)
            .flatMap(entry => [entry.font.name, ...entry.names]).map(fontKey));
        return JSON.stringify(survey.missing.map(({name}) => fontKey(name)).filter(key => !installed.has(key)).sort());
    }

    async function moveToBackground() {
        host.hide();
        await batch.showToast();
    }

    async function replace(name) {
        await ask('replaceFont', survey.docId, name, choices.get(name), true).catch(() => {
            throw new Error(t('{from} could not be replaced with {to}.', {from: name, to: choices.get(name)}));
        });
        choices.delete(name);
    }

    async function uninstall({id, name}) {
        await ask('uninstallFont', String(id), name).catch(() => {
            throw new Error(t('{name} could not be removed.', {name}));
        });
        await refresh();
    }

    function showPictures() {
        pictures.show(survey.docId, survey.pages, Object.fromEntries([...choices].filter(([, choice]) => choice)));
    }

    function headline() {
        const count = survey.missing.length;
        if (!survey.docId)
            return verdict('No document is open', 'Open one to see whether it lacks fonts.');
        if (!survey.isSupported)
            return verdict('Nothing to list here', 'Missing fonts are listed for text documents and presentations.');
        if (!count)
            return verdict('No fonts are missing', 'The document looks as its author meant it to.', true);
        return [el('h1', t(count > 1 ? '{count} fonts are missing' : '1 font is missing', {count})),
            el('p.muted', t('Other fonts stand in, so the text may look different.'))];
    }

    function batchControls() {
        if (batch.isRunning) {
            return [progress.bar, progress.text, el('.row.wrap',
                button(t('Cancel'), () => batch.cancel()),
                canHide && button(t('Continue in background'), moveToBackground, '.flat'))];
        }
        if (survey.isSearching && survey.missing.length)
            return el('p.muted', t('Searching…'));
        if (survey.isOffline && survey.missing.length)
            return el('.row', el('p.error.grow', t('The catalogue could not be loaded.')), button(t('Try again'), refresh));
        const wanted = offers();
        const hasFailed = batch.hasFailed && batch.docId === survey.docId;
        const label = wanted.length === survey.missing.length ? 'Download all' : 'Download {count} of them';
        return wanted.length > 0 && [
            hasFailed && el('p.error', t('The download did not finish.')),
            el('.row.wrap',
                button(t(hasFailed ? 'Try again' : label, {count: wanted.length}), () => download(wanted), '.primary.grow'),
                canHide && button(t('In background'), () => download(wanted).then(moveToBackground), '.flat')),
        ];
    }

    function offerControl(offer) {
        if (batch.isRunning && entryOf(offer))
            return el('progress', {max: 100, value: entryOf(offer).percent, data: {id: offer.id}});
        const control = button(t('Download'), () => download([offer]), '.tinted');
        control.disabled = batch.isRunning;
        return control;
    }

    // A card stays while the lists are refreshed, so that a press on its buttons that is not yet released still
    // ends in a click; only the parts whose content changed are made again.
    function missingCard(name) {
        const header = el('.row');
        const note = el('p.muted.clip');
        const choice = el('select.grow');
        const replaceButton = button(t('Replace'), () => replace(name));
        let substitute;
        function showChoice() {
            replaceButton.disabled = !choice.value;
            note.textContent = choice.value ? t('Previewing {font}', {font: choice.value})
                : substitute && t('Shown as {substitute}', {substitute});
        }
        choice.onchange = () => {
            choices.set(name, choice.value);
            showChoice();
            showPictures();
        };
        function show(font) {
            const {offer} = font;
            substitute = font.substitute;
            const offerState = offer && [offer.id, isVip(offer), batch.isRunning, Boolean(entryOf(offer))];
            fillUnlessSame(header, JSON.stringify([offerState, survey.isOffline, survey.isSearching]), () => [
                el('.grow', offer ? fontSample({...offer, name}) : el('span.sample', name)),
                offer && isVip(offer) && el('span.badge.vip', 'VIP'), offer && offerControl(offer),
                !offer && !survey.isOffline && !survey.isSearching && el('span.badge', t('Not in the catalogue'))]);
            fillUnlessSame(choice, JSON.stringify(survey.usable), () => [
                el('option', {value: ''}, t('Use another font…')),
                survey.usable.map(value => el('option', {value}, value))]);
            choice.value = choices.get(name) ?? '';
            if (choice.selectedIndex < 0)
                choice.value = '';
            showChoice();
        }
        return {card: el('.card', {data: {font: name}}, header, note, el('.row', choice, replaceButton)), show};
    }

    function cardOf(font) {
        if (!cards.has(font.name))
            cards.set(font.name, missingCard(font.name));
        cards.get(font.name).show(font);
        return cards.get(font.name).card;
    }

    function downloadedRow(font) {
        return el('.item.row', {data: {downloaded: font.name}},
            el('.grow', fontSample(font)), button(t('Remove'), () => uninstall(font), '.flat'));
    }

    function showLists() {
        const hasFailed = batch.hasFailed && batch.docId === survey.docId;
        fillUnlessSame(summary, JSON.stringify([survey.docId, survey.isSupported, survey.missing.length,
            batch.isRunning, survey.isSearching, survey.isOffline, offers().map(offer => offer.id), hasFailed]),
        () => [headline(), batchControls()]);
        const missingCards = survey.missing.map(cardOf);
        fillUnlessSame(fonts, JSON.stringify([survey.missing.map(({name}) => name), survey.downloaded.map(({id}) => id)]),
            () => [missingCards, survey.downloaded.length > 0
                && el('div', el('h2', t('Downloaded fonts')), survey.downloaded.map(downloadedRow))]);
    }

    // Progress alone leaves the controls in place, so that no click on them is lost.
    function showBatch() {
        const entries = [...batch.entries.values()];
        const done = entries.filter(entry => entry.isInstalled).length;
        progress.bar.value = entries.reduce((sum, entry) => sum + entry.percent, 0) / (100 * entries.length);
        progress.text.textContent = t('Downloaded {done} of {count}', {done, count: entries.length});
        for (const bar of fonts.querySelectorAll('progress'))
            bar.value = entryOf(bar.dataset)?.percent ?? 0;
        if (shownPhase !== batch.isRunning) {
            lackedAtFailure = !batch.isRunning && batch.hasFailed && batch.docId === survey.docId ? lacked() : undefined;
            showLists();
        }
        shownPhase = batch.isRunning;
    }

    await refresh();
    return {summary, fonts, pictures: pictures.element};
}
