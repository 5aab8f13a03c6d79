/*
 * Makes and refreshes the node that shows one crew member in a grid or table. The work is split in
 * two: build() lays out the children once, with fixed places and tags, and update() finds them
 * again by tag and sets what depends on the member. fill() runs update() after a fresh build too,
 * so new and reused cards go through the same code. Which children exist, and where they sit, is
 * settled by the style at build time, so a card may be reused only with the same size, compact and
 * craftRow values; selected may change between calls.
 */
#include "game/crew/KVCrewGridCell.h"

#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/crew/KVCrewListRules.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"
#include "ui/builder/KWGInterfaceBuilder.h"

using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;
using engine::CCSprite;
using engine::extension::CCScale9Sprite;

namespace {

// The officer filter in KVCrewListRules.cpp compares with its own constant of the same value, so
// the badge and that filter agree only while both stay 3.
constexpr int kCrewTypePlain = 3;
constexpr float kCellBarHeight = 15;
constexpr float kVitalBarWidth = 108;
const engine::CCRect kCellBarInsets(10, 15, 6, 1);

// A compact card's name: its scale, the least left edge and its gap to the portrait.
constexpr float kCompactNameScale = 0.8f;
constexpr float kCompactNameLeft = 120;
constexpr float kCompactNameGap = 6;
// A full card's name keeps this far from the star.
constexpr float kFullNameGap = 6;

std::string starFrame(const KVEGameCharacterModel* member) {
    return std::string(zoreMarkImage(member->getIsStarred())) + ".png";
}

// Craft rows take the unprefixed picture, which build() scales to 0.42; the grid takes the
// "small_" one unscaled. Change this choice and that scale together.
std::string bannerFrame(const KVEGameCharacterModel* member, bool craftRow) {
    const std::string banner = factionBannerImage(member->getFactionId());
    return craftRow ? banner : "small_" + banner;
}

CCSprite* placed(CCSprite* sprite, const CCPoint& anchor, const CCPoint& position) {
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    return sprite;
}

// Anchored at its lower left corner, so a bar grows to the right when setBarWidth() changes its
// width. No size is set here; update() does that.
CCScale9Sprite* bar(const char* frame, const CCPoint& position) {
    CCScale9Sprite* slice = KWGInterfaceBuilder::frameWithInsets(frame, kCellBarInsets);
    slice->setAnchorPoint(CCPoint(0, 0));
    slice->setPosition(position);
    return slice;
}

// The cast is unchecked, so T must be the type build() attached under that tag. A tag with no
// child gives null, which callers have to test.
template <typename T>
T* child(CCNode* cell, int tag) {
    return static_cast<T*>(cell->getChildByTag(tag));
}

// Swaps the picture but keeps the node with its place, scale and tag. A null sprite fails the cast
// and is skipped, and a frame name that yields no sprite leaves the old picture. The temporary
// sprite serves only to look up the frame.
void setFrame(CCNode* sprite, const std::string& frame) {
    if (auto* image = dynamic_cast<CCSprite*>(sprite)) {
        if (CCSprite* source = CCSprite::createWithSpriteFrameName(frame.c_str())) {
            image->setDisplayFrame(source->displayFrame());
        }
    }
}

void setLabel(CCNode* cell, int tag, const std::string& text) {
    if (auto* label = child<engine::CCLabelBMFont>(cell, tag)) {
        label->setString(text.c_str());
    }
}

// Resizes the slice instead of scaling it, so the end caps keep their shape and only the middle
// stretches.
void setBarWidth(CCNode* cell, int tag, float width) {
    if (auto* slice = child<CCScale9Sprite>(cell, tag)) {
        slice->setContentSize(CCSize(width, kCellBarHeight));
    }
}

// Slots count from 0. The icon centres fall at x 164, 214 and 264 on a full card, and at 168, 216
// and 264 on a compact one.
CCPoint jobIconPosition(int slot, const KVCrewCellStyle& style) {
    if (style.compact) {
        return CCPoint(168.0f + 48.0f * slot, 36);
    }
    return CCPoint(164.0f + 50.0f * slot, 52);
}

// The question mark holds the place until update() sets the job's own icon; with no database it
// stays.
void addJobIcons(CCNode* cell, const KVCrewCellStyle& style) {
    const int tags[] = {KVCrewCellJob1, KVCrewCellJob2, KVCrewCellJob3};
    for (int slot = 0; slot < 3; ++slot) {
        CCSprite* icon = placed(CCSprite::createWithSpriteFrameName("icon_job_question.png"), CCPoint(0.5f, 0.5f),
                                jobIconPosition(slot, style));
        icon->setScale(style.compact ? 0.6f : 0.7f);
        cell->addChild(icon, 1, tags[slot]);
    }
}

// The tap target, its selector and the touch priority are taken only here, so a reused card keeps
// those it was built with.
void addStar(CCNode* cell, const KVEGameCharacterModel* member, int index, const KVCrewCellStyle& style,
             const KVCrewCellContext& context) {
    engine::CCMenuItemSprite* star = context.builder->menuItemFromFrame(
        starFrame(member).c_str(), context.starTarget, context.starSelector, KVCrewCellStarItem, false);
    // The index ties the button to its place in the list. It goes stale when the card is reused,
    // which is why update() replaces it.
    star->setUserObject(engine::CCInteger::create(index));
    engine::CCMenu* menu = engine::CCMenu::create(star, nullptr);
    menu->setTouchPriority(style.starPriority);
    const float x = style.compact ? style.width - 30 : style.width - 100;
    menu->setPosition(CCPoint(x, style.height - 32));
    // A craft row lifts the star to z 2, above the selection strip at z 1: on a compact row the
    // star at width - 30 lies within that strip.
    cell->addChild(menu, style.craftRow ? 2 : 1, KVCrewCellStarMenu);
}

// A compact card's name sits right of the portrait: a long name shrinks to
// the room between the portrait and the star instead of running over it.
void fitCompactName(CCNode* cell) {
    auto* name = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(KVCrewCellName));
    if (name == nullptr) {
        return;
    }
    float left = kCompactNameLeft;
    if (CCNode* portrait = cell->getChildByTag(KVCrewCellPortrait)) {
        left = std::max(left, portrait->getPositionX() + portrait->getContentSize().width * portrait->getScaleX() +
                                  kCompactNameGap);
    }
    // The name is anchored at its right edge, so its x is where the text ends and the room runs
    // leftwards from there.
    const float room = name->getPositionX() - left;
    const float width = name->getContentSize().width;
    // The content size ignores the current scale, so a reused card is measured afresh. With 135 of
    // room, a name 200 wide would take 160 at 0.8, so it is scaled to 135 / 200 = 0.675; one 150
    // wide takes 120 and keeps 0.8. The test for width > 0 keeps an empty name from dividing by
    // zero.
    name->setScale(width * kCompactNameScale > room && width > 0 ? room / width : kCompactNameScale);
}

// A full card's name runs from right of the portrait to the star: a long
// name shrinks instead of running under the star and the faction banner.
void fitFullName(CCNode* cell) {
    auto* name = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(KVCrewCellName));
    CCNode* menu = cell->getChildByTag(KVCrewCellStarMenu);
    CCNode* star = menu != nullptr ? menu->getChildByTag(KVCrewCellStarItem) : nullptr;
    if (name == nullptr || star == nullptr) {
        return;
    }
    // The star's box is in the menu's coordinates, so the menu's x is added to get the card's. On
    // a card 525 wide the menu is at 425; a star reaching 30 left of that leaves 425 - 30 - 6 -
    // 144 = 245 for the name, and a name 300 wide is scaled to about 0.82.
    const float room = menu->getPositionX() + star->boundingBox().getMinX() - kFullNameGap - name->getPositionX();
    const float width = name->getContentSize().width;
    name->setScale(width > room && room > 0 ? room / width : 1.0f);
}

// Makes the labels empty, since update() writes the texts and then fits the name. The tags passed
// to the builder are what setLabel() later searches for.
void addLabels(CCNode* cell, const KVCrewCellStyle& style, KWGInterfaceBuilder* builder) {
    const float nameWidth = style.compact ? style.width - 40 : (style.craftRow ? style.width - 184 : style.width);
    engine::CCLabelBMFont* name = builder->label("", KVCrewCellName, kKWGFontTitle, nameWidth);
    if (style.compact) {
        name->setAnchorPoint(CCPoint(1, 0));
        name->setPosition(CCPoint(style.width - 45, 138));
        name->setScale(kCompactNameScale);
        cell->addChildWithZ(name, 5);
    } else {
        name->setPosition(CCPoint(144, 132));
        cell->addChildWithZ(name, 1);
    }
    engine::CCLabelBMFont* level = builder->label("", KVCrewCellLevel, kKVFontBodyYellow, style.width);
    level->setPosition(CCPoint(136, 102));
    level->setScale(0.8f);
    cell->addChildWithZ(level, 1);
    engine::CCLabelBMFont* role = builder->label("", KVCrewCellRole, kKWGFontSmallBlue, 200);
    role->setAnchorPoint(CCPoint(0, 1));
    role->setPosition(CCPoint(290, 80));
    // A compact card still owns the role label and still gets its text; it is only hidden.
    role->setVisible(!style.compact);
    cell->addChildWithZ(role, 1);
}

}  // namespace

// Compares character ids, not pointers, so the craft and the member may come from separate loads.
// With no craft array nobody is a pilot.
bool KVCrewGridCell::isPilot(const KVEGameCharacterModel* member, engine::CCArray* smallCraft) {
    for (unsigned int i = 0; smallCraft != nullptr && i < smallCraft->count(); ++i) {
        auto* craft = static_cast<KVEGameSmallCraftModel*>(smallCraft->objectAtIndex(i));
        if (craft->getGameCharacterId() == member->getGameCharacterId()) {
            return true;
        }
    }
    return false;
}

// The first job is listed whatever its value, while the second and third are skipped when 0.
// Without a database only the member's own job title is returned.
std::string KVCrewGridCell::jobLine(const KVEGameCharacterModel* member, KWGDataDb* dataDb) {
    if (dataDb == nullptr) {
        return member->getJobTitle();
    }
    std::string line = dataDb->readJobConfigName(member->getJobType(), true);
    for (int job : {member->getJob2Type(), member->getJob3Type()}) {
        if (job != 0) {
            line += ", " + dataDb->readJobConfigName(job, true);
        }
    }
    return line;
}

// Callers must go on with the returned node: it is a new one when cell is null or has no
// background child, and the node passed in is then left untouched.
CCNode* KVCrewGridCell::fill(CCNode* cell, KVEGameCharacterModel* member, int index, const KVCrewCellStyle& style,
                             const KVCrewCellContext& context) {
    // A place the grid kept empty before has no card yet.
    if (cell == nullptr || cell->getChildByTag(KVCrewCellBackground) == nullptr) {
        cell = build(member, index, style, context);
    }
    update(cell, member, index, style, context);
    return cell;
}

// The badge and the job icons are attached for every style because update() uses them without a
// null test. Children made for some styles only, such as the glow or the selection strip, are
// tested there.
CCNode* KVCrewGridCell::build(KVEGameCharacterModel* member, int index, const KVCrewCellStyle& style,
                              const KVCrewCellContext& context) {
    CCNode* cell = CCNode::create();
    cell->setContentSize(CCSize(style.width, style.height));
    const char* background = style.compact ? "table_crew_grid_small.png" : "table_crew_grid.png";
    cell->addChild(placed(CCSprite::createWithSpriteFrameName(background), CCPoint(0, 0), CCPoint(0, 0)), -1,
                   KVCrewCellBackground);
    cell->addChild(
        placed(CCSprite::createWithSpriteFrameName("icon_officer_badge.png"), CCPoint(0.5f, 0), CCPoint(73, 0)), 2,
        KVCrewCellBadge);
    if (style.craftRow) {
        CCScale9Sprite* marker = CCScale9Sprite::createWithSpriteFrameName("ui_frame_bottom.png");
        // The strip is laid out lying down and then turned upright, so its length is the card's
        // height. Turned by -90 about its bottom middle it reaches left from its position: on a
        // full row 525 wide, from x 515 to 465.
        marker->setContentSize(CCSize(style.height, 50));
        marker->setRotation(-90);
        marker->setAnchorPoint(CCPoint(0.5f, 0));
        marker->setPosition(CCPoint(style.compact ? style.width + 5 : style.width - 10, style.height / 2));
        cell->addChild(marker, 1, KVCrewCellSelection);
    }
    addStar(cell, member, index, style, context);
    CCSprite* banner = placed(CCSprite::createWithSpriteFrameName(bannerFrame(member, style.craftRow).c_str()),
                              CCPoint(0, 1), CCPoint(style.width - 75, style.height - 9));
    if (style.craftRow) {
        banner->setScale(0.42f);
        banner->setVisible(!style.compact);
    }
    cell->addChild(banner, 1, KVCrewCellBanner);
    addJobIcons(cell, style);
    // With a null second argument a new sprite is asked for; update() passes the existing one to
    // have it redrawn. The card goes without a portrait child when none comes back.
    CCSprite* portrait = member->buildPortrait(2, nullptr);
    if (portrait != nullptr) {
        portrait->setAnchorPoint(CCPoint(0, 0));
        portrait->setPosition(CCPoint(15, 18));
        portrait->setScale(0.38f);
        cell->addChild(portrait, 1, KVCrewCellPortrait);
    }
    addLabels(cell, style, context.builder);
    cell->addChild(bar("table_crew_xpbar.png", CCPoint(195, 107)), 1, KVCrewCellXpBar);
    cell->addChild(bar("table_crew_hpbar.png", CCPoint(177, 85)), 1, KVCrewCellHpBar);
    // A compact card stacks this bar under the health bar; a full card sets it beside that bar,
    // which ends at most at 177 + 108 = 285 for a full value.
    cell->addChild(bar("table_crew_mpbar.png", style.compact ? CCPoint(177, 63) : CCPoint(333, 85)), 1,
                   KVCrewCellMpBar);
    cell->addChild(placed(CCSprite::createWithSpriteFrameName("icon_prop_smallcraft_empty.png"), CCPoint(0.5f, 0.5f),
                          CCPoint(118, style.height - 34)),
                   20, KVCrewCellCraftMarker);
    if (!style.craftRow) {
        CCScale9Sprite* glow = CCScale9Sprite::createWithSpriteFrameName("table_crew_levelup_list.png");
        glow->setContentSize(CCSize(style.width - 16, style.height));
        glow->setAnchorPoint(CCPoint(0, 0));
        glow->setPosition(CCPoint(0, 0));
        cell->addChild(glow, 0, KVCrewCellLevelGlow);
    }
    if (!style.compact) {
        cell->addChild(placed(CCSprite::createWithSpriteFrameName("table_crew_levelup.png"), CCPoint(0.5f, 0.5f),
                              CCPoint(25, style.height - 34)),
                       20, KVCrewCellLevelMarker);
    }
    return cell;
}

// Everything that depends on the member must be set here, both ways where it is a switch, or a
// reused card would show the last member's state.
void KVCrewGridCell::update(CCNode* cell, KVEGameCharacterModel* member, int index, const KVCrewCellStyle& style,
                            const KVCrewCellContext& context) {
    if (CCNode* menu = cell->getChildByTag(KVCrewCellStarMenu)) {
        if (auto* star = static_cast<engine::CCMenuItemSprite*>(menu->getChildByTag(KVCrewCellStarItem))) {
            star->setUserObject(engine::CCInteger::create(index));
            setFrame(star->getNormalImage(), starFrame(member));
            setFrame(star->getSelectedImage(), starFrame(member));
        }
    }
    const bool pending = KVCrewListRules::isTrainingPending(member);
    for (int tag : {KVCrewCellLevelGlow, KVCrewCellLevelMarker}) {
        if (CCNode* marker = cell->getChildByTag(tag)) {
            marker->setVisible(pending);
        }
    }
    if (CCNode* marker = cell->getChildByTag(KVCrewCellCraftMarker)) {
        // The marker shows for members whose jobs let them fly; its filled picture means that one
        // of the ship's craft already has this member as pilot.
        const bool flies = KVCrewListRules::flysSmallCraft(member, context.dataDb);
        marker->setVisible(flies);
        setFrame(marker, isPilot(member, context.smallCraft) ? "icon_prop_smallcraft_filled.png"
                                                             : "icon_prop_smallcraft_empty.png");
    }
    // The full lengths of the experience bar, which starts at x 195 in both forms.
    const float xpWidth = style.compact ? 91 : 243;
    setBarWidth(cell, KVCrewCellXpBar, KVCrewListRules::experienceBarWidth(member, xpWidth));
    setBarWidth(cell, KVCrewCellHpBar,
                KVCrewListRules::vitalBarWidth(member->getHealth(), member->getMaxHealth(), kVitalBarWidth));
    setBarWidth(cell, KVCrewCellMpBar,
                KVCrewListRules::vitalBarWidth(member->getSpirit(), member->getMaxSpirit(), kVitalBarWidth));
    const std::string role =
        style.craftRow ? jobLine(member, context.dataDb)
                       : (context.dataDb != nullptr ? member->roleDescription(*context.dataDb) : member->getJobTitle());
    setLabel(cell, KVCrewCellRole, role);
    setLabel(cell, KVCrewCellName, member->getDisplayName());
    // Fitting has to follow setLabel(), because it measures the new text.
    if (style.compact) {
        fitCompactName(cell);
    } else {
        fitFullName(cell);
    }
    setLabel(cell, KVCrewCellLevel, "Lvl " + std::to_string(member->getLevel()));
    if (auto* portrait = child<CCSprite>(cell, KVCrewCellPortrait)) {
        member->buildPortrait(2, portrait);
    }
    setFrame(cell->getChildByTag(KVCrewCellBanner), bannerFrame(member, style.craftRow));
    cell->getChildByTag(KVCrewCellBadge)->setVisible(member->getCrewTypeId() != kCrewTypePlain);
    const int jobs[] = {member->getJobType(), member->getJob2Type(), member->getJob3Type()};
    const int tags[] = {KVCrewCellJob1, KVCrewCellJob2, KVCrewCellJob3};
    for (int slot = 0; slot < 3; ++slot) {
        CCNode* icon = cell->getChildByTag(tags[slot]);
        if (context.dataDb != nullptr) {
            setFrame(icon, context.dataDb->readJobConfigIcon(jobs[slot]));
        }
        // The first icon shows even for job 0; the others hide when unset and come back when a
        // reused card needs them.
        icon->setVisible(slot == 0 || jobs[slot] != 0);
    }
    if (CCNode* selection = cell->getChildByTag(KVCrewCellSelection)) {
        selection->setVisible(style.selected);
    }
}
