/*
 * Decides who can join a four-slot combat team and where each member stands. Screening runs from
 * isCandidate through the filters, which cut the row array in place, to a sort borrowed from the
 * craft pilot list. Placement only reads the team dictionary, keyed by slot index, and returns a
 * slot number; entering the member there is left to the caller. The random fill-in looks instead
 * at each member's own slot, where a negative value means unplaced, so the two records must be
 * kept in step between draws.
 */
#include "game/crewcombat/KVCrewSelectRules.h"

#include <cstdio>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/crew/KVCraftPilotRules.h"
#include "game/crew/KVCrewListRules.h"
#include "models/KVEGameCharacterModel.h"

using engine::CCArray;
using engine::CCDictElement;
using engine::CCDictionary;

namespace {

constexpr int kSelectPlainCrewType = 3;
constexpr int kSelectOfficerType = 2;
constexpr int kSelectWingCommandoJob = 25;
constexpr int kSelectSaboteurJob = 38;
constexpr int kSelectCraftCrewFilter = 15;
constexpr int kSelectCraftJobs[] = {35, 25, 36, 38};
// Skill ids of Pistols, Rifles and Blades.
constexpr int kSelectWeaponSkills[] = {1, 2, 3};
// Redraws of a fill-in before the first free member is taken in crew order;
// a crew with one free member among many never needs nearly so many.
constexpr int kSelectFillInDraws = 1000;

bool holdsCraftJob(const KVEGameCharacterModel* member) {
    for (int job : kSelectCraftJobs) {
        if (member->hasJob(job)) {
            return true;
        }
    }
    return false;
}

KVEGameCharacterModel* firstUnplaced(CCDictionary* crew) {
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (member->getSlot() < 0) {
            return member;
        }
    }
    return nullptr;
}

}  // namespace

// The steadfast test comes first so that neither a missing weapon bonus nor a launched craft can
// exclude that fighter. A launchedCraft of 0 means none is out; with any other value the member
// needs one of the two boarding jobs.
bool KVCrewSelectRules::isCandidate(const KVEGameCharacterModel* member, int launchedCraft) {
    if (isSteadfast(member)) {
        return true;
    }
    if (member->getCrewTypeId() == kSelectPlainCrewType && !KVCrewListRules::isFighter(member)) {
        return false;
    }
    const bool boardsFromCraft = member->hasJob(kSelectWingCommandoJob) || member->hasJob(kSelectSaboteurJob);
    return boardsFromCraft || launchedCraft == 0;
}

bool KVCrewSelectRules::isSteadfast(const KVEGameCharacterModel* member) {
    return member->getCharacterId() == kSteadfastCharacterType;
}

bool KVCrewSelectRules::lacksWeaponSkills(const KVEGameCharacterModel* member) {
    for (int skill : kSelectWeaponSkills) {
        if (member->getStoredSkill(skill) >= 1) {
            return false;
        }
    }
    return true;
}

bool KVCrewSelectRules::passesFilter(int filterId, const KVEGameCharacterModel* member, KWGDataDb* dataDb) {
    if (filterId == kSelectCraftCrewFilter) {
        return holdsCraftJob(member);
    }
    return KVCrewListRules::passesRule(filterId, member, dataDb);
}

// Filters combine with AND, and the first failure ends the walk. An empty set passes the loop,
// leaving the star group's answer as the result.
bool KVCrewSelectRules::passesFilters(CCDictionary* filterSet, const KVEGameCharacterModel* member, KWGDataDb* dataDb) {
    CCDictElement* element = nullptr;
    CCDICT_FOREACH(filterSet, element) {
        if (!passesFilter(static_cast<int>(element->getIntKey()), member, dataDb)) {
            return false;
        }
    }
    return KVCrewListRules::passesStarGroup(filterSet, member);
}

void KVCrewSelectRules::filterRows(CCArray* rows, CCDictionary* filterSet, KWGDataDb* dataDb) {
    // The index is tested before it is decremented, so an empty array ends at once without
    // wrapping the unsigned counter. Going backwards means that whatever a removal does to the
    // rows behind i, those have been tested already.
    for (unsigned int i = rows->count(); i-- > 0;) {
        if (!passesFilters(filterSet, static_cast<KVEGameCharacterModel*>(rows->objectAtIndex(i)), dataDb)) {
            rows->fastRemoveObjectAtIndex(i);
        }
    }
}

void KVCrewSelectRules::sortRows(CCArray* rows, int sortId) {
    // The fighters-first order of the craft pilot list is the same, made a
    // strict order (crew type, then experience) so sorting stays sound.
    KVCraftPilotRules::sortCrew(rows, sortId);
}

bool KVCrewSelectRules::isSlotTaken(CCDictionary* team, int slot) {
    return team->objectForIntKey(slot) != nullptr;
}

int KVCrewSelectRules::slotForChosen(CCDictionary* team, int preferred) {
    if (preferred >= 0 && preferred < kTeamSize) {
        if (!isSlotTaken(team, preferred)) {
            return preferred;
        }
        // Flipping the lowest bit pairs 0 with 1 and 2 with 3. With 2 preferred but both 2 and 3
        // taken, the fill-in order decides: 1, then 0.
        const int partner = preferred ^ 1;
        if (!isSlotTaken(team, partner)) {
            return partner;
        }
    }
    return slotForFillIn(team);
}

int KVCrewSelectRules::slotForFillIn(CCDictionary* team) {
    for (int slot : {1, 2, 3, 0}) {
        if (!isSlotTaken(team, slot)) {
            return slot;
        }
    }
    return -1;
}

// The opening check guarantees that a free member exists, so the last line cannot return null.
// With one free member among 50 and even draws, 1000 misses in a row have a chance of about
// 0.98^1000, or two in a billion.
KVEGameCharacterModel* KVCrewSelectRules::drawFillIn(CCDictionary* crew) {
    if (crew == nullptr || firstUnplaced(crew) == nullptr) {
        return nullptr;
    }
    for (int draw = 0; draw < kSelectFillInDraws; ++draw) {
        auto* member = static_cast<KVEGameCharacterModel*>(crew->randomObject());
        if (member != nullptr && member->getSlot() < 0) {
            return member;
        }
    }
    return firstUnplaced(crew);
}

// A null dictionary counts as empty on either side.
bool KVCrewSelectRules::anyoneToSend(CCDictionary* team, CCDictionary* crew) {
    return (team != nullptr && team->count() > 0) || (crew != nullptr && firstUnplaced(crew) != nullptr);
}

std::string KVCrewSelectRules::rowSubtitle(const KVEGameCharacterModel* member, const std::string& primaryJob,
                                           const std::string& secondJob, const std::string& thirdJob) {
    const char* format = "Prefers Slot %d; %s";
    if (member->getCrewTypeId() == kSelectOfficerType && member->getLevel() < 11) {
        format = "Prefers Slot  %d; %s";
    } else if (member->getCrewTypeId() == kSelectPlainCrewType && member->getLevel() < 7) {
        format = "Prefers Slot %d;  %s";
    }
    // The buffer bounds only the prefix and first job, cut at 255 characters; the other jobs are
    // appended to the string and have no such limit. The slot is stored from 0 and shown from 1.
    char text[256];
    std::snprintf(text, sizeof text, format, member->getOptimalSlot() + 1, primaryJob.c_str());
    std::string subtitle = text;
    for (const std::string* job : {&secondJob, &thirdJob}) {
        if (!job->empty()) {
            subtitle += ", " + *job;
        }
    }
    return subtitle;
}
