/*
 * Draws a row of range pips and later changes them in place. The pips are found again through
 * their tags in the parent, so no pointers or state are kept here. One colour rule serves both the
 * first drawing and the recolouring, which keeps the two in step.
 */
#include "ui/panels/KWGRangePips.h"

#include <algorithm>

#include "engine/CCGeometry.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "models/KVGameTypes.h"

namespace {

constexpr float kPipSpacing = 16;

}  // namespace

const char* KWGRangePips::pipFrame(int pipRange, int bestRange) {
    if (pipRange == bestRange) {
        return "ui_combat_rangefinder_ship_red.png";
    }
    // The neighbours are clamped to the closest and farthest ranges. With ranges 1 to 5 and a best
    // range of 5, nearest is 4 and farthest stays 5, so pip 4 is orange and pips 1 to 3 are gray.
    const int nearest = std::max(int(KVCombatRangeClosest), bestRange - 1);
    const int farthest = std::min(int(KVCombatRangeFarthest), bestRange + 1);
    if (pipRange >= nearest && pipRange <= farthest) {
        return "ui_combat_rangefinder_ship_orange.png";
    }
    return "ui_combat_rangefinder_ship_gray.png";
}

void KWGRangePips::addPips(engine::CCNode* parent, float left, float y, int bestRange) {
    for (int range = KVCombatRangeFarthest; range >= KVCombatRangeClosest; --range) {
        engine::CCSprite* pip = engine::CCSprite::createWithSpriteFrameName(pipFrame(range, bestRange));
        pip->setAnchorPoint(engine::CCPoint(0, 0.5f));
        // The offset grows as the range falls: range 5 sits at left, range 3 at left + 32.
        pip->setPosition(engine::CCPoint(left + kPipSpacing * (KVCombatRangeFarthest - range), y));
        parent->addChild(pip, 0, pipTag(range));
    }
}

void KWGRangePips::recolourPips(engine::CCNode* parent, int bestRange) {
    engine::CCSpriteFrameCache* frames = engine::CCSpriteFrameCache::sharedSpriteFrameCache();
    for (int range = int(KVCombatRangeClosest); range <= int(KVCombatRangeFarthest); ++range) {
        // A missing pip, or a child with this tag that is not a sprite, gives null and is skipped.
        auto* pip = dynamic_cast<engine::CCSprite*>(parent->getChildByTag(pipTag(range)));
        engine::CCSpriteFrame* frame = frames->spriteFrameByName(pipFrame(range, bestRange));
        if (pip != nullptr && frame != nullptr) {
            pip->setDisplayFrame(frame);
        }
    }
}

void KWGRangePips::showPips(engine::CCNode* parent, bool visible) {
    for (int range = int(KVCombatRangeClosest); range <= int(KVCombatRangeFarthest); ++range) {
        if (engine::CCNode* pip = parent->getChildByTag(pipTag(range))) {
            pip->setVisible(visible);
        }
    }
}
