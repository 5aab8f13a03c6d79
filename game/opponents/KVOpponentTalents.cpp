/*
 * Chooses among a member's open talents and writes each choice at once as a GameTalent row through
 * grant(). The list is read once, so picks are removed from the array or passed by index to keep
 * one entry from being granted twice. rollJobTalents and grantRandomPicks draw at random and use
 * up their array, while the whitelist and captain walks go through theirs in order and leave it
 * whole. Limits are kept by these callers, as grant() itself checks nothing.
 */
#include "game/opponents/KVOpponentTalents.h"

#include <algorithm>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "models/GameRandom.h"
#include "models/KVEGameTalentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVTalentIds.h"

namespace {

constexpr int kShipCombatAction = -2;
constexpr int kCrewCombatAction = -1;
constexpr int kCoinTalent = 92;
constexpr int kPilotTalent = 44;

// Bars these types from the captain's walk and, through neverPicked, from the random pick of the
// job roll.
bool neverGranted(int talentType) {
    return talentType == KVTalentIds::kLaunchDecoys || talentType == KVTalentIds::kScrambleFighters ||
           talentType == KVTalentIds::kTractorSnare;
}

// Wider than neverGranted by one type: an emergency jump can't come out of the random pick of a
// job roll, but a captain may still receive it.
bool neverPicked(int talentType) {
    return neverGranted(talentType) || talentType == KVTalentIds::kEmergencyJump;
}

KVETalentModel* talentAt(engine::CCArray* talents, unsigned int i) {
    return static_cast<KVETalentModel*>(talents->objectAtIndex(i));
}

// The preferred talent types of a job; one draw for the jobs that have any.
std::vector<int> preferredTalents(int jobType, int mode) {
    // Job 5 is the one job whose lists depend on mode: below 2 it uses this set, from 2 up the
    // next. rollJobTalents reads a list from its end, so with {233, 216, 324} type 324 is tried
    // first and 233 last.
    if (jobType == 5 && mode < 2) {
        const int v = randomFrom1(3);
        if (v == 1) return {233, 216, 324};
        if (v == 2) return {233, 216, 315};
        return {216, 315, 233};
    }
    if (jobType == 5) {
        const int v = randomFrom1(3);
        if (v == 1) return {220, 216, 219};
        if (v == 2) return {216, 222, 218, 217};
        return {220, 218, 222, 219};
    }
    if (jobType == 6) {
        const int v = randomFrom1(4);
        if (v == 1) return {227, 226};
        if (v == 2) return {234, 227, 231, 225};
        if (v == 3) return {229, 227, 230};
        return {232, 227, 226, 230};
    }
    if (jobType == 8) {
        const int v = randomFrom1(4);
        if (v == 1) return {235, 236, 237, 238};
        if (v == 2) return {235, 237, 332};
        if (v == 3) return {237, 236, 238};
        return {237, 236, 239, 242};
    }
    if (jobType == 10) {
        const int v = randomFrom1(5);
        if (v == 1) return {350, 356, 348};
        if (v == 2) return {349, 351, 348};
        if (v == 3) return {350, 358, 348};
        if (v == 4) return {350, 354, 348};
        return {348, 353, 349, 351};
    }
    return {};
}

// The talents of one job that every member of it gets first.
int jobOwnTalent(int jobType) {
    if (jobType == 32) return 129;
    if (jobType == 7) return 339;
    return -1;
}

}  // namespace

void KVOpponentTalents::grant(KWGGameDb* gameDb, int memberId, int talentType, int talentLevel) {
    KVEGameTalentModel* row = KVEGameTalentModel::create();
    row->setGameCharacterId(memberId);
    row->setTalentType(talentType);
    row->setTalentLevel(talentLevel);
    gameDb->insertGameTalent(row);
}

// Each pass tries the preferred types and then makes one random pick, until count is reached or
// the list runs dry. The job's own talent is tried only in the first pass. With count 3 and two
// preferred talents open, those two are granted first and the third place goes to a random pick. A
// pass that reaches the pick removes one entry, so the loop ends.
void KVOpponentTalents::rollJobTalents(KWGGameDb* gameDb, int characterId, int jobType, int count, int mode) {
    engine::CCArray* available = gameDb->readTalentsAvailableList(characterId);
    std::vector<int> preferred = preferredTalents(jobType, mode);
    int granted = 0;
    // Grants every open talent of a type, newest first, while count allows.
    auto grantType = [&](int talentType) {
        bool found = false;
        // Walks down because removing entry i shifts only the entries after it, which have been
        // looked at already.
        for (int i = static_cast<int>(available->count()) - 1; i >= 0 && granted < count; --i) {
            KVETalentModel* talent = talentAt(available, static_cast<unsigned int>(i));
            if (talent->getTalentType() == talentType) {
                grant(gameDb, characterId, talent->getTalentType(), talent->getTalentLevel());
                available->removeObjectAtIndex(static_cast<unsigned int>(i));
                ++granted;
                found = true;
            }
        }
        return found;
    };
    bool firstPass = true;
    while (granted < count && available->count() > 0) {
        if (firstPass && jobOwnTalent(jobType) != -1) {
            grantType(jobOwnTalent(jobType));
        }
        firstPass = false;
        for (int p = static_cast<int>(preferred.size()) - 1; p >= 0; --p) {
            if (granted >= count || available->count() == 0) {
                break;
            }
            if (grantType(preferred[static_cast<size_t>(p)])) {
                // A type that yielded a talent leaves the list. Erasing at p is fine while p
                // counts down, since the smaller positions stay where they are.
                preferred.erase(preferred.begin() + p);
            }
        }
        // A member never holds more talents than count allows.
        if (granted >= count || available->count() == 0) {
            break;
        }
        auto* pick = static_cast<KVETalentModel*>(available->randomObject());
        // Keeps the talent alive past its removal from the array, as its type and level are read
        // afterwards; the release at the end of the pass balances it.
        pick->retain();
        available->removeObject(pick);
        // A barred pick is gone from the list but doesn't count as granted, so the next pass draws
        // again for the same place.
        if (!neverPicked(pick->getTalentType())) {
            grant(gameDb, characterId, pick->getTalentType(), pick->getTalentLevel());
            ++granted;
        }
        pick->release();
    }
}

// Grants follow the order in which the talents were read, not the order of the whitelist, which
// serves purely as a filter.
void KVOpponentTalents::grantWhitelist(KWGGameDb* gameDb, int memberId, const std::vector<int>& talentTypes,
                                       int count) {
    engine::CCArray* available = gameDb->readTalentsAvailable(memberId);
    int granted = 0;
    for (unsigned int i = 0; i < available->count() && granted < count; ++i) {
        KVETalentModel* talent = talentAt(available, i);
        if (std::find(talentTypes.begin(), talentTypes.end(), talent->getTalentType()) != talentTypes.end()) {
            grant(gameDb, memberId, talent->getTalentType(), talent->getTalentLevel());
            ++granted;
        }
    }
}

void KVOpponentTalents::grantRandomPicks(KWGGameDb* gameDb, int memberId, engine::CCArray* source, int count,
                                         bool skipPilotTalent) {
    // Counts draws and not grants: with count 3, three picks that are neither ship nor crew combat
    // use up the three tries and grant nothing.
    for (int n = 0; n < count && source->count() > 0; ++n) {
        auto* pick = static_cast<KVETalentModel*>(source->randomObject());
        pick->retain();
        source->removeObject(pick);
        bool dropped = false;
        // The roll is made only when type 44 was picked, and results 0 to 50 drop it, a chance of
        // 51 in 100. A dropped pick still uses up its draw.
        if (skipPilotTalent && pick->getTalentType() == kPilotTalent) {
            const int roll = randomBelow(100);
            dropped = roll < 51;
        }
        const bool combat = pick->getActionType() == kShipCombatAction || pick->getActionType() == kCrewCombatAction;
        if (!dropped && combat) {
            grant(gameDb, memberId, pick->getTalentType(), pick->getTalentLevel());
        }
        pick->release();
    }
}

void KVOpponentTalents::grantCaptainTalents(KWGGameDb* gameDb, int captainId, int count) {
    engine::CCArray* available = gameDb->readTalentsAvailable(captainId);
    int granted = 0;
    for (unsigned int i = 0; i < available->count() && granted < count; ++i) {
        KVETalentModel* talent = talentAt(available, i);
        const int type = talent->getTalentType();
        // Skipped talents leave granted alone, so the walk goes on to later entries until count is
        // filled or the list ends.
        if (talent->getActionType() != kShipCombatAction || neverGranted(type)) {
            continue;
        }
        if (type == kCoinTalent) {
            // Heads skips the coin talent for this captain and leaves its place to the next
            // ship-combat talent in the list.
            const bool coin = randomCoin();
            if (coin) {
                continue;
            }
        }
        grant(gameDb, captainId, type, talent->getTalentLevel());
        ++granted;
    }
}
