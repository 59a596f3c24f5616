// The fonts that the active document lacks, and the ways to put each right.

import {button, el, emptyState, fill, fillUnlessSame} from '../shared/dom.js';
import {fetchCatalogue, fontKey, fontNamed} from '../shared/fonts.js';
import {call, on} from '../shared/page.js';
import {t} from '../shared/texts.js';
import {showDownload, states} from './fontcard.js';

// The card of one missing font. It stays while the list is refreshed and takes the catalogue when that comes,
// so that the user's choice, and a press on its button, outlive the refresh.
function missingFontCard(name) {
    let isChosen = false;
    let online = [];
    const choice = el('select.grow', {style: 'flex-basis: 140px'});
    const badge = el('span.muted');
    const actions = el('.row');
    choice.onchange = () => {
        isChosen = true;
        update();
    };

    function action(font) {
        if (!font)
            return button(t('Replace'), () => call('replaceFont', {replaceFont: name, displayInfo: choice.value}));
        // The missing font itself is ordered as a replacement too, which leaves the selection alone.
        const text = fontKey(font.name) === fontKey(name) ? 'Download' : 'Download and replace';
        return button(t(text), () => states.download(font, name), '.tinted');
    }

    function update() {
        const font = online.find(({name}) => name === choice.value && !states.isInstalled(name));
        showDownload(actions, font?.id, () => action(font), choice.value);
        choice.disabled = Boolean(actions.querySelector('progress'));
    }

    function show(catalogue) {
        const options = names => names.map(value => el('option', {value}, value));
        const installed = [...states.downloaded.map(font => font.name), ...states.local];
        online = (catalogue ?? []).filter(font => !states.isInstalled(font.name));
        const offered = fontNamed(online, name);
        const onlineNames = online.map(font => font.name);
        const chosen = choice.value;
        fillUnlessSame(choice, JSON.stringify([installed, onlineNames]), () => [
            el('optgroup', {label: t('Installed fonts')}, options(installed)),
            el('optgroup', {label: t('Online fonts')}, options(onlineNames))]);
        if (isChosen && [...installed, ...onlineNames].includes(chosen))
            choice.value = chosen;
        else if (offered)
            choice.value = offered.name;
        badge.textContent = catalogue ? t(offered ? 'In the catalogue' : 'Not in the catalogue') : '';
        badge.hidden = !catalogue;
        update();
    }

    const card = el('.card', {data: {font: name}},
        el('.row', el('h2.clip', name), badge), el('.row.wrap', choice, actions));
    return {card, show, update};
}

function resultLine({replaceFont: from, fontName: to, result}) {
    return result === 'ok'
        ? el('p.success', t('{from} was replaced with {to}.', {from, to}))
        : el('p.error', t('{from} could not be replaced with {to}.', {from, to}));
}

export async function missingView(keep) {
    const heading = el('.bar.row');
    const list = el('.stack');
    const results = el('.results.center');
    const cards = new Map();
    // Fonts can be replaced with installed ones while the catalogue is on its way (undefined) or away (null).
    const tryCatalogue = () => fetchCatalogue().catch(() => null);
    const firstCatalogue = tryCatalogue();
    let catalogue;

    async function showCatalogue(loading) {
        catalogue = await loading;
        await show();
    }

    async function retry() {
        catalogue = undefined;
        await Promise.all([show(), showCatalogue(tryCatalogue())]);
    }

    async function show() {
        const [answer, documentName] = await Promise.all([call('getNoExitFontList'), call('getDocName')]);
        const names = (answer?.result ?? '').split('|').filter(name => name && !states.canUse(name));
        for (const name of names) {
            if (!cards.has(name))
                cards.set(name, missingFontCard(name));
            cards.get(name).show(catalogue);
        }
        fill(heading, el('span.muted.clip', documentName || t('No document is open.')),
            answer?.classifyResult === 'official' && el('span.badge', t('Official document')));
        const notice = () => catalogue === undefined ? el('p.muted', t('Searching…')) : !catalogue
            && el('.row', el('p.error.grow', t('The catalogue could not be loaded.')), button(t('Try again'), retry));
        fillUnlessSame(list, JSON.stringify([names, catalogue === undefined ? 'searching' : Boolean(catalogue)]),
            () => names.length ? [notice(), names.map(name => cards.get(name).card)]
                : emptyState(t('No fonts are missing'), t('This computer has every font that the document uses.')));
    }

    await states.refresh();
    keep(states.watch(id => id ? cards.forEach(({update}) => update()) : show()));
    keep(on('activeTabChange', show));
    keep(on('executeResult', outcome => {
        if (outcome.func !== 'replaceFont' || fontKey(outcome.replaceFont) === fontKey(outcome.fontName))
            return;
        results.append(resultLine(outcome));
        show();
    }));
    await show();
    showCatalogue(firstCatalogue);

    const {autoGotoMissFont} = await call('getAutoGotoMissFont');
    const onchange = event => call('setAutoGotoMissFont', {autoGotoMissFont: event.target.checked});
    return el('.column', heading, el('.scroll.stack', list, results),
        el('label.bar.row.muted', el('input', {type: 'checkbox', checked: autoGotoMissFont, onchange}),
            t('Start on this page when a document lacks fonts')));
}
