import {native} from '../shared/page.js';

export const succeeded = answer => answer.code === -1;

/** Calls a native function and gives its result. Throws when it fails. */
export async function ask(name, ...values) {
    const answer = await (await native())[name](...values);
    if (!succeeded(answer))
        throw new Error(answer.errMsg);
    return answer.result;
}
