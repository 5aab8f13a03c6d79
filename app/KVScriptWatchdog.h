// The watchdog of a scripted run (--script): once a frame it looks whether
// the player could still act. When touches stay off, or the region map
// stays busy while it is the screen shown, for more than ten seconds of
// game time with no scene transition and no action running that will end
// by itself, the run has reached a soft lock: the watchdog trips with the
// screen's name and the script step after which input went off, and the
// run fails. A screen that comes on top must also take input within two
// seconds of the moment its transition began: a transition still playing
// then, or a screen shown with no layer that takes a touch or a key (and
// no action running that will end by itself), trips it too. A layer takes
// touches only while touches are dispatched and it is shown, a menu only
// with a shown button enabled; the back key only when its layer is shown.
// A screen that answers neither for ten seconds later on trips it as well.
#pragma once

#include <string>

namespace engine {
class CCNode;
}  // namespace engine

class KVScriptWatchdog {
public:
    static constexpr float kLimitSeconds = 10;
    // How long a screen that came on top may take before it takes input.
    static constexpr float kArrivalSeconds = 2;

    // Looks at the running game after a frame of dt seconds; lastStep says
    // what the script did last ("line 12"). Nothing once tripped.
    void check(float dt, const std::string& lastStep);

    // Queries.
    bool hasTripped() const { return tripped; }
    // What locked the run, for the log; empty while it has not tripped.
    const std::string& getReport() const { return report; }

    // The class names of the running scene's layers, topmost last.
    static std::string screenName();
    // Whether the scene shown takes input: no transition plays and a shown
    // layer of the scene takes touches (while they are dispatched; a menu
    // with a live button) or the back key.
    static bool shownSceneTakesInput();

private:
    // One watched condition: how long it has held with nothing to end it.
    struct Hold {
        float seconds = 0;  // game time it has held unattended
        bool on = false;    // it held on the last frame
        std::string cause;  // the screen and the script step when it began
    };
    // Advances a hold; true when it passed the limit.
    bool advance(Hold& hold, bool holds, bool somethingWillEndIt, float dt, const std::string& lastStep);
    void trip(const char* what, const Hold& hold);

    // Whether the screen on top has taken input since its transition
    // began; true when it is past the limit without.
    bool arrivalFailed(float dt, bool ending);

    Hold inputOff;                               // touches are not dispatched
    Hold mapBusy;                                // the region map is shown and counts as busy
    Hold deadScreen;                             // the screen shown answers no touch and no key
    const engine::CCNode* shownScene = nullptr;  // the running scene last seen; not retained, only compared
    bool shownWasTransition = false;             // it was a transition (its scene keeps its start)
    float sinceArrival = 0;                      // game time since the screen on top began to come
    bool tookInput = false;                      // it has taken input since
    bool tripped = false;
    std::string report;
};
