/*
 * Replaces one ship component with another at a starport. load() picks the compartment, works out
 * the discounts and gathers the candidates; check() then prices a candidate and decides whether it
 * may go in, with the lines to show; install() repeats that check and writes the result to the
 * save. All later calls lean on the compartment, price factor and discount talent that load()
 * leaves behind, so it must succeed first. Two ships take part: the active ship supplies crew
 * talents and the refitted ship is changed, and they may be one and the same.
 */
#include "game/starport/KVStarportUpgrade.h"

#include <algorithm>
#include <map>
#include <set>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCString.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEArmorModel.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"

using engine::CCString;

namespace {

// The least a replacement costs, whatever the trade-in is worth. The duration line in
// capacityRules() spells this amount out in its text, so the two must change together.
constexpr int kUpgradeMinimumPrice = 2500;
// Passed both when the price factor is computed and when the notes are written; using one constant
// keeps the quoted discount equal to the charged one.
constexpr int kUpgradeContactKind = 33;
constexpr int kUpgradeTalentAction = 44;
constexpr int kUpgradeBoomRumor = 9;
// Lower bound for the game turn after an installation that advances the clock.
constexpr int kUpgradeEarliestTurn = 35;
const char* const kUpgradeFailIcon = "icon_event_skill_repair_fail.png";
const char* const kUpgradeWarningIcon = "icon_event_travel_warning.png";

// Copies the text into a std::string, because the CCString behind it is autoreleased and its
// buffer does not outlast it.
std::string upgradeFormat(const char* format, int a) {
    return CCString::createWithFormat(format, a)->getCString();
}

std::string upgradeFormat(const char* format, int a, int b) {
    return CCString::createWithFormat(format, a, b)->getCString();
}

// Both kinds count as cargo holds, so swapping one for the other never breaks the rule that a ship
// keeps at least one.
bool isCargoHold(int type) {
    return type == KVCompartmentCargo || type == KVCompartmentOrbitalCargo;
}

// The component kinds whose beds and cabins capacityRules() weighs. Bridge and launch bay belong
// here too, as replacing them can change the crew and officer places.
bool isQuartersKind(int type) {
    return type == KVCompartmentBridge || type == 5 || type == 6 || type == KVCompartmentLaunchBay;
}

KVEShipDeckCompartmentModel* upgradeRow(engine::CCArray* rows, unsigned int i) {
    return static_cast<KVEShipDeckCompartmentModel*>(rows->objectAtIndex(i));
}

// Weapon and armour ids of an equipment group.
std::set<int> groupIds(engine::CCArray* rows) {
    std::set<int> ids;
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        ids.insert(static_cast<KVEWeaponModel*>(rows->objectAtIndex(i))->getId());
    }
    return ids;
}

}  // namespace

// Keeps the six pointers without retaining them, so what they point to must outlive this object.
KVStarportUpgrade::KVStarportUpgrade(KWGGameDb* gameDb, KWGDataDb* dataDb, KVZoneDelegate* zone,
                                     KVMapShipSprite* activeShip, KVMapShipSprite* refittedShip,
                                     KVXGameDataModel* gameData)
    : m_gameDb(gameDb),
      m_dataDb(dataDb),
      m_zone(zone),
      m_activeShip(activeShip),
      m_refittedShip(refittedShip),
      m_gameData(gameData) {}

// Gives back the three objects this class retains: the compartment, the candidate list and the
// discount talent.
KVStarportUpgrade::~KVStarportUpgrade() {
    if (m_compartment != nullptr) m_compartment->release();
    if (m_candidates != nullptr) m_candidates->release();
    if (m_discountTalent != nullptr) m_discountTalent->release();
}

// Answers false when no compartment was found, a row with id -1 counting as not found. The
// compartment must be read first, since the candidate list depends on its size, type and lock.
bool KVStarportUpgrade::load(int compartmentId) {
    readCompartment(compartmentId);
    if (m_compartment == nullptr || m_compartment->getId() == -1) {
        return false;
    }
    computePriceFactor();
    readCandidates();
    return true;
}

// Compares ship ids rather than sprites, because two sprites may stand for the same ship. A null
// sprite on either side answers false.
bool KVStarportUpgrade::isActiveShip() const {
    return m_activeShip != nullptr && m_refittedShip != nullptr &&
           m_activeShip->getShip()->getId() == m_refittedShip->getShip()->getId();
}

// ---- set-up -------------------------------------------------------------------

void KVStarportUpgrade::readCompartment(int compartmentId) {
    KVEShipDeckCompartmentModel* row = m_gameDb->readShipDeckCompartment(compartmentId);
    if (row == nullptr) return;
    // The new row is retained before the old one is released, so reading the same object again
    // cannot free it in between.
    row->retain();
    if (m_compartment != nullptr) m_compartment->release();
    m_compartment = row;
    if (row->getShipEffectId() > 0) {
        row->setEffect(m_dataDb->readShipEffect(row->getShipEffectId()));
    }
    // The type test matters: on a weapons locker the same id field holds an equipment group, as
    // reequipLockerCrew() uses it, and must not be looked up as a ship weapon.
    if (row->getShipWeaponId() > 0 && row->getComponentType() == KVCompartmentWeapon) {
        row->setWeapon(m_dataDb->readShipWeapon(row->getShipWeaponId()));
    } else if (row->getShipEngineId() != 0) {
        row->setEngine(m_dataDb->readShipEngine(row->getShipEngineId()));
    }
    // Ties the craft docked in this compartment to the row. craftRuleReason() later relies on it
    // to refuse a replacement that would leave the craft without a hangar.
    engine::CCArray* crafts = m_refittedShip->getSmallCraft();
    for (unsigned int i = 0; row->getHoldsCraft() > 0 && crafts != nullptr && i < crafts->count(); ++i) {
        auto* craft = static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(i));
        if (craft->getShipCompartmentId() == row->getId()) {
            row->setCraft(craft);
        }
    }
}

// Discounts are subtracted from 1 one after another, not multiplied. A contact's 10%, the boom
// rumor's 10% and an Edict of 5 give 1 - 0.10 - 0.10 - 0.05 = 0.75. The conditions mirror those in
// notes(), so a discount added here needs its line there.
void KVStarportUpgrade::computePriceFactor() {
    m_priceFactor = 1.0f;
    const int contact = m_zone->contactDiscountPercent(kUpgradeContactKind);
    if (contact > 0) {
        m_priceFactor -= static_cast<float>(contact) / 100.0f;
    }
    if (m_zone->zoneRumorType() == kUpgradeBoomRumor) {
        m_priceFactor -= 0.1f;
    }
    KVECharacterRankModel* rank = m_zone->getFactionRank();
    // The Edict discount is one percent per point and needs both a faction 6 zone and a rank row;
    // the rank may be null.
    if (m_zone->getZone()->getFactionId() == 6 && rank != nullptr && rank->getEdict() > 0) {
        m_priceFactor -= static_cast<float>(rank->getEdict()) / 100.0f;
    }
    // The talent found here is kept in m_discountTalent, so that price, note and later use all
    // concern the same one instead of a fresh query's answer.
    KVETalentModel* talent =
        m_gameDb->readTalentUsableRandom(m_gameData->getTurn(), kUpgradeTalentAction, m_activeShip->getShip()->getId());
    if (talent != nullptr && talent->getId() != -1 && talent->getResultType() == 1 &&
        m_activeShip->findCrewMember(talent->getGameCharacterId()) != nullptr) {
        talent->retain();
        m_discountTalent = talent;
        m_priceFactor -= static_cast<float>(talentPercent(talent)) / 100.0f;
    }
}

// The holder's skill plus 10, in percent: a skill of 15 gives 25% off. A holder who is no longer
// aboard gives 0.
int KVStarportUpgrade::talentPercent(KVETalentModel* talent) const {
    KVEGameCharacterModel* holder = m_activeShip->findCrewMember(talent->getGameCharacterId());
    return holder != nullptr ? holder->getSkillByKey(talent->getSkillType()) + 10 : 0;
}

// A locked compartment asks only for components of its own type, an open one for everything of its
// size. The open list can therefore contain types that fitsSlot() later refuses.
void KVStarportUpgrade::readCandidates() {
    engine::CCArray* rows = m_compartment->isLocked()
                                ? m_gameDb->readShipComponentsBySizeType(m_compartment->getComponentSize(),
                                                                         m_compartment->getComponentType())
                                : m_gameDb->readShipComponentsBySize(m_compartment->getComponentSize());
    engine::CCArray* kept = engine::CCArray::create();
    for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
        KVEShipDeckCompartmentModel* candidate = upgradeRow(rows, i);
        if (candidate->getShipEffectId() > 0) {
            candidate->setEffect(m_dataDb->readShipEffect(candidate->getShipEffectId()));
        }
        if (candidate->getShipWeaponId() > 0 && candidate->getComponentType() == KVCompartmentWeapon) {
            candidate->setWeapon(m_dataDb->readShipWeapon(candidate->getShipWeaponId()));
        }
        if (isDroppedCandidate(candidate)) {
            continue;
        }
        // Faction 8 starports work 15% faster, with the fraction cut off: 10 becomes 8. The
        // shorter time exists only on these loaded rows, and check() and install() read it from
        // the candidate they are given, so pass them a row from this list.
        if (m_zone->getZone()->getFactionId() == 8) {
            candidate->setInstallTime(static_cast<int>(static_cast<float>(candidate->getInstallTime()) * 0.85f));
        }
        kept->addObject(candidate);
    }
    // The created array is autoreleased; the retain keeps the list alive beyond this call until
    // the destructor or the next load.
    kept->retain();
    if (m_candidates != nullptr) m_candidates->release();
    m_candidates = kept;
}

// Tells which rows never appear in the list, as opposed to those shown but refused by check(). It
// also attaches the engine to an engine candidate while testing it.
bool KVStarportUpgrade::isDroppedCandidate(KVEShipDeckCompartmentModel* candidate) const {
    const int baseMass = m_refittedShip->getShipType()->getBaseMass();
    // Engines and drives are built for one hull mass, so only an exact match with the ship type's
    // base mass stays. An engine whose row cannot be read is dropped as well.
    if (candidate->getComponentType() == KVCompartmentEngine && candidate->getShipEngineId() != 0) {
        KVEShipEngineModel* engineRow = m_dataDb->readShipEngine(candidate->getShipEngineId());
        candidate->setEngine(engineRow);
        if (engineRow == nullptr || engineRow->getDesignMass() != baseMass) return true;
    } else if (m_compartment->getComponentType() == KVCompartmentHyperwarpDrive &&
               candidate->getDriveMass() != baseMass) {
        return true;
    }
    // A requirement above 30 on any of the three ratings takes the component off the list
    // altogether instead of showing it with a shortfall.
    if (candidate->getMinEcon() > 30 || candidate->getMinMil() > 30 || candidate->getMinZore() > 30) {
        return true;
    }
    // The sign chooses the sense of the condition, and a row with id -1 means the state is not
    // set. A value of 12 keeps the candidate only when state 12 exists, -12 only when it does not,
    // and 0 sets no condition.
    const int state = candidate->getGameState();
    if (state > 0) return m_gameDb->readGameState(state)->getId() == -1;
    if (state < 0) return m_gameDb->readGameState(-state)->getId() != -1;
    return false;
}

// ---- mass, trade-in and notes -----------------------------------------------------

int KVStarportUpgrade::freeMass() const {
    const int used = m_gameDb->sumShipComponentMass(m_refittedShip->getShip()->getId());
    return m_refittedShip->getShipType()->getBaseMass() - used + m_compartment->getMass();
}

int KVStarportUpgrade::tradeIn() const {
    return m_compartment->tradeInValue();
}

// A negative free mass switches to the second wording, which states the shortage as a positive
// number the new component has to offset.
KVStarportUpgrade::Line KVStarportUpgrade::tradeInLine() const {
    const int free = freeMass();
    const std::string money = formatMoney(tradeIn());
    Line line;
    line.icon = "icon_prop_credits.png";
    line.text =
        free >= 0 ? CCString::createWithFormat(
                        "Old component will trade for %s and leaves %d Mass for a new component.", money.c_str(), free)
                        ->getCString()
                  : CCString::createWithFormat(
                        "Old component will trade for %s but cannot be replaced by a "
                        "component that does not offset at least %d Mass.",
                        money.c_str(), -free)
                        ->getCString();
    return line;
}

// Explains the lock and the discounts for the whole compartment, independent of any candidate. It
// reads the zone anew but takes the talent from load(), so the talent's line disappears once
// install() has used it up.
std::vector<KVStarportUpgrade::Line> KVStarportUpgrade::notes() const {
    std::vector<Line> lines;
    if (m_compartment->isLocked()) {
        lines.push_back({"This component is linked-by-type and can only be replaced by a component of the same type.",
                         "ship_comp_lock.png", Tone::Plain});
    }
    // Faction 8 affects only the installation time and faction 6 only the price, which is why this
    // first note speaks of time.
    const int faction = m_zone->getZone()->getFactionId();
    if (faction == 8) {
        lines.push_back(
            {"Unrivaled in their expertise in ship construction, this Alta Mesa starport has reduced the "
             "installation time by 15%.",
             "small_banner_8.png", Tone::Plain});
    } else if (faction == 6) {
        // With no rank or an Edict of 0 the note explains the offer in general; otherwise the same
        // number appears twice, as rank and as percentage.
        KVECharacterRankModel* rank = m_zone->getFactionRank();
        const int edict = rank != nullptr ? rank->getEdict() : 0;
        lines.push_back({edict != 0 ? upgradeFormat("The Bloodbadge carries great distinction and renown and our %d "
                                                    "Edict with Steel Song has earned a %d%% discount on any upgrades.",
                                                    edict, edict)
                                    : std::string("The Bloodbadge carries great distinction and renown, this Steel "
                                                  "Song starport offers a 1% discount per rank of Edict on any "
                                                  "installation."),
                         "small_banner_6.png", Tone::Plain});
    }
    const int contact = m_zone->contactDiscountPercent(kUpgradeContactKind);
    if (contact > 0) {
        lines.push_back({CCString::createWithFormat("Our local ally %s is granting a %d%% discount on upgrades.",
                                                    m_zone->contactDiscountSource(kUpgradeContactKind).c_str(), contact)
                             ->getCString(),
                         "icon_prop_credits.png", Tone::Plain});
    }
    if (m_zone->zoneRumorType() == kUpgradeBoomRumor) {
        lines.push_back(
            {"The Starport Boom Rumor is granting a 10% on upgrades.", "icon_prop_starport.png", Tone::Plain});
    }
    if (m_discountTalent != nullptr) {
        KVEGameCharacterModel* holder = m_activeShip->findCrewMember(m_discountTalent->getGameCharacterId());
        lines.push_back(
            {CCString::createWithFormat("%s's %s Talent is granting a %d%% discount on upgrades.",
                                        holder->getDisplayName().c_str(), m_discountTalent->getTalentName().c_str(),
                                        talentPercent(m_discountTalent))
                 ->getCString(),
             m_discountTalent->iconPath(), Tone::Note});
    }
    return lines;
}

// ---- the check ------------------------------------------------------------------

bool KVStarportUpgrade::fitsSlot(KVEShipDeckCompartmentModel* candidate, Check& check) const {
    const int type = candidate->getComponentType();
    bool fits = candidate->getComponentSize() == m_compartment->getComponentSize();
    if (m_compartment->isLocked()) {
        fits = fits && type == m_compartment->getComponentType();
    } else {
        fits = fits && type != -1 && type != KVCompartmentBridge && type != KVCompartmentEngine &&
               type != KVCompartmentHyperwarpDrive;
    }
    if (!fits) {
        check.lines.push_back({CCString::createWithFormat("The %s does not fit the compartment of the %s.",
                                                          candidate->getComponentName().c_str(),
                                                          m_compartment->getComponentName().c_str())
                                   ->getCString(),
                               kUpgradeWarningIcon, Tone::Warning});
    }
    return fits;
}

// Lists each rating the zone falls short of, and answers an empty string when all are met. The
// starport's rating is the effective one from the zone delegate, while economy and military come
// straight from the zone.
std::string KVStarportUpgrade::ratingShortfall(KVEShipDeckCompartmentModel* candidate) const {
    KVEMapZoneModel* zone = m_zone->getZone();
    std::string missing;
    if (m_zone->effectiveStarportRating() < candidate->getMinZore()) {
        missing += upgradeFormat("%d Starport, ", candidate->getMinZore());
    }
    if (zone->getEconRating() < candidate->getMinEcon()) {
        missing += upgradeFormat("%d Economy, ", candidate->getMinEcon());
    }
    if (zone->getMilitaryRating() < candidate->getMinMil()) {
        missing += upgradeFormat("%d Military, ", candidate->getMinMil());
    }
    // Cuts the separator after the last entry: "3 Starport, 2 Economy, " becomes "3 Starport, 2
    // Economy".
    if (missing.size() >= 2) {
        missing.resize(missing.size() - 2);
    }
    return missing;
}

// Answers why the ship's holds, passengers or prisoners forbid the swap, or an empty string. The
// cargo hold rule comes first and applies even to a candidate that is already blocked.
std::string KVStarportUpgrade::typeRuleReason(KVEShipDeckCompartmentModel* candidate, bool blocked) const {
    const int shipId = m_refittedShip->getShip()->getId();
    if (isCargoHold(m_compartment->getComponentType()) && !isCargoHold(candidate->getComponentType())) {
        // The count still includes the hold being replaced, so 1 means that it is the last one.
        const int holds = m_gameDb->countShipCompartmentsByType(shipId, KVCompartmentCargo) +
                          m_gameDb->countShipCompartmentsByType(shipId, KVCompartmentOrbitalCargo);
        if (holds <= 1) return "Every Kelvari vessel must have at least one cargo hold.";
    }
    // The remaining rules are skipped for a candidate already refused and for a ship whose map
    // zone id is anything but -1.
    if (blocked || m_refittedShip->getShip()->getMapZoneId() != -1) {
        return std::string();
    }
    const int passengers = m_gameDb->countGameMissionItemsByType(2);
    const int prisoners = m_gameDb->countGameMissionItemsByType(3);
    if (passengers <= 0 && prisoners <= 0) {
        return std::string();
    }
    KVEShipComponentModel* summary = m_refittedShip->getComponentSummary();
    // Both halves must be true to refuse: the places left without the old component do not cover
    // the passengers, and the candidate offers fewer than the old one. An equal or larger
    // replacement therefore passes even on an overfull ship. Prisoners follow the same pattern
    // below.
    if (summary->getHoldsGuest() - m_compartment->getHoldsGuest() < passengers &&
        candidate->getHoldsGuest() < m_compartment->getHoldsGuest()) {
        return "This upgrade would not support our current passengers.";
    }
    if (summary->getHoldsPrisoner() - m_compartment->getHoldsPrisoner() < prisoners &&
        candidate->getHoldsPrisoner() < m_compartment->getHoldsPrisoner()) {
        return "This upgrade would not safely house our current prisoners.";
    }
    return std::string();
}

// Answers the first craft rule the swap would break, or an empty string. rest is the hangar space
// of all other components and after is the space once the candidate is in: with 2 places, 1 of
// them here, and a candidate of 2, rest is 1 and after is 3, too many for a hull that docks 2.
std::string KVStarportUpgrade::craftRuleReason(KVEShipDeckCompartmentModel* candidate) const {
    const int rest = m_refittedShip->getComponentSummary()->getHoldsCraft() - m_compartment->getHoldsCraft();
    const int after = rest + candidate->getHoldsCraft();
    const int maxCraft = m_refittedShip->getShipType()->getMaxCraft();
    const int bays = m_refittedShip->getWorkingSpecialCompartments();
    const bool oldBay = m_compartment->getComponentType() == KVCompartmentLaunchBay;
    const bool newBay = candidate->getComponentType() == KVCompartmentLaunchBay;
    if (after > maxCraft) {
        return upgradeFormat("This hull can at maximum dock %d craft and this new component would exceed that maximum.",
                             maxCraft);
    }
    // A hangar is refused while no bay works, unless the candidate is itself a Launch Bay; the bay
    // has to come first.
    if (candidate->getHoldsCraft() >= 1 && !newBay && bays < 1) {
        return "Craft cannot launch or operate without a Launch Bay component. This new component would add a craft "
               "hangar that cannot be used. You must install a Launch Bay component first.";
    }
    // Counts the bays as they would be after the swap. One bay replaced by something else gives 1
    // - 1 + 0 = 0, which is refused as long as hangar space would remain; replacing a bay with a
    // bay gives 1 and passes.
    if (after >= 1 && bays - (oldBay ? 1 : 0) + (newBay ? 1 : 0) == 0) {
        return upgradeFormat(rest == 1 ? "Our ship has %d hangar for craft that require a Launch Bay component. We "
                                         "cannot remove this component until these hangars have been decommissioned "
                                         "and removed."
                                       : "Our ship has %d hangars for craft that require a Launch Bay component. We "
                                         "cannot remove this component until these hangars have been decommissioned "
                                         "and removed.",
                             rest);
    }
    // A docked craft needs a replacement with exactly one craft place.
    KVEGameSmallCraftModel* craft = m_compartment->getCraft();
    if (craft != nullptr && candidate->getHoldsCraft() != 1) {
        return CCString::createWithFormat(
                   "A %s %s is docked in the Craft Hangar provided by this component. We can "
                   "only replace this component with another hangar or must sell our craft "
                   "before we can upgrade.",
                   craft->getCraftName().c_str(), smallCraftTypeName(craft->getCraftTypeId()))
            ->getCString();
    }
    return std::string();
}

// The last stage of check(), reached only when nothing else refused the candidate. It sets
// installable and adds the duration line plus at most one note about beds, cargo or lockers. There
// is a single note, so a later finding replaces an earlier one.
void KVStarportUpgrade::capacityRules(KVEShipDeckCompartmentModel* candidate, Check& check) const {
    KVEShipComponentModel* summary = m_refittedShip->getComponentSummary();
    KVEShipTypeModel* shipType = m_refittedShip->getShipType();
    const int shipId = m_refittedShip->getShip()->getId();
    const int oldType = m_compartment->getComponentType();
    std::string note;
    bool emphasised = false;
    bool installable = true;
    // Set together with a refusal, so that the test of the candidate's own beds further down
    // cannot overwrite the text saying what must be dismissed or discarded.
    bool straightToInstall = false;
    if (isQuartersKind(oldType)) {
        // A component without crew beds is judged by its officer cabins, any other by its crew
        // beds.
        const bool officerQuarters = m_compartment->getHoldsCrew() < 1;
        const int oldHeld = officerQuarters ? m_compartment->getHoldsOfficer() : m_compartment->getHoldsCrew();
        const int newHeld = officerQuarters ? candidate->getHoldsOfficer() : candidate->getHoldsCrew();
        // Crew beds are always weighed, officer cabins only when the candidate has fewer than
        // before. A gain in cabins is left to the second test below, which looks at the
        // candidate's type.
        const bool applies = !officerQuarters || (oldHeld >= 1 && newHeld < oldHeld);
        if (applies) {
            const int places =
                (officerQuarters ? summary->getHoldsOfficer() : summary->getHoldsCrew()) - oldHeld + newHeld;
            const int aboard = officerQuarters ? m_gameDb->countGameCharacterOfficersByShip(shipId)
                                               : m_gameDb->countGameCharacterCrewByShip(shipId);
            const int limit = officerQuarters ? shipType->getMaxOfficer() : shipType->getMaxLifeSupport();
            // Only the active ship can be refused here. With 40 beds, 10 of them in the old
            // component and 6 in the new one, 36 places remain; 38 crew aboard means 2 must be
            // dismissed first.
            if (isActiveShip() && aboard > places) {
                note = upgradeFormat(officerQuarters ? "The new component provides fewer officer cabins than the "
                                                       "component it is replacing. You would first have to dismiss "
                                                       "%d officers before you could proceed."
                                                     : "The new component provides fewer beds than the component it "
                                                       "is replacing. You would first have to dismiss %d crew before "
                                                       "you could proceed.",
                                     aboard - places);
                installable = false;
                straightToInstall = true;
            }
            // More places than the hull supports are allowed but bring no benefit, so this warns
            // and leaves installable untouched.
            if (limit < places) {
                note = upgradeFormat(officerQuarters
                                         ? "The new component will increase your officer cabin count above the maximum "
                                           "officers this ship type can support. Your ship can only support a Max "
                                           "Officers of %d and therefore installing this component will not add "
                                           "officer capacity beyond that count."
                                         : "The new component will increase your bed count above the maximum crew this "
                                           "ship type can support. Your ship can only support a Max Crew of %d and "
                                           "therefore installing this component will not add crew beyond that count.",
                                     limit);
                emphasised = true;
            }
        }
    } else if (isCargoHold(oldType) && candidate->getHoldsCargo() < m_compartment->getHoldsCargo()) {
        const int fewer = m_compartment->getHoldsCargo() - candidate->getHoldsCargo();
        // Space left after the swap and the present cargo. A ship holding 100 that trades a hold
        // of 30 for one of 20 and carries 95 units gets 100 - 10 - 95 = -5: the swap is refused
        // and the note names 5 units to discard.
        const int room = summary->getHoldsCargo() - fewer - m_refittedShip->getCargoTotal();
        if (room < 0) {
            note = upgradeFormat(
                "The new component stores %d fewer units of cargo than the hold it is replacing. To "
                "allow this upgrade, the %d least-expensive units of cargo must be discarded.",
                fewer, -room);
            installable = false;
            straightToInstall = true;
        } else {
            note =
                upgradeFormat("The new component stores %d fewer units of cargo than the hold it is replacing.", fewer);
        }
    } else if (oldType == KVCompartmentWeaponsLocker) {
        if (candidate->getComponentType() == KVCompartmentWeaponsLocker) {
            note =
                "Crew that are equipping weapons and armor from this weapons locker will automatically begin using "
                "equipment of the same type from the replacement locker.";
            emphasised = true;
        } else if (m_gameDb->readShipCompartmentsByType(shipId, KVCompartmentWeaponsLocker)->count() < 2) {
            note =
                "Crew that are equipping weapons and armor from this weapons locker will automatically switch to "
                "the most basic weaponry.";
            emphasised = true;
        } else {
            note =
                "Crew that are equipping weapons and armor from this weapons locker will automatically switch to "
                "equipment of the same type from the other installed locker.";
        }
    }
    // Covers candidates that bring beds into any kind of compartment, such as quarters replacing a
    // cargo hold, which the branches above do not measure. With 10 cabins, a candidate of 5, an
    // old component of 2 and a maximum of 12, 10 + 5 - 2 = 13 brings the warning.
    if (!straightToInstall && isQuartersKind(candidate->getComponentType())) {
        if (candidate->getHoldsOfficer() > 0 && shipType->getMaxOfficer() < summary->getHoldsOfficer() +
                                                                                candidate->getHoldsOfficer() -
                                                                                m_compartment->getHoldsOfficer()) {
            note = upgradeFormat(
                "The new officer quarters will provide more beds than the maximum officer count this "
                "ship type can support. Your ship can only support a Max Officer count of %d.",
                shipType->getMaxOfficer());
            emphasised = true;
        }
        if (candidate->getHoldsCrew() >= 1 && shipType->getMaxLifeSupport() < summary->getHoldsCrew() +
                                                                                  candidate->getHoldsCrew() -
                                                                                  m_compartment->getHoldsCrew()) {
            note = upgradeFormat(
                "The new component will increase your bed count above the maximum crew this ship type "
                "can support. Your ship can only support a Max Crew of %d.",
                shipType->getMaxLifeSupport());
            emphasised = true;
        }
    }
    const char* duration = formatDuration(candidate->getInstallTime(), false);
    // Uses the raw price, before it is lifted to the minimum, to tell whether the buyer is paying
    // the floor: at 2499 the minimum is explained, at 2500 it is not.
    check.lines.push_back(
        {check.rawPrice <= kUpgradeMinimumPrice - 1
             ? CCString::createWithFormat("Installation requires %s of work in the starport upgrade bay. The minimum "
                                          "labor cost for any replacement is $2,500.",
                                          duration)
                   ->getCString()
             : CCString::createWithFormat("Installation requires %s of work in the starport upgrade bays.", duration)
                   ->getCString(),
         "icon_prop_duration.png", Tone::Plain});
    if (!note.empty()) {
        // A refusal or an emphasised note appears as a warning; the rest, such as a smaller hold
        // that still has room, as a plain note.
        check.lines.push_back({note, kUpgradeWarningIcon, installable && !emphasised ? Tone::Note : Tone::Warning});
    }
    check.installable = installable;
}

// Runs the tests from cheap and general to specific. Ratings and faction only mark the candidate
// as blocked, so both can be reported together, while a misfit, lack of money or lack of mass ends
// the check at once. Only a candidate that passes everything reaches capacityRules(), which
// decides installable.
KVStarportUpgrade::Check KVStarportUpgrade::check(KVEShipDeckCompartmentModel* candidate) const {
    Check check;
    // No candidate, or the component already installed, gets the unpriced result, which install()
    // refuses.
    if (candidate == nullptr || candidate->getId() == m_compartment->getShipComponentId()) {
        return check;
    }
    // The price is filled in before the first test, so a refused candidate still shows what it
    // would cost.
    check.priced = true;
    // The discounts apply to the new component only, not to the trade-in. At 10000 with factor
    // 0.75 and a trade-in of 3000 the price is 7500 - 3000 = 4500. At 4000, factor 1 and the same
    // trade-in the raw price is 1000, and 2500 is charged.
    check.rawPrice =
        static_cast<int>(static_cast<float>(candidate->installPrice()) * m_priceFactor - static_cast<float>(tradeIn()));
    check.price = std::max(check.rawPrice, kUpgradeMinimumPrice);
    if (!fitsSlot(candidate, check)) {
        return check;
    }
    bool blocked = false;
    const std::string shortfall = ratingShortfall(candidate);
    if (!shortfall.empty()) {
        check.lines.push_back({"This ship upgrade requires higher ratings: " + shortfall + ".",
                               "icon_event_skill_shipops_fail.png", Tone::Warning});
        blocked = true;
    }
    const int faction = candidate->getFactionId();
    // Faction 0 marks a component that any starport may sell.
    if (faction != 0 && faction != m_zone->getZone()->getFactionId()) {
        check.lines.push_back(
            {CCString::createWithFormat("This ship upgrade is only sold by %s starports.", factionShortName(faction))
                 ->getCString(),
             factionSmallBannerImage(faction), Tone::Warning});
        blocked = true;
    }
    // Compares against the charged price, so the minimum must be affordable even when the trade-in
    // would cover the component.
    if (m_gameData->getMoney() < check.price) {
        check.lines.push_back({"We lack the funds to finance this ship upgrade.", kUpgradeFailIcon, Tone::Warning});
        return check;
    }
    const int free = freeMass();
    if (free < candidate->getMass()) {
        // Replacing a mass reducer gets its own wording, because the ship then needs mass for the
        // new part and also for what the old one had offset.
        check.lines.push_back(
            {m_compartment->getMass() < 0
                 ? upgradeFormat("Your ship's hull lacks the %d Mass required for the new component. Replacing a Mass "
                                 "reducing component requires Mass for both the new component but also to compensate "
                                 "for the removal of the reducer.",
                                 candidate->getMass())
                 : upgradeFormat("Your ship's hull only has %d Mass available and cannot install this %d Mass "
                                 "component.",
                                 free, candidate->getMass()),
             kUpgradeFailIcon, Tone::Warning});
        return check;
    }
    // blocked is passed along so that the passenger and prisoner queries are skipped for a
    // candidate refused already.
    std::string reason = typeRuleReason(candidate, blocked);
    blocked = blocked || !reason.empty();
    const std::string craftReason = craftRuleReason(candidate);
    // A craft reason takes the place of a cargo, passenger or prisoner reason; only one is shown.
    if (!craftReason.empty()) {
        reason = craftReason;
    }
    if (!craftReason.empty() || blocked) {
        // The reason is empty when only ratings or faction block the candidate. Those have their
        // own lines above, so the general sentence is enough here.
        check.lines.push_back({reason.empty() ? std::string("Cannot complete this component replacement.")
                                              : "Cannot complete this component replacement. " + reason,
                               kUpgradeWarningIcon, Tone::Warning});
        return check;
    }
    capacityRules(candidate, check);
    return check;
}

// ---- installing -------------------------------------------------------------------

void KVStarportUpgrade::reequipLockerCrew(KVEShipDeckCompartmentModel* candidate) {
    const bool oldLocker = m_compartment->getComponentType() == KVCompartmentWeaponsLocker;
    const bool newLocker = candidate->getComponentType() == KVCompartmentWeaponsLocker;
    if (!isActiveShip() || (!oldLocker && !newLocker)) {
        return;
    }
    // Without an old locker the crew is taken to use group 0, the basic gear, which is then what a
    // new locker replaces.
    const int oldGroup = oldLocker ? m_compartment->getShipWeaponId() : 0;
    std::set<int> oldWeapons = groupIds(m_dataDb->readWeaponsByGroupExceptType6(oldGroup));
    const std::set<int> oldSpecial = groupIds(m_dataDb->readWeaponsByGroupType6(oldGroup));
    oldWeapons.insert(oldSpecial.begin(), oldSpecial.end());
    std::set<int> oldArmors;
    engine::CCArray* armors = m_dataDb->readArmorsByGroup(oldGroup);
    for (unsigned int i = 0; armors != nullptr && i < armors->count(); ++i) {
        oldArmors.insert(static_cast<KVEArmorModel*>(armors->objectAtIndex(i))->getId());
    }

    // The highest group number wins among the candidate and the ship's other lockers: a candidate
    // of group 2 beside a locker of group 4 yields 4. With no locker left it stays 0.
    int newGroup = newLocker ? candidate->getShipWeaponId() : 0;
    engine::CCArray* lockers =
        m_gameDb->readShipCompartmentsByType(m_refittedShip->getShip()->getId(), KVCompartmentWeaponsLocker);
    for (unsigned int i = 0; lockers != nullptr && i < lockers->count(); ++i) {
        const int group = upgradeRow(lockers, i)->getShipWeaponId();
        // The outgoing locker is still among the rows read from the save, so its group must not be
        // picked as the replacement.
        if (group != m_compartment->getShipWeaponId() && group > newGroup) {
            newGroup = group;
        }
    }
    // Maps each weapon type to its counterpart in the new group. When several rows share a type,
    // the last one read wins.
    std::map<int, int> weaponByKind;
    for (engine::CCArray* weapons :
         {m_dataDb->readWeaponsByGroupType6(newGroup), m_dataDb->readWeaponsByGroupExceptType6(newGroup)}) {
        for (unsigned int i = 0; weapons != nullptr && i < weapons->count(); ++i) {
            auto* weapon = static_cast<KVEWeaponModel*>(weapons->objectAtIndex(i));
            weaponByKind[weapon->getWeaponType()] = weapon->getId();
        }
    }
    std::map<int, int> armorByKind;
    engine::CCArray* newArmors = m_dataDb->readArmorsByGroup(newGroup);
    for (unsigned int i = 0; newArmors != nullptr && i < newArmors->count(); ++i) {
        auto* armor = static_cast<KVEArmorModel*>(newArmors->objectAtIndex(i));
        armorByKind[armor->getArmorType()] = armor->getId();
    }

    engine::CCDictionary* crew = m_refittedShip->getCrew();
    for (engine::CCDictElement* element = crew != nullptr ? crew->firstElement() : nullptr; element != nullptr;
         element = element->nextElement()) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        bool changed = false;
        // Shared by both weapon slots through the setter passed in. Only gear from the old group
        // is exchanged, so weapons from elsewhere stay with their owner. A type with no
        // counterpart in the new group leaves the slot at 0.
        auto swapWeapon = [&](int id, void (KVEGameCharacterModel::*set)(int)) {
            if (id != 0 && oldWeapons.count(id) != 0) {
                const int kind = m_dataDb->readWeapon(id)->getWeaponType();
                (member->*set)(weaponByKind.count(kind) != 0 ? weaponByKind[kind] : 0);
                changed = true;
            }
        };
        swapWeapon(member->getWeapon1Id(), &KVEGameCharacterModel::setWeapon1Id);
        swapWeapon(member->getWeapon2Id(), &KVEGameCharacterModel::setWeapon2Id);
        if (member->getArmorId() != 0 && oldArmors.count(member->getArmorId()) != 0) {
            const int kind = m_dataDb->readArmor(member->getArmorId())->getArmorType();
            member->setArmorId(armorByKind.count(kind) != 0 ? armorByKind[kind] : 0);
            changed = true;
        }
        // Members who kept their gear are not written. For the others the ids are saved first and
        // the models then reloaded, so that the objects in memory match the new ids.
        if (changed) {
            m_gameDb->updateCharacterGear(member);
            member->loadDataModels(*m_dataDb);
        }
    }
}

// Answers false, with nothing changed, when the check refuses. queue matters only for a ship other
// than the active one: it delays that ship's readiness instead of advancing the game clock.
bool KVStarportUpgrade::install(KVEShipDeckCompartmentModel* candidate, bool queue, KVRegionMap* regionMap) {
    // The screen may have been left open while money, the ship or the
    // candidate changed: the rules decide again now.
    const Check now = check(candidate);
    if (!now.priced || !now.installable) {
        return false;
    }
    // The talent is marked as used only after the check has passed, so a refused attempt does not
    // spend it. Clearing the pointer keeps the destructor from releasing it twice.
    if (m_discountTalent != nullptr) {
        m_gameDb->updateTalentUsedTurn(m_gameData->getTurn(), m_discountTalent->getGameTalentId());
        m_discountTalent->release();
        m_discountTalent = nullptr;
    }
    // The discounts apply to one installation. Further checks use the full price until load()
    // computes the factor again. The price of this installation is already fixed in now.
    m_priceFactor = 1.0f;
    reequipLockerCrew(candidate);
    if (now.price >= 1) {
        // The row keeps its identity and only points to another component. The damage is cleared
        // because it belonged to the part taken out.
        m_compartment->setShipComponentId(candidate->getId());
        m_compartment->setComponentDamage(0);
        m_gameDb->updateShipDeckCompartment(m_compartment);
        m_gameData->setMoney(std::max(0, m_gameData->getMoney() - now.price));
        KVEGameShipModel* ship = m_refittedShip->getShip();
        if (queue && !isActiveShip()) {
            // Work is added after whatever is already queued, or from now if the ship is ready. At
            // turn 100 with 10 turns of work, a ship ready at 120 becomes ready at 130, and one
            // ready since 80 at 110.
            ship->setReadyTurn(std::max(ship->getReadyTurn(), m_gameData->getTurn()) + candidate->getInstallTime());
            m_gameDb->updateGameShipBuild(ship);
        } else {
            // The player waits for the work, so the clock moves, but never to a turn before 35:
            // turn 10 plus 12 gives 35, not 22.
            m_gameData->setTurn(std::max(m_gameData->getTurn() + candidate->getInstallTime(), kUpgradeEarliestTurn));
        }
        // Needed after both branches, since the money has changed in either case.
        m_gameDb->updateGameDataPosition(m_gameData);
    }
    // Comes after all the writes above, so that gear, component, money and time are committed
    // together.
    regionMap->commitGame();
    regionMap->refreshCompartments();
    if (!isActiveShip()) {
        // Read only now, because the summary has to reflect the component just written. The engine
        // follows from the new summary, as the swap may have replaced it.
        KVEShipComponentModel* summary = m_gameDb->readShipComponentSummary(m_refittedShip->getShip()->getId(), 60);
        m_refittedShip->setComponentSummary(summary);
        m_refittedShip->setEngine(m_dataDb->readShipEngine(summary->getShipEngineId()));
    }
    return true;
}
