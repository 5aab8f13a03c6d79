/*
 * Lays out the top band and keeps it in step with the captains' health. build derives the stat
 * bars' width from the header picture, sets up both sides through addSide and adds the header
 * last. Each Side record carries the bar, the label and the last drawn numbers over to refresh,
 * which redraws a side only when those numbers differ. addPicture and addShadow stand apart from
 * this and keep no state.
 */
#include "game/combat/KVCombatHeader.h"

#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/combat/KVCombatStarStreaks.h"
#include "models/KVEGameCharacterModel.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"
#include "ui/builder/KWGInterfaceBuilder.h"

using engine::CCPoint;
using engine::CCSize;
using engine::extension::CCScale9Sprite;

namespace {

const char* const kHeaderFrame = "ui_combat_header.png";
const char* const kShadowFrame = "ui_combat_shadow.png";
const char* const kStatBarFrame = "main_hud_header_statbar.png";
// The ship fight's header and stat bars stand over the star streaks, which
// may start their runs as high as the window's top.
constexpr int kShipHeaderZ = KVCombatStarStreaks::kZ + 1;
constexpr int kOurBarKind = 4;    // green
constexpr int kEnemyBarKind = 5;  // red
// The bar leaves room at the stat bar's far end for its label.
constexpr int kBarShortfall = 125;
constexpr float kLabelScale = 0.75f;

// Without a captain a side shows an empty bar of 100.
int healthOf(KVEGameCharacterModel* captain) {
    return captain != nullptr ? captain->getHealth() : 0;
}

int maxHealthOf(KVEGameCharacterModel* captain) {
    return captain != nullptr ? captain->getMaxHealth() : 100;
}

}  // namespace

engine::CCSprite* KVCombatHeader::addPicture(engine::CCNode* parent, float x, float top) {
    engine::CCSprite* picture = engine::CCSprite::createWithSpriteFrameName(kHeaderFrame);
    picture->setAnchorPoint(CCPoint(0.5f, 1));
    picture->setPosition(CCPoint(x, top));
    parent->addChildKeepZ(picture);
    return picture;
}

void KVCombatHeader::addShadow(engine::CCNode* parent, const CCSize& size) {
    CCScale9Sprite* shadow = CCScale9Sprite::createWithSpriteFrameName(kShadowFrame);
    shadow->setContentSize(CCSize(size.width, shadow->getOriginalSize().height));
    shadow->setAnchorPoint(CCPoint(1, 1));
    shadow->setPosition(CCPoint(size.width, size.height));
    parent->addChildKeepZ(shadow);
}

void KVCombatHeader::build(KWGInterfaceBuilder& builder, engine::CCNode* parent, const CCSize& size,
                           KVEGameCharacterModel* ourCaptain, KVEGameCharacterModel* enemyCaptain) {
    header = engine::CCSprite::createWithSpriteFrameName(kHeaderFrame);
    // Each bar runs from the screen's edge to a quarter of the picture's width short of the
    // centre, so it reaches under the picture. With a screen 2000 wide and a picture 400 wide that
    // is 1000 - 100 = 900, while the picture begins at 800.
    statBarWidth = static_cast<int>(size.width / 2 - 0.25f * header->getContentSize().width);
    // The kinds must be set before addSide, which reads them to make the bars.
    ours.kind = kOurBarKind;
    enemy.kind = kEnemyBarKind;
    addSide(builder, parent, size, false, ourCaptain);
    addSide(builder, parent, size, true, enemyCaptain);
    header->setAnchorPoint(CCPoint(0.5f, 1));
    header->setPosition(CCPoint(size.width / 2, size.height));
    parent->addChildWithZ(header, kShipHeaderZ);
}

// The enemy's side is ours mirrored across the screen: its stat bar flipped,
// its bar and label measured from the right edge.
void KVCombatHeader::addSide(KWGInterfaceBuilder& builder, engine::CCNode* parent, const CCSize& size, bool enemySide,
                             KVEGameCharacterModel* captain) {
    Side& side = enemySide ? enemy : ours;
    const float width = static_cast<float>(statBarWidth);
    CCScale9Sprite* frame = KWGInterfaceBuilder::frameWithInsets(kStatBarFrame, engine::CCRect(52, 20, 10, 10));
    frame->setContentSize(CCSize(width, frame->getOriginalSize().height));
    frame->setAnchorPoint(CCPoint(0, 1));
    frame->setPosition(CCPoint(enemySide ? size.width : 0, size.height));
    // The flip turns around the left anchor, which stands at the screen's right edge for the
    // enemy, so the frame extends leftwards from there.
    frame->setScaleX(enemySide ? -1.0f : 1.0f);
    parent->addChildWithZ(frame, kShipHeaderZ);
    side.health = healthOf(captain);
    side.maxHealth = maxHealthOf(captain);
    side.bar = builder.progressBar(side.kind, statBarWidth - kBarShortfall, false, false,
                                   static_cast<float>(side.health), static_cast<float>(side.maxHealth));
    // The bar itself is not flipped: the enemy's is anchored by its right end instead, 12 points
    // in from the edge.
    side.bar->setAnchorPoint(CCPoint(enemySide ? 1.0f : 0.0f, 1));
    side.bar->setPosition(CCPoint(enemySide ? size.width - 12 : 12, size.height - 12));
    parent->addChildWithZ(side.bar, kShipHeaderZ);
    side.label = builder.label(rowFormat("%d HP", side.health).c_str(), -1, kKVFontBodyYellow, 0);
    side.label->setScale(kLabelScale);
    side.label->setAnchorPoint(CCPoint(enemySide ? 0.0f : 1.0f, 0.5f));
    // Both labels keep 48 points from the inner end of their stat bar. On a screen 2000 wide with
    // bars of 900, ours ends at 852 and the enemy's starts at 1148.
    side.label->setPosition(CCPoint(enemySide ? size.width - width + 48 : width - 48, size.height - 23));
    parent->addChildWithZ(side.label, kShipHeaderZ);
}

void KVCombatHeader::refresh(KWGInterfaceBuilder& builder, KVEGameCharacterModel* ourCaptain,
                             KVEGameCharacterModel* enemyCaptain) {
    refreshSide(builder, ours, ourCaptain);
    refreshSide(builder, enemy, enemyCaptain);
}

void KVCombatHeader::refreshSide(KWGInterfaceBuilder& builder, Side& side, KVEGameCharacterModel* captain) {
    const int health = healthOf(captain);
    const int maxHealth = maxHealthOf(captain);
    // Without a bar build has not run yet and there is nothing to update. The maximum is compared
    // too, since a change in it alters the bar's fill even when health stays the same.
    if (side.bar == nullptr || (health == side.health && maxHealth == side.maxHealth)) {
        return;
    }
    side.health = health;
    side.maxHealth = maxHealth;
    builder.updateProgressBar(side.bar, side.kind, statBarWidth - kBarShortfall, false, false, false, 0,
                              static_cast<float>(health), static_cast<float>(maxHealth));
    side.label->setString(rowFormat("%d HP", health).c_str());
}
