// Gives a page `window.host`, its way to the script object and to the native functions.
(() => {
    'use strict';

    const waiting = new Map();
    const listeners = new Map();
    const functions = [];
    // Unique, so that the late answer to a page that has been reloaded is taken for no other.
    const callPrefix = `${Math.random().toString(36).slice(2)}-`;
    let callCount = 0;

    const port = new Promise(resolve => {
        new QWebChannel(qt.webChannelTransport, channel => {
            channel.objects.port.sent.connect(text => receive(JSON.parse(text)));
            resolve(channel.objects.port);
        });
    });

    function post(message) {
        const text = JSON.stringify(message);
        port.then(connected => connected.post(text));
    }

    function ask(message) {
        const callback = callPrefix + ++callCount;
        post({...message, callback});
        return new Promise(resolve => waiting.set(callback, resolve));
    }

    function toNative(value) {
        if (value === undefined)
            return {$leftOut: true};
        if (typeof value === 'function')
            return {$function: functions.push(value) - 1};
        return value?.$object === undefined ? value : {$object: value.$object};
    }

    // Every member of a native object, a property too, is a function that returns a promise.
    function fromNative(value) {
        if (value?.$object === undefined)
            return value;
        const object = {$object: value.$object};
        for (const [name, operation] of Object.entries(value.members)) {
            object[name] = (...values) => ask({
                kind: 'native', operation, name, object: value.$object, arguments: values.map(toNative),
            }).then(fromNative);
        }
        return object;
    }

    // A push's text is JSON or plain, and the JSON may be wrapped in {callstatus, result}.
    function unwrap(text) {
        try {
            const data = JSON.parse(text);
            const wrapped = 'result' in data && Object.keys(data).every(key => /^(callstatus|result)$/.test(key));
            return wrapped ? data.result : data;
        } catch {
            return text;
        }
    }

    function tell(name, data) {
        for (const listener of [...listeners.get(name) ?? []])
            queueMicrotask(() => listener(data));
    }

    function receive(message) {
        if (message.kind === 'answer') {
            waiting.get(message.callback)?.(message.value);
            waiting.delete(message.callback);
        } else if (message.kind === 'push') {
            const data = unwrap(message.text);
            tell(message.name, data);
            if (message.name === 'orbPushUIEvent')
                tell(data.action, data.params);
        } else if (message.kind === 'callback') {
            functions[message.function](...message.arguments.map(fromNative));
        } else if (message.kind === 'environment') {
            window.hostEnvironment = message.value;
            tell('environment', message.value);
        }
    }

    window.host = Object.freeze({
        // Calls a slot of the page's script object. Gives {callstatus, errormsg, ok, result}.
        call: (method, params = {}) => ask({kind: 'call', method, params}),
        // Listens to a push, or to an action of the push "orbPushUIEvent". Gives the function that stops it.
        on(name, listener) {
            listeners.set(name, (listeners.get(name) ?? new Set()).add(listener));
            return () => listeners.get(name).delete(listener);
        },
        // Pushes are held back until the page has its listeners in place and calls this.
        listen: () => post({kind: 'listen'}),
        // Gives an add-on's native functions, each of which answers {code, errMsg, result}.
        extension: name => ask({kind: 'native', operation: 'create', name}).then(fromNative),
        close: () => post({kind: 'close'}),
        hide: () => post({kind: 'hide'}),
    });
    post({kind: 'hello'});
})();
