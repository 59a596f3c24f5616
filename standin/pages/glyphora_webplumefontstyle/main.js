import {button, el} from '../shared/dom.js';
import {start} from '../shared/page.js';
import {t} from '../shared/texts.js';
import './chinese.js';
import {ask} from './natives.js';
import {missingFontsView} from './view.js';

const modalRoute = '#/online-fonts/missing-fonts/modal';

const openShop = () => ask('openPlumeResourceShop', 'missing_fonts', 'font', hostEnvironment.application);
const shopLink = () => button(t('Font store…'), openShop, '.flat');

async function pane() {
    const {summary, fonts, pictures} = await missingFontsView({canHide: true});
    return el('.column', summary, el('.scroll', fonts, pictures),
        el('.footer.row', button(t('Larger view…'), () => ask('showMissFontModalWidget', modalRoute), '.flat'), shopLink()));
}

async function modal() {
    const {summary, fonts, pictures} = await missingFontsView({canHide: false});
    const close = button('×', () => ask('closeMissFontModalWidget'), '.close');
    close.title = t('Close');
    return el('.column.modal',
        el('.title.row', el('h2.grow', t('Missing fonts')), close),
        el('main',
            el('aside.column', summary, el('.scroll', fonts), el('.footer.row', shopLink())),
            el('.scroll.desk', pictures)));
}

start({'': pane, [modalRoute]: modal});
