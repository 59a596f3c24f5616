// The presentation's text box pane. Its address names the first tab; then the tab follows the selected shape.

import {button, el, emptyState, fill} from '../shared/dom.js';
import {call, on, start} from '../shared/page.js';
import {t} from '../shared/texts.js';
import './chinese.js';
import {insertStyle} from './resources.js';
import {stylesView, tiles} from './tiles.js';

// The add-on knows a shape with paragraph icons by this word in its description.
const asParagraphIcons = bullets => bullets.map(bullet => ({...bullet, description: `paragraph-icon:${bullet.id}`}));

const paragraphIconsView = async keep => el('.column',
    el('.heading.row', el('p.muted', t('For the selected paragraphs'))),
    await tiles('bullet', insertStyle, keep, asParagraphIcons));

function suggestionsView(keep) {
    const view = el('.column');
    const offer = (title, hint) =>
        fill(view, emptyState(t(title), t(hint), button(t('Suggest styles'), suggest, '.primary')));
    const invite = () => offer('Let AI choose', 'Click into a text box and get styles that suit its text.');
    let suggestedFor;

    async function suggest() {
        if (!(await call('checkUserCertificationAndProtocol')).isPass)
            return offer('AI is not available', 'It needs a certified user who has accepted its protocol.');
        const {use} = await call('classifyText').catch(() => ({use: 'paragraph'}));
        if (use === suggestedFor)
            return;
        suggestedFor = use || undefined;
        if (!use)
            return invite();
        fill(view,
            el('.heading.row', el('p.muted', t(`Suggested for a ${use}`))),
            await tiles('textbox', insertStyle, keep, styles => styles.filter(style => style.use === use)));
    }

    keep(on('aiTextChanged', () => suggestedFor && suggest()));
    return invite();
}

const tabs = [
    {number: 0, route: 'ai-recommend', title: 'AI suggestions', view: suggestionsView},
    {number: 1, route: 'textbox-v2', title: 'Text boxes', view: keep => stylesView('textbox', keep)},
    {number: 4, route: 'paragraph-icon', title: 'Paragraph icons', view: paragraphIconsView},
].filter(({route}) => route !== 'paragraph-icon' || new URLSearchParams(location.search).has('paragraphIcon'));

const routeOf = tab => `#/${tab.route}`;

const framed = current => async keep => el('.column',
    el('nav.tabs', tabs.map(tab => el(tab === current ? 'a.current' : 'a', {href: routeOf(tab), draggable: false}, t(tab.title)))),
    await current.view(keep));

const first = tabs.find(({route}) => location.pathname.endsWith(route)) ?? tabs[0];
history.replaceState(null, '', location.hash || routeOf(first));
on('notifyTabInfoChange', ({selectTab}) => location.hash = routeOf(tabs.find(tab => tab.number === selectTab) ?? tabs[0]));
start(Object.fromEntries(tabs.map(tab => [routeOf(tab), framed(tab)])));
