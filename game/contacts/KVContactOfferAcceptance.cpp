/*
 * Decides whether the captain may take a contact's offer and, if so, carries out everything that
 * follows from it. accept runs refusal first and stops on any text it returns; after that it
 * updates the mission rows, may plot a route, raises a score, and then collects the lines for the
 * result panel from the mission's item, the reminders and the crew's talents. The steps share one
 * Outcome, and lines appear in the order the steps add them. The item step also reports who came
 * aboard, which the reminder step needs, so it has to run first.
 */
#include "game/contacts/KVContactOfferAcceptance.h"

#include <algorithm>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/contacts/KVMissionAcceptedStory.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVMissionIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "rules/KVEShipsLogModel.h"
#include "rules/StandingTexts.h"
#include "ui/base/KVStyle.h"

namespace {

// The test is "at or below", so a mission of type 1000 still counts against the limit and one of
// type 1001 does not.
constexpr int kAcceptStoryLimitType = 1000;  // above: the limit does not count
constexpr int kAcceptItemPackage = 1;
constexpr int kAcceptItemPassenger = 2;
constexpr int kAcceptItemPrisoner = 3;
constexpr int kAcceptLogKind = 4;
constexpr int kAcceptScoreType = 7;
constexpr int kAcceptTalentAction = 10;
constexpr int kAcceptAccommodation = 13;
constexpr int kAcceptDamageLimit = 60;
constexpr int kAcceptLuxuryFaction = 1;
constexpr int kAcceptOfficerType = 1200;
constexpr int kAcceptOfficerStoryId = 202;
constexpr int kAcceptOfficerQuest = 201;
// Highest charisma that counts for a talent; an attribute of 45 is used as 30. Skill is added on
// top and has no cap here.
constexpr int kAcceptCharismaCap = 30;
constexpr int kAcceptRouteTalent = 212;

KVContactOfferAcceptance::Line acceptLine(const std::string& text, const char* icon, const char* font) {
    return KVContactOfferAcceptance::Line{text, icon, font};
}

}  // namespace

// The map must not be null, since the database is taken from it here. The zone delegate may be
// null; the code that uses it checks first.
KVContactOfferAcceptance::KVContactOfferAcceptance(KVRegionMap* map, KVZoneDelegate* zoneDelegate,
                                                   KVEGameContactModel* contact)
    : m_map(map), m_zoneDelegate(zoneDelegate), m_contact(contact), m_db(map->getGameDb()) {}

int KVContactOfferAcceptance::turn() const {
    return m_map->getGameData()->getTurn();
}

// Can go below zero when more items are counted than the ship has berths for, for example 3
// prisoners against a capacity of 2 gives -1.
int KVContactOfferAcceptance::freeBerths(int itemType, int capacity) const {
    return capacity - m_db->countGameMissionItemsByType(itemType);
}

// Changes nothing, so it can be called as a pure check. The tests run in a fixed order and the
// first failure gives the text; an empty string means the offer can be accepted, and accept relies
// on that.
std::string KVContactOfferAcceptance::refusal(const Offer& offer) {
    KVEGameMissionModel* mission = offer.mission;
    if (mission == nullptr) return "You must select a mission to accept.";
    // With a limit of 2, a captain holding 2 missions is turned down and one holding 1 is not.
    if (offer.committedMissions >= offer.missionLimit && mission->getMissionType() <= kAcceptStoryLimitType) {
        return offer.committedMissions < 2
                   ? rowFormat("You have committed to %d Mission. Complete it before asking for more.",
                               offer.committedMissions)
                   : rowFormat("You have committed to %d Missions. Complete some before accepting more.",
                               offer.committedMissions);
    }
    // The summary may be null; capacity then counts as 0, so a mission with an item to berth is
    // refused.
    KVEShipComponentModel* berths = m_map->getShipSprite()->getComponentSummary();
    // The mission's requirement only switches the check on. What is compared with the free cabins
    // is the number of passenger items stored for this mission.
    if (mission->getRequiresGuest() >= 1) {
        const int needed = m_db->countGameMissionItemsByMission(mission->getId(), kAcceptItemPassenger);
        const int free = freeBerths(kAcceptItemPassenger, berths != nullptr ? berths->getHoldsGuest() : 0);
        if (needed > free) {
            return rowFormat(mission->getRequiresGuest() < 2
                                 ? "This mission requires at least %d free passenger cabin."
                                 : "This mission requires at least %d free passenger cabins.",
                             mission->getRequiresGuest());
        }
    }
    if (mission->getRequiresPrisoner() >= 1) {
        const int needed = m_db->countGameMissionItemsByMission(mission->getId(), kAcceptItemPrisoner);
        const int free = freeBerths(kAcceptItemPrisoner, berths != nullptr ? berths->getHoldsPrisoner() : 0);
        if (needed > free) {
            return rowFormat("This mission requires at least %d empty prisoner cell, which we lack.",
                             mission->getRequiresPrisoner());
        }
    }
    // Only missions of type 1200 need this officer, who is looked up by story character 202 among
    // the ship's crew.
    if (mission->getMissionType() == kAcceptOfficerType &&
        m_map->getShipSprite()->findCrewByStoryCharacter(kAcceptOfficerStoryId) == nullptr) {
        return "This mission requires its story officer to be on board as one of our ship's officers.";
    }
    const int faction = m_contact->getFactionId();
    // Rank and edict are both read from the captain's standing with the contact's own faction, and
    // they are tested separately: a high military rank does not make up for a missing edict.
    KVECharacterRankModel* rank = m_map->getCharacterRank(faction);
    if (mission->getRequiresEdict() >= 1 && rank->getEdict() < mission->getRequiresEdict()) {
        return rowFormat("To qualify for this mission, you must carry at least the %s Edict (Rank %d) with %s.",
                         hunterRankName(mission->getRequiresEdict(), faction), mission->getRequiresEdict(),
                         factionShortName(faction));
    }
    if (mission->getRequiresRank() >= 1 && rank->getRank() < mission->getRequiresRank()) {
        return rowFormat(
            "To qualify for this mission, you must have the military rank of at least %s (Rank %d) with %s.",
            factionRankTitle(mission->getRequiresRank(), rankTitleStyle(faction)), mission->getRequiresRank(),
            factionShortName(faction));
    }
    return "";
}

// On a refusal the outcome holds only the toast and nothing has been written. After a success the
// toast may also be set, by the route, so callers must test accepted and not whether the toast is
// empty.
KVContactOfferAcceptance::Outcome KVContactOfferAcceptance::accept(const Offer& offer) {
    Outcome out;
    out.toast = refusal(offer);
    if (!out.toast.empty()) return out;
    KVEGameMissionModel* mission = offer.mission;
    // Only once every check has passed does anything change.
    if (mission->getMissionType() == kAcceptOfficerType) m_db->removeQuestState(kAcceptOfficerQuest);
    // Without a zone delegate the log entry is skipped and the acceptance goes on.
    if (m_zoneDelegate != nullptr) {
        m_zoneDelegate->addHudEvent(KVEShipsLogModel::createEntry(
            turn(), rowFormat("Promised to complete '%s'", mission->getMissionTitle().c_str()), kAcceptLogKind,
            "New Mission Accepted"));
    }
    m_db->updateGameMissionAcceptState(mission->getId(), 0);
    m_db->updateGameMissionStepAccepted(mission->getId());
    if (offer.setWaypoint) plotRoute(mission, out);
    KVEGameScoreModel* score = m_db->readGameScore(kAcceptScoreType);
    // The score of type 7 goes up by one for each accepted mission. It is saved before the award
    // check, which is handed the row with the new value.
    score->setScoreValue(score->getScoreValue() + 1);
    m_db->updateGameScore(score);
    m_map->checkAwards(score);

    out.accepted = true;
    out.lines.push_back(
        acceptLine(rowFormat("Mission Accepted: %s", mission->getMissionTitle().c_str()), "", kKVFontModalTitle));
    out.lines.push_back(acceptLine(
        rowFormat("We are now bound to complete this mission on %s's behalf.", m_contact->fullName().c_str()),
        "icon_prop_missions.png", kKVFontBodySmallWhite));
    bool prisonerAboard = false;
    bool passengerAboard = false;
    // Must come before addReminders, which reads the two flags set here.
    addItemLines(offer, out, prisonerAboard, passengerAboard);
    addReminders(mission, out, prisonerAboard, passengerAboard);
    applyTalents(offer, out);
    KVMissionAcceptedStory::apply(*m_map, mission);
    const int type = mission->getMissionType();
    out.closesScreen = type == KVMissionIds::kArbiterEscort || type == KVMissionIds::kFalseTrail;
    return out;
}

// Follows the first step's zone to its planet and the planet's region to a quadrant, then asks the
// map for a route there. It writes only the toast and cannot undo the acceptance, which is already
// stored.
void KVContactOfferAcceptance::plotRoute(KVEGameMissionModel* mission, Outcome& out) {
    KVEMapZoneModel* zone = m_db->readMapZone(mission->getFirstStepZoneId());
    KVEMapPlanetModel* planet = m_db->readMapPlanetById(zone->getPlanetId());
    KVEMapQuadrantModel* quadrant = m_db->readMapQuadrantByRegion(planet->getRegionId());
    const int n = m_map->planRoute(quadrant->getId(), planet->getWorldId(), 0);
    if (n < 1) {
        // No gate route reaches the first step: the mission is accepted all
        // the same, and nothing is plotted.
        out.toast = "Accepted mission, but no route to its first step could be plotted.";
        return;
    }
    m_map->navigateToWaypoint(false);
    // The count includes a stop that is not a jump: 1 means the goal lies in this quadrant, and 4
    // is shown as a 3 jump route.
    out.toast = n == 1 ? "Accepted mission and plotted route within quadrant."
                       : rowFormat("Accepted mission and plotted %d jump route.", n - 1);
}

// Adds up getSkExplorer over the ship's accommodation rooms that hold the wanted kind of person,
// so the result counts places and not rooms. Two matching rooms with 2 and 3 give 5. luxuryOnly
// narrows this to rooms of faction 1. Without a ship the query uses id -1.
int KVContactOfferAcceptance::berthCapacity(bool prisoners, bool luxuryOnly) const {
    KVEGameShipModel* ship = m_map->getShipSprite()->getShip();
    engine::CCArray* rooms = m_db->readShipComponentsForExplorer(ship != nullptr ? ship->getId() : -1,
                                                                 kAcceptDamageLimit, kAcceptAccommodation);
    int capacity = 0;
    for (unsigned int i = 0; rooms != nullptr && i < rooms->count(); ++i) {
        auto* room = static_cast<KVEShipComponentModel*>(rooms->objectAtIndex(i));
        const bool holds = prisoners ? room->getHoldsPrisoner() >= 1 : room->getHoldsGuest() >= 1;
        if (!holds || (luxuryOnly && room->getFactionId() != kAcceptLuxuryFaction)) continue;
        capacity += room->getSkExplorer();
    }
    return capacity;
}

// Handles the one item read for the mission, if there is one. Besides adding lines it writes to
// the database: a prisoner can yield an intel record and a passenger can raise the payment, both
// depending on the ship's accommodation rooms.
void KVContactOfferAcceptance::addItemLines(const Offer& offer, Outcome& out, bool& prisonerAboard,
                                            bool& passengerAboard) {
    KVEGameMissionModel* mission = offer.mission;
    KVEGameMissionItemModel* item = m_db->readGameMissionItem(mission->getId());
    // A missing item can show up as null or as a row with id -1. Both flags then stay false, so
    // the reminders still appear.
    if (item == nullptr || item->getId() == -1) return;
    const char* name = offer.firstSegmentDesc.c_str();
    // A line with no text, only an image, ahead of the item's lines.
    out.lines.push_back(acceptLine("", "small_clear_button2.png", kKVFontBodySmallBlue));
    switch (item->getItemType()) {
    case kAcceptItemPackage:
        out.lines.push_back(acceptLine(rowFormat("We have brought a %s aboard.", name), "icon_prop_mission_package.png",
                                       kKVFontBodySmallBlue));
        break;
    case kAcceptItemPrisoner: {
        prisonerAboard = true;
        out.lines.push_back(
            acceptLine(rowFormat("Our prisoner, one %s, is now interned in a cell and under guard.", name),
                       "icon_prop_mission_prisoner.png", kKVFontBodySmallBlue));
        const int cells = berthCapacity(true, false);
        // Intel is gained only if the cells can hold all the prisoners counted, not just the new
        // one. The test for at least 1 keeps a ship without cells out even if the count were 0.
        if (cells >= 1 && cells >= m_db->countGameMissionItemsByType(kAcceptItemPrisoner)) {
            // Rolled once and kept, so the number in the line is the number stored in the record.
            const int n = halfPlusRandomHalf(10);
            out.lines.push_back(acceptLine(
                rowFormat("A visit to the interrogation cells have squeezed %d Intel about %s out of our new prisoner.",
                          n, factionShortName(item->getAgainstFactionId())),
                "icon_prop_intel.png", kKVFontBodySmallBlue));
            KVEGameRecordModel* record = KVEGameRecordModel::create();
            record->setFactionId(item->getAgainstFactionId());
            // The planet is where the captain is now, taken from the current zone; 0 is stored
            // when there is no zone.
            KVEMapZoneModel* zone = m_zoneDelegate != nullptr ? m_zoneDelegate->getZone() : nullptr;
            record->setPlanetId(zone != nullptr ? zone->getPlanetId() : 0);
            record->setConflictId(0);
            record->setRecordCount(n);
            record->setTurnCreated(turn());
            m_db->insertGameRecord(record);
        }
        break;
    }
    case kAcceptItemPassenger: {
        passengerAboard = true;
        out.lines.push_back(acceptLine(rowFormat("The passenger %s has come aboard.", name),
                                       "icon_prop_mission_passenger.png", kKVFontBodySmallBlue));
        const int cabins = berthCapacity(false, false);
        const int aboard = m_db->countGameMissionItemsByType(kAcceptItemPassenger);
        // Without this, a count of 0 aboard would pass the next test with 0 places and raise the
        // payment on a ship with no cabins.
        if (cabins < 1) break;
        // The luxury rooms alone are tried first, because they are part of the total and the other
        // branch would otherwise win. With 2 luxury places out of 5, 2 passengers aboard give 22%,
        // 4 give 15% and 6 give nothing. The two bonuses never add up.
        if (berthCapacity(false, true) >= aboard) {
            out.lines.push_back(
                acceptLine("Boarding our passenger in the grandeur of the Ve Vuviri luxury "
                           "accommodations has increased our payment for the entire mission by 22%.",
                           "icon_prop_unlock.png", kKVFontBodySmallBlue));
            m_db->updateGameMissionStepIncreasePrice(mission->getId(), 1.22f);
        } else if (cabins >= aboard) {
            out.lines.push_back(
                acceptLine("Boarding our passenger in the available luxury accommodations has "
                           "increased our payment for the entire mission by 15%.",
                           "icon_prop_unlock.png", kKVFontBodySmallBlue));
            m_db->updateGameMissionStepIncreasePrice(mission->getId(), 1.15f);
        }
        break;
    }
    default:
        break;
    }
}

// Prisoner and passenger reminders are for people to be picked up later, so they are left out when
// one has just come aboard. The package reminder has no such test and also follows a package that
// was just loaded.
void KVContactOfferAcceptance::addReminders(KVEGameMissionModel* mission, Outcome& out, bool prisonerAboard,
                                            bool passengerAboard) {
    if (mission->getRequiresPrisoner() >= 1 && !prisonerAboard) {
        out.lines.push_back(acceptLine("Remember, this mission will require at least one empty prison cell.",
                                       "icon_prop_mission_prisoner.png", kKVFontBodySmallBlue));
    }
    if (mission->getRequiresGuest() >= 1 && !passengerAboard) {
        out.lines.push_back(acceptLine("Remember, this mission will require at least one available passenger cabin.",
                                       "icon_prop_mission_passenger.png", kKVFontBodySmallBlue));
    }
    if (mission->getRequiresPackage() >= 1) {
        out.lines.push_back(
            acceptLine("Remember, we will need to safely carry a package for this mission. Enemy "
                       "ships will confiscate it if they search us.",
                       "icon_prop_mission_package.png", kKVFontBodySmallBlue));
    }
}

// ---- Talents

void KVContactOfferAcceptance::applyTalents(const Offer& offer, Outcome& out) {
    // Goes through the usable talents in the order the database returns them. Each one must belong
    // to a crew member on this ship, and its result type picks the effect: 26 raises xeno hunting
    // pay, 1 raises pay, 2 reveals a trait. The two flags limit how many can work on one mission.
    // A continue before the log entry leaves a talent unused, with no line shown.
    KVEGameMissionModel* mission = offer.mission;
    KVMapShipSprite* ship = m_map->getShipSprite();
    const int shipId = ship->getShip() != nullptr ? ship->getShip()->getId() : -1;
    engine::CCArray* talents = m_db->readTalentsUsableRandomOrder(turn(), kAcceptTalentAction, shipId);
    bool xenoApplied = false;
    // Shared by result types 1 and 2: whichever succeeds first in the list shuts out later talents
    // of both kinds. Type 26 has its own flag and can work alongside either.
    bool paymentApplied = false;
    for (unsigned int i = 0; talents != nullptr && i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        if (talent->getId() < 1) continue;
        KVEGameCharacterModel* member = ship->findCrewMember(talent->getGameCharacterId());
        if (member == nullptr) continue;
        const int skill = member->getSkillByKey(talent->getSkillType());
        const int charisma = std::min(member->getAttribute(5), kAcceptCharismaCap);
        const int result = talent->getResultType();
        float factor = 1.0f;
        std::string logText;
        std::string panelText;
        if (result == 26) {
            if (xenoApplied || !offer.hasXenoHuntingStep) continue;
            // A charisma of 40 counts as 30; with a skill of 20 the factor is 1.5 and the texts
            // say 50%.
            factor = 1.0f + static_cast<float>(charisma + skill) / 100.0f;
            const int p = static_cast<int>((factor - 1.0f) * 100.0f);
            logText = rowFormat("Xeno Mission payment increased by %d%%.", p);
            panelText = rowFormat("%s's %s Talent increased our xeno hunting mission payment by %d%%.",
                                  member->getDisplayName().c_str(), talent->getTalentName().c_str(), p);
            xenoApplied = true;
        } else if (result == 1) {
            if (paymentApplied || mission->getTotalPayment() < 1) continue;
            if (talent->getId() == kAcceptRouteTalent) {
                // The route talent needs at least 5 jumps, where it gives about 15%. Each jump
                // adds 3%, and from 10 jumps on it stays at 30%.
                if (offer.routeJumps < 5) continue;
                factor = 1.0f + std::min(static_cast<float>(offer.routeJumps) * 0.03f, 0.3f);
            } else {
                // A flat 10% plus 1% for each point of skill; charisma plays no part here.
                factor = 1.1f + static_cast<float>(skill) / 100.0f;
            }
            const int p = static_cast<int>((factor - 1.0f) * 100.0f);
            logText = rowFormat("Mission payment increased by %d%%.", p);
            panelText = rowFormat("%s's %s Talent increased our mission payment by %d%%.",
                                  member->getDisplayName().c_str(), talent->getTalentName().c_str(), p);
            if (factor > 1.0f) paymentApplied = true;
        } else if (result == 2) {
            if (paymentApplied) continue;
            const int roll = randomFrom1(100);
            // Success needs a roll strictly below the sum: with charisma 30 and skill 20, a 49
            // reveals a trait and a 50 does not.
            if (roll >= charisma + skill) continue;
            KVEGameContactTraitModel* hidden = nullptr;
            engine::CCArray* traits = m_db->readGameContactTraits(m_contact->getId(), 0);
            // The loop condition includes hidden, so it stops at the first trait the captain does
            // not know.
            for (unsigned int t = 0; traits != nullptr && t < traits->count() && hidden == nullptr; ++t) {
                auto* trait = static_cast<KVEGameContactTraitModel*>(traits->objectAtIndex(t));
                if (trait->getCharacterKnows() != 1) hidden = trait;
            }
            // When all traits are known the talent is passed over before the flag is set, so a
            // later payment talent can still work.
            if (hidden == nullptr) continue;
            hidden->setCharacterKnows(1);
            m_db->updateGameContactTrait(hidden);
            logText = rowFormat("Learned that %s has the Trait %s", m_contact->getDisplayName().c_str(),
                                hidden->getName().c_str());
            panelText = rowFormat("%s's %s Talent has revealed that %s has %s Trait", member->getDisplayName().c_str(),
                                  talent->getTalentName().c_str(), m_contact->getDisplayName().c_str(),
                                  hidden->getName().c_str());
            // Set only after a trait was really revealed; a failed roll leaves the way open for
            // the next talent.
            paymentApplied = true;
        } else {
            continue;
        }
        const std::string job = m_map->getDataDb()->readJobConfigName(talent->getJobType(), false);
        m_map->postLogEvent(KVEShipsLogModel::createTalentEntry(turn(), logText, talent, job), true);
        out.lines.push_back(
            acceptLine(panelText, rowFormat("%s_normal.png", talent->getPngPath().c_str()).c_str(), kKVFontModalTitle));
        // A payment talent that raises nothing keeps its payments and its turn.
        if (result == 1 && factor <= 1.0f) continue;
        // A revealed trait has no effect on pay, so only types 26 and 1 reach the price update,
        // while all three record the turn the talent was used.
        if (result != 2) m_db->updateGameMissionStepIncreasePrice(mission->getId(), factor);
        m_db->updateTalentUsedTurn(turn(), talent->getGameTalentId());
    }
}
