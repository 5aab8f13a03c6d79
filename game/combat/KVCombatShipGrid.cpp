// The order grid of the ship combat screen: our weapons (mode 1), the
// turn's ship talents (mode 2) or our small craft (mode 3), one cell each
// with its picture, state and range pips; a tap places or takes back an
// order after the fight's rules agree, a press shows the item's card, and a
// craft's launch waits for a flight plan chosen in a small dialog.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/KVTalentIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "platform/KeyCodeTable.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHoverLateBindTalent.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGridView.h"
#include "game/combat/KVFightCraft.h"

using engine::CCPoint;
using engine::CCSize;

namespace {

// Also the page size: the grid's view is one row high, so a page is one row of five.
constexpr int kGridColumns = 5;
constexpr float kItemWidth = 110;
constexpr float kItemHeight = 112;
constexpr int kGridTag = 5004;
constexpr int kPopupTag = 5011;
// Shared by the tap-catcher behind the flight-plan dialog and the one behind a pinned card, so
// that closePopup can remove either without knowing which was open.
constexpr int kDismissTag = 5012;
constexpr int kCardZ = 30;
constexpr int kGridMostCraft = 4;
constexpr int kGridFewestBoarders = 8;
constexpr int kGridFlightPlans = 113;
// The tags from here on, apart from the captain's id, name the parts of one cell. orderGridCell
// finds the parts of a reused cell by these numbers, so they must stay distinct within a cell.
constexpr int kSelectionTag = 9987;
constexpr int kPictureTag = 100;
constexpr int kDamageTag = 1103;
constexpr int kStatusTag = 101;
// The captain of the "A Local Friend" encounter, whose fight allows boarding
// at any range.
constexpr int kLocalFriendCaptain = 4040;
constexpr int kCheckTag = 1100;
constexpr int kSplashTag = 1102;
constexpr int kStripTag = 800;
// A base and not a tag in use: the pips take kPipTag + 1 to kPipTag + 5, that is 902 to 906, and
// those numbers must stay free.
constexpr int kPipTag = 901;
constexpr int kCountTag = 301;

// Falls back to an empty sprite when the frame gives none, so callers can set anchor, opacity and
// position without a null check.
engine::CCSprite* frameSprite(const std::string& name) {
    engine::CCSprite* sprite = engine::CCSprite::createWithSpriteFrameName(name.c_str());
    return sprite != nullptr ? sprite : engine::CCSprite::create();
}

// Swaps the picture inside an existing sprite, which keeps its place, tag and opacity. If the node
// is no sprite or the frame gives none, the picture it had stays.
void setFrame(engine::CCNode* node, const std::string& name) {
    auto* sprite = dynamic_cast<engine::CCSprite*>(node);
    engine::CCSprite* source = engine::CCSprite::createWithSpriteFrameName(name.c_str());
    if (sprite != nullptr && source != nullptr) {
        sprite->setDisplayFrame(source->displayFrame());
    }
}

// The bounds check lets callers pass an index that marks no selection (-1) or one left from a
// longer list, and get null back. The cast is unchecked, so T must be the type the list really
// holds.
template <typename T>
T* itemAt(engine::CCArray* items, int index) {
    if (items == nullptr || index < 0 || index >= static_cast<int>(items->count())) {
        return nullptr;
    }
    return static_cast<T*>(items->objectAtIndex(static_cast<unsigned int>(index)));
}

// Type 0 matches a compartment of any type; refuseTalent asks with 3 for the engine, 4 for weapons
// and 0 for the rest. Damage counts from 1 up, and a null list counts as undamaged.
bool hasDamagedCompartment(engine::CCArray* decks, int componentType) {
    for (unsigned int i = 0; decks != nullptr && i < decks->count(); ++i) {
        auto* deck = static_cast<KVEShipDeckCompartmentModel*>(decks->objectAtIndex(i));
        if ((componentType == 0 || deck->getComponentType() == componentType) && deck->getComponentDamage() >= 1) {
            return true;
        }
    }
    return false;
}

}  // namespace

// ---- The grid

engine::CCArray* KVCombatShip::orderItems(int mode) {
    // The index of a cell is the index in this list, for drawing, for orders and for cards alike.
    // If a list changes its order, the grid has to be reloaded before the next tap, or the tap
    // would reach another item than the one shown. The result may be null, which callers treat as
    // empty.
    switch (mode) {
    case 1:
        return actingShip->getWeapons();
    case 2:
        return talentList;
    default:
        return actingShip->getSmallCraft();
    }
}

// The view is 550 by 112 points, centred near the bottom edge: on a screen 1280 wide it starts at
// 640 - 275 = 365. It stays hidden until setOrderMode gives it a list. boardLayer must exist by
// then, as the grid becomes its child.
void KVCombatShip::buildOrderGrid() {
    const CCSize size = getContentSize();
    const CCSize view(kItemWidth * kGridColumns, kItemHeight);
    orderGrid = KVEGridView::create(this, view, kGridColumns, CCSize(kItemWidth, kItemHeight), 0, 0);
    orderGrid->setDirection(engine::extension::kCCScrollViewDirectionVertical);
    orderGrid->setVerticalFillOrder(engine::extension::kCCTableViewFillTopDown);
    orderGrid->setDelegate(this);
    orderGrid->setPosition(CCPoint(size.width / 2 - view.width / 2, 10));
    boardLayer->addChild(orderGrid, 12, kGridTag);
    orderGrid->setVisible(false);
}

void KVCombatShip::setOrderMode(int mode) {
    orderMode = mode;
    if (mode == 1) {
        // Sorting comes before the reload, since cells are tied to weapons by their position in
        // the list.
        sortWeapons();
    }
    engine::CCArray* items = orderItems(mode);
    if (orderGrid != nullptr) {
        orderGrid->setItemCount(items != nullptr ? static_cast<int>(items->count()) : 0);
        orderGrid->setVisible(true);
        refreshOrderGrid(false);
    }
    // The page label comes last because orderPageCount takes its number from the item count just
    // given to the grid. A new list starts at page 1.
    orderPage = 1;
    showOrderPage();
}

// Rounds up to whole rows: 7 items give (7 + 4) / 5 = 2 pages, 5 items give 1. An empty list or a
// missing grid still counts as one page, so the label reads 1/1 and the clamp in pageOrderGridDown
// has a valid upper end.
int KVCombatShip::orderPageCount() {
    const int items = orderGrid != nullptr ? orderGrid->getItemCount() : 0;
    return std::max(1, (items + kGridColumns - 1) / kGridColumns);
}

void KVCombatShip::showOrderPage() {
    if (pageLabel != nullptr) {
        pageLabel->setString(rowFormat("%d/%d", orderPage, orderPageCount()).c_str());
        // Craft are shown without pages; both paging methods return early in mode 3 as well.
        pageLabel->setVisible(orderMode != 3);
    }
}

// Cells show the state of the models at the last reload, so each change to an order, a selection
// or a launch has to be followed by this call to be seen. With keepScroll the player stays on the
// row where the tap was made.
void KVCombatShip::refreshOrderGrid(bool keepScroll) {
    if (orderGrid == nullptr) {
        return;
    }
    // Read before the reload, which may move the content, and put back afterwards without
    // animation.
    const CCPoint offset = orderGrid->getContentOffset();
    engine::CCArray* items = orderItems(orderMode);
    orderGrid->setItemCount(items != nullptr ? static_cast<int>(items->count()) : 0);
    orderGrid->reloadData();
    if (keepScroll) {
        orderGrid->setContentOffset(offset, false);
    }
}

void KVCombatShip::pageOrderGridUp() {
    if (orderMode == 3 || orderGrid == nullptr) {
        return;
    }
    // One key step scrolls by the height of one item, which is one row and so one page. The page
    // number is counted alongside and clamped, so paging up on page 1 leaves it at 1.
    scrollByKey(platform::KeyCodeTable::kScrollUp, orderGrid, orderGrid->minContainerOffset().y, kItemHeight);
    orderPage = std::max(orderPage - 1, 1);
    showOrderPage();
}

void KVCombatShip::pageOrderGridDown() {
    if (orderMode == 3 || orderGrid == nullptr) {
        return;
    }
    scrollByKey(platform::KeyCodeTable::kScrollDown, orderGrid, orderGrid->minContainerOffset().y, kItemHeight);
    orderPage = std::min(orderPage + 1, orderPageCount());
    showOrderPage();
}

// To the table a cell is a whole row, hence the full view width with the height of a single item.
// The cast holds because this class makes itself the delegate of a KVEGridView.
CCSize KVCombatShip::cellSizeForTable(engine::extension::CCTableView* table) {
    auto* grid = static_cast<KVEGridView*>(table);
    return CCSize(grid->getViewSize().width, grid->getItemSize().height);
}

engine::CCNode* KVCombatShip::itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) {
    return orderGridCell(grid, index, node);
}

// A cell: selection frame, picture, damage overlay, status picture,
// checkmark, craft-splash mark, the pip strip with five pips, and a count.
engine::CCNode* KVCombatShip::orderGridCell(KVEGridView*, int index, engine::CCNode* cell) {
    // A null node means that there is nothing to reuse, so the parts are built once here.
    // Everything below fills them again, and a reused cell may last have shown another item or
    // another mode. Whatever one mode changes must therefore be set by each mode or reset before
    // the branches, or it would show through in the next use.
    if (cell == nullptr) {
        cell = engine::CCNode::create();
        cell->setContentSize(CCSize(kItemWidth, kItemHeight));
        auto add = [cell](engine::CCNode* child, int tag, const CCPoint& at, const CCPoint& anchor, int z) {
            child->setAnchorPoint(anchor);
            child->setPosition(at);
            cell->addChild(child, z, tag);
        };
        add(frameSprite("talent_selected.png"), kSelectionTag, CCPoint(kItemWidth / 2 + 2, kItemHeight / 2 + 8),
            CCPoint(0.5f, 0.5f), 0);
        // Left empty on purpose of order: each mode puts its own frame into it further down
        // through setFrame, which needs a sprite to work on.
        add(engine::CCSprite::create(), kPictureTag, CCPoint(5, 12), CCPoint(0, 0), 1);
        engine::CCSprite* damage = frameSprite("ship_comp_damage_overlay.png");
        damage->setOpacity(112);
        // Anchored at the lower left, so that scaling its height makes the overlay rise from the
        // bottom of the picture as damage grows.
        add(damage, kDamageTag, CCPoint(0, 12), CCPoint(0, 0), 2);
        add(frameSprite("shipcombat_outofrange.png"), kStatusTag, CCPoint(5, 12), CCPoint(0, 0), 2);
        add(frameSprite("icon_prop_checkmark.png"), kCheckTag, CCPoint(6, kItemHeight - 3), CCPoint(0, 1), 3);
        add(frameSprite("icon_prop_smallcraft_splash.png"), kSplashTag, CCPoint(kItemWidth - 2, kItemHeight - 3),
            CCPoint(1, 1), 3);
        add(frameSprite("ui_combat_rangefinder_empty.png"), kStripTag, CCPoint(5, 0), CCPoint(0, 0), 1);
        for (int k = 1; k <= 5; ++k) {
            // The pips run from right to left: k = 5 sits at x = 13 and k = 1 at 13 + 16 * 4 = 77,
            // so the shortest range is on the right.
            add(frameSprite("ui_combat_rangefinder_ship_gray.png"), kPipTag + k,
                CCPoint(13.0f + 16.0f * static_cast<float>(5 - k), 0), CCPoint(0, 0), 2);
        }
        engine::CCLabelBMFont* count = engine::CCLabelBMFont::create(" ", kKVFontBodyGold);
        add(count, kCountTag, CCPoint(103, 13), CCPoint(1, 0), 3);
    }
    const int range = pending()->getCombatRange();
    auto* picture = static_cast<engine::CCSprite*>(cell->getChildByTag(kPictureTag));
    auto* status = static_cast<engine::CCSprite*>(cell->getChildByTag(kStatusTag));
    auto* damage = static_cast<engine::CCSprite*>(cell->getChildByTag(kDamageTag));
    auto* count = static_cast<engine::CCLabelBMFont*>(cell->getChildByTag(kCountTag));
    engine::CCNode* selection = cell->getChildByTag(kSelectionTag);
    engine::CCNode* check = cell->getChildByTag(kCheckTag);
    engine::CCNode* splash = cell->getChildByTag(kSplashTag);
    // These parts are not touched by every mode: weapons leave the count blank, and damage and
    // splash are shown in some cases only. The reset keeps a talent's count or an old overlay from
    // staying on a reused cell.
    count->setString(" ");
    count->setPosition(CCPoint(103, 13));
    count->setOpacity(255);
    damage->setVisible(false);
    splash->setVisible(false);
    // Pips from low to high are lit and the rest are gray. The pip equal to best gets its own
    // frame; callers without a best range pass -1, which no pip matches.
    auto pips = [&](int low, int high, int best, const char* inBand, const char* bestFrame) {
        for (int k = 1; k <= 5; ++k) {
            engine::CCNode* pip = cell->getChildByTag(kPipTag + k);
            pip->setVisible(true);
            if (k < low || k > high) {
                setFrame(pip, "ui_combat_rangefinder_ship_gray.png");
            } else {
                setFrame(pip, k == best ? bestFrame : inBand);
            }
        }
    };
    if (orderMode == 1) {
        auto* weapon = itemAt<KVEShipWeaponModel>(orderItems(1), index);
        if (weapon == nullptr) {
            return cell;
        }
        setFrame(picture, weapon->pictureFrame());
        // With nothing chosen (-1) all pictures are at full strength; once one is chosen the
        // others are dimmed to 156.
        picture->setOpacity(selectedOrder == -1 || selectedOrder == index ? 255 : 156);
        // A weapon reaches one step to either side of its own range, cut to the scale of 1 to 5:
        // range 3 gives 2 to 4, range 5 gives 4 to 5, range 1 gives 1 to 2.
        const int low = std::max(weapon->getRange() - 1, 1);
        const int high = std::min(weapon->getRange() + 1, 5);
        // Type 1 weapons escape the range rule while countCraftAtPosition(-1, -1) is above 0.
        // placeWeaponOrder makes the same exception, and the two must agree, or a cell would be
        // marked out of range and still take the order.
        const bool engages = weapon->getWeaponType() == 1 && countCraftAtPosition(-1, -1) > 0;
        const bool outOfRange = (range < low || range > high) && !engages;
        // There is one status picture, so heavy damage takes its place ahead of the range mark. It
        // is the reason that distance cannot change.
        if (weapon->getComponentDamage() >= kCombatWeaponTooDamaged) {
            setFrame(status, "shipcombat_damaged.png");
            status->setVisible(true);
        } else {
            setFrame(status, "shipcombat_outofrange.png");
            status->setVisible(outOfRange);
        }
        if (weapon->getComponentDamage() > 0) {
            // Component damage is taken as a percentage: 40 covers the lower 0.4 of the picture.
            damage->setScaleY(static_cast<float>(weapon->getComponentDamage()) / 100.0f);
            damage->setVisible(true);
        }
        selection->setVisible(selectedOrder == index);
        // The checkmark follows the weapon's own flag and not the highlight, so it stays when the
        // selection is cleared after an order.
        check->setVisible(weapon->getFired());
        splash->setVisible(getEnemyCraft()->count() > 0 && weapon->getWeaponType() == 1);
        pips(low, high, weapon->getRange(), "ui_combat_rangefinder_ship_orange.png",
             "ui_combat_rangefinder_ship_red.png");
    } else if (orderMode == 2) {
        auto* talent = itemAt<KVETalentModel>(talentList, index);
        if (talent == nullptr) {
            return cell;
        }
        setFrame(picture, rowFormat("%s_normal.png", talent->getPngPath().c_str()));
        picture->setOpacity(selectedTalent == -1 || selectedTalent == index ? 255 : 156);
        const bool outOfRange = range < talent->getUseMinPos() || range > talent->getUseMaxPos();
        setFrame(status, "shipcombat_outofrange.png");
        status->setVisible(outOfRange);
        count->setString(rowFormat("x%d", talent->getStackCount()).c_str());
        count->setPosition(CCPoint(103, 16));
        count->setOpacity(outOfRange ? 128 : 255);
        selection->setVisible(selectedTalent == index);
        // Compares with the talent chosen for the ship, not with the highlighted cell. A talent
        // tapped out of range is highlighted without being chosen, and then has the frame but no
        // checkmark.
        check->setVisible(getChosenTalent(actingShip) == talent);
        const std::string target = talent->getTargetType();
        // Blue marks talents aimed at our own ship or craft, red those aimed at anything else.
        const char* colour = target == "SELF_SHIP" || target == "FRIEND_CRAFT" ? "ui_combat_rangefinder_ship_blue.png"
                                                                               : "ui_combat_rangefinder_ship_red.png";
        pips(talent->getUseMinPos(), talent->getUseMaxPos(), -1, colour, colour);
    } else {
        auto* craft = itemAt<KVEGameSmallCraftModel>(orderItems(3), index);
        if (craft == nullptr) {
            return cell;
        }
        setFrame(picture, craft->topImagePath());
        picture->setOpacity(255);
        // The states are tested in order of weight, as one picture must tell them all: no pilot
        // first, then a launch ordered, then a craft in flight. A pilot id below 1 means that none
        // is assigned.
        if (craft->getGameCharacterId() < 1) {
            setFrame(status, "shipcombat_nopilot.png");
            status->setVisible(true);
        } else if (craft->getLaunching()) {
            setFrame(status, "shipcombat_launching.png");
            status->setVisible(true);
        } else if (craft->getCraftLaunched() == 1) {
            setFrame(status, "shipcombat_inflight.png");
            status->setVisible(true);
        } else {
            status->setVisible(false);
        }
        // The test of the maximum hull keeps the division from a zero. Damage of 15 on a hull of
        // 60 covers the lower quarter.
        if (craft->getCraftDamage() > 0 && craft->getMaxHull() > 0) {
            damage->setScaleY(static_cast<float>(craft->getCraftDamage()) / static_cast<float>(craft->getMaxHull()));
            damage->setVisible(true);
        }
        selection->setVisible(selectedCraft == index);
        check->setVisible(craft->getLaunching());
        // A launch does not depend on range, so all five pips are lit, with no best one.
        pips(1, 5, -1, "ui_combat_rangefinder_ship_blue.png", "ui_combat_rangefinder_ship_blue.png");
    }
    return cell;
}

// ---- Placing orders

void KVCombatShip::placeOrder(int index) {
    switch (orderMode) {
    case 1:
        placeWeaponOrder(index);
        break;
    case 2:
        placeTalentOrder(index);
        break;
    default:
        placeCraftOrder(index);
        break;
    }
}

// Clears the highlight and the remembered weapon, not the order itself: the fired flag, the entry
// in the fight's list and the points spent stay as they are.
void KVCombatShip::clearChosenOrder(bool reload) {
    lastOrderedWeapon = nullptr;
    selectedOrder = -1;
    if (reload) {
        refreshOrderGrid(true);
    }
}

// A tap has three outcomes, tested in this order: on the highlighted weapon it clears the
// highlight, on a weapon with an order it takes the order back, and on any other it tries to place
// one. Damage, range and points are checked before anything is changed, so a refused order leaves
// nothing to undo.
void KVCombatShip::placeWeaponOrder(int index) {
    auto* weapon = itemAt<KVEShipWeaponModel>(orderItems(1), index);
    if (weapon == nullptr) {
        return;
    }
    selectedWeapon = index;
    // A placed order ends with selectedOrder back at -1, although the highlight is still drawn.
    // That lets a second tap on the same weapon get past this test to the cancellation below.
    if (index == selectedOrder) {
        clearChosenOrder(true);
        return;
    }
    if (weapon->getFired()) {
        // Taking an order back undoes each part of placing it: the flag, the entry in the fight's
        // list, the count of ordered weapons and the points. A part added to one side needs its
        // match on the other.
        weapon->setFired(false);
        clearChosenOrder(true);
        std::vector<KVShipCombatAction>& orders = shipFight->fireOrdersOf(fightShip(ourShip));
        for (auto it = orders.begin(); it != orders.end(); ++it) {
            // Matched by id. The entry's weapon is read without a null check, so fire orders in
            // this list must carry one. The loop stops at once, since erasing makes the iterator
            // invalid.
            if (it->weapon->getId() == weapon->getId()) {
                orders.erase(it);
                break;
            }
        }
        shipFight->countWeaponOrdered(-1);
        // Spending a negative amount gives the points back.
        actingShip->spendActionPoints(-weapon->getAp());
        showCombatToast("FIRING CANCELED", rowFormat("%d Reactor Points available for other orders.", weapon->getAp()));
        selectedOrder = -1;
        refreshOrderGrid(true);
        refreshReactorLabels();
        return;
    }
    if (weapon->getComponentDamage() >= kCombatWeaponTooDamaged) {
        showCombatToast("WEAPON DAMAGED", "Weapon is too badly damaged to fire");
        selectedOrder = -1;
        refreshOrderGrid(true);
        return;
    }
    // The distance to the weapon's own range, where 0 and 1 are allowed: range 4 fires at combat
    // range 5 (gap 1) but not at 2 (gap 2). This is the same band that the cell draws with its
    // pips.
    const int gap = std::abs(pending()->getCombatRange() - weapon->getRange());
    if (gap >= 2 && !(weapon->getWeaponType() == 1 && countCraftAtPosition(-1, -1) > 0)) {
        // Clamping before the step gives the ends of the band on the scale of 1 to 5: range 5
        // reads "4 and 5", range 1 reads "1 and 2".
        showCombatToast("INVALID RANGE",
                        rowFormat("Can only be fired between Range %d and %d", std::max(weapon->getRange(), 2) - 1,
                                  std::min(weapon->getRange(), 4) + 1));
        selectedOrder = -1;
        refreshOrderGrid(true);
        return;
    }
    if (!actingShip->hasActionPoints(weapon->getAp())) {
        showCombatToast("NOT ENOUGH REACTOR POINTS", rowFormat("Requires %d RP", weapon->getAp()));
        return;
    }
    // Must come before the next two assignments, because it sets lastOrderedWeapon to null and
    // that pointer is used below to read the cost.
    clearChosenOrder(true);
    lastOrderedWeapon = weapon;
    weapon->setFired(true);
    selectedOrder = index;
    // Reloaded while selectedOrder still holds the index, so that the frame is drawn around the
    // new order.
    refreshOrderGrid(true);
    shipFight->countWeaponOrdered(1);
    KVShipCombatAction order = KVShipCombatAction::make(KVShipActionFire, 0);
    order.actorShip = fightShip(ourShip);
    order.targetShip = fightShip(enemyShip);
    order.weapon = weapon;
    order.value3 = 1;
    order.value4 = 1;
    shipFight->fireOrdersOf(fightShip(ourShip)).push_back(order);
    ourShip->spendActionPoints(lastOrderedWeapon->getAp());
    // A larger gap gets this far through the type 1 exception alone, so the toast then speaks of
    // fighters.
    showCombatToast(gap <= 1 ? "FIRING CONFIRMED!" : "TARGETING FIGHTERS!",
                    rowFormat("%d Reactor Pts Spent", weapon->getAp()));
    clearChosenOrder(false);  // the highlight stays drawn until the next reload
    refreshReactorLabels();
}

// A ship holds one chosen talent, so choosing another replaces it, and a tap on the highlighted
// one drops it. No points are spent and no order is queued here; the choice is handed on through
// setChosenTalent.
void KVCombatShip::placeTalentOrder(int index) {
    auto* talent = itemAt<KVETalentModel>(talentList, index);
    if (talent == nullptr) {
        return;
    }
    if (index == selectedTalent) {
        selectedTalent = -1;
        setChosenTalent(actingShip, nullptr);
        clearOrderSelection(true);
        refreshOrderGrid(true);
        return;
    }
    const int range = pending()->getCombatRange();
    if (range < talent->getUseMinPos() || range > talent->getUseMaxPos()) {
        // The cell is highlighted so that the player sees which talent is meant, but
        // setChosenTalent is not called and an earlier choice stands.
        selectedTalent = index;
        refreshOrderGrid(true);
        showCombatToast("INVALID RANGE", "This Talent cannot be used at this range from the enemy ship.");
        return;
    }
    if (refuseTalent(talent)) {
        return;
    }
    clearOrderSelection(true);
    selectedTalent = index;
    setChosenTalent(actingShip, talent);
    refreshOrderGrid(true);
}

// The first rule a talent breaks, told in a toast; false when none.
bool KVCombatShip::refuseTalent(KVETalentModel* talent) {
    KVEGameCharacterModel* enemyCaptain = enemyShip->getCaptain();
    // A ship without a captain counts as faction 0.
    const int enemyFaction = enemyCaptain != nullptr ? enemyCaptain->getFactionId() : 0;
    const int crew = actingShip->getCrew() != nullptr ? static_cast<int>(actingShip->getCrew()->count()) : 0;
    const std::string heals = talent->getHealsType();
    const std::string skill = talent->getSkillType();
    const int type = talent->getTalentType();
    const int result = talent->getResultType();
    engine::CCArray* decks = ourShip->getCompartments();
    bool injured = false;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(ourShip->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        // One member below full health is enough; an empty crew leaves the flag false, so a
        // healing talent for crew is then refused.
        injured = injured || member->getHealth() < member->getMaxHealth();
    }
    struct Refusal {
        bool applies;
        const char* title;
        const char* text;
    };
    // The second boarding rule bites from range 4 up: with a mission step below 1 and a captain
    // other than the exception, range 3 passes and range 4 is refused. A missing captain does not
    // count as the exception. Of the repair talents, result 20 needs a damaged engine, 21 a
    // damaged weapon, and others any damaged compartment.
    const Refusal refusals[] = {
        {result == 26 && !isXenoFaction(enemyFaction), "Xeno Only", "This Talent can only be used against xeno ships."},
        {type == 44 && ordersOf(ourShip).rangeMove != -1, "MUST ADVANCE",
         "Twitch Surge can only be used when your ship is advancing."},
        {(type == KVTalentIds::kBoardingAssault || type == KVTalentIds::kFullGunCrews) && crew < kGridFewestBoarders,
         "Too Few Crew", "You must have at least 8 surviving crew to launch a boarding assault."},
        {type == KVTalentIds::kBoardingAssault &&
             (enemyCaptain == nullptr || enemyCaptain->getStoryCharacterId() != kLocalFriendCaptain) &&
             pending()->getMissionStepId() < 1 && pending()->getCombatRange() >= 4,
         "Mission Combats Only", "Blood Game Talent can only be used at Range 4 or 5 during Mission combats."},
        {talent->getTargetType() == "ENEMY_CRAFT" && getEnemyCraft()->count() == 0, "No Enemy Craft",
         "This Talent can only be used after enemy craft launch."},
        {talent->getTargetType() == "FRIEND_CRAFT" && getOurCraft()->count() == 0, "No Launched Craft",
         "This Talent can only be used when we have launched craft."},
        {talent->getReqCraftType() >= 1 && !talent->getUsable(), "Only In Flight",
         "This Talentc can only be used when the pilot is in a launched craft."},
        {heals == "HEALS_HP" && skill == "SKILLS_DOCTOR" && !injured, "NO INJURED CREW",
         "No crew are in need of medical assistance"},
        {heals == "HEALS_HP" && skill == "SKILLS_REPAIR" && result == 20 && !hasDamagedCompartment(decks, 3),
         "ENGINE UNDAMAGED", "The ship's engine is in perfect condition"},
        {heals == "HEALS_HP" && skill == "SKILLS_REPAIR" && result == 21 && !hasDamagedCompartment(decks, 4),
         "NO DAMAGED WEAPONS", "No ship weapons are in need of repair"},
        {heals == "HEALS_HP" && skill == "SKILLS_REPAIR" && result != 20 && result != 21 &&
             !hasDamagedCompartment(decks, 0),
         "NO DAMAGED COMPONENTS", "No ship components are in need of repair"},
    };
    for (const Refusal& refusal : refusals) {
        if (refusal.applies) {
            showCombatToast(refusal.title, refusal.text);
            return true;
        }
    }
    return false;
}

// A tap on a craft with a launch ordered cancels it; on any other it opens the flight plans if no
// rule forbids the launch. Nothing is ordered or paid until confirmLaunch runs.
void KVCombatShip::placeCraftOrder(int index) {
    auto* craft = itemAt<KVEGameSmallCraftModel>(orderItems(3), index);
    if (craft == nullptr) {
        return;
    }
    // Comes before refuseCraft, whose limits on points and craft in flight could otherwise stop
    // the player from taking a launch back.
    if (craft->getLaunching()) {
        selectedCraft = -1;
        shipFight->cancelLaunch(fightShip(actingShip), craft);
        refreshReactorLabels();
        showCombatToast("LAUNCH CANCELED", rowFormat("%d Reactor Points available for other orders.", kShipLaunchCost));
        refreshOrderGrid(true);
        return;
    }
    if (refuseCraft(craft)) {
        selectedCraft = -1;
        refreshOrderGrid(true);
        return;
    }
    // Set before the dialog is built: showFlightPlans places itself by this index, and
    // confirmLaunch finds the craft through it.
    selectedCraft = index;
    showFlightPlans(craft);
    refreshOrderGrid(true);
}

// The first rule a launch breaks, told in a toast; false when none.
bool KVCombatShip::refuseCraft(KVEGameSmallCraftModel* craft) {
    int flying = 0;
    engine::CCArray* crafts = actingShip->getSmallCraft();
    for (unsigned int i = 0; crafts != nullptr && i < crafts->count(); ++i) {
        auto* row = static_cast<KVEGameSmallCraftModel*>(crafts->objectAtIndex(i));
        // Launches ordered count as well as craft in flight. With three in the air and one
        // ordered, the count is 4 and a further launch is refused.
        flying += row->getCraftLaunched() == 1 || row->getLaunching() ? 1 : 0;
    }
    struct Refusal {
        bool applies;
        const char* title;
        // A string and not a pointer, since rowFormat makes some of the texts on the spot and a
        // pointer into them would not outlive the row.
        std::string text;
    };
    // The debuff rule reads the last two digits of the target rule: 110 leaves 10 and forbids the
    // launch, 205 leaves 5 and allows it. As in refuseTalent, the first row that applies gives the
    // message.
    const Refusal refusals[] = {
        {craft->getCraftLaunched() == 1, "ALREADY IN FLIGHT", "This craft has already launched with a flight plan."},
        {actingShip->getWorkingSpecialCompartments() < 1, "NO LAUNCH BAY",
         "Our ship has no operational Launch Bay and therefore cannot launch craft."},
        {craft->getGameCharacterId() < 1, "NO PILOT",
         rowFormat("This %s lacks an assigned pilot.", smallCraftTypeName(craft->getCraftTypeId()))},
        {ourShip->getEffectTotals()->getTargetRule() % 100 > 9, "CANNOT LAUNCH",
         "A Debuff on your ship is preventing the launch of any craft."},
        // Four or more: the limit is at least four, however the count got there.
        {flying >= kGridMostCraft, "MAXIMUM FIGHTERS LAUNCHED",
         "Only four fighters can be launched by each carrier at one time."},
        {!actingShip->hasActionPoints(kShipLaunchCost), "NOT ENOUGH REACTOR POINTS",
         rowFormat("Launching craft requires %d RP.", kShipLaunchCost)},
    };
    for (const Refusal& refusal : refusals) {
        if (refusal.applies) {
            showCombatToast(refusal.title, refusal.text);
            return true;
        }
    }
    return false;
}

// ---- The flight-plan dialog

void KVCombatShip::showFlightPlans(KVEGameSmallCraftModel* craft) {
    // The pilot has to be found among our ship's crew, as the plans are read by the pilot's id;
    // otherwise no dialog opens.
    KVEGameCharacterModel* pilot = ourShip->findCrewMember(craft->getGameCharacterId());
    if (pilot == nullptr) {
        return;
    }
    const int turn = getGameData() != nullptr ? getGameData()->getTurn() : 0;
    engine::CCArray* plans =
        getGameDb()->readSingleGameCharacterTalentsByAction(turn, pilot->getId(), kGridFlightPlans);
    if (plans == nullptr || plans->count() == 0) {
        showCombatToast("NO FLIGHT PLANS", rowFormat("The assigned pilot lacks a %s Flight Plan Talent.",
                                                     smallCraftTypeName(craft->getCraftTypeId())));
        return;
    }
    const CCSize size = getContentSize();
    // An open popup and its tap-catcher go first, so that there is one of each and removal by tag
    // finds the right one.
    boardLayer->removeChildByTag(kPopupTag, true);
    boardLayer->removeChildByTag(kDismissTag, true);
    // The catcher lies at z 23, under the dialog at 30, and its touch priority is -2000. The
    // dialog's menus use -2001, and a lower number is asked first, so its buttons win and taps
    // elsewhere close the popup.
    addPopupDismiss(23, kDismissTag);
    engine::CCLayer* dialog = engine::CCLayer::create();
    std::vector<engine::CCMenuItem*> buttons;
    for (unsigned int i = 0; i < plans->count(); ++i) {
        auto* plan = static_cast<KVETalentModel*>(plans->objectAtIndex(i));
        // The pilot may know plans for other kinds of craft; those are passed over, so the layout
        // below counts the buttons and not the plans read.
        if (plan->getReqCraftType() != craft->getCraftTypeId()) {
            continue;
        }
        const std::string image = rowFormat("%s_normal.png", plan->getPngPath().c_str());
        engine::CCSprite* selected = frameSprite(image);
        selected->setOpacity(128);
        engine::CCSprite* disabled = frameSprite(image);
        disabled->setOpacity(64);
        engine::CCMenuItemSprite* button = engine::CCMenuItemSprite::create(
            frameSprite(image), selected, disabled, this, menu_selector(KVCombatShip::confirmLaunch));
        // The button carries its plan, which is how confirmLaunch learns which one was picked.
        button->setUserObject(plan);
        button->attachHover(KVHoverLateBindTalent::create(plan, 2, getDataDb()), hoverLayer);
        buttons.push_back(button);
    }
    const int n = static_cast<int>(buttons.size());
    // Height for one, two or three rows of three buttons.
    const float height = n <= 3 ? 240.0f : n <= 6 ? 350.0f : 450.0f;
    engine::extension::CCScale9Sprite* background = frameWithInsets("textarea_bg15.png", engine::CCRect(238, 74, 5, 5));
    background->setContentSize(CCSize(435, height));
    background->setAnchorPoint(CCPoint(0, 0));
    const int columns = orderGrid != nullptr ? std::max(1, orderGrid->getColumns()) : kGridColumns;
    // The two terms with the screen width cancel to 310, so the dialog starts at 310 plus 100 for
    // each column: the third column gives 510. The limit below keeps its 435 points inside the
    // right edge.
    const float x = static_cast<float>(selectedCraft % columns) * 100 + size.width / 2 - (size.width - 620) / 2;
    dialog->setPosition(CCPoint(std::min(x, size.width - 435), 132));
    dialog->addChildWithZ(background, 0);
    for (int rowIndex = 0; rowIndex * 3 < n; ++rowIndex) {
        engine::CCMenu* menu = engine::CCMenu::createWithArray(engine::CCArray::create());
        for (int i = rowIndex * 3; i < std::min(n, rowIndex * 3 + 3); ++i) {
            menu->addChildKeepZ(buttons[static_cast<size_t>(i)]);
        }
        menu->alignItemsHorizontallyWithPadding(10);
        menu->setTouchPriority(-2001);
        const int inRow = std::min(n - rowIndex * 3, 3);
        // The middle of a row, as the menu spreads its buttons around its own position: one button
        // gives 120, two give 170, three give 220. Later rows count from the fourth button, so a
        // total of four gives 170 and five or more give 220.
        const float rowX = rowIndex == 0 ? static_cast<float>(std::min(n, 3)) * 50 + 70
                                         : static_cast<float>(std::min(n - 3, 2)) * 50 + 120;
        (void)inRow;
        menu->setPosition(CCPoint(rowX, rowIndex == 0 ? 143.0f : rowIndex == 1 ? 248.0f : 353.0f));
        dialog->addChildWithZ(menu, 1);
    }
    engine::CCMenu* close = engine::CCMenu::create(
        menuButtonWithHover(isCompactLayout(-1) ? "btn_closemodal_large" : "btn_closemodal", this,
                            menu_selector(KVCombatShip::closePopup), "Cancel Flight Plan",
                            "Launching a craft requires a flight plan, but perhaps now is not the time.", "",
                            hoverLayer),
        nullptr);
    close->setTouchPriority(-2001);
    close->setPosition(CCPoint(435 - 22, height - 22));
    dialog->addChildWithZ(close, 2);
    boardLayer->addChild(dialog, 30, kPopupTag);
}

// Both the plan from the button and the craft from selectedCraft must be there; if either is
// missing, nothing is ordered and the dialog stays open.
void KVCombatShip::confirmLaunch(engine::CCObject* sender) {
    auto* button = dynamic_cast<engine::CCMenuItem*>(sender);
    auto* plan = button != nullptr ? dynamic_cast<KVETalentModel*>(button->getUserObject()) : nullptr;
    auto* craft = itemAt<KVEGameSmallCraftModel>(actingShip->getSmallCraft(), selectedCraft);
    if (plan == nullptr || craft == nullptr) {
        return;
    }
    // The launch is ordered first: the plan came from a button inside the popup that is removed
    // next, and the labels and cells refreshed afterwards have to show the new state.
    shipFight->orderLaunch(fightShip(actingShip), craft, plan);
    boardLayer->removeChildByTag(kPopupTag, true);
    boardLayer->removeChildByTag(kDismissTag, true);
    refreshReactorLabels();
    refreshOrderGrid(true);
    showCombatToast("LAUNCH CONFIRMED!", rowFormat("%d Reactor Pts Spent", kShipLaunchCost));
}

// One way out for the close button, the flight-plan catcher and the catcher of a pinned card. It
// clears all that any of them can have opened, and the card goes through hideOrderHover because it
// is added without a tag.
void KVCombatShip::closePopup(engine::CCObject*) {
    playEffect(78, false);
    forgetCombatLog();
    hoverLayer->removeHoverGroup(2);
    boardLayer->removeChildByTag(kPopupTag, true);
    boardLayer->removeChildByTag(kDismissTag, true);
    hideOrderHover();
}

// ---- Info cards

engine::CCNode* KVCombatShip::buildOrderCard(int index) {
    engine::CCNode* card = engine::CCNode::create();
    engine::CCLabelBMFont* title = nullptr;
    std::vector<std::string> lines;
    std::string picture;
    float width = 620;
    if (orderMode == 1) {
        auto* weapon = itemAt<KVEShipWeaponModel>(orderItems(1), index);
        if (weapon == nullptr) {
            return nullptr;
        }
        title = engine::CCLabelBMFont::createWithWidth(weapon->displayName().c_str(), kKVFontModalTitle, 500);
        lines = {weapon->damageText(), weapon->costText(), weapon->rangeText()};
        if (weapon->getFired()) {
            lines.push_back("Firing Orders have been placed for this weapon on this Turn.");
        }
        picture = weapon->pictureFrame();
    } else if (orderMode == 2) {
        auto* talent = itemAt<KVETalentModel>(talentList, index);
        if (talent == nullptr) {
            return nullptr;
        }
        width = 640;
        title = engine::CCLabelBMFont::createWithWidth(talent->getTalentName().c_str(), kKVFontModalTitle, 500);
        lines = {talentEffectText(talent, getDataDb()->readShipEffect(talent->getEffect()),
                                  getDataDb()->readShipEffect(talent->getTargetEffect()))};
        if (getChosenTalent(actingShip) == talent) {
            lines.push_back("This Talent will take effect Immediately upon ending your Turn.");
        }
        if (talent->getCooldown() > 0) {
            lines.push_back(rowFormat("Goes on Cooldown for %d turns.", talent->getCooldown()));
        }
        picture = rowFormat("%s_normal.png", talent->getPngPath().c_str());
    } else {
        auto* craft = itemAt<KVEGameSmallCraftModel>(orderItems(3), index);
        if (craft == nullptr) {
            return nullptr;
        }
        width = 730;
        title = engine::CCLabelBMFont::createWithWidth(craft->getCraftName().c_str(), kKVFontModalTitle, 560);
        lines = {craft->getDescription(),
                 rowFormat("Hull: %d   Armor: %d   Shield: %d", craft->getMaxHull(), craft->getCraftArmor(),
                           craft->getCraftDeflection()),
                 rowFormat("Fuel Used: %d   Repair Cost: $%d   Maint Cost: $%d", craft->getLaunchFuelCost(),
                           craft->getRepairCost(), craft->getMaintCost()),
                 rowFormat("Pilot: %d   Electronics: %d   Gunnery: %d", craft->getSkPilot(), craft->getSkElectronics(),
                           craft->getSkGunnery()),
                 rowFormat("Actions at Launch: %d   Speed: %d   Agile: %d", craft->getBaseActionPoints(),
                           craft->getCraftSpeed(), craft->getCraftAgile()),
                 rowFormat("To Hit Craft: %d%%   To Hit Ship: %d%%   To Dodge: %d%%", craft->getBaseToHitCraft(),
                           craft->getBaseToHitShip(), craft->getBaseToDodgeHit())};
        picture = craft->topImagePath();
    }
    // A title 40 high and three lines of 25 make 40 + 3 * 30 = 130, and the frame is 170 high. The
    // text then starts at 150 and ends at 20, which leaves the same margin above and below.
    float height = title->getContentSize().height;
    std::vector<engine::CCLabelBMFont*> labels{title};
    for (const std::string& line : lines) {
        // Wrapped to the width less 120, because the text starts at x = 120, to the right of the
        // picture.
        engine::CCLabelBMFont* label = engine::CCLabelBMFont::createWithWidth(line.c_str(), kKVFontBody, width - 120);
        labels.push_back(label);
        height += 5 + label->getContentSize().height;
    }
    // The floor of 120 leaves room for the picture when the text is short.
    const float listHeight = std::max(height, 120.0f);
    engine::extension::CCScale9Sprite* background =
        frameWithInsets("ui_hoverbox_3.png", engine::CCRect(20, 20, 20, 20));
    background->setContentSize(CCSize(width, listHeight + 40));
    background->setAnchorPoint(CCPoint(0, 0));
    card->addChildWithZ(background, 0);
    float y = listHeight + 20;
    for (engine::CCLabelBMFont* label : labels) {
        label->setAnchorPoint(CCPoint(0, 1));
        label->setPosition(CCPoint(120, y));
        y -= label->getContentSize().height + 5;
        card->addChildWithZ(label, 1);
    }
    engine::CCSprite* icon = engine::CCSprite::createWithSpriteFrameName(picture.c_str());
    if (icon != nullptr) {
        icon->setAnchorPoint(CCPoint(0, 1));
        // Shrinks a wide picture to 100 points but does not enlarge a small one: 160 wide gives
        // 0.625, 80 stays at 1. The inner floor of 1 keeps an empty picture from dividing by zero.
        icon->setScale(std::min(1.0f, 100.0f / std::max(1.0f, icon->getContentSize().width)));
        icon->setPosition(CCPoint(10, listHeight + 10));
        card->addChildWithZ(icon, 1);
    }
    card->setContentSize(CCSize(width, listHeight + 40));
    return card;
}

void KVCombatShip::showOrderHover(int index, const CCPoint& point) {
    // Taken down first, since orderCard can hold one card and overwriting it would leave the old
    // one on the board.
    hideOrderHover();
    orderCard = buildOrderCard(index);
    if (orderCard == nullptr) {
        return;
    }
    const float width = orderCard->getContentSize().width;
    CCPoint at = point;
    // A card that would pass the right edge is moved to end 50 points before it: 620 wide at x =
    // 800 on a screen of 1280 goes to 610.
    if (at.x + width > getContentSize().width) {
        at.x = getContentSize().width - width - 50;
    }
    orderCard->setPosition(at);
    boardLayer->addChildWithZ(orderCard, kCardZ);
}

void KVCombatShip::hideOrderHover() {
    if (orderCard != nullptr) {
        orderCard->removeFromParentAndCleanup(true);
        // Cleared because removal may free the card; the null also makes a second call harmless.
        orderCard = nullptr;
    }
}

// Unlike the card of a press, this one sits in the middle and brings its own catcher, so that a
// tap elsewhere closes it. The old catcher is removed before the new one is added, and craft get
// no pinned card.
void KVCombatShip::pinOrderHover(int index) {
    hideOrderHover();
    boardLayer->removeChildByTag(kDismissTag, true);
    if (orderMode == 3) {
        return;
    }
    orderCard = buildOrderCard(index);
    if (orderCard == nullptr) {
        return;
    }
    const CCSize size = getContentSize();
    orderCard->setPosition(CCPoint(size.width / 2 - orderCard->getContentSize().width / 2, 120));
    boardLayer->addChildWithZ(orderCard, kCardZ);
    engine::CCMenuItemSprite* dismiss = engine::CCMenuItemSprite::createWithTwoImages(
        frameSprite("block.png"), frameSprite("block.png"), this, menu_selector(KVCombatShip::closePopup));
    // The picture is stretched over the whole screen by dividing the screen's size by its own,
    // with a floor of 1 against an empty picture.
    dismiss->setScaleX(size.width / std::max(1.0f, dismiss->getContentSize().width));
    dismiss->setScaleY(size.height / std::max(1.0f, dismiss->getContentSize().height));
    engine::CCMenu* menu = engine::CCMenu::create(dismiss, nullptr);
    menu->setTouchPriority(-292);
    menu->setPosition(CCPoint(size.width / 2, size.height / 2));
    // One step below the card's z of 30, so the card stays in front of the catcher.
    boardLayer->addChild(menu, 29, kDismissTag);
}

// ---- Grid delegate

void KVCombatShip::itemTouched(KVEGridView*, engine::extension::CCTableViewCell*, int index) {
    // The card of the press goes first, because the order may open the flight-plan dialog or
    // change what the card says.
    hideOrderHover();
    placeOrder(index);
}

void KVCombatShip::itemAltTouched(KVEGridView*, engine::extension::CCTableViewCell*, int index) {
    pinOrderHover(index);
}

void KVCombatShip::itemPressed(KVEGridView* grid, engine::extension::CCTableViewCell*, int index,
                               const CCPoint& point) {
    // The point arrives in the grid's own space and is converted, as showOrderHover measures it
    // against the width of the whole screen.
    showOrderHover(index, grid->convertToWorldSpace(point));
}

void KVCombatShip::itemReleased(KVEGridView*, engine::extension::CCTableViewCell*) {
    hideOrderHover();
}

void KVCombatShip::scrollViewDidScroll(engine::extension::CCScrollView*) {}

void KVCombatShip::scrollViewDidZoom(engine::extension::CCScrollView*) {}

// Places a catcher over the whole screen that closes the popup through closePopup. The caller
// picks z so that it lies under the popup, and a tag that closePopup removes, or the catcher would
// go on taking touches after the popup has gone.
engine::CCMenuItemSprite* KVCombatShip::addPopupDismiss(int z, int tag) {
    const CCSize size = getContentSize();
    engine::CCMenuItemSprite* dismiss = engine::CCMenuItemSprite::createWithTwoImages(
        frameSprite("block.png"), frameSprite("block.png"), this, menu_selector(KVCombatShip::closePopup));
    dismiss->setScaleX(size.width / std::max(1.0f, dismiss->getContentSize().width));
    dismiss->setScaleY(size.height / std::max(1.0f, dismiss->getContentSize().height));
    engine::CCMenu* dismissMenu = engine::CCMenu::create(dismiss, nullptr);
    dismissMenu->setTouchPriority(-2000);
    dismissMenu->setPosition(CCPoint(size.width / 2, size.height / 2));
    boardLayer->addChild(dismissMenu, z, tag);
    return dismiss;
}
