/*
 * Keeps the ship sprite's crew figures in line with its members and changes the damage of deck
 * compartments. Both recounts share one pass over the crew: the light one renews only the
 * condition counters, while the full one first replaces the skill totals and then lets the pass
 * add the officers to them. Compartment changes are made on the object in memory and written to
 * the database in the same call.
 */
#include "game/map/KVShipUpkeep.h"

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/KVGameTypes.h"

namespace {

// The thirteen ship skills of an officer (not the four combat skills).
void addShipSkillsOf(KVEJobModel* sum, const KVEGameCharacterModel* member) {
    sum->setSkTactics(sum->getSkTactics() + member->getSkTactics());
    sum->setSkStealth(sum->getSkStealth() + member->getSkStealth());
    sum->setSkGunnery(sum->getSkGunnery() + member->getSkGunnery());
    sum->setSkPilot(sum->getSkPilot() + member->getSkPilot());
    sum->setSkShipOps(sum->getSkShipOps() + member->getSkShipOps());
    sum->setSkRepair(sum->getSkRepair() + member->getSkRepair());
    sum->setSkElectronics(sum->getSkElectronics() + member->getSkElectronics());
    sum->setSkNavigation(sum->getSkNavigation() + member->getSkNavigation());
    sum->setSkDoctor(sum->getSkDoctor() + member->getSkDoctor());
    sum->setSkCommand(sum->getSkCommand() + member->getSkCommand());
    sum->setSkNegotiate(sum->getSkNegotiate() + member->getSkNegotiate());
    sum->setSkIntimidate(sum->getSkIntimidate() + member->getSkIntimidate());
    sum->setSkExplorer(sum->getSkExplorer() + member->getSkExplorer());
}

// A member counts when the current level grants more job levels or more talents than have been
// taken. One without a level counts as having nothing to spend.
bool hasUnspentPoints(const KVEGameCharacterModel* member) {
    const KVECharacterLevelModel* level = member->getCurrentLevel();
    return level != nullptr &&
           (level->getJob() > member->getJobLevelTotal() || level->getTalent() > member->getTalentCount());
}

}  // namespace

// With the flag set, skills and member counts are added onto the sprite's existing totals, so the
// caller must have put fresh ones there; a second pass over the same totals would count everyone
// twice. The four counters start from 0 on each call and can be renewed at will.
void KVShipUpkeep::countCrewCondition(bool addOfficerSkills) {
    KVMapShipSprite* ship = map.getShipSprite();
    int unspent = 0;
    int wounded = 0;
    int lowSpirit = 0;
    int uneasy = 0;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ship->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        if (addOfficerSkills) {
            KVEJobModel* counted =
                member->getCrewTypeId() == KVCrewTypeCrew ? ship->getShipJobSkills() : ship->getOfficerSkills();
            // Plain crew members only raise the member count of the ship's totals; their skills
            // are not added here. Officers add both to a total of their own.
            if (member->getCrewTypeId() != KVCrewTypeCrew) {
                addShipSkillsOf(counted, member);
            }
            counted->setMemberCount(counted->getMemberCount() + 1);
        }
        unspent += hasUnspentPoints(member) ? 1 : 0;
        wounded += member->getHealth() <= 50 ? 1 : 0;
        // The two spirit counters overlap: a member at 40 is in both, one at 60 only in the uneasy
        // count.
        lowSpirit += member->getSpirit() <= 50 ? 1 : 0;
        uneasy += member->getSpirit() <= 70 ? 1 : 0;
    }
    ship->setCrewWithUnspentPoints(unspent);
    ship->setCrewWounded(wounded);
    ship->setCrewLowSpirit(lowSpirit);
    ship->setCrewUneasy(uneasy);
}

// Enough when health, spirit or pay changed but the members did not. Passing false leaves both
// skill totals untouched.
void KVShipUpkeep::refreshShipJobs() {
    KVMapShipSprite* ship = map.getShipSprite();
    countCrewCondition(false);
    ship->setUnpaidCrew(map.getGameDb()->countCrewUnpaid(ship->getShip()->getId(), map.getGameData()->getTurn()));
}

void KVShipUpkeep::rebuildShipJobs() {
    KVMapShipSprite* ship = map.getShipSprite();
    KWGGameDb* game = map.getGameDb();
    const int shipId = ship->getShip()->getId();
    // Both totals are replaced before the count, because countCrewCondition adds to whatever it
    // finds on the sprite.
    ship->setShipJobSkills(game->readShipJobSkillBonus(shipId));
    ship->setOfficerSkills(KVEJobModel::create());
    countCrewCondition(true);
    KVEJobModel* total = ship->getShipJobSkills();
    const KVEJobModel* officers = ship->getOfficerSkills();
    // Only these four skills of the officers flow into the ship's totals; the other nine stay in
    // the officers' own total. The voyage step compares pilot and navigation with the components'
    // demand, so crew 30 and officers 12 meet a demand of 40 that the crew alone would miss.
    total->setSkPilot(total->getSkPilot() + officers->getSkPilot());
    total->setSkNavigation(total->getSkNavigation() + officers->getSkNavigation());
    total->setSkElectronics(total->getSkElectronics() + officers->getSkElectronics());
    total->setSkGunnery(total->getSkGunnery() + officers->getSkGunnery());
    ship->setUnpaidCrew(game->countCrewUnpaid(shipId, map.getGameData()->getTurn()));
}

// The result tells the state after the hit, not that the limit was just crossed: a compartment
// already above 60 gives true again. Exactly 60 gives false here and in repairCompartment.
bool KVShipUpkeep::damageCompartment(int amount) {
    KVEShipDeckCompartmentModel* compartment = map.getShipSprite()->pickRandomCompartment();
    if (compartment == nullptr) {
        return false;
    }
    compartment->addDamage(amount);
    map.getGameDb()->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
    return compartment->getComponentDamage() > 60;
}

// The compartment is drawn anew, so it need not be the one damaged last. One that was already
// below 60 also gives true.
bool KVShipUpkeep::repairCompartment(int amount) {
    KVEShipDeckCompartmentModel* compartment = map.getShipSprite()->pickRandomCompartment();
    if (compartment == nullptr) {
        return false;
    }
    compartment->repairDamage(amount);
    map.getGameDb()->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
    return compartment->getComponentDamage() < 60;
}

KVEShipDeckCompartmentModel* KVShipUpkeep::findCompartment(int compartmentId) {
    engine::CCArray* compartments = map.getShipSprite()->getCompartments();
    // A missing list is treated as an empty one, and the search ends at the first null item, so
    // compartments behind it are not found.
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment == nullptr) {
            break;
        }
        if (compartment->getId() == compartmentId) {
            return compartment;
        }
    }
    return nullptr;
}
