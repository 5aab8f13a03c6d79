// What the captain and the ship bring to a drawn card's result: the
// Protector and Junker traits, the ship's best component of the card's kind,
// the goods of a found stash and the zone that keeps it.
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalComponentAid.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"

namespace {

// Trait ids looked up on the captain alone. The traits of other crew members play no part in this
// file.
constexpr int kModProtectorTrait = 170;
constexpr int kModJunkerTrait = 186;
// Passed to both component lookups, so the substitute for a missing spacewalk module is chosen
// under the same limit as the module itself.
constexpr int kModDamageLimit = 60;
constexpr const char* kModGoodIcon = "icon_event_good.png";
constexpr const char* kModBody = kKVFontBody;
constexpr const char* kModCaptainIcon = "icon_prop_captain.png";
// Appended to a format before formatting, so its number has to be the last argument. The doubled
// percent signs must stay, since the text is still a format at that point.
constexpr const char* kModStrainTail =
    " The component suffered %d%% Damage and will need to be repaired at a Starport.";

using ModBranch = KVOrbitalComponentAid::Kind;

// The head must take the name and then one number; b fills the tail. Passing 3 and 7 reports 3 in
// the head's sentence and 7 as the damage suffered.
std::string modStrainLine(const char* head, const std::string& name, int a, int b) {
    return rowFormat((std::string(head) + kModStrainTail).c_str(), name.c_str(), a, b);
}

}  // namespace

// Returns the reputation change to use, so the caller must take the returned value. Without the
// trait, the change comes back as it was and no line is added.
int KVWorldOrbitOps::applyProtectorTrait(int change) {
    KVEGameCharacterModel* captain = getOpsMap()->getShipSprite()->getCaptain();
    if (captain == nullptr || !captain->hasTrait(kModProtectorTrait)) {
        return change;
    }
    // The roll of 1 or 2 is raised by 2, so the trait adds 3 or 4.
    const int bonus = randomFrom1(2) + 2;
    addResultLine(rowFormat("%s's Protector Trait has increased our Reputation gain by +%d.",
                            captain->getDisplayName().c_str(), bonus),
                  kModCaptainIcon, kKVFontBodySmallGold);
    return change + bonus;
}

// Finds the component that suits the card, improves the card's amounts and charges the component
// with damage for it. Since it works on the amounts stored in the card, it has to run before they
// are paid out.
void KVWorldOrbitOps::applyComponentBonus(KVEExplorerResultModel* card) {
    using Amount = KVOrbitalCardAmounts;
    KVEMapPlanetModel* planet = m_orbitDelegate->getPlanet();
    KVERegionModel* region = getOpsMap()->getCurrentRegion();
    const int minLevel = region != nullptr ? region->getMinLevel() : 0;
    // The strain is the damage the component will take. The planet's danger goes into both rolls
    // and the region's level into the second, so dangerous places wear parts faster.
    int strain = halfPlusRandomHalf(planet->getDanger());
    strain += halfPlusRandomHalf(planet->getDanger() + minLevel);
    const int code = card->getCardCode();
    const ModBranch branch = KVOrbitalComponentAid::kindOf(code);
    // Turn saving is not worth a component's wear below 5 turns, and the two listed codes are left
    // out at any length.
    if (branch == ModBranch::TurnSaving && (Amount::get(card, Amount::TurnsSpent) < 5 || code == 17 || code == 65)) {
        return;
    }
    const int shipId = getOpsMap()->getShipSprite()->getShip()->getId();
    KVEShipComponentModel* part = getGameDb()->readShipComponentForExplorer(
        shipId, kModDamageLimit, KVOrbitalComponentAid::componentTypeOf(branch));
    // Remembers whether the real spacewalk component was found, because crewFactors takes that
    // into account next to the level.
    bool spacewalkModule = branch == ModBranch::Spacewalk;
    if (part->getId() == -1 && branch == ModBranch::Spacewalk) {
        // Component type 20 steps in for a missing spacewalk module. The branch itself stays
        // Spacewalk, so the card still takes the crew protection path, with the factors for a
        // substitute.
        spacewalkModule = false;
        part = getGameDb()->readShipComponentForExplorer(shipId, kModDamageLimit, 20);
    }
    // An id of -1 means that no component was found. The card then keeps its amounts and no line
    // is shown.
    if (part->getId() == -1) {
        return;
    }
    const int level = part->getSkExplorer();
    const std::string name = part->getComponentName();
    if (branch == ModBranch::TurnSaving) {
        const int turns = Amount::get(card, Amount::TurnsSpent);
        const int saved = randomFrom1(turns);
        // At least 1 turn remains: 6 turns with 2 saved leave 4, and with 5 or 6 saved they leave
        // 1.
        Amount::set(card, Amount::TurnsSpent, turns - saved < 2 ? 1 : turns - saved);
        // Here the wear is the number of turns saved, not the strain rolled above. The return that
        // follows keeps the part from being damaged a second time at the end.
        damageCompartmentBy(part->getId(), saved);
        addResultLine(modStrainLine("Our %s component helped us save %d Turns.", name, saved, saved), kModGoodIcon,
                      kModBody);
        return;
    }
    if (branch == ModBranch::CrewProtection || branch == ModBranch::Spacewalk) {
        const KVOrbitalComponentAid::CrewFactors f = KVOrbitalComponentAid::crewFactors(level, spacewalkModule);
        // Read before it is overwritten, since the difference between the old and new counts is
        // what the message reports as saved.
        const int hurt = Amount::get(card, Amount::CrewHurtCount);
        Amount::set(card, Amount::CrewDamage, static_cast<int>(Amount::get(card, Amount::CrewDamage) * f.damage));
        // Fractions are dropped in the crew's favour: 3 hurt at a factor of 0.5 become 1, which
        // counts as 2 saved.
        Amount::set(card, Amount::CrewHurtCount, static_cast<int>(hurt * f.hurt));
        const int saved = hurt - Amount::get(card, Amount::CrewHurtCount);
        const std::string line =
            saved >= 1 ? rowFormat(("Our %s component protected crew from harm, outright saving %d crew and reducing "
                                    "remaining crew damage by %d%%." +
                                    std::string(kModStrainTail))
                                       .c_str(),
                                   name.c_str(), saved, f.percent, strain)
                       : modStrainLine("Our %s component protected crew from harm, reducing crew damage by %d%%.", name,
                                       f.percent, strain);
        addResultLine(line, kModGoodIcon, kModBody);
    } else if (branch == ModBranch::ShipDefense) {
        // Both tables are indexed by level - 1 and must be changed together, since one is applied
        // and the other is shown to the player.
        static const float kShieldFactors[] = {0.8f, 0.75f, 0.6f};
        static const int kShieldPercents[] = {20, 25, 40};
        int percent = 1;
        if (level >= 1 && level <= 3) {
            const int damage = static_cast<int>(static_cast<float>(Amount::get(card, Amount::ComponentDamage)) *
                                                kShieldFactors[level - 1]);
            Amount::set(card, Amount::ComponentDamage, damage);
            percent = kShieldPercents[level - 1];
            // The component also takes the ship's reduced damage as strain. At level 2 a damage of
            // 50 becomes 37, and those 37 are added to the strain.
            strain += damage;
        }
        addResultLine(modStrainLine("Our %s component shielded our ship from damage, reducing total damage by %d%%.",
                                    name, percent, strain),
                      kModGoodIcon, kModBody);
    } else if (branch == ModBranch::Intel) {
        // Factor and shown percentage again go by level - 1, and a level outside 1 to 5 gives no
        // extra records.
        static const float kIntelFactors[] = {0.1f, 0.2f, 0.25f, 0.33f, 0.42f};
        static const int kIntelPercents[] = {10, 20, 25, 33, 42};
        const bool known = level >= 1 && level <= 5;
        const float factor = known ? kIntelFactors[level - 1] : 0.0f;
        // Half the usual strain, with 3 more for the top level: a strain of 15 becomes 10 at level
        // 5 and 7 below it.
        strain = strain / 2 + (level == 5 ? 3 : 0);
        addResultLine(modStrainLine("Our %s component helped us collect %d%% additional Intel Records.", name,
                                    known ? kIntelPercents[level - 1] : 0, strain),
                      kModGoodIcon, kModBody);
        // At level 3, 20 records become 25.
        Amount::set(card, Amount::IntelRecords,
                    static_cast<int>((1.0f + factor) * static_cast<float>(Amount::get(card, Amount::IntelRecords))));
    } else {
        // Reached by each kind not handled above, so a new kind would be treated as a credit bonus
        // unless it gets a branch of its own. At level 2, 200 credits become 250.
        static const float kCreditFactors[] = {0.15f, 0.25f, 0.35f, 0.49f, 0.54f};
        const float factor = level >= 1 && level <= 5 ? kCreditFactors[level - 1] : 0.0f;
        addResultLine(modStrainLine("Our %s component helped us collect %d%% additional Credits in Salvage.", name,
                                    static_cast<int>(factor * 100.0f), strain),
                      kModGoodIcon, kModBody);
        Amount::set(card, Amount::CreditReward,
                    static_cast<int>((1.0f + factor) * static_cast<float>(Amount::get(card, Amount::CreditReward))));
    }
    // Comes after the message, which already names this strain, so the value must not change in
    // between.
    damageCompartmentBy(part->getId(), strain);
}

// Repairs up to two damaged compartments with the captain's repair skill and reports them in a
// single line. Without the trait nothing is shown at all.
void KVWorldOrbitOps::applyJunkerTrait() {
    KVMapShipSprite* ship = getOpsMap()->getShipSprite();
    KVEGameCharacterModel* captain = ship->getCaptain();
    if (captain == nullptr || !captain->hasTrait(kModJunkerTrait)) {
        return;
    }
    const int repair = captain->getSkillByKey("SKILLS_REPAIR");
    engine::CCArray* compartments = ship->getCompartments();
    std::string list;
    int total = 0;
    int repaired = 0;
    // The null test stands first, so a ship without a compartment list ends up with the message
    // that nothing needs repair.
    for (unsigned i = 0; compartments != nullptr && i < compartments->count() && repaired < 2; ++i) {
        auto* compartment = dynamic_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        if (compartment == nullptr) {
            break;
        }
        // Damage of 0 or 1 is passed over and does not use up one of the two repairs.
        if (compartment->getComponentDamage() < 2) {
            continue;
        }
        const int amount = compartment->repairDamage(repair);
        // Saved after the repair, so that the database gets the damage that remains.
        getGameDb()->updateShipDeckCompartmentDamage(compartment->getId(), compartment->getComponentDamage());
        list += rowFormat("%s by %d%%, ", compartment->getComponentName().c_str(), amount);
        // A plain sum over the compartments: repairs of 12 and 8 are reported as 20.
        total += amount;
        ++repaired;
    }
    const std::string who = captain->getDisplayName();
    if (repaired == 0) {
        addResultLine(rowFormat("There are no damaged components for %s's Junker Trait to repair.", who.c_str()),
                      kModCaptainIcon, kKVFontBodySmallBlue);
        return;
    }
    // Cuts the last comma and space. The return above guarantees at least one entry, without which
    // the size would wrap below zero.
    list.resize(list.size() - 2);
    addResultLine(
        rowFormat("%s's Junker Trait repaired %d%% of damage with the scrap (%s).", who.c_str(), total, list.c_str()),
        kModCaptainIcon, kKVFontBodySmallBlue);
}

// Chooses the resource of a found stash by a weighted roll that depends on the planet's type.
int KVWorldOrbitOps::pickStashGoods() {
    struct StashWeight {
        int resource;
        int weight;
    };
    // Pairs of resource and weight. Weights count relative to their own row, which need not add up
    // to 100: in the first row the total is 60, so resource 11 with 20 comes up a third of the
    // time.
    static const std::vector<StashWeight> kStashWeights[] = {
        {{11, 20}, {4, 20}, {5, 10}, {14, 10}},
        {{17, 40}, {8, 30}, {11, 20}, {14, 10}},
        {{12, 40}, {1, 40}, {15, 40}, {17, 40}, {16, 20}},
        {{12, 40}, {16, 20}, {1, 20}, {4, 10}},
        {{12, 40}, {1, 40}, {16, 30}, {3, 10}, {4, 10}, {5, 10}},
        {{16, 40}, {5, 40}, {7, 10}, {10, 10}, {11, 20}, {14, 10}},
        {{18, 40}, {14, 40}, {5, 40}, {7, 10}, {10, 10}, {11, 10}},
    };
    // Leads from planet type to a row above, with neighbouring types sharing one: type 1 uses row
    // 0, types 2 and 3 use row 1, and type 12 uses row 6. A new type needs an entry here and a
    // wider range in the test below.
    static const int kStashTable[] = {0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6};
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    const int type = m_orbitDelegate->getPlanet()->getType();
    // Keeps the index inside the table. For any other type the roller gets no weights, and its own
    // answer to that is returned.
    if (type >= 1 && type <= 12) {
        for (const StashWeight& weight : kStashWeights[kStashTable[type - 1]]) {
            roller->setWeight(weight.resource, weight.weight);
        }
    }
    return roller->roll();
}

// Prefers a zone at this place and searches the map only when there is none, so a stash stays
// where it was found if it can.
KVEMapZoneModel* KVWorldOrbitOps::findStashZone() {
    if (m_orbitalZones != nullptr) {
        for (unsigned i = 0; i < m_orbitalZones->count(); ++i) {
            auto* zone = dynamic_cast<KVEMapZoneModel*>(m_orbitalZones->objectAtIndex(i));
            if (zone == nullptr) {
                break;
            }
            // The first zone of type 9 in the list wins, and the same type is asked for in the
            // search below.
            if (zone->getZoneType() == 9) {
                return zone;
            }
        }
    }
    return getOpsMap()->pickZoneByFactionDistance(0, 9, 0, -1);
}
