// Follows the host's skin, language and direction. Not a module, so that it runs before the first paint.
(() => {
    function apply({dark, language = 'en_US', rightToLeft, font} = {}) {
        const root = document.documentElement;
        root.dataset.skin = dark ? 'dark' : 'light';
        root.lang = language.replace('_', '-');
        root.dir = rightToLeft ? 'rtl' : 'ltr';
        if (font)
            root.style.setProperty('--font', `${JSON.stringify(font)}, sans-serif`);
    }

    apply(window.hostEnvironment);
    window.host?.on('environment', apply);
})();
