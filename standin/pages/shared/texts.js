// Texts are written in English; each application adds its Chinese ones.

const chinese = {};

export function addTexts(texts) {
    Object.assign(chinese, texts);
}

/** t('{name} is installed.', {name}) */
export function t(english, values = {}) {
    const text = document.documentElement.lang.startsWith('zh') && chinese[english] || english;
    return text.replace(/\{(\w+)\}/g, (_, key) => values[key]);
}
