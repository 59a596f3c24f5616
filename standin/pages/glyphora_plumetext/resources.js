// The catalogue of text resources, and the two ways of putting one into the document.

import {isFont, isVip, orderOf} from '../shared/fonts.js';
import {call, on} from '../shared/page.js';
import {fetchList} from '../shared/service.js';
import {t} from '../shared/texts.js';

const nothingSelected = 17;

export function fetchResources(type) {
    const isSound = ({resType, id, title, drawing, style, fonts}) => resType === type && (type === 'bullet' ? drawing : style)
        && typeof id === 'string' && typeof title === 'string' && Array.isArray(fonts) && fonts.every(isFont);
    return fetchList(`/textresources?type=${type}`, isSound);
}

function argumentsOf({resType, id, name, url, md5, fonts, description = id}, vlmInfo) {
    return {resType, id, name, url, md5, description, vlmInfo, fontInfos: fonts.map(orderOf)};
}

// Calls a slot, and gives the push `last` that ends its work on the resource.
function follow(slot, params, last, onProgress) {
    const stops = [];
    const listen = (push, listener) => stops.push(
        on(push, data => data.id === params.id && data.resType === params.resType && listener(data)));
    return new Promise((resolve, reject) => {
        listen('onDownloadProgress', ({percent}) => onProgress(percent));
        listen('onDownloadError', () => reject(new Error(t('The download failed. Please try again.'))));
        listen(last, resolve);
        call(slot, params).catch(reject);
    }).finally(() => stops.forEach(stop => stop()));
}

/** The add-on applies the bullet itself. */
export async function insertBullet(resource, onProgress) {
    const params = argumentsOf(resource, await call('getEntranceVLM'));
    await follow('downloadResource', params, 'onDownloadSuccess', onProgress);
    await call('insertResource', params).catch(() => {
        throw new Error(t('The bullet could not be inserted here.'));
    });
    return true;
}

/** The host's store applies the style. False when the user declines the sign-in that its font needs. */
export async function insertStyle(resource, onProgress, options = {}) {
    for (const font of resource.fonts.filter(isVip)) {
        if (!(await call('isFontInstalled', {fontName: font.name})).install && !await call('login'))
            return false;
    }
    const params = {...argumentsOf(resource, await call('common.plumefeature.getVLMInfo')), ...options};
    const {status, errorCode} = await follow('insertOnlineResource', params, 'onPublishApplyResult', onProgress);
    if (status)
        return true;
    if (errorCode !== nothingSelected)
        throw new Error(t('The style could not be applied.'));
    throw new Error(t(resource.resType === 'textbox' ? 'Click into a text box first.' : 'Select some text first.'));
}
