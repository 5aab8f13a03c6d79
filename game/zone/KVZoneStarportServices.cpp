/*
 * Works out what a starport offers a landed ship and carries out refuelling and repairs. The
 * evaluate methods each build a record from the zone's status for the service and the texts to
 * show; for fuel and repairs they add discounts, cost and duration. The perform methods take such
 * a record, check the zone's rules again, act on ship and game data, and log the result. The
 * record ties the two steps together: it carries the talent whose cooldown starts only on
 * performing. refreshZoneState stands apart and keeps the zone's stored state present and recent.
 */
#include "game/zone/KVZoneStarportServices.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/starport/KVStarportRepairRules.h"
#include "game/zone/KVZoneAccessRules.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEGameZoneStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameFormat.h"
#include "rules/KVEShipsLogModel.h"

using engine::CCArray;
using engine::CCObject;

namespace {

constexpr int kStarportRefuelKind = 1;
constexpr int kStarportRepairKind = 2;
constexpr int kStarportUpgradeKind = 7;
constexpr int kStarportNewShipKind = 8;
constexpr int kStarportDryDockKind = 11;
// Talents are looked up by these action ids, one for fuel and one for repairs, so a talent for one
// service gives no discount on the other.
constexpr int kStarportRefuelTalentAction = 117;
constexpr int kStarportRepairTalentAction = 43;
constexpr int kStarportFuelLogKind = 34;
constexpr int kStarportRepairLogKind = 38;
constexpr int kStarportFactionJavat = 5;
constexpr int kStarportFactionVidive = 4;
// The floor for the turn after refuelling: a game on turn 20 jumps to 35, one on turn 40 moves on
// to 41.
constexpr int kStarportLowestTurn = 35;

// Text beyond 255 characters is cut off, since snprintf keeps the last byte of the buffer for the
// terminator. The same limit holds for the other helpers here.
std::string starportFormat(const char* format, int a) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a);
    return buffer;
}

// The format must name the int first and the string second; the overload further down takes them
// the other way round. The compiler picks by argument order, so a format paired with the wrong
// order would be read with the wrong types.
std::string starportFormat(const char* format, int a, const std::string& b) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a, b.c_str());
    return buffer;
}

std::string starportText(const char* format, const std::string& a) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a.c_str());
    return buffer;
}

std::string starportFormat(const char* format, const std::string& a, int b) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, a.c_str(), b);
    return buffer;
}

std::string starportHostileText(int threshold) {
    return starportFormat("Hostile faction officials are denying access to this service as our Rep is below %d.",
                          threshold);
}

// price less a percent, the product taken in single precision
int starportDiscounted(int price, int percent) {
    // The fraction is dropped after subtracting: a price of 95 at 10 percent leaves 85.5 and is
    // charged as 85.
    return static_cast<int>(static_cast<float>(price) - static_cast<float>(price) * percent / 100.0f);
}

// What a starport screen's record says for each status.
struct StarportScreenTexts {
    // The plain pointers are not owned and must stay valid until the record is filled; the callers
    // here pass literals. Texts that are put together at run time use std::string.
    const char* title;
    const char* readyIcon;
    std::string readyText;
    // Lets a screen be offered by the zone and still have nothing to open, as an empty dry dock
    // does.
    bool readyEnabled;
    const char* closedIcon;
    std::string closedText;
    // Only printed in the refusal text. The decision to refuse has already been made in the
    // status.
    int deniedThreshold;
    const char* deniedIcon;
    // Null marks a screen without a rank requirement; a rank status then changes nothing but the
    // title.
    const char* rankIcon;
    std::string rankText;
};

// Shared by the three screens that only open a further page. A shutdown matters only where the
// service is otherwise available, so a zone that lacks or denies the service keeps saying so
// during a shutdown.
void starportFillScreenRecord(KVEZoneShipResultModel* record, int status, bool shut, const StarportScreenTexts& t) {
    record->setTitle(t.title);
    switch (status) {
    case KVServiceStatusNotNeeded:
    case KVServiceStatusNeeded:
        if (shut) {
            record->setEnabled(false);
            record->setIcon("icon_landed_drydock_disabled.png");
            record->setText("All starport services are unavailable.");
        } else {
            record->setEnabled(t.readyEnabled);
            record->setIcon(t.readyIcon);
            record->setText(t.readyText);
        }
        break;
    case KVServiceStatusNotOffered:
        record->setEnabled(false);
        record->setIcon(t.closedIcon);
        record->setText(t.closedText);
        break;
    case KVServiceStatusDenied:
        record->setEnabled(false);
        record->setIcon(t.deniedIcon);
        record->setText(starportHostileText(t.deniedThreshold));
        break;
    case KVServiceStatusNeedsRank:
        // The rank text is written only together with its icon, so a screen passing null can leave
        // that text empty.
        if (t.rankIcon != nullptr) {
            record->setEnabled(false);
            record->setIcon(t.rankIcon);
            record->setText(t.rankText);
        }
        break;
    default:
        break;
    }
}

}  // namespace

// Zone, map and rules are held by reference and must outlive this object. The screen test is
// called without a check, so it must hold a callable.
KVZoneStarportServices::KVZoneStarportServices(KVZoneDelegate& zoneDelegate, KVRegionMap& regionMap,
                                               const KVZoneAccessRules& accessRules,
                                               std::function<bool()> subScreenOpenTest)
    : zone(zoneDelegate), map(regionMap), rules(accessRules), subScreenOpen(std::move(subScreenOpenTest)) {}

int KVZoneStarportServices::currentTurn() const {
    return map.getGameData()->getTurn();
}

int KVZoneStarportServices::money() const {
    return map.getGameData()->getMoney();
}

int KVZoneStarportServices::repairRating() const {
    return zone.effectiveStarportRating();
}

// Tries the one talent the database hands back and returns its percentage, or 0 if it has no valid
// id, another result type or no owner aboard. A skill of 12 with an addend of 15 gives 27. The
// record gets both the percentage and the talent, but the talent is not marked as used yet:
// looking at prices costs nothing.
int KVZoneStarportServices::addTalentDiscount(KVEZoneShipResultModel* record, int actionType, int addend) {
    KVMapShipSprite* ship = map.getShipSprite();
    KVETalentModel* talent =
        map.getGameDb()->readTalentUsableRandom(currentTurn(), actionType, ship->getShip()->getId());
    if (talent == nullptr || talent->getId() == -1 || talent->getResultType() != 1) {
        return 0;
    }
    KVEGameCharacterModel* owner = ship->findCrewMember(talent->getGameCharacterId());
    if (owner == nullptr) {
        return 0;
    }
    const int bonus = owner->getSkillByKey(talent->getSkillType()) + addend;
    record->setTalentDiscount(bonus);
    record->setTalent(talent);
    return bonus;
}

// The talent is present only if addTalentDiscount stored one, so a record without a talent
// discount passes through unchanged. The caller chooses the turn from which the cooldown counts.
void KVZoneStarportServices::startCooldown(KVEZoneShipResultModel* record, int turn) {
    auto* talent = static_cast<KVETalentModel*>(record->getTalent());
    if (talent != nullptr) {
        map.getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
    }
}

// The discount is only wording here, because the cost passed in is already the reduced one. An
// empty note is allowed.
void KVZoneStarportServices::logService(const std::string& title, int kind, int cost, int discount, int turns,
                                        const std::string& note) {
    const std::string paid = formatMoney(cost);
    const std::string took = formatDuration(turns, true);
    char detail[256];
    if (discount >= 1) {
        std::snprintf(detail, sizeof detail, "Paid %s with %d%% discount, took %s", paid.c_str(), discount,
                      took.c_str());
    } else {
        std::snprintf(detail, sizeof detail, "Paid %s, took %s", paid.c_str(), took.c_str());
    }
    KVEShipsLogModel* entry = KVEShipsLogModel::createEntry(currentTurn(), title, kind, "");
    entry->setDetail(detail);
    entry->setDetail2(note);
    zone.addHudEvent(entry);
}

// ---- Refuel

KVEZoneShipResultModel* KVZoneStarportServices::evaluateRefuel(int amount) {
    // An amount of -1 asks for full tanks; other amounts are cut to the free room. With 70 of 100
    // units aboard, -1 and 50 both become 30, while 10 stays 10.
    KVEZoneShipResultModel* record = KVEZoneShipResultModel::create();
    record->setServiceKind(kStarportRefuelKind);
    // The status decides alone whether anything is priced: a zone that lacks or denies fuel gets
    // texts but no cost, and no talent is looked up.
    record->setStatus(zone.refuelStatus());
    const int status = record->getStatus();
    if (status == KVServiceStatusNotOffered) {
        record->setEnabled(false);
        record->setIcon("icon_landed_refuel_disabled.png");
        record->setSummary("No refueling facilities.");
        record->setText("This slab of a landing zone has no fuel supplies to spare (Requires Starport 2+).");
    } else if (status == KVServiceStatusDenied) {
        record->setEnabled(false);
        record->setIcon("icon_landed_refuel_denied.png");
        record->setSummary("Refueling denied.");
        record->setText(starportHostileText(kZoneRepRefuel));
    } else if (status == KVServiceStatusNotNeeded || status == KVServiceStatusNeeded) {
        const KVEGameShipModel* ship = map.getShipSprite()->getShip();
        // Never more than the tanks take: fuel beyond them would be paid
        // for and lost.
        const int room = std::max(ship->getFuelMax() - ship->getFuel(), 0);
        amount = amount == -1 ? room : std::min(amount, room);
        int discount = 0;
        const int contact = zone.contactDiscountPercent(KVContactDiscountFuel);
        if (contact >= 1) {
            discount = contact;
            record->setContactDiscount(contact);
        }
        // Contact and talent percentages are added and taken off once, not one after the other.
        // Thirty units at 5 are 150; with 10 and 27 percent the price falls by 55.5 to 94.5 and is
        // stored as 94.
        discount += addTalentDiscount(record, kStarportRefuelTalentAction, 15);
        record->setCost(starportDiscounted(zone.fuelUnitPrice() * amount, discount));
        record->setDuration(1);
        record->setAmount(amount);
        // Needs cost and amount already on the record, as it judges both against the ship's money.
        finishRefuelTexts(record);
    }
    if (record->getEnabled() && subScreenOpen()) {
        // Replaces the icon just chosen, so this has to follow the texts.
        record->setIcon("icon_landed_refuel_tab.png");
    }
    record->setTitle("Refuel");
    return record;
}

// A shutdown is reported first, even with full tanks. The price is compared before the amount is
// looked at.
void KVZoneStarportServices::finishRefuelTexts(KVEZoneShipResultModel* record) {
    if (rules.isStarportShut()) {
        record->setEnabled(false);
        record->setIcon("icon_landed_refuel_notok.png");
        record->setSummary("All starport services are unavailable.");
    } else if (money() >= record->getCost()) {
        // Refuelling is too expensive only when it costs more than we have.
        if (record->getAmount() < 1) {
            // An amount of 0 also costs 0, so full tanks arrive here and not in the branch for
            // lack of money, as long as money is not negative.
            record->setEnabled(false);
            record->setIcon("icon_landed_refuel_ok.png");
            record->setSummary("Fuel tanks full.");
            record->setText("Fuel tanks are full.");
        } else {
            record->setEnabled(true);
            record->setIcon("icon_landed_refuel.png");
            record->setSummary(starportFormat("Buy %d water-fuel for %s.", record->getAmount(),
                                              std::string(formatMoney(record->getCost()))));
            record->setText("Every void operation from travel to hyperwarp jumps requires fuel.");
        }
    } else {
        record->setEnabled(false);
        record->setIcon("icon_landed_refuel_notok.png");
        record->setSummary("Refueling too expensive.");
        record->setText("Fully refueling is too expensive.");
    }
}

// Rechecks money, status and free room, because all of them can have changed since the record was
// made. Each refusal returns before anything is altered, so ship, money and record stay as they
// were.
void KVZoneStarportServices::performRefuel(KVEZoneShipResultModel* record) {
    if (record == nullptr || record->getAmount() < 1 || record->getCost() > money()) {
        return;
    }
    // The zone's rules hold for every caller, whatever record it brings.
    if (zone.refuelStatus() < KVServiceStatusNotNeeded || rules.isStarportShut()) {
        return;
    }
    KVEGameShipModel* ship = map.getShipSprite()->getShip();
    // Measured again and not taken from the record; tanks that are full by now end the refuel
    // without a charge.
    const int room = ship->getFuelMax() - ship->getFuel();
    if (room < 1) {
        return;
    }
    if (record->getAmount() > room) {
        // The tanks filled since the record was made: pay for what fits.
        record->setCost(static_cast<int>(static_cast<long long>(record->getCost()) * room / record->getAmount()));
        // Must follow the new cost, whose scaling divides by the old amount. A record of 30 units
        // for 94 with room for only 20 becomes 94 * 20 / 30, stored as 62. The product is formed
        // in long long so that it cannot overflow an int.
        record->setAmount(room);
    }
    ship->setFuel(ship->getFuel() + record->getAmount());
    KVXGameDataModel* game = map.getGameData();
    // Money stops at zero. The cost was checked at the top and can only have shrunk since, so the
    // floor is a second guard.
    game->setMoney(std::max(game->getMoney() - record->getCost(), 0));
    game->setTurn(std::max(game->getTurn() + record->getDuration(), kStarportLowestTurn));
    // The game row carries money and turn, the ship row the fuel. Both are written before the
    // commit so that payment and fuel are kept together.
    map.getGameDb()->updateGameDataPosition(game);
    map.getGameDb()->updateGameShipCombat(ship);
    // Every refuel is kept at once, whoever asked for it: the fuel is paid for.
    map.commitGame();
    zone.refreshZoneHeader();
    record->setEnabled(true);
    // The turn has already advanced here, so the cooldown counts from the end of the refuel and
    // not from its start.
    startCooldown(record, game->getTurn());
    // The faction only adds a note to the log. The price does not depend on this flag; it follows
    // from the unit price the zone reported at evaluation.
    const bool javat = zone.getZone()->getFactionId() == kStarportFactionJavat;
    logService(starportFormat("Pumped %d water-fuel into the ship's tanks", record->getAmount()), kStarportFuelLogKind,
               record->getCost(), record->getContactDiscount() + record->getTalentDiscount(), record->getDuration(),
               javat ? "Javat's efficient mining and refinery backbone keep fuel prices at a 10% discount." : "");
}

// ---- Repair

CCArray* KVZoneStarportServices::repairRows() {
    // Rows are built anew on every call from the ship and its compartments, so each evaluation
    // starts from a new list.
    KVMapShipSprite* ship = map.getShipSprite();
    return KVStarportRepairRules::buildRepairRows(*map.getGameDb(), ship->getShip(), ship->getCompartments());
}

// Unlike refuelling, discounts, rows and totals are worked out whatever the status is, and
// finishRepairTexts then decides what is shown. A refused record can therefore still carry a cost
// and items.
KVEZoneShipResultModel* KVZoneStarportServices::evaluateRepair() {
    KVEZoneShipResultModel* record = KVEZoneShipResultModel::create();
    record->setServiceKind(kStarportRepairKind);
    record->setStatus(zone.repairStatus());
    int discount = 0;
    const int contact = zone.contactDiscountPercent(KVContactDiscountRepairs);
    if (contact >= 1) {
        discount = contact;
        record->setContactDiscount(contact);
    }
    discount += addTalentDiscount(record, kStarportRepairTalentAction, 10);
    // The rows and charges of the repair screen, so each item costs what
    // its line there shows.
    CCArray* rows = repairRows();
    record->getItems()->addObjectsFromArray(rows);
    // The summed discount and the talent's share are passed separately, so the talent part must
    // already be on the record when this runs. The sum includes the talent's share.
    const KVStarportRepairRules::Totals totals = KVStarportRepairRules::hubTotals(
        rows, repairRating(), discount, record->getTalentDiscount(), zone.getZone()->getFactionId());
    record->setDuration(totals.berthTurns);
    record->setCost(totals.price);
    record->setAmount(totals.count);
    // The status is read from the record, while count and price are handed over directly.
    finishRepairTexts(record, totals.count, totals.price);
    if (record->getEnabled() && subScreenOpen()) {
        record->setIcon("icon_landed_repair_tab.png");
    }
    record->setTitle("Repair");
    return record;
}

// The ship's condition is tested before a shutdown and before money, so an undamaged ship reads as
// repaired even when the starport is shut. Only the shut, unaffordable and ready branches write
// the enabled flag; the others keep what the new record came with.
void KVZoneStarportServices::finishRepairTexts(KVEZoneShipResultModel* record, int items, int total) {
    const std::string price = formatMoney(total);
    switch (record->getStatus()) {
    case KVServiceStatusNotNeeded:
    case KVServiceStatusNeeded:
        // The test looks at the price and not at the number of items.
        if (total < 1) {
            record->setIcon("icon_landed_repair_ok.png");
            record->setSummary("No repairs needed.");
            record->setText("Our ship is fully repaired.");
        } else if (rules.isStarportShut()) {
            record->setEnabled(false);
            record->setIcon("icon_landed_repair_notok.png");
            record->setSummary("No starport services are available.");
        } else if (money() < total) {
            record->setEnabled(false);
            record->setIcon("icon_landed_repair_notok.png");
            // A single item gets its own wording. For more, the order of the arguments selects the
            // matching starportFormat overload: price then count here, count then price in the
            // offer below.
            record->setSummary(items == 1 ? starportText("Cannot afford %s to repair 1 item.", price)
                                          : starportFormat("Cannot afford %s to repair %d items.", price, items));
            record->setText("We are unable to afford these repairs to our ship.");
        } else {
            record->setEnabled(true);
            record->setIcon("icon_landed_repair.png");
            record->setSummary(items == 1 ? starportText("Repair 1 item for %s.", price)
                                          : starportFormat("Repair %d items for %s.", items, price));
        }
        break;
    case KVServiceStatusNotOffered:
        record->setIcon("icon_landed_repair_disabled.png");
        record->setSummary("No repairs available here.");
        record->setText(
            "Without proper equipment or skilled labor, there will be no repairs here (Requires Starport 4+).");
        break;
    case KVServiceStatusDenied:
        record->setIcon("icon_landed_repair_denied.png");
        record->setSummary("Ship repairs denied by faction.");
        record->setText(starportHostileText(kZoneRepRepair));
        break;
    default:
        break;
    }
}

// Hands the ship, the record and the current balance to the repair rules and then reads cost,
// amount and duration back from the record. Nothing in this method itself changes money or turn.
void KVZoneStarportServices::performRepair(KVEZoneShipResultModel* record) {
    if (record == nullptr) {
        return;
    }
    // The zone's rules hold for every caller, whatever record it brings.
    if (zone.repairStatus() < KVServiceStatusNotNeeded || rules.isStarportShut()) {
        // A refused repair is emptied, so a caller reading the record afterwards finds no cost and
        // no items repaired. Performing a refuel leaves its record alone in the same case.
        record->setEnabled(false);
        record->setCost(0);
        record->setAmount(0);
        return;
    }
    const int discount = record->getContactDiscount() + record->getTalentDiscount();
    const int factionId = zone.getZone()->getFactionId();
    // Items are paid one after the other from what the earlier ones left.
    KVStarportRepairRules::performRepair(*map.getGameDb(), record, map.getShipSprite()->getShip(), money(),
                                         repairRating(), factionId);
    // The talent is spent only if something was paid. When nothing could be bought, it stays
    // usable.
    if (record->getCost() >= 1) {
        startCooldown(record, currentTurn());
    }
    // This only chooses the note; the faction id itself was already given to the repair rules.
    const bool vidive = factionId == kStarportFactionVidive;
    const std::string repaired = formatCount(record->getAmount(), "damaged item", "damaged items");
    logService(starportText("Starport techs repaired %s", repaired), kStarportRepairLogKind, record->getCost(),
               discount, record->getDuration(),
               vidive ? "The expertise at Vidive starport reduced repair time by 20%." : "");
}

// ---- Starport screens

KVEZoneShipResultModel* KVZoneStarportServices::evaluateUpgrade() {
    KVEZoneShipResultModel* record = KVEZoneShipResultModel::create();
    record->setServiceKind(kStarportUpgradeKind);
    record->setStatus(zone.upgradeStatus());
    // The braces fill StarportScreenTexts by position, so a change in the order of its fields has
    // to be repeated in all three screens. Null and the empty string stand for the rank case,
    // which this screen does not have.
    starportFillScreenRecord(
        record, record->getStatus(), rules.isStarportShut(),
        {"Upgrade Ship Components", "icon_landed_upgradeship.png",
         "Starport mechanics are ready to retrofit new components into our ship's super structure.", true,
         "icon_landed_upgradeship_disabled.png",
         "Without expert mechanics and immense equipment, there will be no retrofits here (Requires Starport 6+).",
         kZoneRepUpgrade, "icon_landed_upgradeship_denied.png", nullptr, ""});
    if (record->getEnabled() && subScreenOpen()) {
        record->setIcon("icon_landed_upgradeship_tab.png");
    }
    return record;
}

KVEZoneShipResultModel* KVZoneStarportServices::evaluateNewShip() {
    KVEZoneShipResultModel* record = KVEZoneShipResultModel::create();
    record->setServiceKind(kStarportNewShipKind);
    record->setStatus(zone.newShipStatus());
    // Only the closed text depends on this: a zone with a faction names Starport 7 as the
    // requirement, an independent one Starport 9. The status itself comes from the zone.
    const bool ruled = zone.getZone()->getFactionId() != 0;
    starportFillScreenRecord(
        record, record->getStatus(), rules.isStarportShut(),
        {"Purchase New Ship", "icon_landed_newship.png",
         "The shipyards are producing new hulls for purchase. Any purchased ship will go into dry dock for upgrade.",
         true, "icon_landed_newship_disabled.png",
         ruled ? "Lacking the required infastructure and expert architects, they cannot lay new hulls here "
                 "(Requires Starport 7+)."
               : "This indie zone lacks the equipment and work teams required to construct new hulls (Requires "
                 "Starport 9+).",
         kZoneRepNewShips, "icon_landed_newship_denied.png", "icon_landed_newship_rank.png",
         "Buying a new ship requires a Military Rank with this faction, which we can get from Contacts."});
    if (record->getEnabled() && subScreenOpen()) {
        record->setIcon("icon_landed_newship_tab.png");
    }
    return record;
}

KVEZoneShipResultModel* KVZoneStarportServices::evaluateDryDock() {
    KVEZoneShipResultModel* record = KVEZoneShipResultModel::create();
    record->setServiceKind(kStarportDryDockKind);
    record->setStatus(zone.dryDockStatus());
    // Counts the ships stored in this zone only. The number picks the wording and decides whether
    // the screen can be opened.
    const int docked = map.getGameDb()->countGameShip(zone.getZone()->getId());
    std::string waiting = "We currently have no ships in dry dock storage.";
    if (docked == 1) {
        waiting = "We have 1 ship waiting for us in dry dock.";
    } else if (docked > 1) {
        waiting = starportFormat("We have %d ships waiting for us in dry dock.", docked);
    }
    // With no ship waiting, the ready case itself shows the disabled icon and stays closed,
    // although the zone offers the service. Refusals name the same reputation threshold as the
    // purchase of new ships.
    starportFillScreenRecord(
        record, record->getStatus(), rules.isStarportShut(),
        {"Dry Docked Ships", docked == 0 ? "icon_landed_drydock_disabled.png" : "icon_landed_drydock.png", waiting,
         docked != 0, "icon_landed_drydock_disabled.png",
         "Without expert mechanics and immense equipment, there will be no retrofits here (Requires Starport 6+).",
         kZoneRepNewShips, "icon_landed_drydock_denied.png", "icon_landed_drydock_rank.png",
         "Putting a ship in dry dock requires a Military Rank with this faction, which we can get from Contacts."});
    // The icon stays as filled in: this screen has no tab variant, so the test for an open screen
    // is not asked.
    return record;
}

// ---- Zone state

void KVZoneStarportServices::refreshZoneState() {
    // Makes sure a known zone has a stored state and that it is not too old. For an unknown zone
    // nothing is read, written or handed to the zone delegate.
    if (!rules.isZoneKnown()) {
        return;
    }
    KWGGameDb* gameDb = map.getGameDb();
    KVEGameZoneStateModel* state = gameDb->readGameZoneState(zone.getZone()->getId());
    // The delegate receives the state in every case, whether it is loaded, new or about to be
    // rolled again.
    zone.setZoneState(state);
    // An id of -1 means the zone has no stored row yet.
    if (state->getId() == -1) {
        rules.rollZoneState(state);
        // The state takes the id of the new row, so it no longer counts as missing and later
        // updates can address that row.
        state->setId(static_cast<int>(gameDb->insertGameZoneState(state)));
    } else if (state->getCreatedTurn() + 100 < currentTurn()) {
        // A state is rolled again once more than 100 turns have passed: one created on turn 50
        // survives turn 150 and is renewed on turn 151. The existing row is updated, so its id
        // stays the same.
        rules.rollZoneState(state);
        gameDb->updateGameZoneState(state);
    }
}
