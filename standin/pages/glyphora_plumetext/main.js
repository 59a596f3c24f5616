import {button, el} from '../shared/dom.js';
import {call, start} from '../shared/page.js';
import {t} from '../shared/texts.js';
import './chinese.js';
import {insertBullet} from './resources.js';
import {stylesView, tiles} from './tiles.js';

async function bulletsDropDown(keep) {
    async function insert(resource, onProgress) {
        await insertBullet(resource, onProgress);
        host.close();
    }

    async function openPane() {
        await call('openOnlineBullet');
        host.close();
    }

    return el('.column.popup',
        el('.heading.row', el('h2.grow', t('Online bullets')), button(t('More…'), openPane, '.flat')),
        await tiles('bullet', insert, keep));
}

const bulletsPane = async keep => el('.column',
    el('.heading.row', el('p.muted', t('For the selected paragraphs'))),
    await tiles('bullet', insertBullet, keep));

const panel = (type, title) => async keep => el('.column.popup', await stylesView(type, keep, title));

start({
    '': keep => stylesView('wordart', keep),
    '#/bullets': bulletsDropDown,
    '#/taskpanel/bullets': bulletsPane,
    '#/taskpanel/wordart': keep => stylesView('wordart', keep),
    '#/taskpanel/textbox': keep => stylesView('textbox', keep),
    '#/smallwin/wordart': panel('wordart', 'Word art'),
    '#/smallwin/textbox': panel('textbox', 'Text box styles'),
});
