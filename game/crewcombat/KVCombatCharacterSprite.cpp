/*
 * Shows one fighter of a crew fight as a node: a skeleton, or a still portrait when none is given,
 * with a stat box under its feet. create builds everything once; after that refreshStats copies
 * the fighter's current numbers into the bars and labels, and playEffectLoops starts or ends the
 * effect animations. The sprite remembers what it last showed, both bar values and running
 * effects, and acts on the difference from the fighter's present state. The fighter itself is only
 * read here, so a caller changes it first and then asks the sprite to catch up.
 */
#include "game/crewcombat/KVCombatCharacterSprite.h"

#include <algorithm>

#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "models/KVEArmorModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEWeaponModel.h"
#include "models/RowText.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "ui/base/KVStyle.h"
#include "ui/builder/KVEInterfaceBuilder.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr int kFigureStatBoxTag = 1000;
constexpr float kFigureStatShare = 0.4f;  // of the cell's height, the stat box under the feet
constexpr float kFigureRoomShare = 0.9f;  // of the cell's height, the portrait's room
// Name, health, morale, initiative, and one row shared by deflection and piercing.
constexpr int kFigureStatRows = 5;
// The same number as the stat box's tag, without a clash: the box is a child of the sprite and the
// bar a child of the box, and a lookup by tag sees direct children only.
constexpr int kFigureHealthBarTag = 1000;
constexpr int kFigureMoraleBarTag = 1001;
constexpr int kFigureHealthBarKind = 2;
constexpr int kFigureMoraleBarKind = 3;

// The bars are the game's own progress bars; a figure has no builder of its
// own, so it borrows one that keeps no state.
class FigureBars final : public KWGInterfaceBuilder {};

KWGInterfaceBuilder& figureBars() {
    // Made on first use and shared by all figures.
    static FigureBars bars;
    return bars;
}
const char* const kFigureGrayFont = "fonts/font_kvx_body_gray.fnt";

// The stun level whose animation stands for a stun total.
int stunLevel(int stunned) {
    // Totals round down to a step, but those below 50 all give 25: 80 becomes 75, and 10 becomes
    // 25.
    if (stunned >= 100) {
        return 100;
    }
    if (stunned >= 75) {
        return 75;
    }
    return stunned >= 50 ? 50 : 25;
}

}  // namespace

// Returns null when the fighter is null or the node cannot be set up. The result is autoreleased,
// so the caller must add it to a parent or retain it to keep it.
KVCombatCharacterSprite* KVCombatCharacterSprite::create(KVEGameCharacterModel* member, const CCSize& cellSize,
                                                         float figureScale, float statHeight,
                                                         spine::SkeletonAnimation* figure) {
    auto* sprite = new KVCombatCharacterSprite();
    if (!sprite->initWithMember(member, cellSize, figureScale, statHeight, figure)) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

KVCombatCharacterSprite::~KVCombatCharacterSprite() {
    // Balances the retain in initWithMember; a sprite whose init refused has no fighter to
    // release.
    if (member != nullptr) {
        member->release();
    }
}

bool KVCombatCharacterSprite::initWithMember(KVEGameCharacterModel* fighter, const CCSize& cellSize, float figureScale,
                                             float statHeight, spine::SkeletonAnimation* skeleton) {
    if (fighter == nullptr || !engine::CCNode::init()) {
        return false;
    }
    member = fighter;
    member->retain();
    // The size must be set before addSkeleton, which centres the figure by it.
    setContentSize(cellSize);
    // Anchored at the middle of the bottom edge, so the sprite's position is the point where the
    // feet stand.
    setAnchorPoint(CCPoint(0.5f, 0));
    figure = skeleton;
    if (figure != nullptr) {
        addSkeleton(figureScale);
    } else {
        addPortrait(cellSize);
    }
    // Creates the labels, icons and bars that refreshStats writes to, so it has to run first.
    addStatBox(cellSize, figureScale, statHeight);
    refreshStats();
    return true;
}

// 1 is the enemy and -1 our side; mirroring and the choice of stun animation depend on it.
int KVCombatCharacterSprite::getSide() const {
    return member->getCharacterPlayerId();
}

int KVCombatCharacterSprite::getSlot() const {
    return member->getSlot();
}

float KVCombatCharacterSprite::baseScaleOf(const KVEGameCharacterModel* fighter) {
    switch (fighter->getCharacterId()) {
    case 3:
    case 4:
    case 7:
        return 0.32f;
    case 5:
        return 0.42f;
    default:
        // The last three digits of the skin id decide: 2100 gives 0.5 and 2101 gives 0.46.
        return fighter->getCrewSkinId() % 1000 < 101 ? 0.5f : 0.46f;
    }
}

// Our fighters are mirrored to face right, toward the enemy; the enemy's
// face left as drawn. Kinds 7 keep their size on every screen, machines
// too on the enemy's side.
void KVCombatCharacterSprite::addSkeleton(float figureScale) {
    const int kind = member->getCharacterId();
    const bool enemy = getSide() == 1;
    float scale = baseScaleOf(member);
    // With a figureScale of 0.5, a kind 5 of ours is drawn at 0.21, while an enemy one stays at
    // 0.42.
    if (kind != 7 && !(enemy && kind == 5)) {
        scale *= figureScale;
    }
    figure->setScaleX(enemy ? scale : -scale);
    figure->setScaleY(scale);
    figure->setPosition(CCPoint(getContentSize().width / 2, 0));
    figure->setOpacity(255);
    addChildWithZ(figure, 1);
    // The stance loops on track 0; the effects use tracks 5 to 10, so they play over it without
    // replacing it.
    animate(0, member->standAnimationName(), true);
}

// When no portrait can be built the fighter has no picture, but the stat box is still added.
void KVCombatCharacterSprite::addPortrait(const CCSize& cellSize) {
    engine::CCSprite* portrait = member->buildPortrait(1, nullptr);
    if (portrait == nullptr) {
        return;
    }
    // A portrait without an outfit picture is an empty root over its
    // layers: the largest layer gives its size.
    CCSize art = portrait->getContentSize();
    engine::CCArray* layers = portrait->getChildren();
    for (unsigned int i = 0; layers != nullptr && i < layers->count(); ++i) {
        const CCSize& layer = static_cast<engine::CCNode*>(layers->objectAtIndex(i))->getContentSize();
        art = CCSize(std::max(art.width, layer.width), std::max(art.height, layer.height));
    }
    const float room = cellSize.height * kFigureRoomShare;
    // The smaller ratio wins, so the art keeps its proportions and stays inside the cell. A cell
    // of 200 by 300 leaves 180 by 270; art of 300 by 600 could take 0.6 by width but only 0.45 by
    // height, and gets 0.45. Art without a size keeps scale 1, which also avoids a division by
    // zero.
    const float fit =
        art.width > 0 && art.height > 0 ? std::min(cellSize.width * 0.9f / art.width, room / art.height) : 1.0f;
    // The negative scale mirrors the art around its anchor, set to the middle below, so it flips
    // in place.
    portrait->setScaleX(getSide() == 1 ? fit : -fit);
    portrait->setScaleY(fit);
    portrait->setAnchorPoint(CCPoint(0.5f, 0));
    portrait->setPosition(CCPoint(cellSize.width / 2, 0));
    addChildWithZ(portrait, 1);
}

// The stat box hangs under the feet: name, health, morale, then the
// initiative, deflection and piercing numbers beside their icons.
void KVCombatCharacterSprite::addStatBox(const CCSize& cellSize, float figureScale, float statHeight) {
    // Narrow cells still get a readable box: a cell 100 wide at figureScale 1 has a box of 150,
    // not 90.
    const float width = std::max(cellSize.width * 0.9f, 150 * figureScale);
    const float height = std::min(cellSize.height * kFigureStatShare, statHeight);
    engine::extension::CCScale9Sprite* box =
        KVEInterfaceBuilder::frameWithInsets("ui_combat_crew_statbox.png", engine::CCRect(12, 12, 196, 136));
    box->setContentSize(CCSize(width, height));
    // Anchored by its top edge, so a taller box grows downward, away from the feet.
    box->setAnchorPoint(CCPoint(0.5f, 1));
    box->setPosition(CCPoint(cellSize.width / 2, -kFigureStatBoxDrop));
    addChild(box, 2, kFigureStatBoxTag);
    // Leaves 6 above and below the rows and 8 at each side: a height of 112 makes rows of 20. Both
    // sizes are kept as members because fitRow and refreshStats fit text to them later, so they
    // must be set before the first fitRow.
    rowHeight = (height - 12) / kFigureStatRows;
    rowWidth = width - 16;
    engine::CCLabelBMFont* name =
        engine::CCLabelBMFont::create(member->getDisplayName().c_str(), kKVFontBodySmallWhite);
    // y is the top edge of the next row and moves down by rowHeight after each one.
    float y = height - 6;
    name->setAnchorPoint(CCPoint(0, 1));
    name->setPosition(CCPoint(8, y));
    box->addChildWithZ(name, 1);
    fitRow(name);
    y -= rowHeight;
    // 0.7 of the cell, unless the bar's caps would then reach past the box.
    barLength = static_cast<int>(cellSize.width * 0.7f);
    // A bar is wider than the length asked for, so one is built just to measure the excess. In a
    // cell 200 wide with a rowWidth of 164, the length starts at 140; if that bar measures 170,
    // the caps take 30 and the length drops to 134.
    const float caps =
        figureBars().progressBar(kFigureHealthBarKind, barLength, false, false, 1, 1)->getContentSize().width -
        static_cast<float>(barLength);
    barLength = std::min(barLength, static_cast<int>(rowWidth - caps));
    // The remembered values equal those the bars are built with, so the refreshStats call at the
    // end of init finds no change and nothing flashes on a new figure.
    shownHealth = std::max(member->getHealth(), 0);
    shownSpirit = std::max(member->getSpirit(), 0);
    healthBar = figureBars().progressBar(kFigureHealthBarKind, barLength, false, false, static_cast<float>(shownHealth),
                                         static_cast<float>(member->getMaxHealth()));
    moraleBar = figureBars().progressBar(kFigureMoraleBarKind, barLength, false, false, static_cast<float>(shownSpirit),
                                         static_cast<float>(member->getMaxSpirit()));
    for (engine::extension::CCScale9Sprite* bar : {healthBar, moraleBar}) {
        const float barHeight = bar->getContentSize().height;
        // Only the height is squeezed, to at most 80 percent of the row: a bar 32 high in a row of
        // 20 is scaled by 0.5. The length stays as computed above.
        bar->setScaleY(barHeight > rowHeight * 0.8f && barHeight > 0 ? rowHeight * 0.8f / barHeight : 1.0f);
        bar->setAnchorPoint(CCPoint(0, 0.5f));
        bar->setPosition(CCPoint(8, y - rowHeight / 2));
        box->addChild(bar, 1, bar == healthBar ? kFigureHealthBarTag : kFigureMoraleBarTag);
        y -= rowHeight;
    }
    initiativeIcon = engine::CCSprite::createWithSpriteFrameName("icon_prop_init.png");
    deflectionIcon = engine::CCSprite::createWithSpriteFrameName("icon_prop_deflect.png");
    piercingIcon = engine::CCSprite::createWithSpriteFrameName("icon_prop_pierce.png");
    // Placeholder texts; refreshStats replaces them before create returns.
    initiativeLabel = engine::CCLabelBMFont::create("0", kFigureGrayFont);
    deflectionLabel = engine::CCLabelBMFont::create("0%", kFigureGrayFont);
    piercingLabel = engine::CCLabelBMFont::create("0%", kFigureGrayFont);
    struct Stat {
        engine::CCSprite* icon;
        engine::CCLabelBMFont* value;
        int tag;
        float x;
        float y;
    };
    const float half = rowWidth / 2;
    // Initiative has the fourth row to itself; deflection and piercing share the fifth, with
    // piercing starting at its middle.
    const Stat stats[] = {
        {initiativeIcon, initiativeLabel, kFigureInitiativeTag, 8, y},
        {deflectionIcon, deflectionLabel, kFigureDeflectionTag, 8, y - rowHeight},
        {piercingIcon, piercingLabel, kFigurePiercingTag, 8 + half, y - rowHeight},
    };
    for (const Stat& stat : stats) {
        engine::CCSprite* icon = stat.icon;
        const float iconScale = icon->getContentSize().height > 0 ? rowHeight / icon->getContentSize().height : 1;
        icon->setScale(iconScale);
        icon->setAnchorPoint(CCPoint(0, 0.5f));
        icon->setPosition(CCPoint(stat.x, stat.y - rowHeight / 2));
        box->addChild(icon, 1, icon == initiativeIcon ? kFigureInitiativeIconTag : 0);
        stat.value->setAnchorPoint(CCPoint(0, 0.5f));
        // Icons are scaled to the row's height, so the number starts one such height plus 4 to the
        // right of the icon's left edge.
        stat.value->setPosition(CCPoint(stat.x + rowHeight + 4, stat.y - rowHeight / 2));
        box->addChild(stat.value, 1, stat.tag);
    }
}

// Needs a sprite that has been through init, since the hovers hang on the icons made in
// addStatBox.
void KVCombatCharacterSprite::attachStatHovers(KVXHoverLayer* hoverLayer) {
    struct StatHover {
        engine::CCSprite* icon;
        const char* title;
        const char* text;
    };
    const StatHover hovers[] = {
        {initiativeIcon, "Initiative Score",
         "Each Talent costs Initiative to use. You do not need the full Initiative cost to use a Talent. However, "
         "if an action takes you to -10 Initiative or below, you suffer an Initiative Penalty on your next "
         "Initiative roll."},
        {deflectionIcon, "Deflection",
         "Deflection prevents Piercing Hits which prevents your Armor's soak value from being reduced. Deflection is "
         "reduced by the attacker's Piercing, and the remainder is the % chance to avoid a Piercing hit (indicated "
         "by a 'p')."},
        {piercingIcon, "Piercing",
         "A successful Piercing hit reduces the target's Armor's soak value by more than half. The target's "
         "Deflection is reduced by the attacker's Piercing, and the remainder is the % chance to avoid a Piercing "
         "hit(indicated by a 'p')."},
    };
    for (const StatHover& stat : hovers) {
        hoverLayer->addHover(stat.icon, KVHover::create(stat.title, stat.text, "", member->getId(), ""));
    }
}

// A row keeps to its line of the box: shrunk to its width and height.
void KVCombatCharacterSprite::fitRow(engine::CCLabelBMFont* row) {
    row->setScale(1.0f);
    const CCSize& size = row->getContentSize();
    float fit = 1.0f;
    if (size.width > rowWidth && size.width > 0) {
        fit = rowWidth / size.width;
    }
    // The height is tested after the width's shrink. In a row of 160 by 20, a label of 200 by 40
    // first gets 0.8, which is still 32 high, so it ends at 0.5; that is smaller than the width's
    // factor, so the width fits too.
    if (size.height * fit > rowHeight && size.height > 0) {
        fit = rowHeight / size.height;
    }
    row->setScale(fit);
}

// A bar shows its change as it moves: the part lost or gained flashes.
void KVCombatCharacterSprite::moveBar(engine::extension::CCScale9Sprite* bar, int kind, int& shown, int value,
                                      int maximum) {
    // Values below zero count as zero, so a fall from -5 to -8 is no change and the bar stays
    // still.
    value = std::max(value, 0);
    if (value == shown) {
        return;
    }
    // Taken before shown is overwritten and negative for a loss: from 30 to 22 it is -8. Since
    // shown is a reference to the sprite's own field, the next call starts from 22.
    const int change = value - shown;
    shown = value;
    figureBars().updateProgressBar(bar, kind, barLength, false, false, true, change, static_cast<float>(value),
                                   static_cast<float>(maximum));
}

// Safe to repeat: unchanged bars are left alone and the texts are simply rewritten. It reads the
// fighter at the moment of the call, so it belongs after a change to the fighter.
void KVCombatCharacterSprite::refreshStats() {
    moveBar(healthBar, kFigureHealthBarKind, shownHealth, member->getHealth(), member->getMaxHealth());
    moveBar(moraleBar, kFigureMoraleBarKind, shownSpirit, member->getSpirit(), member->getMaxSpirit());
    // Full opacity comes back first, because an earlier call may have dimmed both for a score of
    // zero.
    initiativeLabel->setOpacity(255);
    initiativeIcon->setOpacity(255);
    // A score of 1 or more is shown even if the penalty flag is set; the flag matters only below
    // that, and without it the score reads as a dimmed 0.
    if (member->getInitScore() >= 1) {
        initiativeLabel->setString(rowFormat("%d", member->getInitScore()).c_str());
    } else if (member->getInitiativePenalty()) {
        initiativeLabel->setString("Penalty!");
        if (engine::CCSpriteFrame* penalty =
                engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("icon_prop_init_penalty.png")) {
            initiativeIcon->setDisplayFrame(penalty);
        }
    } else {
        initiativeLabel->setString("0");
        initiativeLabel->setOpacity(155);
        initiativeIcon->setOpacity(155);
    }
    const KVEEffectModel* sum = member->getEffectSum();
    const KVEArmorModel* armour = member->getArmor();
    const KVEWeaponModel* weapon = member->getWeapon1();
    // A missing armour, weapon or effect sum adds 0. Hardness 20 with a bonus of 5 reads as 25%.
    const int deflection = (armour != nullptr ? armour->getHardness() : 0) + (sum != nullptr ? sum->getHardBonus() : 0);
    const int piercing = (weapon != nullptr ? weapon->getPenetration() : 0) + (sum != nullptr ? sum->getPenBonus() : 0);
    deflectionLabel->setString(rowFormat("%d%%", deflection).c_str());
    piercingLabel->setString(rowFormat("%d%%", piercing).c_str());
    for (engine::CCLabelBMFont* value : {initiativeLabel, deflectionLabel, piercingLabel}) {
        value->setScale(1.0f);
        // Half the row less the icon's square and the gaps: with a rowWidth of 164 and a rowHeight
        // of 20 this leaves 54, so a number 80 wide and 20 high is scaled to 0.675. It is worked
        // out again on each refresh because a new text has a new width.
        const float room = rowWidth / 2 - rowHeight - 8;
        const CCSize& size = value->getContentSize();
        float fit = size.height > rowHeight ? rowHeight / size.height : 1.0f;
        if (size.width * fit > room && size.width > 0) {
            fit = room / size.width;
        }
        value->setScale(fit);
    }
}

CCPoint KVCombatCharacterSprite::overHead() {
    // In the parent's coordinates, measured up from the feet: at y 100 with a cell 300 high the
    // point is at 334.
    return CCPoint(getPosition().x, getPosition().y + getContentSize().height * 0.78f);
}

// In world coordinates, unlike overHead; without a box the line of the feet stands in.
float KVCombatCharacterSprite::statBoxTop() {
    engine::CCNode* box = getChildByTag(kFigureStatBoxTag);
    if (box == nullptr) return convertToWorldSpace(CCPoint(0, 0)).y;
    return box->convertToWorldSpace(CCPoint(0, box->getContentSize().height)).y;
}

bool KVCombatCharacterSprite::hasEffect(int effectId) const {
    // A fighter without an effect list has no effects; otherwise the search stops at the first
    // match.
    engine::CCArray* effects = member->getEffects();
    for (unsigned int i = 0; effects != nullptr && i < effects->count(); ++i) {
        if (static_cast<KVEEffectModel*>(effects->objectAtIndex(i))->getId() == effectId) {
            return true;
        }
    }
    return false;
}

std::string KVCombatCharacterSprite::weaponClassText() const {
    const KVEWeaponModel* weapon = member->getWeapon1();
    // No weapon is treated as type 0, which falls to the default with the unlisted types.
    switch (weapon != nullptr ? weapon->getWeaponType() : 0) {
    case 1:
        return "Blades";
    case 2:
        return "MG";
    case 3:
        return "Pistol";
    default:
        return "";
    }
}

// ---- Effect animations

void KVCombatCharacterSprite::animate(int track, const std::string& name, bool loop) {
    // A figure shown as a portrait plays nothing, yet the callers still update their flags, so
    // those must not be read as proof that an animation runs.
    if (figure != nullptr) {
        figure->setAnimation(track, name.c_str(), loop);
    }
}

// Acts only when the state flips: the Run animation loops from the first active call, and End
// plays once on the same track, replacing it. Calls that repeat the state do nothing, so a running
// loop is not restarted.
void KVCombatCharacterSprite::loopEffect(bool& shown, bool active, int track, const char* name) {
    if (!shown && active) {
        shown = true;
        animate(track, rowFormat("Effect %s Run", name), true);
    } else if (shown && !active) {
        shown = false;
        animate(track, rowFormat("Effect %s End", name), false);
    }
}

void KVCombatCharacterSprite::playEffectLoops(bool stealthed) {
    const KVEEffectModel* sum = member->getEffectSum();
    // Without an effect sum everything stays as it was, including loops already running.
    if (sum == nullptr) {
        return;
    }
    // Each effect has a track of its own, so several can show at once. Stealth comes from the
    // caller, the others from the effect sum.
    loopEffect(pinnedShown, sum->getPinned() >= 1, 5, "Pinned");
    loopEffect(poisonShown, sum->getPoison() != 0, 6, "Poison");
    loopEffect(bleedShown, sum->getBleed() != 0, 10, "Bleed");
    loopEffect(stealthShown, stealthed, 7, "Stealth");
    playStun(sum->getStunned());
}

// Starts the remembered effects again without changing any flag. playEffectLoops cannot do this
// for the flagged loops, since it skips those already marked as shown. The tracks and names here
// must match the ones used there, or an effect's End would play on a different track from its Run.
void KVCombatCharacterSprite::replayEffectLoops() {
    const std::pair<bool, std::pair<int, const char*>> loops[] = {
        {pinnedShown, {5, "Pinned"}},
        {poisonShown, {6, "Poison"}},
        {bleedShown, {10, "Bleed"}},
        {stealthShown, {7, "Stealth"}},
    };
    for (const auto& [shown, loop] : loops) {
        if (shown) {
            animate(loop.first, rowFormat("Effect %s Run", loop.second), true);
        }
    }
    // A level of 0 means no stun is shown.
    if (stunLevelShown >= 1) {
        animate(8, "Effect Stunned Run", true);
        animate(9, rowFormat("Effect Stunned %d%s", stunLevelShown, getSide() == -1 ? " Player" : ""), false);
    }
}

// Track 8 carries the general stun loop and track 9 the animation of its level. A total going from
// 0 to 60 starts both, with level 50; going on to 80 changes only track 9, to level 75, and the
// loop runs on.
void KVCombatCharacterSprite::playStun(int stunned) {
    if (stunned > 0) {
        const int level = stunLevel(stunned);
        if (stunLevelShown == 0 || stunLevelShown == level) {
            animate(8, "Effect Stunned Run", true);
        }
        animate(9, rowFormat("Effect Stunned %d%s", level, getSide() == -1 ? " Player" : ""), false);
        stunLevelShown = level;
    } else if (stunLevelShown >= 1) {
        // Clearing the level makes End play once; later calls with no stun do nothing, and a new
        // stun starts the loop again.
        stunLevelShown = 0;
        animate(8, "Effect Stunned End", false);
    }
}
