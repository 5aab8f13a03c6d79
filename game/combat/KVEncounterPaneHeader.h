// The header of an encounter's orders pane, above the orders: on the left a
// box with the banner of the current quadrant's faction and the captain's
// standing with it, on the right a box with the enemy faction's banner, the
// enemy ship's picture and who she is. Each banner carries the faction's
// hover, opened at the pane's top corner on its side, over the banner's box
// whole and clear of the orders under the header; the report between the
// boxes stands clear of both standing boxes or under one whole. The
// encounter's preamble and the ship fight's result screens build it over
// their report text.
#pragma once

class KVECharacterRankModel;
class KVEShipTypeModel;
class KVRegionMapBase;
class KVXHoverLayer;
class KWGInterfaceBuilder;

namespace engine {
class CCNode;
class CCSize;
}  // namespace engine

// Tags of the header's nodes in the orders pane.
constexpr int kKVEncounterQuadrantBannerTag = 6641;
constexpr int kKVEncounterEnemyBannerTag = 6642;
constexpr int kKVEncounterEnemyShipTag = 6643;
constexpr int kKVEncounterEnemyNamesTag = 6644;
constexpr int kKVEncounterRepTag = 6645;
constexpr int kKVEncounterLeftBoxTag = 6651;
constexpr int kKVEncounterRightBoxTag = 6652;

// What the header shows of the encounter.
struct KVEncounterFacts {
    KVECharacterRankModel* quadrantRank = nullptr;  // the captain's standing with the quadrant's faction
    KVECharacterRankModel* enemyRank = nullptr;     // and with the enemy ship's faction
    int enemyFactionId = 0;                         // the enemy ship's faction
    KVEShipTypeModel* enemyShipType = nullptr;      // null: no picture
    int aiType = 0;                                 // the opponent's kind
};

class KVEncounterPaneHeader {
public:
    // Replaces the header's nodes in the pane, whose inner size is size;
    // with a hover layer each banner gets its faction's hover there.
    static void build(KWGInterfaceBuilder& builder, engine::CCNode* pane, const engine::CCSize& size,
                      KVXHoverLayer* hovers, KVRegionMapBase* regionMap, const KVEncounterFacts& facts);

    // Where the report between the two boxes starts and how wide it wraps:
    // clear of both standing boxes, or under the quadrant's whole.
    static float reportLeft(const engine::CCSize& size);
    static float reportWidth(const engine::CCSize& size);

private:
    static void addBoxes(engine::CCNode* pane, const engine::CCSize& size);
    static void addBanner(KWGInterfaceBuilder& builder, engine::CCNode* pane, int factionId,
                          KVECharacterRankModel* rank, int tag, bool right, const engine::CCSize& size,
                          KVXHoverLayer* hovers, KVRegionMapBase* regionMap);
    static void addEnemy(KWGInterfaceBuilder& builder, engine::CCNode* pane, const engine::CCSize& size,
                         const KVEncounterFacts& facts);
};
