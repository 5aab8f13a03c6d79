// The screens the frame benchmark measures, one row each: a name and how to
// put the screen on the director in a fixed state, starting from the game
// just launched on its main menu (a fresh player home, the first stored
// captain template as the draft, a fixed random seed). The screens of a
// running game are walked into as the game opens them, frames running until
// each shows. A new screen adds one row to the table in BenchScreens.cpp.
#pragma once

#include <string>
#include <vector>

class BenchScreens {
public:
    // The rows' names, in table order.
    static std::vector<std::string> names();
    // Shows the named screen; false for an unknown name or a screen that
    // could not be built.
    static bool show(const std::string& name);
    // Frames the named screen needs to settle beyond the usual warm-up.
    static int settleFrames(const std::string& name);
    // What the named row does after each measured frame to stay in its
    // state (the voyage sets a new course once the ship has stopped).
    static void keepGoing(const std::string& name);
    // Known contacts the lists over the region map are opened with beyond
    // the captain's own (none unless set), added before the map settles.
    static void setExtraContacts(int extra);
};
