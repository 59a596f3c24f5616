// Pictures of the pages that have missing fonts. Each is drawn when it comes into view.

import {el, fill} from '../shared/dom.js';
import {t} from '../shared/texts.js';
import {ask} from './natives.js';

const isDeck = () => window.hostEnvironment?.application === 'sld';
const mostNamed = 12;

function headingOf(pages) {
    const numbers = pages.slice(0, mostNamed).join(t(', ')) + (pages.length > mostNamed ? '…' : '');
    if (isDeck())
        return t(pages.length > 1 ? 'On slides {numbers}' : 'On slide {numbers}', {numbers});
    return t(pages.length > 1 ? 'On pages {numbers}' : 'On page {numbers}', {numbers});
}

export function pagePictures() {
    const heading = el('h2');
    const sheets = el('.sheets');
    const element = el('.pictures', heading, sheets);
    let shown = {};

    async function draw(image) {
        const width = Math.round(image.clientWidth * devicePixelRatio);
        const {docId, displayFonts} = shown;
        const {images} = await ask('ExportActiveSlideMissingFontImages', docId, [Number(image.dataset.page)],
            displayFonts, width);
        image.src = `data:image/png;base64,${images[0]}`;
    }

    const observer = new IntersectionObserver(entries => {
        for (const {target} of entries.filter(entry => entry.isIntersecting)) {
            observer.unobserve(target);
            draw(target).catch(() => target.removeAttribute('src'));
        }
    });

    /** `displayFonts` maps missing fonts to those to draw in their place. A picture stays until its successor is there. */
    function show(docId, pages, displayFonts) {
        element.hidden = !pages.length;
        heading.textContent = headingOf(pages);
        if (docId !== shown.docId || String(pages) !== String(shown.pages))
            fill(sheets, pages.map(page => el('figure', el('img', {data: {page}, draggable: false}), el('figcaption', page))));
        shown = {docId, pages, displayFonts};
        observer.disconnect();
        sheets.querySelectorAll('img').forEach(image => observer.observe(image));
    }

    return {element, show};
}
