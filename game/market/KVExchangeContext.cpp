/*
 * Answers the trade rules' questions by following the context's pointers at each call; nothing is
 * cached, so an answer can differ after a write. The activity and the zone must be set, while a
 * null region map simply means there is no ship.
 */
#include "game/market/KVExchangeContext.h"

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/activity/KVMapGameActivity.h"

KWGGameDb* KVExchangeContext::gameDb() const {
    return activity->getGameDb();
}

KWGDataDb* KVExchangeContext::dataDb() const {
    return activity->getDataDb();
}

KVXGameDataModel* KVExchangeContext::gameData() const {
    return activity->getGameData();
}

KVMapShipSprite* KVExchangeContext::ship() const {
    return regionMap != nullptr ? regionMap->getShipSprite() : nullptr;
}

int KVExchangeContext::turn() const {
    return gameData()->getTurn();
}

// Returns 0 for a missing zone row, which the sale's consequences treat as a zone without a
// faction.
int KVExchangeContext::zoneFaction() const {
    return zone->getZone() != nullptr ? zone->getZone()->getFactionId() : 0;
}

int KVExchangeContext::zoneRumorType() const {
    return zone->zoneRumorType();
}

int KVExchangeContext::planetRumorType() const {
    return zone->planetRumorType();
}

int KVExchangeContext::law() const {
    return isBlackMarket() ? 1 : zone->effectiveTradeLaw();
}

int KVExchangeContext::worldLaw() const {
    return zone->effectiveTradeLaw();
}

int KVExchangeContext::holdCapacity() const {
    KVMapShipSprite* sprite = ship();
    if (sprite == nullptr || sprite->getComponentSummary() == nullptr) {
        return 0;
    }
    return sprite->getComponentSummary()->getHoldsCargo();
}

// Adds up the ship's cargo rows in the database, not the unit counter that a sale adjusts on the
// sprite. Without a ship the hold counts as empty.
int KVExchangeContext::cargoAboard() const {
    KVMapShipSprite* sprite = ship();
    if (sprite == nullptr || sprite->getShip() == nullptr) {
        return 0;
    }
    return gameDb()->sumShipCargo(sprite->getShip()->getId());
}
