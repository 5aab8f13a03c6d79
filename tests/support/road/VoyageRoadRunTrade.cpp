// VoyageRoadRun's trade at the exchanges of the towns it puts in at.
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItem.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/market/KVZoneExchangeBuy.h"
#include "game/market/KVZoneExchangeSell.h"
#include "game/scene/KVRegionMapScene.h"
#include "game/zone/KVZone.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "tests/support/road/VoyageRoadRun.h"

namespace {

// The zone types no exchange stands at: a wilderness and an orbital station.
constexpr int kWilderness = 9;
constexpr int kStation = 10;

// The units of cargo in the active ship's hold, as the save holds them.
constexpr const char* kCargoAboard =
    "SELECT IFNULL(SUM(cargoCount), 0) FROM ShipCargo WHERE gameShipId = (SELECT _id FROM GameShip WHERE active = 1);";

// The name of the good on the first row of the exchange's list; empty when
// the list is empty.
std::string firstGoodName(engine::extension::CCTableView* table) {
    // A missing table gives a null cell. The name is the first label text found under the first
    // cell, so it relies on the name coming first there.
    engine::CCNode* cell = table != nullptr ? table->cellAtIndex(0) : nullptr;
    const std::vector<std::string> texts = labelTextsUnder(cell);
    return texts.empty() ? std::string() : texts.front();
}

}  // namespace

// Success is judged by the hold's total in the save, not by what the screen shows: 3 units before
// and 10 after returns the good's name, while 3 and 3 returns an empty string.
std::string VoyageRoadRun::buyCargo(KVZone* hub, const std::string& shot) {
    const int aboard = saved(kCargoAboard);
    tapNode(findLabel(hub->getTasksBar(), "Buy cargo"), 1.5f);
    auto* exchange = findDescendant<KVZoneExchangeBuy>(hub);
    if (exchange == nullptr) {
        ADD_FAILURE() << "\"Buy cargo\" opened no exchange (" << topName() << ")";
        return std::string();
    }
    const std::string good = firstGoodName(exchange->getTableView());
    // An empty name goes straight to a null row, so the one check below covers both an empty list
    // and a name whose label can't be found.
    engine::CCLabelBMFont* row = good.empty() ? nullptr : findLabel(exchange->getTableView(), good);
    if (row == nullptr) {
        ADD_FAILURE() << "the exchange lists no good to buy";
        return std::string();
    }
    tradeRow(row, exchange, "Purchase", shot);
    EXPECT_GT(saved(kCargoAboard), aboard) << good << " bought";
    // EXPECT_GT records a failure but lets the method go on, so the result is worked out again for
    // the caller.
    return saved(kCargoAboard) > aboard ? good : std::string();
}

// The mirror of buying: any drop in the hold's total counts as a sale. A hold of 10 that falls to
// 4 passes, since the total covers other goods too and need not reach zero.
bool VoyageRoadRun::sellCargo(KVZone* hub, const std::string& good, const std::string& shot) {
    const int aboard = saved(kCargoAboard);
    tapNode(findLabel(hub->getTasksBar(), "Sell cargo"), 1.5f);
    auto* exchange = findDescendant<KVZoneExchangeSell>(hub);
    if (exchange == nullptr) {
        ADD_FAILURE() << "\"Sell cargo\" opened no exchange (" << topName() << ")";
        return false;
    }
    engine::CCLabelBMFont* row = findLabel(exchange->getTableView(), good);
    if (row == nullptr) {
        ADD_FAILURE() << "the hold shows no " << good;
        return false;
    }
    tradeRow(row, exchange, "Sell", shot);
    EXPECT_LT(saved(kCargoAboard), aboard) << good << " sold";
    return saved(kCargoAboard) < aboard;
}

// The row is tapped before the button is looked up, because the pane's button belongs to the
// selected good. The callers compare the hold after this returns, with the exchange already left.
void VoyageRoadRun::tradeRow(engine::CCNode* row, engine::CCNode* exchange, const std::string& button,
                             const std::string& shot) {
    tapNode(row, 1.0f);
    engine::CCMenuItem* deal = menuItemCaptioned(exchange, button);
    EXPECT_NE(deal, nullptr) << "the pane shows no " << button << " button";
    // A missing button does not end the method: the picture is still kept and the back key still
    // pressed, so the run isn't left inside the exchange, and the caller then finds the hold
    // unchanged.
    if (deal != nullptr) tapNode(deal, 1.0f);
    keepScreenshot(shot);
    backKey();
    advance(1.0f);
}

// Returns the first fit in the order the database lists the zones. With `besides` 7 and zones 7, 8
// (type 9) and 12 (type 3), the first two are passed over and 12 is returned.
int VoyageRoadRun::otherExchangeZone(KVRegionMapScene* map, int besides) {
    engine::CCArray* zones = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
    // A null list is treated like an empty one and falls through to -1.
    for (unsigned int i = 0; zones != nullptr && i < zones->count(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        if (zone->getId() != besides && zone->getZoneType() != kWilderness && zone->getZoneType() != kStation) {
            return zone->getId();
        }
    }
    return -1;
}
