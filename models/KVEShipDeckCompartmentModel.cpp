/*
 * Fills a ship compartment from a joined query, describes it in words, and works out its repair
 * time, prices and damage. Reading comes first, then the linked weapon, effect, engine and craft
 * rows are set, because effectText() leaves out the engine or weapon clause while its link is
 * null. The clause helpers each return either an empty string or text ending in a comma and a
 * space, so they can be appended in any combination. Damage is the shared state: addDamage() and
 * repairDamage() change it, and repairTime() and tradeInValue() read it.
 */
#include "models/KVEShipDeckCompartmentModel.h"

#include <algorithm>

#include "db/storage/CppSQLite3Query.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEModelWords.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVGameTypes.h"
#include "models/RowLink.h"
#include "models/RowText.h"

namespace {

// Singular or plural clause of a berth kind whose special fit-out is marked
// by skExplorer holding the same count.
std::string berthClause(int count, bool fitted, const char* pluralFitted, const char* plural, const char* singleFitted,
                        const char* single) {
    // A count of 0 or less gives no clause, even when fitted is true because both compared values
    // are 0. Each of the four formats must take exactly one %d.
    if (count >= 2) {
        return rowFormat(fitted ? pluralFitted : plural, count);
    }
    if (count == 1) {
        return rowFormat(fitted ? singleFitted : single, count);
    }
    return std::string();
}

std::string engineClause(const KVEShipEngineModel& engine) {
    // The per-encounter part appears only from a combat cost of 1 up. The map figure is shown one
    // higher than stored: a cost of 2 reads "Burns 3 Fuel/AU".
    if (engine.getCombatFuelCost() < 1) {
        return rowFormat("Burns %d Fuel/AU (approx) at %d Safety Rating, ", engine.getMapFuelCost() + 1,
                         engine.getSafetyRating());
    }
    return rowFormat("Burns ~%d Fuel/AU (approx) at %d Safety Rating; Burns %d Fuel per Encounter, ",
                     engine.getMapFuelCost() + 1, engine.getSafetyRating(), engine.getCombatFuelCost());
}

std::string weaponClause(const KVEShipWeaponModel& weapon) {
    return rowFormat(
        "Lvl %d %s; +%d Accuracy at Optimal Range of %d; Strikes with %d%% Critical and %d%% "
        "Crippling Chance, ",
        weapon.getLevel(), KVEModelWords::current().shipWeaponTypeName(weapon.getWeaponType()), weapon.getAccuracy(),
        weapon.getRange(), weapon.getCritChance(), weapon.getEffectChance());
}

std::string jumpClause(int driveMass, int jumpCost) {
    // A drive mass marks a jump drive, and the cost is then the fuel for the jump. Without one the
    // cost is a modifier on the ship's jumps.
    if (driveMass >= 1) {
        return rowFormat("Enables Hyperwarp Jump of a %d Mass Ship for %d Fuel, ", driveMass, jumpCost);
    }
    if (jumpCost >= 1) {
        return rowFormat("+%d Jump Cost, ", jumpCost);
    }
    if (jumpCost < 0) {
        // The number brings its own minus sign, so -2 reads "-2 Jump Cost"; only the positive form
        // adds a sign in its format.
        return rowFormat("%d Jump Cost, ", jumpCost);
    }
    return std::string();
}

std::string toBeHitClause(int subType) {
    // The percentages are fixed text chosen by subtype, not values read from the row.
    if (subType == 41 || subType == 43 || subType == 44 || subType == 45) {
        return "+35% to be Hit in Combat (protects other components), ";
    }
    if (subType == 25 || subType == 28 || subType == 29) {
        return "+20% to be Hit in Combat (protects other components), ";
    }
    return std::string();
}

}  // namespace

KVEShipDeckCompartmentModel* KVEShipDeckCompartmentModel::create() {
    return createRow<KVEShipDeckCompartmentModel>();
}

KVEShipDeckCompartmentModel::~KVEShipDeckCompartmentModel() {
    // Gives up this row's hold on each linked row; a new link member needs its own line here.
    dropRowLink(m_weapon);
    dropRowLink(m_effect);
    dropRowLink(m_engine);
    dropRowLink(m_craft);
}

void KVEShipDeckCompartmentModel::fillFromQuery(CppSQLite3Query& row) {
    KVEShipDeckCompartmentModelBase::fillFromQuery(row);
// The column name is made from the list's field name, so a joined query must return its columns
// under exactly those names. NULL becomes -1 for numbers and an empty string for text.
#define FIELD_INT(name, Acc, initial) set##Acc(row.getInt(#name, -1));
#define FIELD_TEXT(name, Acc, initial) set##Acc(rowText(row.getString(#name, "")));
#include "models/columns/KVEShipDeckCompartmentComponentFields.h"
#undef FIELD_INT
#undef FIELD_TEXT
    // Components without repair figures repair at the standard rate.
    setRepairTime(row.getInt("repairTime", 10));
    // The default is 10 instead of -1 because repairTime() multiplies by the repair time, and a
    // negative figure would drop the item out of its maximum.
    setRepairCost(row.getInt("repairCost", 10));
}

// Kept apart from fillFromQuery() because only the component lists select these columns; call it
// just for their rows.
void KVEShipDeckCompartmentModel::fillAvailabilityFromQuery(CppSQLite3Query& row) {
#define FIELD_INT(name, Acc, initial) set##Acc(row.getInt(#name, -1));
#include "models/columns/KVEShipDeckCompartmentAvailabilityFields.h"
#undef FIELD_INT
}

void KVEShipDeckCompartmentModel::setWeapon(KVEShipWeaponModel* weapon) {
    // The link is retained, so it goes through the helper; a plain assignment would upset the
    // count that the destructor later gives back.
    replaceRowLink(m_weapon, weapon);
}

void KVEShipDeckCompartmentModel::setEffect(KVEShipEffectModel* effect) {
    replaceRowLink(m_effect, effect);
}

void KVEShipDeckCompartmentModel::setEngine(KVEShipEngineModel* engine) {
    replaceRowLink(m_engine, engine);
}

void KVEShipDeckCompartmentModel::setCraft(KVEGameSmallCraftModel* craft) {
    replaceRowLink(m_craft, craft);
}

std::string KVEShipDeckCompartmentModel::effectText() const {
    std::string text;
    // Both the id and the link are needed: the id says the component has an engine, the link
    // supplies its figures.
    if (getShipEngineId() > 0 && m_engine != nullptr) {
        text += engineClause(*m_engine);
    }
    if (getShipWeaponId() > 0 && getComponentType() == KVCompartmentWeapon && m_weapon != nullptr) {
        // The weapon line stands for the whole component: it replaces what
        // came before it.
        text = weaponClause(*m_weapon);
    }
    if (getComponentType() == KVCompartmentLaunchBay) {
        text += "Launches Craft, ";
    }
    if (getHoldsCargo() > 0) {
        text += rowFormat("Stores %d Cargo, ", getHoldsCargo());
    }
    int officers = getHoldsOfficer();
    if (officers >= 2) {
        text += rowFormat("Quarters for %d Officers, ", officers);
    } else if (officers == 1) {
        // The bridge wording applies to a single officer only; a bridge with quarters for two or
        // more gets the general plural text.
        text += getComponentType() == KVCompartmentBridge
                    ? std::string("Ship's Command Center; includes Captain's Quarters, ")
                    : rowFormat("Quarters for %d Officer, ", officers);
    }
    // The special fit-out shows when skExplorer equals the berth count: 4 and 4 gives "Detains 4
    // Prisoners in Interrogation Cells", 3 and 4 the plain wording.
    text += berthClause(getHoldsPrisoner(), getSkExplorer() == getHoldsPrisoner(),
                        "Detains %d Prisoners in Interrogation Cells, ", "Detains %d Prisoners, ",
                        "Detains %d Prisoner in an Interrogation Cell, ", "Detains %d Prisoner, ");
    text += berthClause(getHoldsGuest(), getSkExplorer() == getHoldsGuest(), "Houses %d Passengers in Lux Cabins, ",
                        "Houses %d Passengers, ", "Houses %d Passenger in Lux Cabin, ", "Houses %d Passenger, ");
    if (getHoldsCrew() > 0) {
        text += rowFormat("Quarters for %d Crew, ", getHoldsCrew());
    }
    if (getFuelBonus() > 0) {
        text += rowFormat("Adds %d Fuel Capacity, ", getFuelBonus());
    }
    if (getHoldsCraft() > 0) {
        text += rowFormat("Adds %d Craft Hangar, ", getHoldsCraft());
    }
    if (getArmorBonus() > 0) {
        // The words object turns the bonus into a fraction, shown as a whole percentage with the
        // rest cut off: 0.125 reads "+12% Armor".
        const float armor = KVEModelWords::current().armorReduction(getArmorBonus(), 0);
        text += rowFormat("+%d%% Armor, ", static_cast<int>(armor * 100));
    }
    if (getDeflectionBonus() > 0) {
        const float shield = KVEModelWords::current().shieldReduction(getDeflectionBonus(), 0);
        text += rowFormat("+%d%% Shielding, ", static_cast<int>(shield * 100));
    }
    // Only a negative mass is mentioned, as it frees room on the ship.
    if (getMass() < 0) {
        text += "Reduces Mass to allow for other Components, ";
    }
    text += jumpClause(getDriveMass(), getJumpCost());
    if (getMedicalRating() > 0) {
        text += rowFormat("%d Medical Rating, ", getMedicalRating());
    }
    text += toBeHitClause(getSubType());
    // Every clause ends in a separator, so the joined list is trimmed once, at the very end.
    return trimClauseList(text);
}

int KVEShipDeckCompartmentModel::repairTime(int runningMaximum, int repairRating) const {
    // Leaves the running maximum as it is and keeps the division below from dividing by zero.
    if (repairRating == 0) {
        return runningMaximum;
    }
    // The hull row's divisor is twice as large, so equal damage takes about half the time there.
    int divisor = repairRating * (getComponentType() == KVCompartmentHullRow ? 16 : 8);
    // Multiplying before the integer division keeps small damage from rounding to nothing. Repair
    // time 10, damage 50 and rating 2 give 500 / 16 = 31, or 500 / 32 = 15 for the hull row.
    int time = std::max(getRepairTime() * getComponentDamage() / divisor, runningMaximum);
    // The cap also applies to the maximum passed in: with rating 2 neither can exceed 330.
    return std::min(time, 350 - 10 * repairRating);
}

int KVEShipDeckCompartmentModel::tradeInValue() const {
    // An undamaged component brings 35% of its install value, and each damage point takes off one
    // percentage point. Damage 10 leaves about 25%; from 35 on the trade-in is worth 0.
    float share = std::max(0.0f, 0.35f - static_cast<float>(getComponentDamage()) / 100.0f);
    return static_cast<int>(share * static_cast<float>(getInstallValue()));
}

int KVEShipDeckCompartmentModel::installPrice() const {
    // Adds the fitting cost to the component's value; tradeInValue() counts only the value, so the
    // cost is not recovered.
    return getInstallCost() + getInstallValue();
}

bool KVEShipDeckCompartmentModel::isLocked() const {
    int type = getComponentType();
    // Bridge, engine and hyperwarp drive are locked whatever their typeLocked column says.
    return getTypeLocked() == 1 || type == KVCompartmentBridge || type == KVCompartmentEngine ||
           type == KVCompartmentHyperwarpDrive;
}

void KVEShipDeckCompartmentModel::addDamage(int points) {
    // Damage stops at 100: 90 plus 25 stores 100, and the excess is lost.
    setComponentDamage(std::min(getComponentDamage() + points, 100));
}

int KVEShipDeckCompartmentModel::repairDamage(int points) {
    // Must be taken before the damage is lowered. Damage 30 with 50 points answers 30 and leaves
    // 0, so a caller can charge for real repairs only.
    int repaired = std::min(getComponentDamage(), points);
    setComponentDamage(std::max(getComponentDamage() - points, 0));
    return repaired;
}
