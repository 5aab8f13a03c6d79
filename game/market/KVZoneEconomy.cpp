/*
 * Builds, stores and renews a zone's row of commodity price levels and turns those levels into
 * unit prices. A refresh reads the stored row, discards it when too old, and fills a new one from
 * the zone type's weights, then the farming world's type, then the medicine rumors; the order
 * matters because later steps overwrite earlier values. An id of -1 marks a row not yet in the
 * save and is what triggers a build. The price functions keep no state and cut off fractions after
 * each factor, so the order of the factors can change the result.
 */
#include "game/market/KVZoneEconomy.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameZoneEconModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorZoneModel.h"
#include "rules/GameFormat.h"
#include "rules/GameValues.h"

namespace {

constexpr int kGrain = 15;
constexpr int kRawSpice = 17;
constexpr int kFrozenFood = 13;
constexpr int kBasicMedicines = 27;
constexpr int kLuxuryRations = 36;
constexpr int kWaterPurifiers = 37;
constexpr int kAdvancedMedicines = 43;
constexpr int kTerraformingComponents = 48;
constexpr int kSpiceExtractors = 50;

// The rumor's type, or 0 when the row is missing or not in the save.
template <class Rumor>
int economyRumorType(const Rumor* rumor) {
    return rumor != nullptr && rumor->getId() != -1 ? rumor->getRumorType() : 0;
}

// Shifts added to a good's econ weight: low goes to goods with a negative weight, high to goods
// with a positive one.
struct EconomyBias {
    double low = 0;
    double high = 0;
};

// The zone rumor sets the pair and the planet rumor then lowers it, so both can count: zone rumor
// 1 with planet rumor 7 gives low -7 - 4 = -11 and high -5 - 2 = -7. Other rumor types leave the
// pair at zero.
EconomyBias rumorBias(int zoneRumor, int planetRumor) {
    EconomyBias bias;
    if (zoneRumor == 1) {
        bias = {-7, -5};
    } else if (zoneRumor == 2) {
        bias = {4, 7};
    }
    if (planetRumor == 1) {
        bias.low -= 4;
        bias.high -= 4;
    } else if (planetRumor == 7) {
        bias.low -= 4;
        bias.high -= 2;
    } else if (planetRumor == 3) {
        bias.low -= 3;
        bias.high -= 3;
    }
    return bias;
}

// Adjusts the levels the weights have already filled in. The add calls stack on them, while the
// set calls discard them, so grain set to 0 loses whatever its weight gave. World types outside 1
// to 7 change nothing.
void applyFarmingWorld(KVEGameZoneEconModel& econ, int planetType) {
    switch (planetType) {
    case 1:
        setCommodityValue(econ, kGrain, 0);
        break;
    case 2:
    case 3:
        addCommodityValue(econ, kRawSpice, 4);
        addCommodityValue(econ, kSpiceExtractors, -4);
        setCommodityValue(econ, kGrain, 0);
        break;
    case 4:
    case 5:
        addCommodityValue(econ, kGrain, 4);
        addCommodityValue(econ, kLuxuryRations, 4);
        addCommodityValue(econ, kWaterPurifiers, -4);
        break;
    case 6:
    case 7:
        addCommodityValue(econ, kFrozenFood, 4);
        addCommodityValue(econ, kLuxuryRations, 4);
        addCommodityValue(econ, kTerraformingComponents, -4);
        setCommodityValue(econ, kGrain, 0);
        break;
    default:
        break;
    }
}

void setMedicines(KVEGameZoneEconModel& econ, double value) {
    setCommodityValue(econ, kBasicMedicines, value);
    setCommodityValue(econ, kAdvancedMedicines, value);
}

// Fills a new row for the zone from its type, rumors and world.
void buildEconomy(KVEGameZoneEconModel& econ, KVZoneDelegate& zone, KWGGameDb& gameDb, int turn) {
    KVEMapZoneModel* zoneRow = zone.getZone();
    const int zoneRumor = economyRumorType(zone.getZoneRumor());
    const int planetRumor = economyRumorType(zone.getPlanetRumor());
    const EconomyBias bias = rumorBias(zoneRumor, planetRumor);
    econ.setMapZoneId(zoneRow->getId());
    econ.setCreated_turn(turn);
    engine::CCArray* resources = gameDb.readResourcesByResources(zoneRow->getZoneType());
    for (unsigned int i = 0; i < resources->count(); ++i) {
        auto* resource = static_cast<KVEResourcesByResourceModel*>(resources->objectAtIndex(i));
        const double weight = resource->getEconWeight();
        double delta = 0;
        // The shift cannot carry a good across zero, so a produced good does not turn into a
        // wanted one or the reverse. Weight 3 with high -5 gives max(-2, 0) = 0, which counts as
        // out of stock; weight -3 with low 4 gives min(1, 0) = 0.
        if (weight > 0) {
            delta = std::max(bias.high + weight, 0.0);
        } else if (weight < 0) {
            delta = std::min(bias.low + weight, 0.0);
        }
        addCommodityValue(econ, resource->getId(), delta);
    }
    if (zoneRow->getZoneType() == 2 && zone.getPlanet() != nullptr) {
        applyFarmingWorld(econ, zone.getPlanet()->getType());
    }
    if (zoneRumor == 15 || zoneRumor == 16) {
        setMedicines(econ, -10);
    } else if (zoneRumor == 17) {
        setMedicines(econ, 0);
    }
    // Tested last so that planet rumor 7 wins over the 0 that zone rumor 17 may just have set.
    if (planetRumor == 7) {
        setMedicines(econ, -10);
    }
}

}  // namespace

void refreshZoneEconomy(KVZoneDelegate* zone, KWGGameDb* gameDb, int turn) {
    if (zone != nullptr && gameDb != nullptr) {
        KVZoneEconomy::refresh(*zone, *gameDb, turn);
    }
}

void KVZoneEconomy::refresh(KVZoneDelegate& zone, KWGGameDb& gameDb, int turn) {
    if (zone.getZone() == nullptr) {
        return;
    }
    zone.setZoneEcon(gameDb.readGameZoneEcon(zone.getZone()->getId()));
    KVEGameZoneEconModel* stored = zone.getZoneEcon();
    // A row made on turn 100 is kept through turn 310 (age 210) and replaced on turn 311, the turn
    // restockTurn gives for it.
    if (stored->getId() != -1 && turn - stored->getCreated_turn() > kMaxAge) {
        gameDb.deleteGameZoneEcon(stored->getId());
        // The blank row carries id -1 so that the test below lets it through to buildEconomy.
        KVEGameZoneEconModel* fresh = KVEGameZoneEconModel::create();
        fresh->setId(-1);
        zone.setZoneEcon(fresh);
    }
    KVEGameZoneEconModel* econ = zone.getZoneEcon();
    if (econ->getId() != -1) {
        return;
    }
    buildEconomy(*econ, zone, gameDb, turn);
    econ->setId(static_cast<int>(gameDb.insertGameZoneEcon(econ)));
}

int KVZoneEconomy::restockTurn(const KVEGameZoneEconModel& econ) {
    return econ.getCreated_turn() + kMaxAge + 1;
}

bool KVZoneEconomy::isOutOfStock(double value, double typeWeight) {
    return typeWeight > 0 && value <= 0;
}

int KVZoneEconomy::priceLevel(double value, double typeWeight) {
    // Exactly 0 is the special case: a produced good at 0.4 gives level 0, not 10.
    if (value == 0.0 && typeWeight > 0) {
        return 10;
    }
    return static_cast<int>(value);
}

// Starts from the level's price and applies the factors in turn, truncating after each. If that
// price is 101, a good with id 18 or more from another faction becomes 126 (from 126.25), and zone
// rumor 1 then makes it 157 (from 157.5).
int KVZoneEconomy::unitSellPrice(int resourceId, int originFaction, int level, int zoneFaction, int blackMarketLevel,
                                 int zoneRumorType) {
    int price = priceLevelSellFactor(level, resourceBasePrice(resourceId));
    if (resourceId >= 18) {
        // Faction 0 on either side earns no origin bonus.
        if (originFaction != zoneFaction && originFaction != 0 && zoneFaction != 0) {
            price = static_cast<int>(price * 1.25);
        } else if (blackMarketLevel == 0 && originFaction == 7 && zoneFaction == 7) {
            price = static_cast<int>(price * 1.15);
        }
    }
    if (zoneFaction == 0 && blackMarketLevel == 0) {
        price = static_cast<int>(static_cast<float>(price) * 0.9f);
    }
    if (blackMarketLevel != 0) {
        price = static_cast<int>(static_cast<float>(price) * 1.25f);
    }
    if (zoneRumorType == 1 || zoneRumorType == 6) {
        price = static_cast<int>(price * 1.25);
    }
    return price;
}

// The value loses its fraction first, so 3.9 is priced as level 3. A level price of 101 then
// becomes 85 under rumor 2 or 6 and 121 under rumor 4.
int KVZoneEconomy::unitBuyPrice(int resourceId, double value, int zoneRumorType) {
    int price = priceLevelBuyFactor(static_cast<int>(value), resourceBasePrice(resourceId));
    if (zoneRumorType == 2 || zoneRumorType == 6) {
        price = static_cast<int>(price * 0.85);
    } else if (zoneRumorType == 4) {
        price = static_cast<int>(price * 1.2);
    }
    return price;
}
