// The font service's lists.

// A list that takes longer than this counts as failed, so that no page waits for ever on a stalled service.
const listTimeoutMs = 15000;

/**
 * Gives the entries that pass `isSound`. `listOf` finds the list in the reply's "data". Throws when there is no list,
 * or one of which nothing is sound, or when the service takes longer than `listTimeoutMs`.
 */
export async function fetchList(address, isSound, listOf = data => data) {
    const abort = new AbortController();
    const timer = setTimeout(() => abort.abort(), listTimeoutMs);
    try {
        const reply = await fetch(address, {signal: abort.signal});
        if (!reply.ok)
            throw new Error(`HTTP ${reply.status}`);
        const list = listOf((await reply.json()).data);
        const sound = list.filter(entry => entry && isSound(entry));
        if (list.length > 0 && sound.length === 0)
            throw new Error('unreadable list');
        return sound;
    } finally {
        clearTimeout(timer);
    }
}
