// The rules of pressing the beaten ship's plain crew into ours, apart from
// the conscript screen: the crew she offers, whether we have a berth, and a
// pressing, which moves the member aboard with a conscript's morale (a
// conscription talent of our crew sets it), the traits rolled for a
// conscript, pay and a home zone with its traits, counts the pressing
// score, reports "Crew Pressed", costs reputation with her faction (one draw
// each time) and writes the captain's log. Each step makes its draws in the
// order they always came. It includes no engine node and no UI header, so
// it runs on a launched game without a stage.
#pragma once

#include "game/outcomes/KVVictoryOutcome.h"

namespace engine {
class CCArray;
}  // namespace engine

class KVEGameCharacterModel;
class KWGDataDb;

class KVConscriptOutcome {
public:
    explicit KVConscriptOutcome(const KVVictoryOutcomeSetup& victory)
        : victory(victory), dataDb(victory.context.dataDb) {}

    // The beaten ship's plain crew still aboard (KVEGameCharacterModel),
    // with their kinds, job bonuses and titles read.
    engine::CCArray* candidates();
    // Our crew's free berths; 0 or below when none.
    int freeBerths();
    // Presses a member of her crew into ours; false, with nothing written,
    // without a free berth.
    bool press(KVEGameCharacterModel* member);
    // A candidate's star moves on to the next of its four colours, none
    // after the fourth, and is kept in the save; the star it now has.
    int star(KVEGameCharacterModel* member);

private:
    // The morale a conscript starts with; false in traitsRolled when the
    // talent's charisma spares the conscript the rolled traits.
    void setConscriptMorale(KVEGameCharacterModel* member, bool& traitsRolled);
    void rollConscriptTraits(KVEGameCharacterModel* member);
    void settleConscript(KVEGameCharacterModel* member);
    void addHomeZone(KVEGameCharacterModel* member);
    void reportPressing(KVEGameCharacterModel* member);

    KVVictoryOutcomeSetup victory;
    KWGDataDb* dataDb;
};
