// The one-line texts of effects: every non-zero modifier of a ship or craft
// effect (ShipEffect row) or of a crew effect (Effect row, or a member's sum
// of them) in a fixed order and wording, with the turns left of a timed copy.
// Shown by hovers, item and talent lines of the panels and combat reports;
// also the owner label of a ship effect and three tests the combat asks.
// Texts live until the end of the frame; callers copy them.
#pragma once

class KVEEffectModel;
class KVEShipEffectModel;

// Ship and craft effects. An absent row (id -1) reads as the empty text.
const char* shipEffectOwnerLabel(const KVEShipEffectModel& effect);
const char* shipEffectDescription(const KVEShipEffectModel& effect);
// Asked of the ship's combined effects before small craft launch.
bool effectBlocksCraftLaunch(const KVEShipEffectModel& effect);

// Crew effects. omitPinAndStun leaves out the pin and stun of an attack,
// which the talent line states on its own.
const char* characterEffectDescription(const KVEEffectModel& effect, bool omitPinAndStun);
// Special abilities of a fighter's summed effects (or of a single row).
bool isInStealth(const KVEEffectModel& effect);
bool hasCounterAttack(const KVEEffectModel& effect);
