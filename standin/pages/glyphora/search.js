// The search results that cover the classic drop-down. The page hides the search box, so it has a field of its own.

import {button, el, emptyState, fill} from '../shared/dom.js';
import {fetchCatalogue, fontSample, isVip} from '../shared/fonts.js';
import {call, on} from '../shared/page.js';
import {t} from '../shared/texts.js';
import {showDownload, states} from './fontcard.js';

const typingPauseMs = 200;

const back = () => call('hideSearchPage');

// For rows that go from under the pointer, and so never learn that it has left.
function endPreviews() {
    call('leaveLivePreview');
    call('hideHoverPreview');
}

function heading(text, count) {
    return el('h3.muted', `${t(text)} (${count})`);
}

function installedRow({name}) {
    const font = {fontName: name};
    return el('.result', {
        data: {font: name, kind: 'installed'},
        onmouseenter: () => call('enterLivePreview', font),
        onmouseleave: () => call('leaveLivePreview'),
        onclick: () => call('applyLivePreview', font),
    }, el('span.sample.grow', {style: `font-family: ${JSON.stringify(name)}, var(--font)`}, name));
}

function cloudRow(font) {
    const actions = el('.row');
    const row = el('.result', {
        data: {font: font.name, kind: 'cloud'},
        onmouseenter: () => call('showHoverPreview',
            {title: font.name, id: font.id, url: font.cloud_font_data.font_big_preview}),
        onmouseleave: () => call('hideHoverPreview'),
    }, el('.grow', fontSample(font)), isVip(font) && el('span.badge.vip', 'VIP'), actions);
    const update = () => showDownload(actions, font.id, failed => states.isInstalled(font.name)
        ? button(t('Apply'), () => call('applyFont', {fontName: font.name}), '.flat')
        : button(t(failed ? 'Try again' : 'Download'), () => states.download(font), '.flat'),
    states.isInstalled(font.name));
    update();
    return {font, row, update};
}

export function searchView(keep) {
    const installed = el('section');
    const cloud = el('section');
    const results = el('.scroll', installed, cloud);
    let cloudRows = [];
    let newestSearch;
    let typingTimer;

    // `local` is a promise of the installed matches. The answers to a search that has been replaced are dropped.
    async function search(keyword, local) {
        const own = newestSearch = {};
        const fetched = keyword && fetchCatalogue({keyword}).catch(() => null);
        const {total, data} = keyword ? await local : {total: 0};
        if (own !== newestSearch)
            return;
        endPreviews();
        fill(installed, total > 0 && [heading('Installed fonts', total), data.map(installedRow)]);
        fill(cloud, keyword && el('p.muted.center', t('Searching…')));
        results.scrollTop = 0;

        const fonts = await fetched;
        if (own !== newestSearch || !keyword)
            return;
        cloudRows = fonts?.map(cloudRow) ?? [];
        if (!fonts)
            fill(cloud, emptyState(t('The catalogue could not be loaded.'), null,
                button(t('Try again'), () => search(keyword, local))));
        else if (fonts.length > 0)
            fill(cloud, heading('Cloud fonts', fonts.length), cloudRows.map(({row}) => row));
        else
            fill(cloud, total === 0 && emptyState(t('No fonts match.')));
    }

    function onTyped() {
        call('setLineEditText', {lineEditText: field.value});
        clearTimeout(typingTimer);
        typingTimer = setTimeout(() => {
            const fontName = field.value.trim();
            search(fontName, fontName && call('searchInstalledFont', {fontName}));
        }, typingPauseMs);
    }

    const field = el('input.grow', {placeholder: t('Search fonts'), spellcheck: false, oninput: onTyped});

    keep(states.watch(id => cloudRows.filter(({font}) => !id || font.id === id).forEach(({update}) => update())));
    keep(on('searchFont', ({keyword, local}) => {
        clearTimeout(typingTimer);
        field.value = keyword;
        search(keyword, local);
    }));
    keep(on('pannelShowed', () => call('focusInWebView').then(() => field.focus())));
    keep(on('pannelHidden', endPreviews));

    const position = window.__ONLINEFONT__?.first_entry;
    return el('.column.dropdown',
        el('.bar.row', button(t('Back'), back, '.flat'), field),
        results,
        el('footer.center', button(t('Missing fonts'), () => call('gotoMissFontDlg', {position}), '.flat')));
}
