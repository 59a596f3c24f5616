// Finds the fonts that look most like the lettering in a picture.

import {button, el, emptyState, fill} from '../shared/dom.js';
import {call, on} from '../shared/page.js';
import {t} from '../shared/texts.js';
import {fontCards, states} from './fontcard.js';

// In the dialog the add-on sends the picture; in the task pane it hands it to the store core.
export const recogniseView = keep => view(keep, 'onRecognized',
    () => call('fontRecognitionFromImage', {callback: 'onRecognized'}));
export const askStoreCore = () => call('selectImageFontRecognition', {from: 'taskpanel'});
export const paneRecogniseView = async keep =>
    el('.column', {style: 'padding-top: 12px'}, await view(keep, 'discriminatingFont', askStoreCore));

async function view(keep, push, ask) {
    const content = el('.scroll');
    const chooseButton = classes => button(t('Choose a picture…'), choose, classes);
    const showWaiting = () => fill(content, emptyState(t('Looking at the picture…')));

    async function choose() {
        if (await ask() === 'ok')
            showWaiting();
    }

    function showReply({error, body}) {
        if (error) {
            fill(content, emptyState(t('The picture could not be recognised.'), error, chooseButton('.primary')));
            return;
        }
        const {filename, items} = JSON.parse(body).data;
        fill(content, el('.stack',
            el('.row', el('span.muted.clip.grow', t('Closest to {filename}', {filename})), chooseButton()),
            el('.cards', fontCards(items, keep).map(({card}) => card))));
    }

    fill(content, emptyState(t('Which font is that?'),
        t('Choose a PNG or JPEG picture of one line of text. It is sent to the font service.'),
        chooseButton('.primary')));
    keep(on(push, news => news.error || news.body ? showReply(news) : showWaiting()));
    await states.refresh();
    return content;
}
