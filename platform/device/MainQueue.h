// The main queue of the iOS code: work queued from completion handlers runs
// later on the main thread, at the start of a frame (through the director's
// scheduler), never inside the call that queued it. Game Center answers
// reach AppController through it. Tests run the queue themselves.
#pragma once

#include <functional>

namespace platform {

class MainQueue {
public:
    // Queues the work. Called on the main thread only: this desktop's
    // Game Center stand-in answers there.
    static void dispatchAsync(std::function<void()> work);
    // Runs everything queued so far (and what that queues, on a later run);
    // the number of items run.
    static int drain();
    // Items waiting.
    static int pendingCount();
};

}  // namespace platform
