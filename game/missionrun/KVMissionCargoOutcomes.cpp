// The cargo and stash delivery outcomes of a mission step. Goods leave the
// stash and the hold row by row, a partly taken row keeping its average
// price per unit; what was handed over is counted on the step's segment, so
// the next visit owes only the rest.
#include "game/missionrun/KVMissionCargoOutcomes.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/GameRandom.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEStashCargoModel.h"
#include "models/KVMissionIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"

namespace {

const char* const kCargoBodyFont = "fonts/kvx_font_body.fnt";
const char* const kCargoGoldFont = "fonts/font_kvx_body_small_gold.fnt";
const char* const kCargoRedFont = "fonts/font_body_red.fnt";
const char* const kCargoExplorerIcon = "icon_prop_explorer.png";
const char* const kCargoStashIcon = "icon_prop_stash.png";
// Enemy type and skill ids handed to the crew fight and the skill save. kCargoLastAmbushMission is
// inclusive: the test uses >, so mission type 999 can still be ambushed and 1000 can't.
constexpr int kCargoPirates = 2;
constexpr int kCargoExplore = 17;
constexpr int kCargoWisdom = 4;
constexpr int kCargoLastAmbushMission = 999;
constexpr int kCargoRepGainMission = 651;

// Takes up to `owed` units of the goods type from the rows, in order. A row
// that holds more than is owed keeps the rest at its average price per
// unit (whole numbers); a row taken whole is deleted. `moved` hears every
// change of units taken from the rows. Answers the units still owed.
template <class Row, class Store, class Drop, class Moved>
int cargoTake(engine::CCArray* rows, int goods, int owed, Store store, Drop drop, Moved moved) {
    // Null rows or nothing owed skip the loop, and owed comes back unchanged. The owed test also
    // ends the walk once a row has covered the debt exactly.
    for (unsigned int i = 0; rows != nullptr && i < rows->count() && owed > 0; ++i) {
        auto* row = static_cast<Row*>(rows->objectAtIndex(i));
        if (row->getCargoTypeId() != goods) {
            continue;
        }
        const int count = row->getCargoCount();
        // Strictly less: a row that holds just what is owed falls through and is deleted, so no
        // empty row is kept. Since owed is at least 1 here, count is at least 2 and the division
        // below can't be by zero.
        if (owed < count) {
            // Whole-number division drops the remainder. With 10 units that cost 105 and 4 owed,
            // the unit price is 10, so the row keeps 6 units at a cost of 60.
            const int unitCost = row->getCargoCost() / count;
            row->setCargoCount(count - owed);
            row->setCargoCost((count - owed) * unitCost);
            store(row);
            moved(-owed);
            return 0;
        }
        // The units are reported as a negative change, so a ship's tally falls by the same amount
        // as its rows. A row with a count of 0 also lands here: it is deleted and owed stays as it
        // was.
        moved(-count);
        drop(row->getId());
        owed -= count;
    }
    return owed;
}

}  // namespace

// Runs one case per option id; an id outside 9, 31 and 32 changes nothing.
void KVMissionCargoOutcomes::resolve(int optionId) {
    switch (optionId) {
    case 9:
        cacheGoods();
        break;
    case 31:
        unloadGoods();
        break;
    case 32:
        recoverStash();
        break;
    default:
        break;
    }
}

// The step's alt id is the goods type to look for. The last callback is empty because stash units
// lie on the ground and don't count toward the ship's load.
int KVMissionCargoOutcomes::takeFromStash(engine::CCArray* rows, int owed) {
    KWGGameDb* gameDb = run.getGameDb();
    return cargoTake<KVEStashCargoModel>(
        rows, run.getMissionStep()->getAltId(), owed,
        [gameDb](KVEStashCargoModel* row) { gameDb->updateStashCargo(row); },
        [gameDb](int id) { gameDb->deleteStashCargo(id); }, [](int) {});
}

// Same walk as takeFromStash, but each change is also passed to the ship sprite. Without that
// callback the ship's unit count would no longer agree with its cargo rows.
int KVMissionCargoOutcomes::takeFromHold(engine::CCArray* rows, int owed) {
    KWGGameDb* gameDb = run.getGameDb();
    KVMapShipSprite* ship = run.getMissionMap()->getShipSprite();
    return cargoTake<KVEShipCargoModel>(
        rows, run.getMissionStep()->getAltId(), owed,
        [gameDb](KVEShipCargoModel* row) { gameDb->updateShipCargo(row); },
        [gameDb](int id) { gameDb->deleteShipCargo(id); }, [ship](int units) { ship->addCargoUnits(units); });
}

bool KVMissionCargoOutcomes::countDelivered(int owed, const char* doneLine, const char* partLine) {
    KVEGameMissionSegmentModel* segment = run.getMissionSegment();
    const int goods = run.getMissionStep()->getAltId();
    // Works out the running total, not this visit's share. With a maximum of 50, 20 handed over
    // earlier and 18 taken now, owed is 12 and the counter becomes 38, so the next visit starts
    // from 12 owed.
    const int delivered = segment->getCounterMax() - owed;
    segment->setCounter(delivered);
    run.getGameDb()->updateGameMissionSegment(segment);
    // Only the shortfall is written here; a full delivery leaves stepCompleted as the outcome
    // already had it.
    if (owed > 0) {
        run.editOutcome().stepCompleted = false;
    }
    // Both lines are formats that take the total first and the goods name second, so any new text
    // must hold %d and then %s in that order.
    run.addResultLine(rowFormat(owed > 0 ? partLine : doneLine, delivered, resourceName(goods)), resourceIcon(goods),
                      kCargoGoldFont);
    return owed == 0;
}

void KVMissionCargoOutcomes::cacheGoods() {
    KVMissionOutcome& outcome = run.editOutcome();
    // Set before any goods move, so a part delivery carries it as well as a full one.
    outcome.counterAdvanced = true;
    outcome.elapsedTurns += halfPlusRandomHalf(4);
    const KVEGameMissionSegmentModel* segment = run.getMissionSegment();
    int owed = segment->getCounterMax() - segment->getCounter();
    // The stash is emptied first and the hold only covers what is left. With 30 owed and 18 in the
    // stash, 12 come from the hold; with 30 or more in the stash, the hold isn't read at all.
    owed = takeFromStash(run.getGameDb()->readStashCargos(run.getZone()->getId()), owed);
    if (owed > 0) {
        const int shipId = run.getMissionMap()->getShipSprite()->getShip()->getId();
        owed = takeFromHold(run.getGameDb()->readShipCargos(shipId), owed);
    }
    // A part delivery returns here, so only the visit that completes the cache can draw the ambush
    // below.
    if (!countDelivered(owed,
                        "We have successfully moved %d units of %s into a secret cache on the surface of this "
                        "world.",
                        "In total, we have moved %d units of %s into a secret cache on the surface of this world.")) {
        return;
    }
    // The roll is drawn before the mission type is looked at, so it is used up even for types that
    // can't be ambushed. A roll of 19 or less goes on to the pirates.
    const int ambush = randomBelow(100);
    if (ambush > 19 || run.getMission()->getMissionType() > kCargoLastAmbushMission) {
        return;
    }
    run.addResultLine(
        "As our cargo crew exits the hidden stash, we can feel the crosshairs on our back. Suddenly, coming from "
        "nowhere an armed band of pirates spring their ambush, slashing and firing!",
        "", kCargoRedFont);
    // By now the goods are out of the rows and the counter is stored, so the fight is requested on
    // top of a delivery already counted.
    outcome.crewEnemyType = kCargoPirates;
    outcome.crewEnemyFactionId = 0;
    outcome.startCrewCombat = true;
}

void KVMissionCargoOutcomes::unloadGoods() {
    KVMissionOutcome& outcome = run.editOutcome();
    outcome.counterAdvanced = true;
    const int missionType = run.getMission()->getMissionType();
    if (missionType == kCargoRepGainMission) {
        // Assigned rather than added, so it replaces any earlier change. It comes before the goods
        // are counted and so applies to a part delivery too.
        outcome.againstFactionRepChange = halfPlusRandomHalf(12) + 2;
    }
    outcome.elapsedTurns += halfPlusRandomHalf(4);
    const KVEGameMissionSegmentModel* segment = run.getMissionSegment();
    int owed = segment->getCounterMax() - segment->getCounter();
    // Unlike cacheGoods, this draws on the hold alone; goods in a stash at the zone don't count
    // toward the delivery.
    if (owed > 0) {
        const int shipId = run.getMissionMap()->getShipSprite()->getShip()->getId();
        owed = takeFromHold(run.getGameDb()->readShipCargos(shipId), owed);
    }
    if (!countDelivered(owed, "We have successfully unloaded %d units of %s to fulfill our promised delivery.",
                        "In total, we have unloaded %d units of %s into the waiting hands of our allies in order to "
                        "partially complete this delivery.")) {
        return;
    }
    // The bonus needs both a full delivery and one of these two mission types; all others end with
    // the delivery line.
    if (missionType != KVMissionIds::kHighYieldDelivery && missionType != KVMissionIds::kDisasterRelief) {
        return;
    }
    run.addResultLine(
        "This much-needed delivery to the orbital has increased both our Reputation gains and the Influence gains "
        "of our Contact.",
        "icon_prop_rumor.png", kCargoGoldFont);
    // The Rep gain varies with the draw while the influence gain is a flat 4. A draw of 3, for
    // example, adds 7 Rep.
    const int extra = randomBelow(4);
    outcome.forFactionRepGain += extra + 4;
    outcome.influenceGain += 4;
}

void KVMissionCargoOutcomes::recoverStash() {
    // The segment's maximum serves as the promised amount here; the counter itself is neither read
    // nor written.
    int units = run.getMissionSegment()->getCounterMax();
    const int goods = run.getMissionStep()->getAltId();
    const char* name = resourceName(goods);
    // The opposition is 0, so the zone's ratings play no part. A failed save brings on a crew
    // fight but doesn't cost the goods: both branches go on to the count below.
    if (run.rollSkillSave(kCargoExplore, kCargoWisdom, 0, 0)) {
        run.addResultLine(
            "Careful navigation of the wilderness and a stealthy approach to the stash site has kept prying eyes off "
            "of our recovery operation.",
            kCargoExplorerIcon, kCargoBodyFont);
    } else {
        run.addResultLine(
            "Despite our best efforts, a local pirate band has spotted our recovery operation. We make quick work of "
            "claiming the stash but can't avoid their band swooping in.",
            kCargoExplorerIcon, kCargoBodyFont);
        KVMissionOutcome& outcome = run.editOutcome();
        outcome.crewEnemyType = kCargoPirates;
        outcome.crewEnemyFactionId = 0;
        outcome.startCrewCombat = true;
    }
    // Two separate rolls pull the amount up and down, with limits of a fifth and a tenth of the
    // promise. For 50 units the limits are 10 and 5; rolls of 7 and 3 give 4 extra units, rolls of
    // 2 and 5 give 3 fewer.
    const int more = randomFrom1(static_cast<int>(static_cast<float>(units) * 0.2f));
    const int less = randomFrom1(static_cast<int>(static_cast<float>(units) * 0.1f));
    int difference = more - less;
    if (difference >= 1) {
        // A difference of 1 is widened to 2, which keeps the plural wording true. The short case
        // below does the same with -1.
        difference = std::max(difference, 2);
        run.addResultLine(rowFormat("There are %d more units of %s than expected, but everything is in order within "
                                    "the sealed stashed enclosure.",
                                    difference, name),
                          kCargoStashIcon, kCargoBodyFont);
    } else if (more == less) {
        difference = 0;
        run.addResultLine(rowFormat("Everything is exactly as promised -- there are %d units of %s hidden within the "
                                    "sealed stash enclosure.",
                                    units, name),
                          kCargoStashIcon, kCargoBodyFont);
    } else {
        // The difference is negative here, so min moves -1 to -2. It stays negative for the sum
        // below and is turned positive only for the text.
        difference = std::min(difference, -2);
        run.addResultLine(rowFormat("Someone else has been here -- there are %d less units of %s than promised in a "
                                    "recently disturbed stash enclosure.",
                                    -difference, name),
                          kCargoStashIcon, kCargoBodyFont);
    }
    units += difference;
    run.addResultLine(rowFormat("%d units of %s have been added to a local stash.", units, name),
                      "icon_prop_mission_package.png", kCargoBodyFont);
    // The row is keyed by this zone's id, the key cacheGoods reads by, so a later cache step here
    // can draw on it if the goods match. With a cost of 0, a partly taken row also keeps a cost of
    // 0.
    KVEStashCargoModel* stash = KVEStashCargoModel::create();
    stash->setMapZoneId(run.getZone()->getId());
    stash->setCargoCost(0);
    stash->setCargoCount(units);
    stash->setCargoFactionId(run.getMission()->getFactionId());
    stash->setCargoTypeId(goods);
    stash->setCreatedTurn(run.getGameData()->getTurn());
    run.getGameDb()->insertStashCargo(stash);
}
