// A crew fight played as a player plays it: on each of our fighters' turns
// a talent key ("1" to "9", "0") chooses the first talent that lights an
// enemy's cell and a tap on that cell fires it (the Move key and a tap on
// our own lit cell when none does); the enemy plays by itself. The stage's
// keys and taps come in as calls, so any stage can play.
#pragma once

#include <functional>
#include <utility>

#include "engine/CCGeometry.h"

class KVCombatCrew;

class CrewFightByKeys {
public:
    using PressKey = std::function<void(int keyCode)>;
    using Tap = std::function<void(const engine::CCPoint& point)>;

    CrewFightByKeys(PressKey pressKey, Tap tap) : pressKey_(std::move(pressKey)), tap_(std::move(tap)) {}

    // Whether one of our fighters waits for its order.
    static bool ourTurnWaits(KVCombatCrew* screen);
    // One of our turns; false when no talent of the fighter could be aimed.
    bool playOurTurn(KVCombatCrew* screen);
    // Our turns played, the stage advanced by `advance` a quarter second at a
    // time, until the running crew fight gives way to the screens after it
    // (up to 900 s); whether it did.
    bool playUntilItEnds(const std::function<void(float seconds)>& advance);

private:
    static int talentKey(int index) { return index < 9 ? '1' + index : '0'; }
    static int litSlot(KVCombatCrew* screen, int side);

    PressKey pressKey_;
    Tap tap_;
};
