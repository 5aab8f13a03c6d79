#include "platform/device/MainQueue.h"

#include <utility>
#include <vector>

#include "engine/CCDirector.h"
#include "engine/CCScheduler.h"

namespace platform {

namespace {

std::vector<std::function<void()>> gPending;  // in the order queued

// Runs the queue once per frame while the director's scheduler runs.
class MainQueueRunner : public engine::CCObject {
public:
    void update(float) override { MainQueue::drain(); }
};

// The runner lives for the whole program, so a scheduler that outlives
// a purge never points at a freed object.
void scheduleRunner() {
    static MainQueueRunner* runner = new MainQueueRunner();
    engine::CCDirector::sharedDirector()->getScheduler()->scheduleUpdateForTarget(runner, 0, false);
}

}  // namespace

void MainQueue::dispatchAsync(std::function<void()> work) {
    gPending.push_back(std::move(work));
    scheduleRunner();
}

int MainQueue::drain() {
    std::vector<std::function<void()>> batch;
    batch.swap(gPending);
    for (auto& work : batch) work();
    return static_cast<int>(batch.size());
}

int MainQueue::pendingCount() {
    return static_cast<int>(gPending.size());
}

}  // namespace platform
