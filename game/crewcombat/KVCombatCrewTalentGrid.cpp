// The crew fight's talent grid (each item with a small rangefinder), its
// pager, the talent info panel shown while a talent is pressed, and the
// effects display of each fighter: looping effect animations, the row of
// active-effect icons with their hover, and the numbers on its stat box.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEWeaponModel.h"
#include "models/RowText.h"
#include "platform/KeyCodeTable.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/lists/KVEGridView.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

constexpr float kGridItemWidth = 110;
constexpr float kGridFooterHeight = 211;
constexpr float kGridItemHeight = 112;
// Points between the fighters' stat boxes and a talent's info panel over them.
constexpr float kTalentInfoLift = 6;
constexpr int kGridIconTag = 100;
constexpr int kGridSelectedTag = 9987;
constexpr int kGridRangeTag = 800;
constexpr int kGridAreaTag = 701;
// The eight rangefinder cells take the tags 801 to 808, just above the tag of the range bar, so a
// new child of a grid item needs a tag outside 800 to 808.
constexpr int kGridFirstCellTag = 801;
constexpr int kGridCatcherTag = 5012;
constexpr int kGridTalentTextPopup = 1;
constexpr int kGridMoveConfig = 102;
constexpr int kGridSniperRifle = 4;
constexpr int kGridSnubber = 5;
// Effect tags are this base plus 100 times the member's id plus a small index, so each member has
// a block of 100 tags.
constexpr int kGridEffectBase = 60000;

std::string talentIconFrame(const KVETalentModel* talent) {
    const std::string frame = talent->getPngPath() + "_normal.png";
    // A talent without a picture of its own shows the plain shot's.
    return engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame.c_str()) != nullptr
               ? frame
               : std::string("talent_aimed_shot_normal.png");
}

// Grid items are reused, so a child is looked up by its tag first and only created when it is
// absent. A reused sprite gets the new picture, or keeps its old one if that frame isn't loaded.
// The z order counts only at creation.
engine::CCSprite* gridChild(engine::CCNode* item, int tag, const std::string& frame, int z) {
    auto* sprite = dynamic_cast<engine::CCSprite*>(item->getChildByTag(tag));
    if (sprite == nullptr) {
        sprite = engine::CCSprite::createWithSpriteFrameName(frame.c_str());
        item->addChild(sprite, z, tag);
    } else if (engine::CCSpriteFrame* picture =
                   engine::CCSpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame.c_str())) {
        sprite->setDisplayFrame(picture);
    }
    return sprite;
}

// x of the area marker by the aim range and the kind of target.
float areaMarkerX(const KVETalentModel* talent) {
    // The two target lines are mirrored: slot 0 of the enemy line is the leftmost cell and slot 0
    // of our own the rightmost. Range 0 to 1 therefore centres at 67 for enemies and at 87 for
    // friends, and range 2 to 3 the other way round. The full range has the same middle in both.
    const bool enemy = talent->getTargetType() == "ENEMY_CREW";
    const int lo = talent->getMinPos();
    const int hi = talent->getMaxPos();
    if (lo == 0 && hi == 3) {
        return 75;
    }
    if (lo == 0 && hi == 1) {
        return enemy ? 67 : 87;
    }
    if (lo == 2 && hi == 3) {
        return enemy ? 87 : 67;
    }
    if (lo == 0 && hi == 2) {
        return enemy ? 72 : 82;
    }
    return 56;
}

}  // namespace

// ---- The grid

void KVCombatCrew::buildTalentGrid() {
    // The grid and its pager are laid out from the middle of the screen. With a footer span of
    // 1000 the grid is 600 wide, its half is 300, and 600 / 110 gives 5 columns. The crew itself
    // is the grid's delegate, so the item callbacks below supply the cells. Nothing is listed
    // until showTalentButtons fills shownTalents.
    const CCSize size = getContentSize();
    const int width = footerSpan() - 400;
    const int half = width / 2;
    talentGrid = KVEGridView::create(this, CCSize(static_cast<float>(width), 133),
                                     std::max(1, width / static_cast<int>(kGridItemWidth)),
                                     CCSize(kGridItemWidth, kGridItemHeight), 0, 0);
    talentGrid->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    talentGrid->setVerticalFillOrder(engine::extension::kCCTableViewFillTopDown);
    talentGrid->setDelegate(this);
    talentGrid->setPosition(CCPoint(size.width / 2 - static_cast<float>(half) + 45, kGridFooterHeight - 196));
    uiLayer->addChildWithZ(talentGrid, 19);
    const CCPoint pager(size.width / 2 + static_cast<float>(half) + 74, kGridFooterHeight - 117);
    engine::CCMenu* pages =
        engine::CCMenu::create(menuButtonWithHover("btn_table_up", this, menu_selector(KVCombatCrew::pageTalentsUp),
                                                   "Page Up", "Scroll up in talents", "", hoverLayer),
                               menuButtonWithHover("btn_table_down", this, menu_selector(KVCombatCrew::pageTalentsDown),
                                                   "Page Down", "Scroll down in talents", "", hoverLayer),
                               nullptr);
    pages->alignItemsVerticallyWithPadding(32);
    pages->setPosition(pager);
    uiLayer->addChildWithZ(pages, 10);
    engine::CCSprite* back = engine::CCSprite::createWithSpriteFrameName("btn_table_pager.png");
    back->setPosition(pager);
    uiLayer->addChildWithZ(back, 9);
    pageLabel = engine::CCLabelBMFont::createWithWidth("1/1", kKVFontModalTitle, 100);
    pageLabel->setScale(0.8f);
    pageLabel->setPosition(pager);
    pageLabel->setVisible(false);
    uiLayer->addChildWithZ(pageLabel, 5);
}

// Lists the move talent first and the fighter's own talents after it, so index 0 is the move for
// every fighter. The selection and the page start afresh, because an index kept from the previous
// fighter would point at a different talent.
void KVCombatCrew::showTalentButtons(KVCombatCharacterSprite* fighter) {
    shownTalents->removeAllObjects();
    if (moveTalent == nullptr) {
        moveTalent = KVETalentModel::create();
        // The move talent is built once and shared by all fighters. The retain keeps it alive
        // after shownTalents is emptied.
        moveTalent->retain();
        // Type 1 is what buildTalentInfo checks to give the move its own description and its cost
        // from the configuration.
        moveTalent->setTalentType(1);
        moveTalent->setUseMinPos(0);
        moveTalent->setUseMaxPos(3);
        moveTalent->setCooldown(8);
        moveTalent->setTargetType("TARGET_SELF");
        moveTalent->setPngPath("talent_move");
        moveTalent->setTalentName("Move");
    }
    shownTalents->addObject(moveTalent);
    if (engine::CCArray* talents = fighter->getMember()->getTalents()) {
        shownTalents->addObjectsFromArray(talents);
    }
    talentCount = static_cast<int>(shownTalents->count());
    selectedTalentIndex = -1;
    talentPage = 1;
    reloadTalentGrid(false);
}

void KVCombatCrew::emptyTalentGrid() {
    shownTalents->removeAllObjects();
    // The count has to fall together with the list before the reload, as the grid asks for as many
    // items as talentCount says.
    talentCount = 0;
    selectedTalentIndex = -1;
    reloadTalentGrid(false);
}

void KVCombatCrew::reloadTalentGrid(bool keepOffset) {
    if (talentGrid == nullptr) {
        return;
    }
    // The offset is read before reloadData, which may move the content, so that keepOffset can put
    // the player's scroll position back.
    const CCPoint offset = talentGrid->getContentOffset();
    talentGrid->setItemCount(talentCount);
    talentGrid->reloadData();
    // This records where the reload itself leaves the content, before an old offset is restored.
    // The pager handlers pass it to scrollByKey.
    talentGridOffsetY = static_cast<int>(talentGrid->getContentOffset().y);
    if (keepOffset) {
        talentGrid->setContentOffset(offset, false);
    }
}

CCSize KVCombatCrew::cellSizeForTable(engine::extension::CCTableView*) {
    // The width is 0 while talentGrid is still null, as it is during the create call that is
    // already handed this object.
    return CCSize(talentGrid != nullptr ? talentGrid->getViewSize().width : 0, kGridItemHeight);
}

// The node passed in may have shown another talent before, so picture, opacity, frame and
// rangefinder are all set again, also where they are merely switched off. An index outside the
// list gives back the node untouched, or an empty one.
engine::CCNode* KVCombatCrew::itemForIndex(KVEGridView*, int index, engine::CCNode* node) {
    if (index < 0 || index >= static_cast<int>(shownTalents->count())) {
        return node != nullptr ? node : engine::CCNode::create();
    }
    auto* talent = static_cast<KVETalentModel*>(shownTalents->objectAtIndex(static_cast<unsigned int>(index)));
    engine::CCNode* item = node != nullptr ? node : engine::CCNode::create();
    item->setContentSize(CCSize(kGridItemWidth, kGridItemHeight));
    const bool chosen = index == selectedTalentIndex;
    engine::CCSprite* icon = gridChild(item, kGridIconTag, talentIconFrame(talent), 1);
    icon->setAnchorPoint(CCPoint(0, 0));
    icon->setPosition(CCPoint(5, 12));
    // With nothing chosen (-1) all icons are fully opaque. Once one is chosen, the others are
    // dimmed to 156.
    icon->setOpacity(selectedTalentIndex == -1 || chosen ? 255 : 156);
    engine::CCSprite* frame = gridChild(item, kGridSelectedTag, "talent_selected.png", 2);
    frame->setPosition(CCPoint(kGridItemWidth / 2 + 2, kGridItemHeight / 2 + 8));
    frame->setVisible(chosen);
    drawMiniRangefinder(item, talent);
    return item;
}

// Draws two lines of four cells: on the left the slots the talent can be used from, on the right
// the slots it can reach. An action type other than -1 hides everything, yet the children are
// still updated, so a reused item carries nothing over from its last talent.
void KVCombatCrew::drawMiniRangefinder(engine::CCNode* item, KVETalentModel* talent) {
    const bool usable = talent->getActionType() == -1;
    engine::CCSprite* range = gridChild(item, kGridRangeTag, "ui_combat_rangefinder.png", 3);
    range->setAnchorPoint(CCPoint(0, 0));
    range->setPosition(CCPoint(5, 0));
    range->setVisible(usable);
    engine::CCSprite* area = gridChild(item, kGridAreaTag, "ui_combat_rangefinder_aoe.png", 10);
    area->setAnchorPoint(CCPoint(0.5f, 0));
    area->setPosition(CCPoint(areaMarkerX(talent), 3));
    // The marker grows by half its width per slot in range: 0 to 3 gives a scale of 2, a single
    // slot 0.5. The anchor at its bottom middle makes it spread evenly around the x from
    // areaMarkerX.
    area->setScaleX(static_cast<float>(talent->getMaxPos() - talent->getMinPos() + 1) * 0.5f);
    area->setVisible(usable && talent->getTargets() == 2);
    // The weapon is needed only for the crosses below. Without a current fighter, or for a talent
    // that is no weapon attack, it stays null and counts as type 0, which draws no cross.
    const KVEWeaponModel* weapon =
        currentFighter != nullptr && talent->isWeaponAttack() ? realWeaponFor(currentFighter, talent) : nullptr;
    const std::string& kind = talent->getTargetType();
    for (int i = 0; i < 8; ++i) {
        std::string frameName;
        bool shown = usable;
        if (i < 4) {
            // Our line faces right, so its front slot 0 is the cell at i = 3 and slot 3 is the
            // leftmost one.
            const int slot = 3 - i;
            const bool inUse = slot >= talent->getUseMinPos() && slot <= talent->getUseMaxPos();
            frameName = !inUse                  ? "ui_combat_rangefinder_gray.png"
                        : kind == "TARGET_SELF" ? "ui_combat_rangefinder_green.png"
                                                : "ui_combat_rangefinder_blue.png";
            const int type = weapon != nullptr ? weapon->getWeaponType() : 0;
            // The cross replaces whatever colour the talent's own range gave: on slot 0 (i = 3)
            // for a sniper rifle and on slot 3 (i = 0) for a snubber. These are the first and the
            // fourth position in the warnings of buildTalentInfo.
            if ((i == 3 && type == kGridSniperRifle) || (i == 0 && type == kGridSnubber)) {
                frameName = "ui_combat_rangefinder_crew_x.png";
            }
        } else {
            const bool friendLine = kind == "FRIEND_CREW";
            // A range of 0 to 1 lights the cells i = 4 and 5 on the enemy line, but i = 7 and 6 on
            // the friendly one. areaMarkerX relies on this mirroring.
            const int slot = friendLine ? 7 - i : i - 4;
            const bool inAim = slot >= talent->getMinPos() && slot <= talent->getMaxPos();
            frameName = !inAim       ? "ui_combat_rangefinder_gray.png"
                        : friendLine ? "ui_combat_rangefinder_green.png"
                                     : "ui_combat_rangefinder_red.png";
            // A talent on oneself has no target line, so the right half is hidden.
            shown = shown && kind != "TARGET_SELF";
        }
        engine::CCSprite* cell = gridChild(item, kGridFirstCellTag + i, frameName, 4);
        cell->setAnchorPoint(CCPoint(0, 0));
        // Cells are 10 points apart: 6 to 36 for our line and 58 to 88 for the targets, which
        // leaves a gap between the lines.
        cell->setPosition(CCPoint(static_cast<float>(i < 4 ? 6 + 10 * i : 18 + 10 * i), 3));
        cell->setVisible(shown);
    }
}

void KVCombatCrew::itemTouched(KVEGridView*, engine::extension::CCTableViewCell*, int index) {
    // The panel opened by the press goes away before the choice is handled.
    hideTalentInfo();
    chooseTalent(index);
}

void KVCombatCrew::itemPressed(KVEGridView*, engine::extension::CCTableViewCell*, int index, const CCPoint& point) {
    onTalentPressed(index, point);
}

void KVCombatCrew::itemReleased(KVEGridView*, engine::extension::CCTableViewCell*) {
    hideTalentInfo();
}

void KVCombatCrew::itemAltTouched(KVEGridView*, engine::extension::CCTableViewCell*, int index) {
    onTalentAltPressed(index);
}

// The scroll view's delegate interface asks for these two methods. A drag doesn't touch
// talentPage, which changes through the pager buttons and showTalentButtons.
void KVCombatCrew::scrollViewDidScroll(engine::extension::CCScrollView*) {}

void KVCombatCrew::scrollViewDidZoom(engine::extension::CCScrollView*) {}

// ---- The pager

int KVCombatCrew::talentPages() {
    // A page is one row of the grid, and a part-filled row counts as a page: 7 talents in 5
    // columns give (7 + 4) / 5 = 2. An empty grid still has one page.
    const int columns = talentGrid != nullptr ? std::max(1, talentGrid->getColumns()) : 1;
    return std::max(1, (talentCount + columns - 1) / columns);
}

void KVCombatCrew::pageTalentsUp(engine::CCObject*) {
    scrollByKey(platform::KeyCodeTable::kScrollUp, talentGrid, static_cast<float>(talentGridOffsetY), kGridItemHeight);
    // Pages 1 and 2 both lead to page 1, so the number can't fall below it.
    talentPage = talentPage < 3 ? 1 : talentPage - 1;
    showTalentPage();
}

void KVCombatCrew::pageTalentsDown(engine::CCObject*) {
    scrollByKey(platform::KeyCodeTable::kScrollDown, talentGrid, static_cast<float>(talentGridOffsetY),
                kGridItemHeight);
    // The number stops at the last page, however often the button is pressed.
    talentPage = std::min(talentPage + 1, talentPages());
    showTalentPage();
}

void KVCombatCrew::showTalentPage() {
    pageLabel->setString(rowFormat("%d/%d", talentPage, talentPages()).c_str());
}

// ---- The talent info panel

engine::CCNode* KVCombatCrew::buildTalentInfo(KVETalentModel* talent, KVCombatCharacterSprite* fighter) {
    // The rows are made first, then measured, and only then placed, because the height of the
    // wrapped texts decides the panel's size. The panel comes back without a position or a parent,
    // and the caller gives it both. The fighter must not be null.
    engine::CCNode* panel = engine::CCNode::create();
    std::vector<engine::CCNode*> rows;
    rows.push_back(engine::CCLabelBMFont::createWithWidth(talent->getTalentName().c_str(), kKVFontModalTitle, 500));
    const KVEWeaponModel* weapon = talent->isWeaponAttack() ? realWeaponFor(fighter, talent) : nullptr;
    std::string description = "Switch positions with an adjacent character";
    if (talent->getTalentType() != 1) {
        KVEEffectModel* effect = getDataDb()->readEffect(talent->getEffect());
        // The target effect's number may be negative, and its record is looked up by the size of
        // the number alone.
        KVEEffectModel* targetEffect = getDataDb()->readEffect(std::abs(talent->getTargetEffect()));
        description = talentDescription(talent, fighter->getMember(), effect, targetEffect, weapon);
    }
    rows.push_back(engine::CCLabelBMFont::createWithWidth(description.c_str(), kKVFontBody, 500));
    const std::string cost = talent->getTalentType() == 1
                                 ? rowFormat("Costs %d Initiative to use", regionMap->getConfigValue(kGridMoveConfig))
                                 : talent->initiativeCostText(weapon, false);
    rows.push_back(iconRow("icon_prop_init.png", cost));
    const KVEWeaponModel* first = fighter->getMember()->getWeapon1();
    const int firstType = first != nullptr ? first->getWeaponType() : 0;
    if (talent->isWeaponAttack() && firstType == kGridSniperRifle) {
        rows.push_back(iconRow("ui_combat_rangefinder_crew_x.png",
                               "Regardless of your Talents, a Sniper Rifle cannot fire from the first position "
                               "unless the crew member is the last one standing."));
    } else if (talent->isWeaponAttack() && firstType == kGridSnubber) {
        rows.push_back(iconRow("ui_combat_rangefinder_crew_x.png",
                               "Regardless of your Talents, a Snubber can never fire from the fourth position."));
    }
    float h = 0;
    for (engine::CCNode* row : rows) {
        // The gap of 5 is added before every row but the first. Rows of 40, 60 and 30 make 40 + 65
        // + 35 = 140.
        h += row->getContentSize().height + (h > 0 ? 5 : 0);
    }
    // Up to a content height of 120 the panel stays 160 high; above that it has 20 points of
    // margin at top and bottom. A height of 140 gives a panel of 180, with the first row's top at
    // 160.
    const CCSize size(660, h <= 120 ? 160 : h + 40);
    engine::extension::CCScale9Sprite* back = frameWithInsets("ui_hoverbox_3.png", engine::CCRect(24, 24, 158, 152));
    back->setContentSize(size);
    back->setAnchorPoint(CCPoint(0, 0));
    panel->addChildWithZ(back, 0);
    panel->setContentSize(size);
    float y = h <= 120 ? 140 : h + 20;
    for (engine::CCNode* row : rows) {
        row->setAnchorPoint(CCPoint(0, 1));
        // Rows start at x = 120, which leaves the left side to the talent's icon, and y runs
        // downwards since each row hangs from its top left corner.
        row->setPosition(CCPoint(120, y));
        panel->addChildWithZ(row, 1);
        y -= row->getContentSize().height + 5;
    }
    engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(talentIconFrame(talent).c_str());
    icon->setAnchorPoint(CCPoint(0, 1));
    icon->setPosition(CCPoint(10, h <= 110 ? 120 : h + 10));
    panel->addChildWithZ(icon, 1);
    return panel;
}

// The row is as high as the taller of icon and text, and both are centred on that height.
engine::CCNode* KVCombatCrew::iconRow(const char* iconFrame, const std::string& text) {
    engine::CCNode* row = engine::CCNode::create();
    engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(iconFrame);
    engine::CCLabelBMFont* words = engine::CCLabelBMFont::createWithWidth(text.c_str(), kKVFontBodySmallWhite, 460);
    const float iconWidth = icon->getContentSize().width;
    const float height = std::max(icon->getContentSize().height, words->getContentSize().height);
    icon->setAnchorPoint(CCPoint(0, 0.5f));
    icon->setPosition(CCPoint(0, height / 2));
    words->setAnchorPoint(CCPoint(0, 0.5f));
    words->setPosition(CCPoint(iconWidth + 8, height / 2));
    row->addChildWithZ(icon, 0);
    row->addChildWithZ(words, 0);
    // A plain node doesn't take its size from its children, so it is set by hand. buildTalentInfo
    // would otherwise stack this row with no height.
    row->setContentSize(CCSize(iconWidth + 8 + words->getContentSize().width, height));
    return row;
}

void KVCombatCrew::onTalentPressed(int index, const CCPoint& point) {
    // The old panel goes first, even if the index then turns out to be invalid, so two panels
    // never stand at once.
    hideTalentInfo();
    if (currentFighter == nullptr || index < 0 || index >= static_cast<int>(shownTalents->count())) {
        return;
    }
    auto* talent = static_cast<KVETalentModel*>(shownTalents->objectAtIndex(static_cast<unsigned int>(index)));
    engine::CCNode* panel = buildTalentInfo(talent, currentFighter);
    const float width = getContentSize().width;
    CCPoint at = point;
    // A panel that would run over the right edge is moved to 50 points from it. On a width of 1000
    // a press at x = 500 gives 500 + 660 > 1000, so the panel starts at 290.
    if (at.x + panel->getContentSize().width > width) {
        at.x = width - panel->getContentSize().width - 50;
    }
    panel->setPosition(clearOfFighters(panel, at));
    uiLayer->addChildWithZ(panel, 30);
    setPopupNode(panel);
}

// On a compact screen the fighters stand close over the grid, and a panel
// at its plain place covered the ends of their names and of the cost line:
// there its foot stands over the fighters' stat boxes, and over the half
// of the fight whose cells are dark, off the targets the player taps next.
CCPoint KVCombatCrew::clearOfFighters(engine::CCNode* panel, CCPoint at) {
    // Only the compact layout changes the position. From here on currentFighter is used without a
    // check, so callers have to make sure it is set, as both do.
    if (!isCompactLayout(-1)) {
        return at;
    }
    const float width = getContentSize().width;
    // The stat box's top is converted into uiLayer's space, since the panel is placed in that
    // layer.
    const float boxTop = uiLayer->convertToNodeSpace(CCPoint(0, currentFighter->statBoxTop())).y;
    // The panel is only ever lifted here: a place already above the stat boxes keeps its height.
    at.y = std::max(at.y, boxTop + kTalentInfoLift);
    const bool oursLit = anyCellLit(kCrewSideOurs);
    // The panel changes sides only when exactly one side has lit cells. If both or neither have,
    // its x stays as it came.
    if (oursLit != anyCellLit(kCrewSideEnemy)) {
        at.x = oursLit ? width / 2 + kTalentInfoLift : width / 2 - panel->getContentSize().width - kTalentInfoLift;
    }
    return at;
}

void KVCombatCrew::hideTalentInfo() {
    if (popupNode != nullptr) {
        popupNode->setVisible(false);
        // popupNode has its own retain, so the node outlives its removal from the parent and is
        // released in setPopupNode. Without a popup the method does nothing, so it can be called
        // at any time.
        popupNode->removeFromParentAndCleanup(true);
        setPopupNode(nullptr);
    }
}

// Unlike the panel of a press, which itemReleased takes away, this one gets a tap catcher and
// stays until closePopup. The old catcher is removed before the index check, so an early return
// leaves none behind to swallow taps.
void KVCombatCrew::onTalentAltPressed(int index) {
    hideTalentInfo();
    uiLayer->removeChildByTag(kGridCatcherTag, true);
    if (currentFighter == nullptr || index < 0 || index >= static_cast<int>(shownTalents->count())) {
        return;
    }
    openPopupKind = kGridTalentTextPopup;
    auto* talent = static_cast<KVETalentModel*>(shownTalents->objectAtIndex(static_cast<unsigned int>(index)));
    engine::CCNode* panel = buildTalentInfo(talent, currentFighter);
    // Its foot's middle at (W / 2, 150), clear of the fighters as a pressed
    // talent's panel is.
    const CCPoint foot =
        clearOfFighters(panel, CCPoint((getContentSize().width - panel->getContentSize().width) / 2, 150));
    panel->setPosition(foot);
    uiLayer->addChildWithZ(panel, 30);
    setPopupNode(panel);
    // Just below the panel's 30, so the catcher covers the rest of the layer but not the panel.
    addTapCatcher(29);
}

void KVCombatCrew::setPopupNode(engine::CCNode* node) {
    if (node != nullptr) {
        // The new node is retained before the old one is released, so passing the node already
        // held can't free it in between.
        node->retain();
    }
    if (popupNode != nullptr) {
        popupNode->release();
    }
    popupNode = node;
}

// ---- Popups

void KVCombatCrew::addTapCatcher(int z) {
    // Lays an invisible button over the whole screen that closes the open popup at a tap. Callers
    // remove an earlier catcher first, as this method doesn't look for one.
    const CCSize size = getContentSize();
    engine::CCSprite* normal = engine::CCSprite::createWithSpriteFrameName("block.png");
    engine::CCSprite* pressed = engine::CCSprite::createWithSpriteFrameName("block.png");
    for (engine::CCSprite* image : {normal, pressed}) {
        const CCSize own = image->getContentSize();
        // The picture is stretched to the screen's size; one without a size keeps scale 1, which
        // avoids a division by zero.
        image->setScaleX(own.width > 0 ? size.width / own.width : 1);
        image->setScaleY(own.height > 0 ? size.height / own.height : 1);
        image->setOpacity(0);
    }
    engine::CCMenuItemSprite* catcher =
        engine::CCMenuItemSprite::create(normal, pressed, nullptr, this, menu_selector(KVCombatCrew::closePopup));
    // Touches are tested against the item's content size, so it has to be the full screen and not
    // the picture's own size.
    catcher->setContentSize(size);
    engine::CCMenu* menu = engine::CCMenu::create(catcher, nullptr);
    // Lower numbers are asked first, so the catcher gets a tap ahead of menus at the default
    // priority of -128.
    menu->setTouchPriority(-292);
    menu->setPosition(CCPoint(size.width / 2, size.height / 2));
    uiLayer->addChild(menu, z, kGridCatcherTag);
}

// Asking for the kind that is already open closes it and returns false. Another kind becomes the
// open one and returns true. The node tagged 5011 is removed in both cases, so no popup is left
// standing under the next.
bool KVCombatCrew::togglePopup(int kind, int cleanup) {
    uiLayer->removeChildByTag(5011, cleanup != 0);
    if (kind == openPopupKind) {
        openPopupKind = 0;
        uiLayer->removeChildByTag(kGridCatcherTag, true);
        return false;
    }
    openPopupKind = kind;
    uiLayer->removeChildByTag(kGridCatcherTag, true);
    addTapCatcher(23);
    return true;
}

// The catcher's tap ends here. It clears both sorts of popup, the node tagged 5011 and the talent
// panel, and resets the kind, without which the next togglePopup of that kind would close instead
// of open.
void KVCombatCrew::closePopup(engine::CCObject*) {
    uiLayer->removeChildByTag(5011, true);
    uiLayer->removeChildByTag(kGridCatcherTag, true);
    openPopupKind = 0;
    hideTalentInfo();
}

// ---- The effects display

void KVCombatCrew::refreshEffectsPanel(KVCombatCharacterSprite* fighter) {
    if (fighter == nullptr) {
        return;
    }
    fighter->playEffectLoops(isStealthed(fighter));
    placeEffectIcons(fighter);
    fighter->refreshStats();
}

// Removes the icons, button and hover of the last call and builds them anew. Member 7 with 3 icons
// has the tags 60700 to 60702 for the icons, 60704 for the button and 60705 for the hover.
void KVCombatCrew::placeEffectIcons(KVCombatCharacterSprite* fighter) {
    const int m = fighter->getMember()->getId();
    // The old tags depend on the old number of icons, so it must be read before
    // setEffectIconsShown overwrites it. A wrong number would leave icons behind.
    const int previous = fighter->getEffectIconsShown();
    for (int k = 0; k < previous; ++k) {
        uiLayer->removeChildByTag(kGridEffectBase + 100 * m + k, true);
    }
    uiLayer->removeChildByTag(kGridEffectBase + 1 + 100 * m + previous, true);
    hoverLayer->removeChildByTag(kGridEffectBase + 2 + 100 * m + previous, true);
    const CCPoint p = positionForSlot(fighter->getSide(), fighter->getSlot());
    const int perRow = static_cast<int>(cellSize.width / 45);
    engine::CCArray* effects = fighter->getMember()->getEffects();
    std::string names;
    int n = 0;
    for (unsigned int i = 0; effects != nullptr && i < effects->count(); ++i) {
        auto* effect = static_cast<KVEEffectModel*>(effects->objectAtIndex(i));
        const int kind = effect->getEffectType();
        if (kind != 1 && kind != 2 && kind != 8) {
            continue;
        }
        engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(effect->getPngPath().c_str());
        if (icon == nullptr) {
            icon = engine::CCSprite::createWithSpriteFrameName("icon_prop_init.png");
        }
        // A cell 200 wide takes 4 icons per row, so the sixth (n = 5) lands in column 1 of row 1,
        // 40 points higher. A cell narrower than one icon puts all in a single row instead of
        // dividing by zero.
        const int column = perRow > 0 ? n % perRow : n;
        const int row = perRow > 0 ? n / perRow : 0;
        icon->setAnchorPoint(CCPoint(0.5f, 0));
        icon->setPosition(CCPoint(p.x + static_cast<float>(45 * column) + 20,
                                  p.y + cellSize.height - 30 + static_cast<float>(40 * row)));
        uiLayer->addChild(icon, 0, kGridEffectBase + 100 * m + n);
        names += effect->getEffectName() + ", ";
        ++n;
    }
    // Stored before the early return, so that a fighter whose effects have all ended starts at 0
    // next time.
    fighter->setEffectIconsShown(n);
    if (n == 0) {
        return;
    }
    // Cuts the last comma and blank. With at least one icon the text is never shorter than these
    // two characters.
    names.resize(names.size() - 2);
    engine::CCMenuItemSprite* button = engine::CCMenuItemSprite::create(
        engine::CCSprite::createWithSpriteFrameName("small_clear_button.png"),
        engine::CCSprite::createWithSpriteFrameName("small_clear_button.png"), nullptr, nullptr, nullptr);
    // One clear button is stretched over the icons: 3 icons give a scale of 3.2 and a middle 67.5
    // points right of the cell's edge.
    button->setScaleX(static_cast<float>(n) + 0.2f);
    button->setScaleY(1.25f);
    button->setUserObject(engine::CCInteger::create(fighter->getSide()));
    engine::CCMenu* menu = engine::CCMenu::create(button, nullptr);
    menu->setPosition(CCPoint(p.x + static_cast<float>(45 * n) / 2, p.y + cellSize.height - 10));
    uiLayer->addChild(menu, 1, kGridEffectBase + 1 + 100 * m + n);
    KVHover* hover = makeHover("Active Effects", names, "");
    hover->setTag(kGridEffectBase + 2 + 100 * m + n);
    button->attachHover(hover, hoverLayer);
}
