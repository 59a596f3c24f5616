// Grids of resources, and the views made of them.

import {button, el, emptyState, fill, toast} from '../shared/dom.js';
import {fontSample} from '../shared/fonts.js';
import {call, on} from '../shared/page.js';
import {t} from '../shared/texts.js';
import {fetchResources, insertStyle} from './resources.js';

const previews = {
    bullet: ({drawing}) => el('img.preview', {src: `data:image/svg+xml,${encodeURIComponent(drawing)}`, draggable: false}),
    wordart({style, fonts: [font]}) {
        const preview = el('.preview', font ? fontSample(font) : t('Word art'));
        Object.assign(preview.style, {
            color: style.color,
            fontWeight: style.bold ? 'bold' : '',
            fontStyle: style.italic ? 'italic' : '',
            textTransform: style.capitals ? 'uppercase' : '',
        });
        return preview;
    },
    textbox({style}) {
        const preview = el('.preview', t('Your text'));
        Object.assign(preview.style, {color: style.color, background: style.fill, borderColor: style.border});
        return preview;
    },
};

function tile(resource, insert) {
    const progress = el('progress', {max: 100, value: 0, hidden: true});
    let busy = false;

    async function onclick() {
        if (busy)
            return;
        busy = true;
        element.classList.remove('failed');
        element.title = '';
        document.querySelector('.toast')?.remove();
        try {
            await insert(resource, percent => Object.assign(progress, {value: percent, hidden: false}));
        } catch (error) {
            element.classList.add('failed');
            element.title = error.message;
            toast(error.message, 'error');
        }
        busy = false;
        progress.hidden = true;
    }

    const element = el('button.tile', {type: 'button', onclick, data: {id: resource.id}},
        previews[resource.resType](resource), el('span.caption.clip', t(resource.title)), progress);
    return element;
}

/**
 * The resources of a type; the one that the selected shape has is marked. `adapt` may change the list. The element
 * comes at once, and shows the wait until the list is there.
 */
export async function tiles(type, insert, keep, adapt = resources => resources) {
    const list = el('.scroll');
    let resources = [];

    async function markCurrent() {
        const {description} = await call('getFzShapeDescription', {resType: type});
        list.querySelectorAll('.tile').forEach(({classList}, index) =>
            classList.toggle('current', description === (resources[index].description ?? resources[index].id)));
    }

    async function insertAndMark(resource, onProgress) {
        await insert(resource, onProgress);
        await markCurrent();
    }

    async function load() {
        fill(list, el('p.muted.center', t('Searching…')));
        try {
            resources = adapt(await fetchResources(type));
        } catch {
            fill(list, emptyState(t('The service cannot be reached.'), null, button(t('Try again'), load)));
            return;
        }
        fill(list, el(`.tiles.${type}`, resources.map(resource => tile(resource, insertAndMark))));
        await markCurrent();
    }

    // Each of these may mean that another shape is selected.
    for (const push of ['search', 'notifyDisplay', 'notifyTabInfoChange'])
        keep(on(push, markCurrent));
    load();
    return list;
}

const styleOptions = {
    wordart: {key: 'applyOnlyStyle', label: 'Keep the font', hint: 'For the selected box or text'},
    textbox: {key: 'applyOnlyBorder', label: 'Border only', hint: 'For the selected text box'},
};

/** Word art or text-box styles below a title, or else a hint. */
export async function stylesView(type, keep, title) {
    const {key, label, hint} = styleOptions[type];
    const option = el('input', {type: 'checkbox'});

    function insert(resource, onProgress) {
        const fonts = option.checked ? [] : resource.fonts;
        return insertStyle({...resource, fonts}, onProgress, {[key]: option.checked});
    }

    return el('.column',
        el('.heading.row', title ? el('h2.grow', t(title)) : el('p.muted.grow', t(hint)), el('label.row', option, t(label))),
        await tiles(type, insert, keep));
}
