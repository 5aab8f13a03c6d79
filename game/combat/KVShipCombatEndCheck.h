// The checks that end a ship fight, in their fixed order: the enemy's hull,
// captain, piloting, ship operations, crew, morale and engine, then ours.
// Piloting and ship operations are the ratings of the working components
// alone (a component damaged 60 or more no longer counts).
// The first that holds decides victory or defeat, the end reason stored in
// the pending row and the line written to the combat log. The ship combat
// screen runs them at its build, before each side's orders and at the end
// of every combat round.
#pragma once

class KVFightShip;
class KVMapShipSprite;

struct KVShipCombatEnd {
    bool ended = false;         // false: the fight goes on
    bool victory = false;       // true: ours; false: theirs
    int reason = 0;             // KVShipCombatEndReason
    bool hullRuptured = false;  // the loser's ship comes apart
    bool engineDead = false;    // the loser's engine flares die
    const char* logText = "";   // the combat log's line
};

class KVShipCombatEndCheck {
public:
    // aiType is the pending row's encountered captain kind (the xenos never
    // surrender from low morale).
    static KVShipCombatEnd check(KVFightShip* enemy, KVFightShip* ours, int aiType);
    // The same checks on the two ship figures a ship combat screen shows.
    static KVShipCombatEnd check(KVMapShipSprite* enemy, KVMapShipSprite* ours, int aiType);

    // Members aboard per crew place; negative when the ship has no crew
    // places, which no ratio test passes.
    static float crewRatio(KVFightShip* ship);

private:
    static KVShipCombatEnd checkEnemy(KVFightShip* enemy, int aiType);
    static KVShipCombatEnd checkOurs(KVFightShip* ours);
};
