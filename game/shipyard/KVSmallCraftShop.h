// The rules of the starport's craft shop for one hangar of one ship: the
// craft types on offer, the discounts of a local contact and a crew talent,
// the price, which types the list shows for the filter keys, when a type may
// be bought, and buying a craft into the empty hangar or selling the docked
// one. The new-craft screen holds one and calls it. The discount a talent
// gives is one share (the holder's skill + 10) wherever it is shown, priced
// or charged; a purchase checks money, ratings, faction and the empty
// hangar again when it runs.
#pragma once

#include <set>
#include <string>

namespace engine {
class CCArray;
}  // namespace engine

class KVEGameSmallCraftModel;
class KVEShipDeckCompartmentModel;
class KVESmallCraftModel;
class KVETalentModel;
class KVMapShipSprite;
class KVRegionMap;
class KVZoneDelegate;

class KVSmallCraftShop {
public:
    // Filter keys of the list.
    static constexpr int kClearKey = 0;
    static constexpr int kExactMatchKey = 1;
    static constexpr int kIgnoreMinimumsKey = 13;
    static constexpr int kAnyFactionKey = 20;
    static constexpr int kBomberKey = 34;
    static constexpr int kInterdictorKey = 35;
    static constexpr int kShuttleKey = 36;
    // The GameState type that keeps the list's sort key.
    static constexpr int kSortStateType = 70;

    // servedShip is the ship whose hangar is served (the region map's own
    // sprite for the active ship).
    KVSmallCraftShop(KVRegionMap* regionMap, KVZoneDelegate* zone, KVMapShipSprite* servedShip, int compartmentId);
    ~KVSmallCraftShop();
    KVSmallCraftShop(const KVSmallCraftShop&) = delete;
    KVSmallCraftShop& operator=(const KVSmallCraftShop&) = delete;

    // Set-up: the catalogue, the hangar, the docked craft, the discounts.
    void load();
    void computeDiscounts();

    // Queries.
    engine::CCArray* getCatalogue() const { return m_catalogue; }
    KVEGameSmallCraftModel* getDockedCraft() const { return m_dockedCraft; }
    KVEShipDeckCompartmentModel* getHangar() const { return m_hangar; }
    bool isHangarEmpty() const;
    float getPriceFactor() const { return m_priceFactor; }
    int getTalentDiscount() const { return m_talentDiscount; }
    KVETalentModel* getDiscountTalent() const { return m_discountTalent; }
    int price(KVESmallCraftModel* type) const;
    // The discount sentence's price: the shown percents off the list price.
    int shownPrice(KVESmallCraftModel* type) const;
    int contactPercent() const;
    std::string talentHolderName() const;
    // The unmet ratings and rank ("6 Starport, Rank 3"); empty when met.
    std::string ratingShortfall(KVESmallCraftModel* type) const;
    bool soldHere(KVESmallCraftModel* type) const;
    bool mayPurchase(KVESmallCraftModel* type) const;

    // The catalogue entries the keys let through (a new autoreleased array),
    // and the order of a sort key.
    engine::CCArray* offered(const std::set<int>& keys) const;
    static void sort(engine::CCArray* types, int sortKey);

    // Buys the type into the empty hangar; false with nothing written when
    // it may not be bought now (the reason toasts through notice).
    bool purchase(KVESmallCraftModel* type, std::string& notice);
    // Sells the docked craft; false when the hangar is empty.
    bool sellDocked();

private:
    void readDockedCraft();
    void refreshCraftLists();

    KVRegionMap* m_map;                               // not retained
    KVZoneDelegate* m_zone;                           // not retained
    KVMapShipSprite* m_servedShip;                    // not retained
    int m_compartmentId;                              // the hangar's ShipDeckCompartment _id
    engine::CCArray* m_catalogue = nullptr;           // retained; KVESmallCraftModel
    KVEGameSmallCraftModel* m_dockedCraft = nullptr;  // retained; _id below 1 = empty hangar
    KVEShipDeckCompartmentModel* m_hangar = nullptr;  // retained
    KVETalentModel* m_discountTalent = nullptr;       // retained; null = none
    float m_priceFactor = 1.0f;
    int m_talentDiscount = 0;
};
