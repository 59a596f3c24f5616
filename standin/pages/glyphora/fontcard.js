// A catalogue font with the control that downloads or applies it.

import {button, el, fill, fillUnlessSame, toast} from '../shared/dom.js';
import {FontStates, fontSample, isBusiness, isVip} from '../shared/fonts.js';
import {call, on} from '../shared/page.js';
import {t} from '../shared/texts.js';

export const states = new FontStates();

on('executeResult', ({func, fontName: name, result}) => {
    if (func === 'installFont' && result === 'ok')
        toast(t('{name} is installed.', {name}));
    else if (func === 'installFont')
        toast(t('{name} could not be installed.', {name}), 'error');
});

export async function apply(name) {
    if (JSON.parse(await call('getCurDocReadOnly')).readOnly)
        throw new Error(t('The document cannot be changed.'));
    await call('applyFont', {fontName: name});
    toast(t('The selection now uses {name}.', {name}));
}

/**
 * Shows a font's running download with a button that cancels it, or else what `idle(failed)` gives. `idleKey` names
 * what `idle` makes for this font. A change of the percentage leaves that button in place, and so does a refresh
 * that would make the same control again, so that a click on it is never lost.
 */
export function showDownload(element, id, idle, idleKey) {
    const download = states.downloadOf(id);
    if (!download || download.failed) {
        const failed = Boolean(download);
        return fillUnlessSame(element, JSON.stringify([id, failed, idleKey]),
            () => [failed && el('span.error', t('Download failed')), idle(failed)]);
    }
    if (!element.querySelector('progress'))
        fill(element, el('progress', {max: 100}), button(t('Cancel'), () => states.cancel(id), '.flat'));
    element.querySelector('progress').value = download.percent;
    return element;
}

function sizeText(bytes) {
    return bytes < 1e6 ? `${Math.ceil(bytes / 1e3)} kB` : `${(bytes / 1e6).toFixed(1)} MB`;
}

function fontCard(font) {
    const actions = el('.row');
    const card = el('.card', {data: {font: font.name}},
        fontSample(font),
        el('.row',
            isVip(font) && el('span.badge.vip', 'VIP'),
            isBusiness(font) && el('span.badge', t('Business')),
            el('span.muted.clip.grow', el('bdi', sizeText(font.file_size))),
            actions));
    const update = () => showDownload(actions, font.id, failed => states.isInstalled(font.name)
        ? button(t('Apply'), () => apply(font.name))
        : button(t(failed ? 'Try again' : 'Download'), () => states.download(font), '.tinted'),
    states.isInstalled(font.name));
    update();
    return {font, card, update};
}

/** The cards of the fonts, kept up to date while the view lives. */
export function fontCards(fonts, keep) {
    const cards = fonts.map(fontCard);
    keep(states.watch(id => cards.filter(({font}) => !id || font.id === id).forEach(({update}) => update())));
    return cards;
}
