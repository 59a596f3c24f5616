// What surrounds a view in the dialog and in the task pane.

import {button, el, fill} from '../shared/dom.js';
import {call, on} from '../shared/page.js';
import {t} from '../shared/texts.js';
import {askStoreCore} from './recognise.js';

export const routes = {
    catalogue: '#/',
    manage: '#/cloudfonts/fontpannel/mine/manage',
    missing: '#/cloudfonts/fontpannel/mine/uninstall',
    recognise: '#/cloudfonts/fontpannel/recognise',
    search: '#/cloudfonts/dropdown/search',
    pane: '#/cloudfonts/taskpanel/',
    paneMissing: '#/cloudfonts/taskpanel/home/missing',
    paneRecognise: '#/cloudfonts/taskpanel/recognise',
};

const titles = {
    [routes.catalogue]: 'All fonts',
    [routes.manage]: 'My fonts',
    [routes.missing]: 'Missing fonts',
    [routes.recognise]: 'Recognise from picture',
    [routes.pane]: 'All fonts',
    [routes.paneMissing]: 'Missing fonts',
};

const titleBarHeight = 48;

function links(targets, current) {
    return targets.map(href => el(href === current ? 'a.current' : 'a', {href, draggable: false}, t(titles[href])));
}

async function account(keep) {
    const element = el('.account');
    const show = ({isLogin, userName}) => fill(element, isLogin
        ? el('p.muted', t('Signed in as {userName}', {userName}))
        : button(t('Sign in…'), () => call('login')));
    keep(on('onAllInfoUpdate', show));
    return show(await call('getUserInfo'));
}

// Where there is no pane to open, the add-on reloads the dialog instead, and the call never returns.
async function moveToPane(missFont) {
    await call('openTaskPane', {param: 'dialog', position: 'dialog', missFont});
    await call('closeWindow');
}

function recogniseInPane() {
    location.hash = routes.paneRecognise;
    return askStoreCore();
}

export const inDialog = (route, view) => async keep => {
    call('setDragArea', {x: 0, y: 0, width: innerWidth, height: titleBarHeight});
    const sidebar = el('nav.sidebar',
        el('h1', t('Online fonts')),
        links([routes.catalogue, routes.manage, routes.missing, routes.recognise], route),
        el('.grow'),
        button(t('Open in task pane'), () => moveToPane(route === routes.missing)),
        await account(keep));
    const content = el('main.column.grow', el('h2.title', t(titles[route])), await view(keep));
    return el('.row', {style: 'height: 100%; gap: 0'}, sidebar, content);
};

export const inPane = (route, view) => async keep => el('.column',
    el('nav.tabs', links([routes.pane, routes.paneMissing], route)),
    await view(keep),
    el('.bar.row.wrap',
        button(t('More fonts…'), () => call('gotoOnlineFontDlg', {position: 'taskpanel'}), '.flat'),
        button(t('Recognise from picture'), recogniseInPane, '.flat')));
