// Builds elements. Text is always set as text, never as markup.

/** el('button.primary', {onclick}, 'Text'): a tag with classes, optional properties, and children. */
export function el(selector, ...content) {
    const [tag, ...classes] = selector.split('.');
    const element = document.createElement(tag || 'div');
    element.classList.add(...classes);
    if (content[0]?.constructor === Object) {
        const {data, ...properties} = content.shift();
        Object.assign(element, properties);
        Object.assign(element.dataset, data);
    }
    return fill(element, ...content);
}

// What fillUnlessSame() last put in an element.
const shownKeys = new WeakMap();

/** Replaces the children. Lists are flattened; null, undefined and false are left out. */
export function fill(element, ...children) {
    shownKeys.delete(element);
    element.replaceChildren(...children.flat(Infinity).filter(child => child != null && child !== false));
    return element;
}

/**
 * Fills the element with what `children()` makes, unless it shows what `key` names already. The elements then
 * stay, so that a press on one of them that is not yet released still ends in a click.
 */
export function fillUnlessSame(element, key, children) {
    if (shownKeys.get(element) === key)
        return element;
    fill(element, children());
    shownKeys.set(element, key);
    return element;
}

/** A button that shows what goes wrong in its action as a toast. */
export function button(text, action, classes = '') {
    const onclick = async () => {
        try {
            await action();
        } catch (error) {
            toast(error.message, 'error');
        }
    };
    return el(`button${classes}`, {type: 'button', onclick}, text);
}

export function emptyState(title, hint, ...actions) {
    return el('.empty', el('h2', title), hint && el('p.muted', hint), actions);
}

export function toast(text, kind = 'plain') {
    document.querySelector('.toast')?.remove();
    const notice = el(`.toast.${kind}`, {onanimationend: () => notice.remove()}, text);
    notice.setAttribute('role', 'status');
    document.body.append(notice);
}
