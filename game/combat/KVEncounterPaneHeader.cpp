#include "game/combat/KVEncounterPaneHeader.h"

#include "engine/CCGeometry.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHoverLateBindFaction.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVHullPicture.h"

namespace {

const char* const kHeaderFont = "fonts/kvx_body_small_blue.fnt";
const char* const kHeaderBox = "ui_textarea_2.png";
// The room of the enemy ship's picture: left of her banner, above her
// names in the box. Her hull fills it.
constexpr float kPictureWidth = 165;
constexpr float kPictureHeight = 78;
constexpr float kBannerScale = 0.4f;
// Points between the pane's right side and the enemy's box, and between the
// report and a standing box.
constexpr float kRightMargin = 10;
// The pane's left side to the quadrant's box, and to the report right of it.
constexpr float kLeftMargin = 5;
constexpr float kReportLeft = 110;
// Points from the pane's top to the foot of the standing boxes: at the
// orders' prompt's foot, the list's top, so that a box (176 points) covers
// the prompt whole and stops under the tabs above the pane.
constexpr float kStandingFoot = 168;

}  // namespace

void KVEncounterPaneHeader::build(KWGInterfaceBuilder& builder, engine::CCNode* pane, const engine::CCSize& size,
                                  KVXHoverLayer* hovers, KVRegionMapBase* regionMap, const KVEncounterFacts& facts) {
    for (int tag : {kKVEncounterQuadrantBannerTag, kKVEncounterEnemyBannerTag, kKVEncounterEnemyShipTag,
                    kKVEncounterEnemyNamesTag, kKVEncounterRepTag, kKVEncounterLeftBoxTag, kKVEncounterRightBoxTag}) {
        while (pane->getChildByTag(tag) != nullptr) {
            pane->removeChildByTag(tag, true);
        }
    }
    addBoxes(pane, size);
    addBanner(builder, pane, facts.quadrantRank->getFactionId(), facts.quadrantRank, kKVEncounterQuadrantBannerTag,
              false, size, hovers, regionMap);
    addBanner(builder, pane, facts.enemyFactionId, facts.enemyRank, kKVEncounterEnemyBannerTag, true, size, hovers,
              regionMap);
    addEnemy(builder, pane, size, facts);
    const int rep = facts.quadrantRank->getRep();
    engine::CCLabelBMFont* repText =
        builder.label(rowFormat(rep >= 1 ? "+%d Rep" : "%d Rep", rep).c_str(), kKVEncounterRepTag, kHeaderFont, 0);
    repText->setAnchorPoint(engine::CCPoint(0.5f, 1));
    repText->setPosition(engine::CCPoint(50, size.height - 100));
    pane->addChild(repText, 2, kKVEncounterRepTag);
}

void KVEncounterPaneHeader::addBoxes(engine::CCNode* pane, const engine::CCSize& size) {
    const engine::CCRect insets(16, 16, 32, 32);
    auto* leftBox = KWGInterfaceBuilder::frameWithInsets(kHeaderBox, insets);
    leftBox->setContentSize(engine::CCSize(90, 120));
    leftBox->setAnchorPoint(engine::CCPoint(0, 1));
    leftBox->setPosition(engine::CCPoint(kLeftMargin, size.height - 13));
    pane->addChild(leftBox, 1, kKVEncounterLeftBoxTag);
    auto* rightBox = KWGInterfaceBuilder::frameWithInsets(kHeaderBox, insets);
    rightBox->setContentSize(engine::CCSize(250, 109));
    rightBox->setAnchorPoint(engine::CCPoint(1, 1));
    rightBox->setPosition(engine::CCPoint(size.width - kRightMargin, size.height - 13));
    rightBox->setScaleY(1.1f);
    pane->addChild(rightBox, 1, kKVEncounterRightBoxTag);
}

// The quadrant's banner stands at the left box's top, the enemy's at the
// right box's.
void KVEncounterPaneHeader::addBanner(KWGInterfaceBuilder& builder, engine::CCNode* pane, int factionId,
                                      KVECharacterRankModel* rank, int tag, bool right, const engine::CCSize& size,
                                      KVXHoverLayer* hovers, KVRegionMapBase* regionMap) {
    engine::CCSprite* banner = builder.factionBanner(factionId, false);
    if (banner == nullptr) {
        return;
    }
    banner->setScale(kBannerScale);
    banner->setAnchorPoint(engine::CCPoint(right ? 1.0f : 0.0f, 1));
    banner->setPosition(engine::CCPoint(right ? size.width - 20 : 30, size.height - 20));
    pane->addChild(banner, 2, tag);
    if (hovers != nullptr) {
        hovers->addHover(banner, hovers->makeFactionHover(rank, regionMap));
        // Hung from the pointer it cut the names, the standing, the report
        // and the first order's corner note wherever its edge fell.
        const float foot = size.height - kStandingFoot;
        if (right) {
            hovers->pinHover(banner, engine::CCPoint(1, 0), engine::CCPoint(size.width - kRightMargin, foot));
        } else {
            hovers->pinHover(banner, engine::CCPoint(0, 0), engine::CCPoint(kLeftMargin, foot));
        }
    }
}

namespace {

// The report's column right of the quadrant's box, under its standing box
// whole, and the column between the two standing boxes.
constexpr float kUnderLeftWidth = kLeftMargin + kKVFactionStandingBoxWidth - kRightMargin - kReportLeft;
constexpr float kBetweenLeft = kLeftMargin + kKVFactionStandingBoxWidth + kRightMargin;

float betweenWidth(const engine::CCSize& size) {
    return size.width - kKVFactionStandingBoxWidth - 2 * kRightMargin - kBetweenLeft;
}

}  // namespace

// The report stands between the standing boxes where that column is the
// wider, otherwise under the quadrant's standing box whole.
float KVEncounterPaneHeader::reportLeft(const engine::CCSize& size) {
    return betweenWidth(size) > kUnderLeftWidth ? kBetweenLeft : kReportLeft;
}

float KVEncounterPaneHeader::reportWidth(const engine::CCSize& size) {
    return betweenWidth(size) > kUnderLeftWidth ? betweenWidth(size) : kUnderLeftWidth;
}

void KVEncounterPaneHeader::addEnemy(KWGInterfaceBuilder& builder, engine::CCNode* pane, const engine::CCSize& size,
                                     const KVEncounterFacts& facts) {
    const float w = size.width;
    const float h = size.height;
    engine::CCSprite* picture =
        facts.enemyShipType != nullptr
            ? KVHullPicture::filling(facts.enemyShipType->imagePath(), kPictureWidth, kPictureHeight)
            : nullptr;
    if (picture != nullptr) {
        picture->setFlipX(true);
        picture->setAnchorPoint(engine::CCPoint(1, 1));
        picture->setPosition(engine::CCPoint(w - 80, h - 20));
        pane->addChild(picture, 2, kKVEncounterEnemyShipTag);
    }
    const std::string names =
        rowFormat("%s %s", factionShortName(facts.enemyFactionId), characterTypeName(facts.aiType));
    engine::CCLabelBMFont* enemyNames = builder.label(names.c_str(), kKVEncounterEnemyNamesTag, kHeaderFont, 230);
    enemyNames->setAnchorPoint(engine::CCPoint(1, 0));
    enemyNames->setPosition(engine::CCPoint(w - 20, h - 130));
    pane->addChild(enemyNames, 2, kKVEncounterEnemyNamesTag);
}
