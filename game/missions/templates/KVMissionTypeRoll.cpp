/*
 * Picks the type number of a generic mission by loading the contact's profile into m_values,
 * scaling it in place for the request and the era, and turning it into integer weights on a
 * roller. The profile has to be loaded first, because loading overwrites the slots that the later
 * steps scale. The tier then decides which weights are entered. MissionConfig rows are scanned
 * along the way and can leave a forced type, which replaces the draw at the end. One object serves
 * one roll, since the request switches and the forced type are not reset between calls.
 */
#include "game/missions/templates/KVMissionTypeRoll.h"

#include <algorithm>
#include <cmath>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/templates/KVMissionTypeWeights.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMissionConfigModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVGameTypes.h"
#include "models/KVServiceStoryFlags.h"
#include "models/KVStoryIds.h"

namespace {

using namespace KVMissionSlot;

// Entered in tiers 3 and 4. Some types, such as 441 and 710, also stand in kBlockA; both passes
// compute the same weight for them, since the profile no longer changes by then.
const int kBlockT[] = {611, 340, 341, 320, 628, 623, 627, 622, 609, 610, 700, 706, 701, 704, 441,
                       442, 440, 446, 443, 444, 445, 710, 714, 711, 716, 718, 712, 100, 101, 102,
                       103, 104, 105, 106, 205, 206, 302, 303, 304, 300, 307, 580, 581, 508, 507};

const int kBlockA[] = {626, 621, 625, 620, 1,   7,   8,   9,   10,  11,  12,  13,  14,  20,  21,  22,  23,
                       24,  25,  26,  27,  122, 123, 125, 710, 714, 700, 706, 441, 442, 440, 446, 443, 444,
                       445, 40,  200, 201, 202, 203, 204, 207, 301, 305, 306, 400, 401, 402, 403, 404, 405,
                       406, 408, 409, 410, 407, 411, 412, 413, 414, 124, 500, 501, 503, 504, 505, 506, 550,
                       551, 552, 553, 600, 601, 602, 603, 604, 606, 607, 608, 640, 641, 642};

// A weight code of a MissionConfig row: a factor slot (codes 2 to 11) or
// an interest slot (codes 100 to 115); 0 for any other code.
int factorSlot(int code) {
    // Position is meaning here: code 5 reads index 3, Lawful. An entry inserted in the middle
    // would shift the codes after it.
    static const int kFactors[] = {Illicit, Violence, Smuggling,     Lawful,      Insurgency,
                                   Xeno,    Research, ScienceFactor, DataMission, Custody};
    return code >= 2 && code <= 11 ? kFactors[code - 2] : 0;
}

int interestSlot(int code) {
    // Codes 102 and 104 both lead to Prisoner, and Stockpile has no code.
    static const int kInterests[] = {Cargo, Passenger, Prisoner,  Trade,    Prisoner,   Raid,   Espionage, Exploration,
                                     Hunt,  Political, Diplomacy, Medicine, Contraband, Outlaw, Military,  Science};
    return code >= 100 && code <= 115 ? kInterests[code - 100] : 0;
}

float doubledAtMostFive(float v) {
    // The cast drops the fraction before the cap applies: 1.3 gives 2.6, then 2; 3 gives 6, then
    // 5.
    return static_cast<float>(std::min(static_cast<int>(2 * v), 5));
}

void setTruncated(KVEWeightedRoller* roller, int type, float weight) {
    // A weight below 1 becomes 0, so halved slots can take a type out of the draw: 0.5 * 1 enters
    // as 0.
    roller->setWeight(type, static_cast<int>(weight));
}

}  // namespace

int KVMissionTypeRoll::roll() {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    readProfile();
    applyRequest();
    applyEra(m_factory.getMap()->getCurrentEra());
    // Read only after applyRequest, which sets it to 0 for a planet rumor.
    const float n = m_notPlanetRumor;
    switch (m_factory.getTier()) {
    case 1:
        // Tier 1 uses fixed weights, so neither the profile nor the kind of request changes them.
        roller->setWeight(8, 10);
        roller->setWeight(9, 10);
        roller->setWeight(620, 5);
        roller->setWeight(20, 5);
        roller->setWeight(21, 5);
        enterConfigRows(roller, false);
        break;
    case 2:
        enterBlockA(roller);
        enterConfigRows(roller, false);
        break;
    case 4:
        // Types 624 and 629 have no row in the weight table, so weightOf would give them 0; their
        // product is written out here. Lawful 3 and Trade 2 enter 6.
        setTruncated(roller, 629, n * value(Lawful) * value(Trade));
        setTruncated(roller, 624, n * value(Lawful) * value(Trade));
        [[fallthrough]];
    case 3:
        enterBlockT(roller);
        enterConfigRows(roller, true);
        enterBlockA(roller);
        break;
    default:
        break;
    }
    KVEGameContactModel* contact = m_factory.getContact();
    const bool coalitionEra =
        m_factory.getGameDb()->readGameState(KVServiceStoryFlags::kCoalitionEraOpened)->getId() != -1;
    // Has to come after the tier switch, because tiers 3 and 4 enter 508 with its profile weight
    // through kBlockT.
    if (!coalitionEra) roller->setWeight(508, 0);
    if (contact->getFactionId() == 12) roller->setWeight(508, 0);
    if (contact->getStoryContactId() == KVStoryIds::kDadirerOfficerContact) {
        // The fresh roller discards all the weights entered so far, whatever the tier. A forced
        // type still wins below.
        roller = KVEWeightedRoller::create();
        roller->setWeight(340, 10);
        roller->setWeight(341, 8);
        roller->setWeight(706, 4);
        roller->setWeight(714, 3);
    }
    int type = roller->roll();
    // As 0 stands for no forced type, a forcing row whose group id is 0 leaves the draw in place.
    if (m_forcedType != 0) type = m_forcedType;
    return type == 0 ? 9 : type;
}

void KVMissionTypeRoll::readProfile() {
    KVEGameContactModel* contact = m_factory.getContact();
    for (int slot = 1; slot <= 26; ++slot) {
        m_values[slot] = static_cast<float>(contact->missionWeight(slot));
    }
    // This slot matters only as the factor of config code 10; the floor keeps a negative value
    // from turning that product negative.
    m_values[DataMission] = std::max(m_values[DataMission], 0.0f);
}

void KVMissionTypeRoll::applyRequest() {
    // The sign is dropped, so a negative kind is handled like its positive twin.
    const int kind = std::abs(m_factory.getRequestKind());
    if (kind == KVMissionRequestPlanetRumor) {
        m_notPlanetRumor = 0;
        m_planetRumor = 1;
        return;
    }
    if (kind == KVMissionRequestConflict) {
        m_conflict = 1;
        // The conflict switch is set even without a conflict object; only the slot scaling needs
        // one.
        if (m_factory.getConflict() != nullptr) applyConflict(m_factory.getConflict()->getConflictType());
    }
}

void KVMissionTypeRoll::applyConflict(int conflictType) {
    // A slot set to 0 removes the types that multiply by it, but merely drops out of the sums it
    // belongs to.
    switch (conflictType) {
    case 1:
        at(Raid) *= 2, at(Hunt) *= 2, at(Diplomacy) *= 2, at(Political) *= 2;
        break;
    case 2:
        at(Trade) *= 2, at(Stockpile) *= 2, at(Raid) = doubledAtMostFive(value(Raid));
        at(Hunt) *= 2, at(Diplomacy) *= 2, at(Political) *= 2;
        break;
    case 3:
        at(Illicit) *= 2, at(Lawful) = 0, at(DataMission) *= 2, at(Custody) *= 2, at(Stockpile) *= 2;
        at(Espionage) *= 3, at(Political) *= 2, at(Outlaw) *= 2;
        break;
    case 4:
        at(Violence) *= 3, at(Lawful) = 0, at(DataMission) *= 5, at(Custody) *= 2;
        at(Raid) *= 2.5f, at(Hunt) *= 2, at(Military) *= 3;
        break;
    case 5:
        at(Violence) = 0, at(Lawful) = doubledAtMostFive(value(Lawful)), at(Hunt) *= 2;
        // The cap holds only until the era step: Diplomacy 3 becomes 5 here, and the first era
        // then makes it 10.
        at(Diplomacy) = doubledAtMostFive(value(Diplomacy)), at(Outlaw) = 0, at(Military) = 0;
        break;
    case 6:
        at(Violence) = 0, at(Lawful) = doubledAtMostFive(value(Lawful)), at(Trade) += 1, at(Hunt) *= 2;
        at(Medicine) = doubledAtMostFive(value(Medicine)), at(Outlaw) = 0, at(Military) = 0;
        break;
    case 7:
        at(Violence) *= 2, at(Lawful) = 0, at(Custody) *= 5, at(Outlaw) = 0, at(Military) *= 3;
        break;
    default:
        break;
    }
}

void KVMissionTypeRoll::applyEra(int era) {
    switch (era) {
    case 1:
        at(Espionage) *= 2, at(Diplomacy) *= 2, at(Political) *= 2;
        break;
    case 2:
        at(Illicit) *= 2, at(Violence) *= 0.5f, at(Espionage) *= 2, at(Political) *= 2;
        at(Contraband) *= 2, at(Outlaw) *= 0.5f, at(Military) *= 0.5f;
        break;
    case 3:
        at(Illicit) *= 2, at(Trade) *= 2, at(Stockpile) *= 2, at(Contraband) *= 2, at(Military) *= 0.5f;
        // Switches on types 640 to 642, whose weight is 0 in the other eras.
        m_eraBonus = 2;
        break;
    case 4:
        at(Illicit) *= 2, at(Trade) *= 2, at(Stockpile) *= 2, at(Contraband) *= 3, at(Military) *= 0.5f;
        break;
    default:
        break;
    }
}

void KVMissionTypeRoll::enterBlockT(KVEWeightedRoller* roller) {
    for (int type : kBlockT) setTruncated(roller, type, weightOf(type));
}

void KVMissionTypeRoll::enterBlockA(KVEWeightedRoller* roller) {
    for (int type : kBlockA) setTruncated(roller, type, weightOf(type));
}

void KVMissionTypeRoll::enterConfigRows(KVEWeightedRoller* roller, bool weighted) {
    engine::CCArray* rows = m_factory.getDataDb()->readMissionConfigsByOption1(3);
    for (unsigned i = 0; rows != nullptr && i < rows->count(); ++i) {
        auto* row = dynamic_cast<KVEMissionConfigModel*>(rows->objectAtIndex(i));
        if (row == nullptr) break;
        // Checked before the weighted test, so a row can force its type in tiers 1 and 2 too. The
        // last such row wins.
        if (row->getOption2() == -1) m_forcedType = row->getGroupId();
        if (!weighted) continue;
        // Starting at 1 lets a row without interest codes keep its plain product. With Illicit 3
        // and Trade 2, codes 2 and 103 give (1 + 2) * 3 = 9.
        float sum = 1;
        float product = 1;
        const int codes[5] = {row->getOption2(), row->getOption3(), row->getOption4(), row->getOption5(),
                              row->getOption6()};
        for (int code : codes) {
            if (code < 1) continue;
            if (const int slot = factorSlot(code)) {
                product *= value(slot);
            } else if (const int interest = interestSlot(code)) {
                sum += value(interest);
            }
        }
        setTruncated(roller, row->getGroupId(), sum * product);
    }
}

// The weight of a type before truncation, the same in both blocks.
float KVMissionTypeRoll::weightOf(int type) const {
    const KVMissionWeightScale scale{m_notPlanetRumor, m_planetRumor, m_conflict, m_eraBonus};
    return KVMissionTypeWeights::weightOf(type, m_values, scale);
}
