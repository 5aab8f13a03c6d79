// Everything a trade at a zone's exchange works on: the zone (through its
// delegate), the region map with the player's ship, the screen's activity
// mixin (databases, the game-data row, contact introductions), the owner of
// a black market, and the permit rank the exchange trades with. The sale and
// purchase rules take one; the exchange screens fill it from themselves, the
// tests from their fixtures. It owns nothing.
#pragma once

class KVExchangeOwner;
class KVMapGameActivity;
class KVMapShipSprite;
class KVRegionMap;
class KVXGameDataModel;
class KVZoneDelegate;
class KWGDataDb;
class KWGGameDb;

struct KVExchangeContext {
    KVZoneDelegate* zone = nullptr;
    KVRegionMap* regionMap = nullptr;
    KVMapGameActivity* activity = nullptr;
    KVExchangeOwner* owner = nullptr;  // null: no owner screen
    int blackMarketLevel = 0;          // 0 ordinary exchange; 1..4 a black market of that permit rank
    int permitRank = 0;

    // Reads through the members.
    KWGGameDb* gameDb() const;
    KWGDataDb* dataDb() const;
    KVXGameDataModel* gameData() const;
    KVMapShipSprite* ship() const;
    int turn() const;
    int zoneFaction() const;
    int zoneRumorType() const;
    int planetRumorType() const;
    bool isBlackMarket() const { return blackMarketLevel != 0; }
    // The trade law legality is measured against: 1 on a black market, else
    // the zone's effective law.
    int law() const;
    // The zone's own effective law, also on a black market.
    int worldLaw() const;
    // The hold's capacity and the units aboard as the save holds them.
    int holdCapacity() const;
    int cargoAboard() const;
};
