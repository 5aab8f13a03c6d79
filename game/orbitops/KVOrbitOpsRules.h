// The rules the orbit screen and the operations screen share about orbital
// operations: the world's zones merged into one orbit zone, which operations
// a world offers, the crew an operation needs, and each operation's numbers.
#pragma once

#include <string>

#include "game/story/KVStoryActOffers.h"

namespace engine {
class CCArray;
}
class KVEMapZoneModel;

// One operation's numbers.
struct KVOrbitOperation {
    int opType;
    const char* title;      // the menu's name
    const char* hoverText;  // the menu's explanation
    const char* hexFrame;   // the large layout's button
    const char* tabFrame;   // the compact layout's tab
    const char* tabHighlight;
    int hotkeyOption;        // 0 = none
    int operationStep;       // mission action of the card game
    int missionRunStep;      // mission action of the mission run
    const char* actionWord;  // "patrolling" and its kin, in the result lines
    int traitAction;         // the traits' action a drawn card checks
};

// Which operations a world offers.
struct KVOrbitOffers {
    bool patrol = false;
    bool piracy = false;
    bool covertOps = false;
    bool salvage = false;
};

class KVOrbitOpsRules {
public:
    // The four operations in menu order: patrol, piracy, covert ops, salvage.
    static const KVOrbitOperation* operations(int* count);
    static const KVOrbitOperation* operation(int opType);
    // The operation's action word ("UNKNOWN" for a type no row names) and
    // its traits' action (56, the patrol's, for a type no row names).
    static const char* actionWord(int opType);
    static int traitAction(int opType);
    // The world's zones summed into one zone (autoreleased): ratings added,
    // type 1 when any zone is not a station (type 9), else 0; its faction is
    // the world's when planetFactionFirst, else the first zone faction found
    // and the world's when none is.
    static KVEMapZoneModel* mergeZones(engine::CCArray* zones, int planetFactionId, bool planetFactionFirst);
    // The operations the merged zone and the system condition offer; the
    // large layout also offers piracy on a faction-7 world with a zone.
    static KVOrbitOffers offers(KVEMapZoneModel* orbitZone, int rumorType, bool compact);
    static bool offered(const KVOrbitOffers& offers, int opType);
    // Mission actions that ask for an orbital operation (its card game or
    // its mission run), and the operation each belongs to (0 = none).
    static bool isOrbitalMissionAction(int missionActionId);
    static int operationOfMissionAction(int missionActionId);
    // The crew's refusal to start (from orbit) or continue (another hand on
    // the operations screen) an operation; empty when the crew will go. More
    // than 70% of the crew in low spirit refuses to start, more than 30% to
    // continue.
    static std::string crewRefusal(int crewCount, int lowSpiritCount, bool continuing);
    // Switching to another operation on the operations screen takes more
    // than five crew members aboard; otherwise the officer says the crew
    // is too few and the screen stays.
    static bool crewCanSwitchOperation(int crewCount);
    // The slot of the pending row (1 to 5) that keeps a hand position: the
    // first four positions their own, any other position the fifth.
    static int handSlot(int position);

    static constexpr int kMinimumCrew = KVStoryActOffers::kOperationCrew;
};
