// A named event that animations fire at given times (a weapon's shot, the
// end of a ship's set-up), with default values. The game looks event data up
// by name and compares a fired event's data with it in its listeners.
#pragma once

#include <string>

namespace spine {

struct spEventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// One firing of an event: the key of an animation's event timeline, with the
// values set on that key (or the data's defaults).
struct spEvent {
    const spEventData* data = nullptr;
    float time = 0;  // seconds into the animation
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

}  // namespace spine
