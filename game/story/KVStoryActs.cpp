/*
 * Turns a captain's act into story changes by finding an id in a constant table and running that
 * row's function over the port. An id without a row changes nothing. No state is kept here: the
 * rows read and write flags, missions and blocks through the port, and flags written by one
 * accepted mission steer the branches of later ones. The hand-over promise and the pirates' dig
 * are plain flag checks outside the tables.
 */
#include "game/story/KVStoryActs.h"

#include <algorithm>

#include "game/story/KVExplorationStoryPort.h"
#include "game/story/KVStoryActPort.h"
#include "models/KVStoryIds.h"

namespace {

// Any region or zone; a pending row due at once.
constexpr int kAnyPlace = -1;
constexpr int kDueNow = -1;
constexpr int kDueThisTurn = 0;

// The court's legs, and the blocks they planted, withdrawn.
void courtCleanUp(KVStoryActPort& s) {
    // Shared by the 5110 and 5402 rows. Block 5339 is the one the 5311 row plants, so it must stay
    // in this list as long as that row adds it.
    for (int type : {5312, 5313, 5311, 5310}) s.dropMission(type);
    for (int block : {5318, 5337, 5339}) s.removeBlock(block);
}

// The function is a plain pointer, so a row's lambda cannot capture and works only from its two
// arguments. A type belongs in one row only, because the lookup stops at the first match.
struct MissionAcceptedRow {
    std::vector<int> missionTypes;
    void (*apply)(KVStoryActPort& s, int endTurn);
};

const MissionAcceptedRow kMissionAcceptedRows[] = {
    {{1101}, [](KVStoryActPort& s, int) { s.runEvent(21, 109); }},
    {{2022},
     [](KVStoryActPort& s, int) {
         s.setFlag(2033, 1);
         s.clearQuestTimer(2022);
         s.removeBlock(2034);
         // This moves rows of 2031 that are already pending and plants none: one due on turn 100
         // becomes due on turn 2700.
         s.delayZoneBlock(2031, 2600);
         s.setFlag(10109, 1);
     }},
    {{2023, 2024},
     [](KVStoryActPort& s, int) {
         s.delayZoneBlock(2031, 2600);
         s.removeBlock(2034);
     }},
    {{3201}, [](KVStoryActPort& s, int) { s.removeBlock(3227); }},
    {{5000},
     [](KVStoryActPort& s, int) {
         s.addZoneBlock(kAnyPlace, 5021, kDueNow);
         // The existence test must come first, since storyContactZone requires a contact that
         // exists. Block 5021 is planted either way.
         if (s.storyContactExists(5001)) s.routeToZone(s.storyContactZone(5001));
     }},
    {{5001},
     [](KVStoryActPort& s, int endTurn) {
         // Due at the story contact's zone as the mission ends.
         if (s.storyContactExists(5001)) s.addZoneBlock(-s.storyContactZone(5001), 5072, endTurn);
         s.addFlag(5010, 1);
         s.clearQuestTimer(5003);
         // The status of flag 5030 is used as a map zone id. An absent flag would give -1, so it
         // is tested first, and a planet of 0 (no flag or no zone) skips the block.
         const int planet = s.flagSet(5030) ? s.zonePlanet(s.flagStatus(5030)) : 0;
         if (planet != 0) s.addPlanetBlock(planet, 5056, kDueNow);
     }},
    {{5101}, [](KVStoryActPort& s, int) { s.setFlag(5115, 1); }},
    {{5110},
     [](KVStoryActPort& s, int) {
         // Missions 5110, 5313 and 5402 exclude one another: accepting one drops the other two,
         // here 5402 directly and 5313 through courtCleanUp. A change to one row's drops usually
         // needs a matching change in the others.
         s.removeFlag(5143);
         s.addFlag(5112, 1);
         if (!s.flagSet(5138)) s.removeFlag(5101);
         // Records how far each rival path had got. Flag 5322 is set by accepting 5310, so 5321 is
         // added if that happened and 5324 if not; the next line picks 5410 or 5411 from flag 5414
         // in the same way.
         s.addFlag(s.flagSet(5322) ? 5321 : 5324, 1);
         s.addFlag(s.flagSet(5414) ? 5410 : 5411, 1);
         s.dropMission(5120);
         s.dropMission(5402);
         courtCleanUp(s);
     }},
    {{5120}, [](KVStoryActPort& s, int) { s.setFlag(5166, 1); }},
    {{5310}, [](KVStoryActPort& s, int) { s.setFlag(5322, 1); }},
    {{5311},
     [](KVStoryActPort& s, int) {
         // Accepting any mission from 5311 to 5316 clears this flag; accepting 5310 does not.
         s.removeFlag(5307);
         s.addRegionBlock(5339, kAnyPlace, 50);
     }},
    {{5312, 5314, 5315, 5316}, [](KVStoryActPort& s, int) { s.removeFlag(5307); }},
    {{5313},
     [](KVStoryActPort& s, int) {
         s.setFlag(5323, 1);
         s.removeFlag(5307);
         // Flag 5115 is set by accepting 5101, so this adds 5168 if that mission was ever taken
         // and the flag still stands, else 5170.
         s.addFlag(s.flagSet(5115) ? 5168 : 5170, 1);
         s.addFlag(s.flagSet(5414) ? 5410 : 5411, 1);
         for (int type : {5120, 5402, 5101, 5110}) s.dropMission(type);
     }},
    {{5402},
     [](KVStoryActPort& s, int) {
         s.setFlag(5167, 1);
         s.removeFlag(5138);
         // Either flag alone keeps 5101. Accepting 5110 removes 5143, so after that only 5345 can
         // keep it here.
         if (!s.flagSet(5143) && !s.flagSet(5345)) s.removeFlag(5101);
         s.addFlag(s.flagSet(5322) ? 5321 : 5324, 1);
         s.addFlag(s.flagSet(5115) ? 5168 : 5170, 1);
         s.dropMission(5101);
         s.dropMission(5110);
         courtCleanUp(s);
     }},
    {{6026},
     [](KVStoryActPort& s, int) {
         // The rescued prince leaves the galaxy; his standing is kept.
         if (s.storyContactExists(6000)) {
             // The standing must be read before the row is deleted, as storyContactRep needs an
             // existing contact. It is stored as the flag's value: a standing of 30 leaves (10051,
             // 30).
             s.addFlag(10051, s.storyContactRep(6000));
             s.deleteStoryContactRow(6000);
         }
     }},
    {{6602}, [](KVStoryActPort& s, int) { s.setFlag(6603, 1); }},
};

// A block due this turn at any region and any zone.
void queueEverywhere(KVStoryActPort& s, int blockId) {
    // Plants two separate pending rows, one for regions and one for zones, and none for planets.
    s.addRegionBlock(blockId, kAnyPlace, kDueThisTurn);
    s.addZoneBlock(kAnyPlace, blockId, kDueThisTurn);
}

// A null function means that event starts nothing for the character; the callers test for it
// before calling.
struct StoryCrewRow {
    int storyCharacterId;
    int (*lost)(KVStoryActPort& s);
    void (*dismissed)(KVStoryActPort& s);
};

const StoryCrewRow kStoryCrewRows[] = {
    {6201,
     [](KVStoryActPort& s) {
         queueEverywhere(s, 6230);
         // The 1 tells the caller that block 6230 replaces the common death scene. The other rows
         // return 0, so the common scene still plays.
         return 1;
     },
     nullptr},
    {5000,
     [](KVStoryActPort& s) {
         s.addFlag(5200, 1);
         queueEverywhere(s, 5207);
         return 0;
     },
     // Sending the prince's daughter away fails her father's mission.
     [](KVStoryActPort& s) {
         // Unlike queueEverywhere, this covers planets too, so block 5230 is pending at all three
         // kinds of place.
         s.addRegionBlock(5230, kAnyPlace, kDueNow);
         s.addPlanetBlock(kAnyPlace, 5230, kDueNow);
         s.addZoneBlock(kAnyPlace, 5230, kDueNow);
     }},
    {2024,
     [](KVStoryActPort& s) {
         s.setFlag(10013, 1);
         return 0;
     },
     nullptr},
};

const StoryCrewRow* storyCrewRow(int storyCharacterId) {
    for (const StoryCrewRow& row : kStoryCrewRows) {
        if (row.storyCharacterId == storyCharacterId) return &row;
    }
    return nullptr;
}

// The matriarch's son, whom the captain may promise to hand over.
constexpr int kHandedOverStoryCrew = 102;

// The dig's state, the Pirate Dig mission and its block.
constexpr int kRuinsState = 4201;
constexpr int kRuinsMission = 4200;
// Same number as kRuinsState, but this is a block id and that a flag id, so they are separate
// values to change.
constexpr int kRuinsBlock = 4201;

}  // namespace

void KVStoryActs::missionAccepted(KVStoryActPort& story, int missionType, int endTurn) {
    for (const MissionAcceptedRow& row : kMissionAcceptedRows) {
        if (std::find(row.missionTypes.begin(), row.missionTypes.end(), missionType) != row.missionTypes.end()) {
            row.apply(story, endTurn);
            // Stops at the first matching row. Of the rows, only that of 5001 uses endTurn.
            return;
        }
    }
}

std::vector<int> KVStoryActs::acceptedMissionTypes() {
    std::vector<int> types;
    for (const MissionAcceptedRow& row : kMissionAcceptedRows) {
        types.insert(types.end(), row.missionTypes.begin(), row.missionTypes.end());
    }
    return types;
}

int KVStoryActs::storyCrewLost(KVStoryActPort& story, int storyCharacterId) {
    const StoryCrewRow* row = storyCrewRow(storyCharacterId);
    // An unknown character gives 0, the same answer as a row that leaves the common death scene in
    // place.
    return row != nullptr && row->lost != nullptr ? row->lost(story) : 0;
}

void KVStoryActs::storyCrewDismissed(KVStoryActPort& story, int storyCharacterId) {
    const StoryCrewRow* row = storyCrewRow(storyCharacterId);
    if (row != nullptr && row->dismissed != nullptr) row->dismissed(story);
}

std::vector<int> KVStoryActs::storyCrew() {
    std::vector<int> ids;
    for (const StoryCrewRow& row : kStoryCrewRows) ids.push_back(row.storyCharacterId);
    return ids;
}

bool KVStoryActs::storyCrewPromised(KVStoryActPort& story, int storyCharacterId) {
    // A character other than 102 is answered false before any flag is read. For 102 the price and
    // promise flags must both be set and the settled flag absent.
    return storyCharacterId == kHandedOverStoryCrew && story.flagSet(KVStoryIds::kPrincesPriceFlag) &&
           story.flagSet(KVStoryIds::kHandOverPromisedFlag) && !story.flagSet(KVStoryIds::kHandOverSettledFlag);
}

std::vector<int> KVStoryActs::promisedStoryCrew() {
    // Must list each id that storyCrewPromised can answer true for; both use the same constant.
    return {kHandedOverStoryCrew};
}

bool KVStoryActs::xenoRuinsKnown(KVExplorationStoryPort& story) {
    return story.flagSet(kRuinsState);
}

bool KVStoryActs::exploreXenoRuins(KVExplorationStoryPort& story) {
    // Flag 4201 is read here but not written, so a repeat call is refused only once that flag has
    // been set behind the port.
    if (xenoRuinsKnown(story)) return false;
    story.addAcceptedMission(kRuinsMission);
    story.playFollowUpBlock(kRuinsBlock);
    return true;
}
