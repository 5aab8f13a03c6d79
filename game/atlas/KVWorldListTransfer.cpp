// The star atlas's dry-dock section: while the ship is landed at a zone that
// keeps the captain's ships in dry dock, the system pane offers to move each
// of them, for a fee, to a starport of the selected system that takes ships.
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/atlas/KVDryDockTransfer.h"
#include "game/atlas/KVWorldList.h"
#include "game/map/KVRegionMap.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModelAlt.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "game/atlas/KVAtlasPane.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// The three boxed integers of an offer button; false for any other tag object.
bool transferOffer(engine::CCObject* sender, int values[3]) {
    auto* item = dynamic_cast<engine::CCNode*>(sender);
    auto* array = item != nullptr ? dynamic_cast<engine::CCArray*>(item->getUserObject()) : nullptr;
    if (array == nullptr || array->count() != 3) {
        return false;
    }
    for (unsigned int i = 0; i < 3; ++i) {
        auto* value = dynamic_cast<engine::CCInteger*>(array->objectAtIndex(i));
        if (value == nullptr) {
            return false;
        }
        values[i] = value->getValue();
    }
    return true;
}

}  // namespace

// Works in two passes over the system's zones: the first only chooses the introduction, the second
// adds an offer box for each pairing of an accepting zone and a docked ship. Two such zones and
// three ships give six boxes. It needs a non-empty docked array, which buildDetailPane checks
// before calling.
void KVWorldList::addTransferSection(KVAtlasPane& pane, KVEMapPlanetModelAlt* row) {
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    KWGGameDb* db = map->getGameDb();
    const int landedId = map->getLandedZoneId();
    const float d = pane.width();
    engine::CCArray* docked = getDockedShips();
    engine::CCArray* zones = getZones();
    KVEMapZoneModel* landed = db->readMapZone(landedId);

    pane.addSpacer();
    pane.addIconLine("Transfer Dry Dock Ship", "icon_prop_starport.png");
    bool anyTarget = false;
    for (int i = 0; i < row->getZoneCount(); ++i) {
        auto* zone = static_cast<KVEMapZoneModel*>(
            zones->objectAtIndex(static_cast<unsigned int>(row->getFirstZoneIndex() + i)));
        // Once one zone accepts ships, the short circuit skips the test for the rest; a single
        // accepting zone is enough to change the introduction.
        anyTarget =
            anyTarget || KVDryDockTransfer::acceptsShips(*zone, landedId, *map->getCharacterRank(zone->getFactionId()));
    }
    std::string intro;
    if (!anyTarget) {
        intro =
            "We cannot transfer dry dock ships to this zone, which requires at least 7 Starport Rating and a "
            "Military Rank. For indies, transfer requires 9 Starport Rating.";
    } else if (docked->count() == 1) {
        intro = rowFormat(
            "The following ship is in dry dock at your current starport on %s. You can pay to have them "
            "transferred to this zone's starport for a fee.",
            landed->getName().c_str());
    } else {
        intro = rowFormat(
            "The following %d ships are in dry dock at your current starport on %s. You can pay to have "
            "them transferred to this zone's starport for a fee.",
            static_cast<int>(docked->count()), landed->getName().c_str());
    }
    pane.addText(intro, KVAtlasPane::kBodyFont);
    pane.addText(" ", KVAtlasPane::kBodyFont);

    const int money = getGameData()->getMoney();
    for (int i = 0; i < row->getZoneCount(); ++i) {
        const int zoneIndex = row->getFirstZoneIndex() + i;
        auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(static_cast<unsigned int>(zoneIndex)));
        if (!KVDryDockTransfer::offersTransfer(*zone, landedId, *map->getCharacterRank(zone->getFactionId()))) {
            continue;
        }
        for (unsigned int s = 0; s < docked->count(); ++s) {
            auto* ship = static_cast<KVEGameShipModel*>(docked->objectAtIndex(s));
            // The fee depends on the jump distance and the ship type's base mass, so the same ship
            // costs the same for each zone of this system.
            const int fee =
                KVDryDockTransfer::fee(row->getJumpDistance(), db->readShipType(ship->getShipTypeId())->getBaseMass());
            engine::extension::CCScale9Sprite* box =
                engine::extension::CCScale9Sprite::createWithSpriteFrameName("textarea_bg1.png");
            box->setContentSize(CCSize(d - 28, 90));
            engine::CCLabelBMFont* title =
                label(rowFormat("Transfer %s to %s", ship->getDisplayName().c_str(), zone->getName().c_str()).c_str(),
                      -1, KVAtlasPane::kTitleFont, d - 240);
            title->setAnchorPoint(CCPoint(0, 0));
            title->setPosition(CCPoint(200, 50));
            box->addChildWithZ(title, 1);
            engine::CCLabelBMFont* text =
                label(rowFormat("You can transfer this ship to dry dock at the starport on %s for %s.",
                                zone->getName().c_str(), formatMoney(fee))
                          .c_str(),
                      -1, KVAtlasPane::kNoteFont, d - 240);
            text->setAnchorPoint(CCPoint(0, 0.5f));
            text->setPosition(CCPoint(206, 30));
            box->addChildWithZ(text, 1);
            engine::CCMenuItemSprite* button =
                menuItem("btn_transfer", this, menu_selector(KVWorldList::onTransferShipTapped));
            // The comparison is strict: with a fee of 500 the button is disabled at 500 money and
            // enabled at 501.
            button->setEnabled(fee < money);
            engine::CCArray* offer = engine::CCArray::create();
            // The order here is a contract with transferOffer and onTransferShipTapped. The first
            // two values are positions in the zone and docked arrays, not database ids; the
            // distance is stored so that the tap can work out the fee without the row.
            for (int value : {zoneIndex, static_cast<int>(s), row->getJumpDistance()}) {
                offer->addObject(engine::CCInteger::create(value));
            }
            button->setUserObject(offer);
            // The closing nullptr ends the variable argument list and must stay.
            engine::CCMenu* menu = engine::CCMenu::create(button, nullptr);
            menu->setTouchPriority(-1024);
            menu->setPosition(CCPoint(110, 50));
            box->addChildWithZ(menu, 2);
            pane.addNode(box);
        }
    }
}

// Moves the ship and takes the fee. A sender without a proper offer, or an index outside the
// current arrays, ends the call before anything is changed.
void KVWorldList::onTransferShipTapped(engine::CCObject* sender) {
    int offer[3] = {0, 0, 0};
    if (!transferOffer(sender, offer)) {
        return;
    }
    engine::CCArray* zones = getZones();
    engine::CCArray* docked = getDockedShips();
    if (offer[0] < 0 || offer[0] >= static_cast<int>(zones->count()) || offer[1] < 0 ||
        offer[1] >= static_cast<int>(docked->count())) {
        return;
    }
    auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(static_cast<unsigned int>(offer[0])));
    auto* ship = static_cast<KVEGameShipModel*>(docked->objectAtIndex(static_cast<unsigned int>(offer[1])));
    auto* map = static_cast<KVRegionMap*>(getRegionMap());
    KWGGameDb* db = map->getGameDb();
    // Uses the same formula and inputs as the offer box, so the amount charged matches the amount
    // quoted there.
    const int fee = KVDryDockTransfer::fee(offer[2], db->readShipType(ship->getShipTypeId())->getBaseMass());
    db->updateGameShipZone(ship->getId(), zone->getId());
    KVXGameDataModel* game = getGameData();
    const int left = game->getMoney() - fee;
    // Money does not go below zero: 300 less a fee of 500 would leave -200 and is stored as 0.
    game->setMoney(left < 0 ? 0 : left);
    // Saved only after both the ship's new zone and the reduced money are set, so the save does
    // not record the move without its cost.
    map->saveGame();
    // Reloads without keeping the scroll offset and with automatic selection. It comes last
    // because zone and ship were taken from the list's arrays, and nothing here uses them
    // afterwards.
    reloadRows(false, true);
}
