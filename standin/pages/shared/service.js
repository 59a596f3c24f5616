// The font service's lists.

/**
 * Gives the entries that pass `isSound`. `listOf` finds the list in the reply's "data". Throws when there is no list,
 * or one of which nothing is sound.
 */
export async function fetchList(address, isSound, listOf = data => data) {
    const reply = await fetch(address);
    if (!reply.ok)
        throw new Error(`HTTP ${reply.status}`);
    const list = listOf((await reply.json()).data);
    const sound = list.filter(entry => entry && isSound(entry));
    if (list.length > 0 && sound.length === 0)
        throw new Error('unreadable list');
    return sound;
}
