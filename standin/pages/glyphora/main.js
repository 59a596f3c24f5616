import {call, start} from '../shared/page.js';
import './chinese.js';
import {catalogueView} from './catalogue.js';
import {inDialog, inPane, routes} from './frames.js';
import {manageView} from './manage.js';
import {missingView} from './missing.js';
import {paneMissingView} from './panemissing.js';
import {paneRecogniseView, recogniseView} from './recognise.js';
import {searchView} from './search.js';

// The dialog was opened at no particular page.
async function firstPage(keep) {
    const {autoGotoMissFont} = await call('getAutoGotoMissFont');
    const lacksFonts = autoGotoMissFont && (await call('getNoExitFontList'))?.result;
    return (lacksFonts ? inDialog(routes.missing, missingView) : inDialog(routes.catalogue, catalogueView))(keep);
}

start({
    '': firstPage,
    [routes.catalogue]: inDialog(routes.catalogue, catalogueView),
    [routes.manage]: inDialog(routes.manage, manageView),
    [routes.missing]: inDialog(routes.missing, missingView),
    [routes.recognise]: inDialog(routes.recognise, recogniseView),
    [routes.search]: searchView,
    [routes.pane]: inPane(routes.pane, catalogueView),
    [routes.paneMissing]: inPane(routes.paneMissing, paneMissingView),
    [routes.paneRecognise]: inPane(routes.paneRecognise, paneRecogniseView),
});
