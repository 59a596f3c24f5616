// The missing fonts as the task pane shows them: with the highlight switch and the way to the host's own dialog.

import {button, el} from '../shared/dom.js';
import {call, on} from '../shared/page.js';
import {t} from '../shared/texts.js';
import {missingView} from './missing.js';

const selectionCheckMs = 1000;

async function highlightSwitch(keep) {
    const onchange = () => call('setHighLightFontMissSwitch', {status: box.checked});
    const box = el('input.highlight', {type: 'checkbox', onchange});
    const label = el('label.row.grow', box, t('Highlight in the text'));
    const show = ({enable, status}) => {
        Object.assign(box, {disabled: !enable, checked: enable && status});
        label.classList.toggle('muted', !enable);
        label.title = enable ? '' : t('Only text documents can be highlighted.');
    };
    keep(on('onHighLightMissFontSwitchChanged', show));
    show(await call('getHighLightFontMissSwitch'));
    return label;
}

function selectionNotice(keep) {
    const notice = el('p.bar.muted', {hidden: true, style: 'padding-block: 0'});
    async function show() {
        const {fonts} = JSON.parse(await call('getUnintalledFontsInTextEdit'));
        notice.hidden = !fonts.length;
        notice.textContent = t('The selection lacks {fonts}.', {fonts: fonts.join(', ')});
    }
    // Nothing is pushed when the selection moves.
    const timer = setInterval(() => document.hidden || show(), selectionCheckMs);
    keep(() => clearInterval(timer));
    return notice;
}

export async function paneMissingView(keep) {
    // This turns the highlight on, which a hidden pane must not.
    if (!document.hidden)
        call('notifyPageRoute', {route: location.hash});
    return el('.column',
        el('.bar.row', {style: 'padding-bottom: 0'},
            await highlightSwitch(keep), button(t('Replace all…'), () => call('showFontMissDlg'))),
        await missingView(keep),
        selectionNotice(keep));
}
