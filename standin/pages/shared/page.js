// A page's life in its host: routes, calls and pushes.

/** Calls a slot and gives its "result". Throws when the slot answers with an error. */
export async function call(slot, params) {
    const answer = await host.call(slot, params);
    if (!answer.ok)
        throw new Error(answer.errormsg);
    return answer.result;
}

/** Listens to a push, and gives the function that stops it. */
export const on = (push, listener) => host.on(push, listener);

let extension;

/** Gives the add-on's native functions. */
export const native = () => extension ??= host.extension('glyphora');

const raise = name => call('raiseSignal', {name});

/**
 * Shows the route that the address names, now and whenever it changes. `routes` maps the beginning of a route to a
 * function that builds the page; the longest match wins. That function gets `keep`, to which it hands whatever has
 * to be called when the page is left.
 */
export async function start(routes) {
    let cleanups = [];

    async function show() {
        cleanups.forEach(cleanup => cleanup());
        const own = cleanups = [];
        const route = Object.keys(routes).filter(key => location.hash.startsWith(key))
            .sort((a, b) => b.length - a.length)[0];
        const page = await routes[route](cleanup => own === cleanups ? own.push(cleanup) : cleanup());
        if (own === cleanups)
            document.body.replaceChildren(page);
    }

    addEventListener('hashchange', show);
    await show();
    host.listen();
    // A view without a script object knows none of these, and needs none.
    await Promise.allSettled(
        [raise('webPageInitialed'), raise('webScriptReady'), call('isReady'), raise('webLoadFinish')]);
    document.documentElement.dataset.ready = true;
}
