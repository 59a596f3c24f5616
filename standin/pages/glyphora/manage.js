// The fonts that the user has downloaded.

import {button, el, emptyState, fill} from '../shared/dom.js';
import {fontSample} from '../shared/fonts.js';
import {call} from '../shared/page.js';
import {t} from '../shared/texts.js';
import {apply, states} from './fontcard.js';

export async function manageView(keep) {
    const chosen = new Set();
    const count = el('span.muted.grow');
    const removeChosen = button(t('Delete selected'), async () => {
        await call('deleteFonts', {fonts: [...chosen].join(':')});
        chosen.clear();
        await states.refresh();
    });
    const bar = el('.bar.row', count, removeChosen);
    const list = el('.scroll');

    function choose(name, on) {
        chosen[on ? 'add' : 'delete'](name);
        removeChosen.disabled = !chosen.size;
    }

    async function remove(name) {
        if (!await call('deleteFont', {fontName: name}))
            throw new Error(t('{name} could not be deleted.', {name}));
        chosen.delete(name);
        await states.refresh();
    }

    function row(font) {
        const onchange = event => choose(font.name, event.target.checked);
        return el('.item.row', {data: {font: font.name}},
            el('input', {type: 'checkbox', checked: chosen.has(font.name), onchange}),
            el('.grow', fontSample(font)),
            button(t('Apply'), () => apply(font.name), '.flat'),
            button(t('Delete'), () => remove(font.name), '.flat.error'));
    }

    function show() {
        const fonts = states.downloaded;
        bar.hidden = !fonts.length;
        count.textContent = t('Downloaded: {count}', {count: fonts.length});
        removeChosen.disabled = !chosen.size;
        fill(list, fonts.length ? fonts.map(row)
            : emptyState(t('No fonts yet'), t('The fonts that you download are listed here.')));
    }

    keep(states.watch(id => id || show()));
    await states.refresh();
    return el('.column', bar, list);
}
