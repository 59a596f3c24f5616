#pragma once

#include <functional>

// Spreads the indices 0 to count - 1 over the global thread pool and waits until all are done: each of at
// most as many threads as the pool has calls work once, with its first index and the step to the next, so
// that what it needs for its share (a drawer of faces, say) is made once a thread.
void runSideBySide(int count, const std::function<void(int first, int step)> &work);
