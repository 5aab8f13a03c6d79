/*
 * Gives a member at most one new trait per event, by filling a table of trait weights and drawing
 * from it once. checkCrewTraits chooses the member and rolls whether anything happens; eventPool
 * then loads the weights for the event code, reshapeByHeldTraits adjusts them by the traits
 * already held, and reshapeByRankAndJob strikes out what rank or job rules out. Each step
 * overwrites weights left by the one before, so their order decides the result. recordNewTrait
 * stores the drawn trait, updates the scores and logs and reloads the member's list.
 */
#include "game/map/KVCrewTraitChanges.h"

#include <utility>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/GameRandom.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVERegionModel.h"
#include "models/KVETraitModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/CrewTraitNames.h"
#include "rules/KVEShipsLogModel.h"
#include "models/KVGameTypes.h"

namespace {

using Weights = std::vector<std::pair<int, int>>;

// These two codes skip the trait limit and the chance roll in checkCrewTraits, and each has its
// own log wording.
constexpr int kPoxSurvivedCode = 99;
constexpr int kContagionCode = 100;
// A member with this many traits or more gains no further one, except through the two contagion
// codes.
constexpr int kTraitLimit = 5;
constexpr int kPositiveTraitsScore = 44;
constexpr int kNegativeTraitsScore = 45;
constexpr int kNewTraitSound = 80;
constexpr int kNewTraitLogType = 9;
constexpr int kNewTraitEntryKind = 35;
constexpr int kLawfulJob = 27;
constexpr int kAddictiveTic = 85;

// Pairs of trait id and weight. One of these two bases goes into the pool before the event's own
// entries, and it is all the pool starts with when a code has no row or an empty list on that
// side.
const Weights kFavourableBase = {{14, 3}, {9, 3}, {143, 3}, {140, 3}};
const Weights kUnfavourableBase = {{53, 3}, {87, 1}, {86, 1}, {85, 3}, {22, 3}};

// One event code with the weights it sets on each side. An entry replaces the base weight of the
// same trait, so a weight of 0 takes a base trait out: code 100 does so for all five unfavourable
// base traits, code 99 for 53, 85 and 22, leaving 86 and 87 at 1.
struct CodePool {
    int code;
    Weights favourable;
    Weights unfavourable;
};

// Shared by both sides of code 90, so there only the base weights differ between a favourable and
// an unfavourable event.
const Weights kCode90 = {{48, 5}, {44, 5}, {77, 10}, {70, 5}, {78, 5}, {66, 5}, {185, 5}, {200, 2}};

// Built on the first call and kept from then on. Each code has one row, since eventPool stops at
// the first match.
const std::vector<CodePool>& codePools() {
    static const std::vector<CodePool> kPools = {
        {11, {{199, 5}, {141, 5}, {108, 5}, {4, 5}, {75, 5}, {2, 5}, {15, 5}, {24, 5}, {58, 5}, {208, 2}}, {}},
        {18, {{87, 10}, {39, 10}, {76, 10}, {150, 5}, {206, 2}}, {{87, 10}, {97, 10}, {81, 10}, {212, 5}}},
        {19, {{40, 10}, {73, 10}, {75, 5}, {27, 5}, {184, 5}, {213, 2}}, {{36, 20}, {95, 10}, {195, 5}}},
        {20, {{29, 5}, {65, 5}, {145, 5}, {184, 5}, {212, 2}}, {{92, 10}, {29, 10}, {95, 10}, {195, 5}, {201, 5}}},
        {21, {{89, 5}, {75, 5}, {24, 5}, {15, 5}}, {{89, 10}, {7, 5}}},
        {35, {{87, 5}, {20, 5}, {205, 2}, {27, 5}}, {{33, 10}, {196, 5}, {95, 5}, {29, 10}}},
        {42,
         {{100, 10}, {38, 10}, {75, 10}, {73, 10}, {205, 5}},
         {{91, 10}, {94, 10}, {139, 10}, {109, 10}, {152, 10}, {196, 5}}},
        {46, {}, {{92, 10}, {29, 10}, {91, 10}}},
        {49,
         {{68, 10}, {74, 10}, {149, 10}, {109, 10}, {20, 5}, {194, 5}, {209, 5}, {210, 5}},
         {{92, 10}, {202, 10}, {201, 5}, {96, 10}, {91, 10}, {87, 10}, {145, 10}, {146, 10}, {196, 5}, {195, 5}}},
        {50, {{38, 5}, {39, 5}, {151, 5}, {12, 5}, {209, 5}}, {{90, 10}, {96, 10}, {95, 10}, {196, 5}}},
        {52,
         {{76, 10}, {46, 10}, {143, 10}, {26, 10}, {27, 10}, {185, 5}, {204, 2}},
         {{36, 20}, {91, 10}, {92, 5}, {202, 5}}},
        {54, {{54, 10}, {62, 10}, {53, 10}, {144, 10}}, {{98, 10}, {90, 10}, {78, 5}}},
        {56, {{102, 10}, {58, 10}, {141, 10}, {199, 1}, {200, 2}}, {{139, 10}, {90, 10}, {42, 10}, {81, 10}}},
        {58,
         {{84, 10}, {82, 10}, {83, 5}, {80, 10}, {77, 10}, {194, 5}, {200, 2}},
         {{11, 10}, {79, 10}, {97, 10}, {89, 10}}},
        {64, {}, {{38, 5}, {43, 10}, {58, 5}, {145, 5}, {13, 5}}},
        {65, {}, {{94, 5}, {96, 10}, {145, 5}}},
        {76,
         {},
         {{18, 5}, {78, 10}, {82, 10}, {84, 10}, {79, 10}, {31, 10}, {49, 5}, {70, 10}, {194, 5}, {200, 5}, {210, 10}}},
        {78,
         {{86, 1}, {81, 2}, {21, 5}, {35, 5}, {55, 5}, {40, 2}, {88, 2}, {149, 5}, {2, 5}, {79, 2}, {194, 5}, {210, 5}},
         {}},
        {80,
         {{34, 10}, {62, 10}, {54, 10}, {184, 5}, {206, 5}, {60, 5}, {71, 10}},
         {{98, 10}, {139, 10}, {30, 10}, {49, 10}}},
        {81, {{16, 5}, {20, 5}, {100, 5}}, {{91, 5}, {92, 5}, {88, 5}}},
        {89, {}, {{94, 5}, {95, 10}, {96, 10}, {145, 5}}},
        {90, kCode90, kCode90},
        {99,
         {},
         {{181, 60}, {182, 60}, {183, 60}, {146, 60}, {138, 20}, {195, 5}, {53, 0}, {85, 0}, {22, 0}, {201, 5}}},
        {100, {}, {{180, 80}, {53, 0}, {87, 0}, {86, 0}, {85, 0}, {22, 0}, {195, 5}}},
        {102,
         {{184, 5}, {70, 10}, {26, 5}, {75, 5}, {77, 5}, {48, 10}, {76, 10}, {46, 10}, {204, 2}, {71, 5}},
         {{68, 10}, {83, 5}, {94, 10}, {49, 10}, {103, 5}, {33, 5}, {97, 5}, {30, 10}, {201, 5}}},
    };
    return kPools;
}

// What a trait the member holds does to the pool: entries set in the first
// pass, entries removed in the second, and the block and hidden flags.
struct HeldTrait {
    int trait;
    // Weights are set, not added, and a 0 here removes a trait only until a trait later in the
    // member's list sets it again.
    Weights first;
    // Traits removed once every held trait has had its first pass, so a removal wins over any
    // raise.
    std::vector<int> second;
    // Closes the whole of kBlockList to the member, not just the traits named in this row.
    bool block;
    // Makes the new trait one the member does not know of, unless the member is the captain or the
    // code is 99.
    bool hidden;
};

// The rows need no order, as heldTrait searches them all, but a trait must have only one: a second
// row would not be found. Trait 85 has no row because it adds to weights instead of setting them,
// which reshapeByHeldTraits does by itself.
const std::vector<HeldTrait>& heldTraits() {
    static const std::vector<HeldTrait> kHeld = {
        {2, {}, {195}, false, false},
        {5, {{7, 10}, {22, 10}, {57, 10}}, {}, false, false},
        {7, {{22, 10}}, {}, false, false},
        {8, {{76, 10}, {34, 10}, {4, 10}}, {}, false, false},
        {9, {{25, 10}, {75, 10}, {45, 5}}, {}, false, false},
        {11, {{10, 10}}, {}, false, false},
        {12, {}, {205}, false, false},
        {14, {{54, 10}, {8, 10}, {38, 10}, {206, 10}}, {}, false, false},
        {16, {{49, 10}, {40, 10}, {91, 10}}, {195}, false, false},
        {17, {{91, 10}, {87, 10}, {88, 10}}, {195}, false, false},
        {18, {{84, 10}, {82, 10}, {40, 10}}, {}, false, false},
        {19, {}, {195}, false, false},
        {20, {{207, 5}}, {146, 195}, false, false},
        {22, {}, {101}, true, false},
        {23, {{24, 10}, {1, 10}, {26, 10}}, {}, false, false},
        {24, {{23, 10}, {85, 10}, {34, 10}}, {}, false, false},
        {25, {{10, 10}, {109, 10}}, {}, true, false},
        {26, {{108, 10}, {143, 10}, {205, 2}}, {}, false, false},
        {27, {{145, 5}}, {36}, false, false},
        {28, {{86, 10}, {79, 10}, {103, 10}}, {}, false, false},
        {29, {{92, 10}, {18, 10}, {74, 10}}, {}, false, false},
        {30, {{31, 10}, {89, 10}, {40, 10}}, {}, false, false},
        {31, {{82, 10}, {90, 10}}, {}, true, false},
        {33, {{34, 10}, {139, 10}, {95, 10}}, {}, false, false},
        {34, {{206, 10}}, {}, false, false},
        {35, {}, {195}, false, false},
        {36, {{95, 10}}, {27}, false, false},
        {38, {{141, 10}, {43, 10}, {12, 10}}, {}, true, false},
        {39, {}, {195}, false, false},
        {40, {{12, 10}, {9, 10}, {109, 10}}, {}, false, false},
        {41, {{60, 10}, {101, 10}}, {}, false, false},
        {42, {}, {}, true, false},
        {47, {}, {}, true, false},
        {59, {}, {}, true, false},
        {90, {}, {}, true, false},
        {97, {}, {}, true, false},
        {107, {}, {}, true, false},
        {151, {}, {}, true, false},
        {208, {}, {}, true, false},
        {43, {}, {196, 53}, false, false},
        {45, {}, {78, 210}, false, false},
        {48, {{64, 10}, {138, 10}, {65, 10}}, {}, false, false},
        {49, {{212, 5}}, {}, false, false},
        {50, {}, {}, false, true},
        {52, {}, {}, false, true},
        {62, {}, {}, false, true},
        {51, {}, {98}, false, false},
        {53, {}, {43}, false, false},
        {54, {}, {98}, false, true},
        {58, {{98, 10}}, {}, false, false},
        {64, {{53, 10}, {84, 10}, {60, 10}}, {}, false, false},
        {65, {{66, 10}, {70, 10}, {71, 10}}, {}, false, false},
        {68, {{39, 10}, {20, 10}}, {}, false, false},
        {71, {{51, 10}, {48, 10}, {90, 10}}, {}, false, false},
        {72, {{200, 10}}, {}, false, false},
        {75, {}, {139, 152, 205}, false, false},
        {76, {{40, 10}, {101, 10}, {98, 10}}, {}, false, false},
        {77, {{79, 10}, {16, 10}, {66, 10}}, {98}, false, false},
        {78, {{6, 10}, {69, 10}, {47, 5}}, {45, 11}, false, false},
        {79, {{83, 5}}, {}, true, false},
        {83, {{56, 5}}, {}, false, false},
        {86, {{3, 10}, {87, 10}, {14, 10}, {34, 10}}, {87}, false, false},
        {87, {{23, 10}, {89, 10}, {14, 10}, {34, 10}}, {86, 98}, false, false},
        {89, {{76, 10}, {70, 10}, {47, 5}}, {}, false, false},
        {94, {}, {137}, false, false},
        {95, {{86, 10}, {101, 10}, {87, 10}, {50, 10}}, {}, false, false},
        {98, {{75, 10}, {12, 10}, {100, 10}}, {139, 152, 87}, false, false},
        {99, {{75, 10}, {99, 10}, {100, 10}}, {139, 152}, false, false},
        {100, {{75, 10}, {99, 10}, {98, 10}}, {205, 139, 152}, false, false},
        {101, {}, {40, 75, 22}, true, false},
        {103, {{207, 0}, {19, 0}, {74, 0}, {17, 0}}, {}, false, false},
        {137, {}, {145, 94}, false, false},
        {138, {}, {145}, false, false},
        {140, {}, {145}, false, false},
        {139, {}, {75, 100, 152}, false, false},
        {142, {{141, 10}, {67, 10}, {57, 10}}, {}, false, false},
        {145, {{96, 10}}, {}, false, false},
        {146, {}, {20}, false, false},
        {150, {{89, 5}}, {98}, false, false},
        {152, {}, {139, 99}, false, false},
        {153, {{64, 10}}, {}, false, false},
        {154, {{58, 10}}, {210}, false, false},
        {172, {}, {98}, false, false},
        {174, {}, {98}, false, false},
        {179, {}, {101, 40}, false, false},
        {181, {}, {180}, false, false},
        {182, {}, {180}, false, false},
        {183, {}, {180}, false, false},
        {194, {}, {45}, false, false},
        {195, {}, {2, 35, 20, 19, 17, 16}, false, false},
        {196, {}, {43}, true, false},
        {198, {}, {101, 40, 45, 36}, true, false},
        {200, {{82, 10}}, {}, false, false},
        {204, {}, {103}, false, false},
        {207, {}, {103}, false, false},
        {205, {}, {93, 75, 12}, false, false},
        {206, {{54, 10}, {14, 10}}, {43}, false, false},
        {209, {}, {64}, false, false},
        {210, {{79, 10}}, {45, 154, 43}, false, false},
        {211, {{49, 10}, {64, 10}}, {43}, false, false},
        {212, {{49, 10}, {85, 10}}, {43}, false, false},
        {213, {{184, 10}}, {43}, false, false},
    };
    return kHeld;
}

// Null for a trait without a row, which then changes nothing but its own weight. The pointer leads
// into the static table, so it stays valid.
const HeldTrait* heldTrait(int trait) {
    for (const HeldTrait& held : heldTraits()) {
        if (held.trait == trait) {
            return &held;
        }
    }
    return nullptr;
}

// The traits closed to a member who holds one whose row has the block flag. The flag says who
// blocks, this list says what is blocked; a new trait may need an entry in either or both.
const int kBlockList[] = {22, 25, 31, 38, 59, 79, 90, 97, 101, 42, 47, 107, 151, 183, 196, 208};
// Struck out for a captain after the held traits have had their say, so a raise from one of them
// does not bring these back. Trait 9, for example, sets 75 to 10, and a captain still ends with 0.
const int kCaptainExcluded[] = {89, 7, 4, 75, 110, 108, 13, 1, 50, 33, 139, 152, 100, 94, 11, 51, 45, 205};
const int kOfficerExcluded[] = {50, 139, 75};
// Each of these gains 10 on top of its present weight when the member holds trait 85.
const int kTicRaised[] = {86, 87, 88, 89, 90, 145};

// Later calls win over earlier ones for the same trait, which is what lets an event override the
// base and a held trait override the event.
void setAll(KVEWeightedRoller* pool, const Weights& weights) {
    for (const auto& entry : weights) {
        pool->setWeight(entry.first, entry.second);
    }
}

// The ids are copied out because reshapeByHeldTraits walks them three times. A member without a
// trait list gives an empty result, which leaves the pool as the event made it.
std::vector<int> heldTraitIds(const KVEGameCharacterModel* member) {
    std::vector<int> ids;
    engine::CCArray* traits = member->getTraits();
    for (unsigned int i = 0; traits != nullptr && i < traits->count(); ++i) {
        ids.push_back(static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i))->getTraitId());
    }
    return ids;
}

}  // namespace

// For code 18, unfavourable, the base gives 53, 85 and 22 a weight of 3 and 86 and 87 a weight of
// 1. The event then sets 87 to 10 and adds 97 at 10, 81 at 10 and 212 at 5, for a total of 45.
KVEWeightedRoller* KVCrewTraitChanges::eventPool(int code, bool favourable) {
    KVEWeightedRoller* pool = KVEWeightedRoller::create();
    setAll(pool, favourable ? kFavourableBase : kUnfavourableBase);
    for (const CodePool& entry : codePools()) {
        if (entry.code == code) {
            setAll(pool, favourable ? entry.favourable : entry.unfavourable);
            break;
        }
    }
    return pool;
}

// Works in passes over the held traits: raise, remove, strike out the held ones, then apply the
// block list. Removals must wait until every raise is done. A member with traits 33 and 75 gets
// 139 set to 10 by the first and to 0 by the second, and ends at 0 whichever comes first in the
// list.
KVCrewTraitChanges::HeldFlags KVCrewTraitChanges::reshapeByHeldTraits(KVEWeightedRoller* pool,
                                                                      const KVEGameCharacterModel* member) {
    HeldFlags flags;
    const std::vector<int> held = heldTraitIds(member);
    for (int trait : held) {
        // This raise depends on the order of the member's traits. In an unfavourable pool with 86
        // at 1, holding 85 and then 28 gives 11 and then 10, while 28 before 85 gives 10 and then
        // 20.
        if (trait == kAddictiveTic) {
            for (int raised : kTicRaised) {
                pool->setWeight(raised, pool->weightOf(raised) + 10);
            }
            continue;
        }
        if (const HeldTrait* row = heldTrait(trait)) {
            // Two held traits that name the same target do not add up: 5 and 7 both set 22 to 10,
            // and it stays at 10.
            setAll(pool, row->first);
            flags.block = flags.block || row->block;
            flags.hidden = flags.hidden || row->hidden;
        }
    }
    for (int trait : held) {
        if (const HeldTrait* row = heldTrait(trait)) {
            for (int removed : row->second) {
                pool->setWeight(removed, 0);
            }
        }
    }
    // A held trait cannot be drawn again, even if a row raised it: trait 99 sets its own weight to
    // 10 in the first pass and loses it here.
    for (int trait : held) {
        pool->setWeight(trait, 0);
    }
    // One blocking trait among those held is enough, and this comes after the raises so that none
    // of them reopens a blocked trait.
    if (flags.block) {
        for (int blocked : kBlockList) {
            pool->setWeight(blocked, 0);
        }
    }
    return flags;
}

// Runs after the held traits so that its exclusions are final. It also changes the flags, so the
// caller must read hidden only after this call.
void KVCrewTraitChanges::reshapeByRankAndJob(KVEWeightedRoller* pool, const KVEGameCharacterModel* member,
                                             HeldFlags& flags) {
    if (member->getCrewTypeId() == KVCrewTypeCaptain) {
        for (int excluded : kCaptainExcluded) {
            pool->setWeight(excluded, 0);
        }
        // A captain knows of every trait gained, whatever the held traits say.
        flags.hidden = false;
    } else if (member->getCrewTypeId() == KVCrewTypeOfficer) {
        for (int excluded : kOfficerExcluded) {
            pool->setWeight(excluded, 0);
        }
    }
    // Applies to any rank, on top of the captain's or officer's list.
    if (member->hasJob(kLawfulJob)) {
        pool->setWeight(98, 0);
    }
}

// Nothing is stored until a trait has been drawn and found to be new; each false before that
// leaves the member and the save as they were.
bool KVCrewTraitChanges::checkCrewTraits(KVEGameCharacterModel* member, int code, int favourable) {
    if (member == nullptr) {
        KVMapShipSprite* ship = map.getShipSprite();
        // With no ship, or nobody to pick, there is no one to change and the answer is false.
        member = ship != nullptr ? ship->pickRandomCrew(false) : nullptr;
        if (member == nullptr) {
            return false;
        }
    }
    const bool contagion = code == kPoxSurvivedCode || code == kContagionCode;
    if (!contagion && member->getTraits() != nullptr && member->getTraits()->count() >= kTraitLimit) {
        return false;
    }
    // The comparison below lets a roll equal to the chance through. With rolls from 0 to 99, a 6
    // passes on 0 to 6, seven times in a hundred, and a 2 passes on 0 to 2, three times in a
    // hundred. At 100 no roll is too high, so a contagion goes on to the draw each time.
    int chance = 6;
    if (contagion) {
        chance = 100;
    } else if (code == 18 || code == 21 || code == 35 || code == 64 || code == 78 || code == 81) {
        chance = 2;
    }
    if (randomBelow(100) > chance) {
        return false;
    }
    // Any value but 0 counts as favourable.
    KVEWeightedRoller* pool = eventPool(code, favourable != 0);
    HeldFlags flags = reshapeByHeldTraits(pool, member);
    reshapeByRankAndJob(pool, member, flags);
    const int trait = pool->roll();
    // A draw of 0 means no trait came out, so the event passes without effect.
    if (trait == 0) {
        return false;
    }
    // The pool struck out the traits held in memory; this asks the save as well, so a stored trait
    // is not inserted twice. A match ends the check without a second draw.
    if (map.getGameDb()->countGameCharacterTraits(member->getGameCharacterId(), trait) != 0) {
        return false;
    }
    // Code 99 reveals its trait even to a member with a hiding trait. Code 100 does not.
    recordNewTrait(member, trait, code, code == kPoxSurvivedCode || !flags.hidden);
    return true;
}

// The row is inserted first because the reload at the end reads the member's traits back from the
// save.
void KVCrewTraitChanges::recordNewTrait(KVEGameCharacterModel* member, int traitId, int code, bool known) {
    KWGGameDb* game = map.getGameDb();
    KVEGameCharacterTraitModel* row = KVEGameCharacterTraitModel::create();
    row->setGameCharacterId(member->getGameCharacterId());
    row->setTraitId(traitId);
    row->setCharacterKnows(known ? 1 : 0);
    game->insertGameCharacterTrait(row);

    const int score = map.getDataDb()->readTrait(traitId)->getTraitScore();
    // The sign of the trait's score picks the tally to raise by one; a trait scored 0 counts in
    // neither and triggers no award check.
    if (score != 0) {
        KVEGameScoreModel* tally = game->readGameScore(score > 0 ? kPositiveTraitsScore : kNegativeTraitsScore);
        tally->setScoreValue(tally->getScoreValue() + 1);
        game->updateGameScore(tally);
        map.checkAwards(tally);
    }
    playEffect(kNewTraitSound, false);

    const std::string displayName = member->getDisplayName();
    // This points into displayName, which must therefore outlive the last text built from it.
    const char* name = displayName.c_str();
    const char* traitName = crewTraitName(traitId);
    // The wording for a trait the member does not know of; it must not give the name away. The
    // branches below replace it only when the trait is known.
    std::string logText = rowFormat("%s gained mysterious new Trait.", name);
    if (known && code == kPoxSurvivedCode) {
        logText = rowFormat("%s has survived the crimson pox and gained a new Trait: %s.", name, traitName);
    } else if (known && code == kContagionCode) {
        logText = rowFormat("%s has been too close to contagions and gained a new Trait: %s.", name, traitName);
    } else if (known) {
        logText = rowFormat("%s gained new Trait: %s.", name, traitName);
    }
    KVECaptainsLogModel* log = KVECaptainsLogModel::create();
    log->setGameTurn(map.getGameData()->getTurn());
    log->setLogEntry(logText);
    log->setEntryTypeId(kNewTraitLogType);
    log->setRegionId(map.getCurrentRegion() != nullptr ? map.getCurrentRegion()->getId() : -1);
    game->insertCaptainsLog(log);

    const bool pox = known && code == kPoxSurvivedCode;
    // Both formats take the name as their one argument, so a change to either must keep a single
    // %s.
    const std::string title =
        rowFormat(pox ? "%s has survived the crimson pox" : "Time aboard the ship has changed %s", name);
    // The event list keeps the same secret as the captain's log: an unknown trait is announced
    // without its name.
    const std::string text = known ? rowFormat("New Trait: %s", traitName) : std::string("Unknown New Trait");
    KVEShipsLogModel* entry =
        KVEShipsLogModel::createEntry(map.getGameData()->getTurn(), title, kNewTraitEntryKind, text);
    entry->setCharacterId(member->getGameCharacterId());
    map.postLogEvent(entry, true);
    // Until this reload the member's list lacks the new trait. It brings in the stored row, so the
    // next check counts it towards the limit and strikes it from the pool.
    member->setTraits(game->readGameCharacterTraits(member->getGameCharacterId()));
}
