// Finds the fonts that look most like the lettering in a picture.

import {button, el, emptyState, fill} from '../shared/dom.js';
import {call, on} from '../shared/page.js';
import {t} from '../shared/texts.js';
import {fontCards, states} from './fontcard.js';

export async function recogniseView(keep) {
    const content = el('.scroll');
    const chooseButton = classes => button(t('Choose a picture…'), choose, classes);

    async function choose() {
        if (await call('fontRecognitionFromImage', {callback: 'onRecognized'}) === 'ok')
            fill(content, emptyState(t('Looking at the picture…')));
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

    keep(on('onRecognized', showReply));
    await states.refresh();
    return fill(content, emptyState(t('Which font is that?'),
        t('Choose a PNG or JPEG picture of one line of text. It is sent to the font service.'),
        chooseButton('.primary')));
}
