// How a starport sells a newly built hull: the catalogue of hulls with their
// default components' sums and unlock flags, the price factor of a local
// contact's and a crew talent's discount (fixed when the shipyard opens),
// the lines that say whether a hull may be bought, the purchase (a new ship
// docked at the zone), the preview of a hull's default build, and the
// narrowing and ordering of the new-ship list. The new-ship screen holds one
// and calls it; a purchase checks money and every condition again when it
// runs, so a stale screen never buys what the rules refuse.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace engine {
class CCArray;
}  // namespace engine

class KVEShipTypeModel;
class KVETalentModel;
class KVMapShipSprite;
class KVRegionMap;
class KVZoneDelegate;

class KVNewShipRules {
public:
    // Filter tags of the new-ship list.
    static constexpr int kClearTag = 0;
    static constexpr int kAnyFactionTag = 20;
    static constexpr int kCarrierTag = 33;
    static constexpr int kCrewMatchTag = 40;
    // Sort modes.
    static constexpr int kSortMassLow = 10;
    static constexpr int kSortMassHigh = 5;
    static constexpr int kSortPrice = 4;
    static constexpr int kSortNameAz = 2;
    static constexpr int kSortNameZa = 3;
    static constexpr int kSortFaction = 7;

    // One line of the purchase section: its text, icon and font.
    struct Line {
        std::string text;
        std::string icon;
        std::string font;
    };
    struct Verdict {
        bool purchasable = true;
        int price = 0;
        std::vector<Line> lines;
    };

    KVNewShipRules(KVRegionMap* regionMap, KVZoneDelegate* zone);
    ~KVNewShipRules();
    KVNewShipRules(const KVNewShipRules&) = delete;
    KVNewShipRules& operator=(const KVNewShipRules&) = delete;

    // Set-up: the price factor and the discount talent, read once.
    void computePriceFactor();
    // Every hull the starports build, lightest first, each with its default
    // components' sums and whether its unlock is won (autoreleased).
    engine::CCArray* readCatalogue();

    // Queries.
    float getPriceFactor() const { return m_priceFactor; }
    KVETalentModel* getDiscountTalent() const { return m_discountTalent; }
    int price(KVEShipTypeModel* hull) const;
    // A talent's share of the price: half the holder's skill, at most 10.
    static int talentShare(int skill);
    int talentPercent() const;
    Verdict check(KVEShipTypeModel* hull) const;

    // Buys the hull: the new ship waits in this zone's dry dock. Answers its
    // GameShip _id, or -1 with nothing written when the check refuses now.
    int purchase(KVEShipTypeModel* hull);
    // A sprite of the hull's default build (autoreleased), over rows written
    // to the save for the preview only; endPreview deletes them again.
    KVMapShipSprite* beginPreview(KVEShipTypeModel* hull);
    void endPreview();

    // The list: the hulls of allShips that pass the active tags (a new
    // autoreleased array), and the order of a sort mode.
    static engine::CCArray* filtered(engine::CCArray* allShips, const std::set<int>& tags, int zoneFaction,
                                     KVEShipTypeModel* activeType);
    static void sort(engine::CCArray* hulls, int mode);
    // The mass class a tag names; 0 for other tags.
    static int massClassOfTag(int tag);

private:
    KVRegionMap* m_map;                          // not retained
    KVZoneDelegate* m_zone;                      // not retained
    KVETalentModel* m_discountTalent = nullptr;  // retained; null = none
    float m_priceFactor = 1.0f;
    int m_previewShipId = -1;  // -1 = no preview rows in the save
};
