import {button, el, emptyState, fill} from '../shared/dom.js';
import {fetchCatalogue, isBusiness, isVip} from '../shared/fonts.js';
import {call} from '../shared/page.js';
import {t} from '../shared/texts.js';
import {fontCards, states} from './fontcard.js';

export async function catalogueView(keep) {
    // None until the catalogue has come; till then the list shows the wait or the failure.
    let cards;
    let recentIds = [];
    const filters = {
        'All': () => true,
        'Free': font => !isVip(font),
        'VIP': isVip,
        'Business': isBusiness,
        'Recently used': font => recentIds.includes(String(font.id)),
    };
    const list = el('.scroll');
    const search = el('input.grow', {type: 'text', placeholder: t('Search fonts'), oninput: show});
    const kind = el('select', {onchange: show}, Object.keys(filters).map(value => el('option', {value}, t(value))));

    function show() {
        if (!cards)
            return;
        const word = search.value.trim().toLowerCase();
        const found = cards.filter(({font}) => filters[kind.value](font) && font.name.toLowerCase().includes(word));
        fill(list, found.length ? el('.cards', found.map(({card}) => card)) : emptyState(t('No fonts match.')));
    }

    async function load() {
        fill(list, el('p.muted.center', t('Searching…')));
        try {
            const [fonts, recent] = await Promise.all([fetchCatalogue(), call('getHistoryFontList'), states.refresh()]);
            recentIds = recent?.split(',') ?? [];
            cards = fontCards(fonts, keep);
            show();
        } catch {
            fill(list, emptyState(t('The catalogue could not be loaded.'), null, button(t('Try again'), load)));
        }
    }

    load();
    return el('.column', el('.bar.row', search, kind), list);
}
