// The loot screen's detail pane: the claim-all offer while nothing is
// selected on the enemy tab, or the selected batch's legality, demand, the
// move and dump sliders with their buttons, and its description.
#include <algorithm>
#include <string>

#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCControlSlider.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/market/KVExchangeTexts.h"
#include "game/outcomes/KVCombatResolutionVictoryCargo.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/RowText.h"
#include "rules/GameDescriptions.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/StandingTexts.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;
using engine::CCSize;

namespace {

// The menus and sliders of the pane take this priority and the scroll view takes it plus 2. A
// lower number is offered a touch first, so a drag on a slider reaches the slider before it can
// scroll the pane.
constexpr int kLootPanePriority = -1026;
// Both sliders are made with this one tag, so it cannot tell them apart; the handler each is
// registered with does that.
constexpr int kLootSliderTag = 1000;

// Only exactly 1 takes the singular, so an empty choice reads "0 Units".
std::string unitsText(int units) {
    return rowFormat(units == 1 ? "%d Unit" : "%d Units", units);
}

std::string dumpValueText(int value) {
    return rowFormat("Dump %s", formatMoney(value));
}

}  // namespace

// The four labels live inside the pane's content, so their pointers are dropped together with it;
// setMoveAmount and setDumpAmount test them for null before writing. It also works before the
// first pane exists, when there is no content to empty.
void KVCombatResolutionVictoryCargo::clearCargoPane() {
    if (paneContent != nullptr) {
        paneContent->removeAllChildren();
    }
    moveUnitsLabel = nullptr;
    dumpUnitsLabel = nullptr;
    moveValueLabel = nullptr;
    dumpValueLabel = nullptr;
    moveAmount = 0;
    dumpAmount = 0;
}

// Rebuilds the pane from nothing for each selection. A row without a batch gives the claim-all
// offer on the enemy tab if cargo is listed there; otherwise an empty stack is attached, which
// leaves the pane blank.
void KVCombatResolutionVictoryCargo::showCargoPane(int row) {
    clearCargoPane();
    KVELinearLayer* stack = KVELinearLayer::create();
    stack->setWidth(static_cast<int>(paneSize.width));
    KVEShipCargoModel* batch = batchAt(row);
    if (batch == nullptr) {
        if (holdTab == kEnemyHold && listedCount > 0) {
            showClaimAllOffer(stack);
        }
    } else {
        addBatchDetail(stack, batch);
    }
    attachPane(stack);
}

void KVCombatResolutionVictoryCargo::attachPane(KVELinearLayer* stack) {
    // The view is 50 wider than the pane's text, which leaves room for the value holders, drawn 20
    // wider than the pane.
    const CCSize view(paneSize.width + 50, paneSize.height);
    // The content is never lower than the view, so a short stack still begins at the top. With a
    // view 400 high, a stack of 300 gives content of 400 and stands at 390; a stack of 600 gives
    // 620 and stands at 610.
    const float contentHeight = std::max(static_cast<float>(stack->getTotalHeight() + 20), view.height);
    // Has to be noted before the layer is created below, as afterwards paneContent is no longer
    // null and the scroll view would not be attached.
    const bool first = paneContent == nullptr;
    if (first) {
        paneContent = engine::CCLayer::create();
    }
    // The new stack is not yet a child here, so the labels addBatchDetail has just stored survive
    // this.
    paneContent->removeAllChildren();
    stack->setPosition(CCPoint(0, contentHeight - 10));
    paneContent->addChildKeepZ(stack);
    if (first) {
        attachScrollView(paneContent, view, CCSize(view.width, contentHeight), panePosition, nullptr);
        getScrollView()->setTouchPriority(kLootPanePriority + 2);
        addChildWithZ(getScrollView(), 10);
        setScrollViewAttached(true);
    } else {
        resetScrollView(paneContent, view, CCSize(view.width, contentHeight), panePosition);
    }
}

void KVCombatResolutionVictoryCargo::addPaneText(KVELinearLayer* stack, const std::string& text, const char* font) {
    stack->addNode(label(text.c_str(), -1, font, paneSize.width - 10));
}

void KVCombatResolutionVictoryCargo::showClaimAllOffer(KVELinearLayer* stack) {
    addPaneText(stack, "Claim All", kKVFontModalTitle);
    addPaneText(stack, "Loot all cargo from the enemy hold, starting with the highest value goods?",
                kKVFontBodySmallBlue);
    CCNode* bar = minigameButtonBar("btn_text_claimall", "Claim All Cargo",
                                    "Loot everything we can from the enemy cargo hold, starting with the highest value "
                                    "goods.",
                                    "", paneSize.width, this,
                                    menu_selector(KVCombatResolutionVictoryCargo::claimAllCargo), -1, 2);
    // The bar builds its own menu, which is found by tag to give it the same priority as the
    // pane's other controls.
    if (CCNode* menu = bar->getChildByTag(kKWGTagButtonBarMenu)) {
        static_cast<engine::CCMenu*>(menu)->setTouchPriority(kLootPanePriority);
    }
    stack->addNode(bar);
}

// Stacks the batch's texts and controls from top to bottom. A negative cargo type is allowed: the
// title is then empty, the price 0 and the description left out, while the sliders and buttons
// still appear.
void KVCombatResolutionVictoryCargo::addBatchDetail(KVELinearLayer* stack, KVEShipCargoModel* batch) {
    const int id = batch->getCargoTypeId();
    const int legal = batch->getLegal();
    const int permit = batch->getPermit();
    addPaneText(stack, id >= 0 ? resourceName(id) : "", kKVFontModalTitle);
    addPaneText(stack, rowFormat("Legality: %d", legal), kKVFontBodySmallWhite);
    // A permit of 0 or less means none is asked for, and both permit lines are left out.
    if (permit >= 1) {
        addPaneText(stack, rowFormat("Permit: %s's (Rank %d)", permitName(permit), permit), kKVFontBodySmallWhite);
        addPaneText(stack, "If we lack the required permit, we will need to seek out a Black Market or Indie world.",
                    kKVFontBodySmallBlue);
    }
    // A legality of 5 still gets the hint about Trade Law; 6 and above does not.
    if (legal <= 5) {
        addPaneText(stack,
                    rowFormat("Unless we can find a world with Trade Law %d or lower, we will need to seek out a "
                              "Black Market.",
                              legal),
                    kKVFontBodySmallBlue);
    }
    if (KVEResourcesByResourceModel* row = resourceRow(id)) {
        std::string demand = KVExchangeTexts::demandZonesText(*row);
        // Types from 51 up are the ones this text treats as Rare Trade Goods.
        if (id > 50) {
            demand +=
                " When selling Rare Trade Goods, you will gain Rep with the local Faction and increase the Influence "
                "of Contacts in their quadrant of origin.";
        }
        addPaneText(stack, demand, kKVFontBodySmallWhite);
    }
    // The move slider stops at the other hold's free room.
    const int count = batch->getCargoCount();
    // Free room is that of the hold the cargo would go to: ours on the enemy tab, the enemy's on
    // the other one. Ours comes from the ship sprite's total, the enemy's from the sum of its
    // cargo rows.
    const int room = holdTab == kEnemyHold ? ourCapacity() - regionMap->getShipSprite()->getCargoTotal()
                                           : enemyCapacity() - getGameDb()->sumShipCargo(enemyShipId());
    // With a capacity of 100, 90 units aboard and a batch of 25, the limit is 10. An overfull hold
    // gives negative room and so a limit of 0. The inner max keeps the upper bound from falling
    // below 0, which std::clamp requires.
    const int limit = std::clamp(room, 0, std::max(count, 0));
    const int price = id >= 0 ? resourceBasePrice(id) : 0;
    addAmountBlock(stack, holdTab == kEnemyHold ? "LOOT THIS CARGO" : "MOVE CARGO INTO ENEMY HOLD", limit, count, true);
    // The slider's handler is attached after its starting value is set, so that value is not
    // reported; the amount is stored here to match what the slider shows.
    moveAmount = limit;
    addAmountHolder(stack, true, moveAmount, price);
    // Dumping needs no room elsewhere, so the limit is the whole batch.
    addAmountBlock(stack, "DUMP CARGO", count, count, false);
    dumpAmount = count;
    addAmountHolder(stack, false, dumpAmount, price);
    if (id >= 0) {
        addPaneText(stack, resourceDescription(id), kKVFontBodySmallWhite);
    }
}

// A title, a slider from 0 to the batch's units allowed up to limit (starting
// there) and the units text.
void KVCombatResolutionVictoryCargo::addAmountBlock(KVELinearLayer* stack, const char* title, int limit, int count,
                                                    bool move) {
    CCNode* block = CCNode::create();
    block->setContentSize(CCSize(paneSize.width, 96));
    CCLabelBMFont* heading = label(title, -1, kKVFontModalTitle, 0);
    // The fit comes before the heading is placed, because the next line uses the scale it leaves.
    fitLabelToWidth(heading, paneSize.width - 10);
    heading->setPosition(CCPoint(0, 81 - heading->getContentSize().height * heading->getScale() / 2));
    block->addChildWithZ(heading, 1);
    // The track spans the whole batch even when less may be moved: with 25 units and a limit of 10
    // it runs from 0 to 25, and the thumb starts and stops at 10.
    engine::extension::CCControlSlider* slider = makeSlider(limit, 0, 0, std::max(count, 0), limit, kLootSliderTag);
    slider->addTargetWithActionForControlEvents(
        this,
        move ? cccontrol_selector(KVCombatResolutionVictoryCargo::onMoveAmountChanged)
             : cccontrol_selector(KVCombatResolutionVictoryCargo::onDumpAmountChanged),
        engine::extension::CCControlEventValueChanged);
    slider->setTouchPriority(kLootPanePriority);
    // Shrinks a slider that is too wide but never enlarges one: in a pane of 300, a slider of 350
    // gets 280 / 350 = 0.8. The inner max avoids a division by zero width.
    slider->setScale(std::min(1.0f, (paneSize.width - 20) / std::max(slider->getContentSize().width, 1.0f)));
    slider->setPosition(CCPoint(paneSize.width / 2, 48));
    block->addChildWithZ(slider, 1);
    CCLabelBMFont* units = label(unitsText(limit).c_str(), -1, kKVFontYellow, 0);
    units->setPosition(CCPoint(0, 0));
    block->addChildWithZ(units, 1);
    (move ? moveUnitsLabel : dumpUnitsLabel) = units;
    stack->addNode(block);
}

// The holder with the value of the chosen units and the order's button.
void KVCombatResolutionVictoryCargo::addAmountHolder(KVELinearLayer* stack, bool move, int units, int basePrice) {
    stack->addNode(engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png"));
    const float width = paneSize.width + 20;
    CCNode* row = CCNode::create();
    row->setContentSize(CCSize(paneSize.width, 70));
    engine::extension::CCScale9Sprite* holder =
        frameWithInsets("ui_stash_putget_holder.png", engine::CCRect(125, 25, 5, 10));
    holder->setContentSize(CCSize(width, 70));
    holder->setAnchorPoint(CCPoint(0, 0));
    row->addChildWithZ(holder, 0);
    const int value = basePrice * units;
    // dumpValueText returns a temporary string, which lives until the end of this statement and so
    // outlasts the call that reads it.
    CCLabelBMFont* total = label(move ? formatMoney(value) : dumpValueText(value).c_str(), -1, kKVFontYellow, 0);
    // Held by its right edge, the sum grows to the left, away from the button. In a pane of 300
    // the holder is 320 wide, the sum ends at 152 and may be 130 wide, and the button is centred
    // at 243.
    total->setAnchorPoint(CCPoint(1, 0.5f));
    total->setPosition(CCPoint(width - 168, 34));
    // The starting amount is the slider's highest, so this single fit is made for the largest sum.
    fitLabelToWidth(total, width - 190);
    row->addChildWithZ(total, 1);
    (move ? moveValueLabel : dumpValueLabel) = total;
    // Looting and transferring share one handler and differ here just in the button's image; the
    // tab decides the direction.
    engine::CCMenuItemSprite* button =
        move ? menuItem(holdTab == kEnemyHold ? "btn_loot" : "btn_transfer", this,
                        menu_selector(KVCombatResolutionVictoryCargo::moveSelectedCargo))
             : menuButtonWithHover("btn_dump", this, menu_selector(KVCombatResolutionVictoryCargo::dumpSelectedCargo),
                                   "Dump Cargo",
                                   "Venting this cargo out the airlock will make it disappear permanently", "", this);
    button->setPosition(CCPoint(paneSize.width - 57, 34));
    engine::CCMenu* menu = engine::CCMenu::create(button, nullptr);
    menu->setPosition(CCPoint(0, 0));
    menu->setTouchPriority(kLootPanePriority);
    row->addChildWithZ(menu, 2);
    stack->addNode(row);
    stack->addNode(engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png"));
}

// Stores the amount and rewrites the two move labels. The price is that of the batch at
// selectedRow, so the selection has to be the row the pane was built for; without a batch nothing
// changes.
void KVCombatResolutionVictoryCargo::setMoveAmount(int units) {
    KVEShipCargoModel* batch = batchAt(selectedRow);
    if (batch == nullptr) {
        return;
    }
    moveAmount = units;
    const int price = batch->getCargoTypeId() >= 0 ? resourceBasePrice(batch->getCargoTypeId()) : 0;
    if (moveUnitsLabel != nullptr) {
        moveUnitsLabel->setString(unitsText(units).c_str());
    }
    if (moveValueLabel != nullptr) {
        moveValueLabel->setString(formatMoney(price * units));
    }
}

// The dump slider's counterpart of setMoveAmount, with the same dependence on selectedRow; the two
// amounts are kept apart, so moving one slider leaves the other's alone.
void KVCombatResolutionVictoryCargo::setDumpAmount(int units) {
    KVEShipCargoModel* batch = batchAt(selectedRow);
    if (batch == nullptr) {
        return;
    }
    dumpAmount = units;
    const int price = batch->getCargoTypeId() >= 0 ? resourceBasePrice(batch->getCargoTypeId()) : 0;
    if (dumpUnitsLabel != nullptr) {
        dumpUnitsLabel->setString(unitsText(units).c_str());
    }
    if (dumpValueLabel != nullptr) {
        dumpValueLabel->setString(dumpValueText(price * units).c_str());
    }
}

void KVCombatResolutionVictoryCargo::onMoveAmountChanged(engine::CCObject* sender, engine::extension::CCControlEvent) {
    if (auto* slider = dynamic_cast<engine::extension::CCControlSlider*>(sender)) {
        // The slider's value is fractional and the cast cuts it, so 7.9 counts as 7 units.
        setMoveAmount(static_cast<int>(slider->getValue()));
    }
}

void KVCombatResolutionVictoryCargo::onDumpAmountChanged(engine::CCObject* sender, engine::extension::CCControlEvent) {
    if (auto* slider = dynamic_cast<engine::extension::CCControlSlider*>(sender)) {
        setDumpAmount(static_cast<int>(slider->getValue()));
    }
}
