// The hover of a faction banner or name in a running game: the player's
// standing with the faction (reputation, rank, permit, edict; the
// independents keep none), its motto and one panel per conflict it is
// fighting. Built from live game data on its first show and never refreshed.
// Screens get it from their hover layer (KVXHoverLayer::makeFactionHover).
#pragma once

#include <vector>

#include "engine/CCGeometry.h"
#include "ui/hovers/KVHoverLateBind.h"

namespace engine {
class CCNode;
}
// The width of the standing box (its 450-point content and the frame's
// margins).
constexpr float kKVFactionStandingBoxWidth = 470;

class KVECharacterRankModel;
class KVEGameConflictModel;
class KVRegionMapBase;

class KVHoverLateBindFaction : public KVHoverLateBind {
public:
    // Creation: hidden, unbuilt, anchored at its upper left; null on failure.
    static KVHoverLateBindFaction* create(int factionId, KVRegionMapBase* regionMap);

    // The running game (not retained) and the faction shown (0 = independents).
    virtual KVRegionMapBase* getRegionMap();
    virtual void setRegionMap(KVRegionMapBase* regionMap);
    virtual int getFactionId();
    virtual void setFactionId(int factionId);
    // The content width; 450 once built.
    virtual int getWidth();
    virtual void setWidth(int width);

    // Showing builds the content the first time.
    void setVisible(bool visible) override;

    // One conflict panel of the faction.
    engine::CCNode* buildConflictRow(KVEGameConflictModel* conflict);
    // (Re)places faction A's banner, the versus sign and B's banner into the
    // node; one faction against itself shows only the second banner.
    static void placeVersusBanners(engine::CCNode* node, const engine::CCPoint& origin, int factionA, int factionB,
                                   bool visible);
    // Fills hover with the faction box: name and reputation, motto, standing
    // line, then the given panels; marks it built. False (nothing built)
    // without a rank or when the package lacks the box's frame.
    static bool buildStandingBox(KVHover* hover, int factionId, KVECharacterRankModel* rank,
                                 const std::vector<engine::CCNode*>& panels);

protected:
    KVHoverLateBindFaction() = default;

private:
    void buildContent();
    // The player's standing with the faction; a fresh empty one when the
    // player has none yet.
    KVECharacterRankModel* standing();
    static engine::CCNode* standingLine(KVHover* hover, int factionId, KVECharacterRankModel* rank);

    KVRegionMapBase* m_regionMap = nullptr;  // not retained; null = none
    int m_factionId = 0;                     // 0 = the independents
    int m_width = 0;                         // 0 until built
};
