// The display link: the loop that runs the game a frame at a time. Every
// tick it lets the tick observer act (input scripts, frame limits), pumps the
// window's events, advances the frame clock, makes the GL context current and
// calls the frame callback (the director's main loop). Ticks come every
// int(interval x 60) refreshes of a 60 Hz display; unpaced, as fast as the
// frames can be drawn (headless runs with a fixed time step).
#pragma once

#include <functional>

namespace engine {

class CCDisplayLinkDriver {
public:
    static CCDisplayLinkDriver* sharedDriver();

    // Changes.
    // What each tick runs after the events are handled; none = nothing drawn.
    void setFrameCallback(std::function<void()> callback);
    // Called at the start of each tick with the number of ticks already run.
    void setTickObserver(std::function<void(long)> observer);
    // Seconds between ticks, rounded down to whole 60 Hz refreshes (at least one).
    void setFrameInterval(double seconds);
    // Whether ticks wait for their time (on by default).
    void setPaced(bool paced);
    // Runs ticks until stop() is called or the player closes the window.
    void start();
    // Ends the loop after the current tick.
    void stop();

    // Queries.
    int getRefreshesPerFrame() const { return refreshesPerFrame_; }
    long getTickCount() const { return ticks_; }
    bool isRunning() const { return running_; }

private:
    CCDisplayLinkDriver() = default;
    bool tick();
    void waitForNextTick();

    std::function<void()> frameCallback_;     // none = nothing drawn
    std::function<void(long)> tickObserver_;  // none = no observer
    int refreshesPerFrame_ = 1;               // display refreshes per tick
    bool paced_ = true;
    bool running_ = false;
    long ticks_ = 0;                          // ticks run since start
    unsigned long long nextTickCounter_ = 0;  // performance counter of the next tick, 0 = now
};

}  // namespace engine
