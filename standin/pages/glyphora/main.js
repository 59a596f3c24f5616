import {start} from '../shared/page.js';
import './chinese.js';
import {catalogueView} from './catalogue.js';
import {inDialog, inPane, routes} from './frames.js';
import {manageView} from './manage.js';
import {missingView} from './missing.js';
import {recogniseView} from './recognise.js';

start({
    '': inDialog(routes.catalogue, catalogueView),
    [routes.manage]: inDialog(routes.manage, manageView),
    [routes.missing]: inDialog(routes.missing, missingView),
    [routes.recognise]: inDialog(routes.recognise, recogniseView),
    [routes.pane]: inPane(routes.pane, catalogueView),
    [routes.paneMissing]: inPane(routes.paneMissing, missingView),
});
