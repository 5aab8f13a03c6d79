// The ship combat screen's quick ways to give fire orders and to move
// through the order grid: the two ship selectors over the ships (each with
// the comparison hover; a tap on the enemy's fires the weapon selected in
// the grid at it), Repeat Firing Orders, which orders again the weapons of
// the turn before, and the grid's Page Up and Page Down buttons.
#include <algorithm>
#include <cstdlib>

#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatShip.h"
#include "game/hud/KVHoverLateBindShip.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGridView.h"

using engine::CCPoint;

namespace {

// A fire order for ourShip reaches confirmFireOrder by two routes here, and both pass
// mayFireAtShip first. A tap comes in at onShipButton, which tells the sides apart by the item's
// tag and takes the weapon from selectedWeapon; the repeat walks the ship's weapons against the
// ids kept by shipFight. After an order the reactor label of ourShip is brought up to date.
// addShipSelectors needs both ships and hoverLayer in place, as it hands them on while building.
// The pager's callbacks only pass the call on to the grid paging methods.
constexpr int kSelectorZ = 13;
constexpr int kOurSelectorTag = -1;
constexpr int kEnemySelectorTag = 1;
constexpr float kPagerGap = 18;
constexpr float kPagerSpacing = 32;
constexpr float kPagerY = 88;

// The two states need a sprite each, because a node can have only one parent; the pressed one is
// the same frame at about half opacity (128 of 255).
engine::CCMenuItemSprite* selectorItem(const char* frame, engine::CCObject* target) {
    engine::CCSprite* pressed = engine::CCSprite::createWithSpriteFrameName(frame);
    if (pressed != nullptr) {
        pressed->setOpacity(128);
    }
    return engine::CCMenuItemSprite::createWithTwoImages(engine::CCSprite::createWithSpriteFrameName(frame), pressed,
                                                         target, menu_selector(KVCombatShip::onShipButton));
}

}  // namespace

// ---- Ship selectors

// Each selector lies over its ship; ours is the enemy's mirrored.
void KVCombatShip::addShipSelectors(float frameY) {
    const float width = getContentSize().width;
    const float s = shipScale;
    // Distance of a selector's centre from its own screen edge. With shipScale 1 that is 334.5 +
    // 33 = 367.5, so ours sits at x 367.5 and the enemy's at width - 367.5.
    const float across = 669 * s / 2 + 33 * s;
    const float middleY = frameY + 210 * s;
    const double combatScale = getGameData() != nullptr ? getGameData()->getCombatScale() : 1.0;
    struct Side {
        const char* frame;
        int tag;
        float x;
        float scaleX;
    };
    const Side sides[] = {
        {"ui_combat_grid_select_ship2.png", kOurSelectorTag, across, -s},
        {"ui_combat_grid_select_ship2_e.png", kEnemySelectorTag, width - across, s},
    };
    for (const Side& side : sides) {
        engine::CCMenuItemSprite* item = selectorItem(side.frame, this);
        item->setTag(side.tag);
        item->setScaleX(side.scaleX);
        item->setScaleY(s);
        KVHoverLateBindShip* hover = KVHoverLateBindShip::create(ourShip, enemyShip, pending(), side.tag);
        if (hover != nullptr) {
            if (side.tag == kEnemySelectorTag) {
                hover->setEnemyScale(static_cast<float>(combatScale));
            }
            hoverLayer->addHover(item, hover);
        }
        engine::CCMenu* menu = engine::CCMenu::create(item, nullptr);
        menu->setPosition(CCPoint(side.x, middleY));
        addChildWithZ(menu, kSelectorZ);
    }
}

void KVCombatShip::onShipButton(engine::CCObject* sender) {
    // Input stays off while the order is handled. The matching call is at the very end, so an
    // early return added in between would leave input off.
    setInputEnabled(false);
    auto* selector = dynamic_cast<engine::CCNode*>(sender);
    engine::CCArray* weapons = ourShip->getWeapons();
    // selectedWeapon is an index into the ship's weapon list and counts only in order mode 1. The
    // range check covers -1, the value for no selection, and an index past the end; weapon is then
    // null and the tap orders nothing.
    auto* weapon =
        orderMode == 1 && weapons != nullptr && selectedWeapon >= 0 &&
                selectedWeapon < static_cast<int>(weapons->count())
            ? static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(static_cast<unsigned int>(selectedWeapon)))
            : nullptr;
    if (actingShip == ourShip && selector != nullptr && selector->getTag() == kEnemySelectorTag && weapon != nullptr &&
        !weapon->getFired() && mayFireAtShip(weapon)) {
        confirmFireOrder(weapon);
        refreshOrderGrid(true);
        updateReactorLabel(ourShip);
        const engine::CCSize& size = getContentSize();
        showFloatingText("Firing Orders Confirmed!", CCPoint(size.width / 2, size.height - kFightNoteTop),
                         kKWGFontNumbers);
        selectedWeapon = -1;
        clearChosenOrder(false);
        headline->setVisible(false);
    }
    setInputEnabled(true);
}

// ---- Repeat Firing Orders

bool KVCombatShip::mayFireAtShip(KVEShipWeaponModel* weapon) {
    // The range may be off by one either way: a weapon of range 4 passes at combat range 3, 4 or 5
    // and fails at 2 or 6. Damage must be strictly below the limit.
    return weapon->getComponentDamage() < kCombatWeaponTooDamaged &&
           std::abs(pending()->getCombatRange() - weapon->getRange()) <= 1 && ourShip->hasActionPoints(weapon->getAp());
}

void KVCombatShip::repeatFiringOrders(engine::CCObject*) {
    playSfx1();
    const std::vector<int>& lastFiredWeaponIds = shipFight->getLastFiredWeaponIds();
    if (lastFiredWeaponIds.empty()) {
        showCombatToast("No Firing Orders!", "No firing orders given last turn to repeat.");
        return;
    }
    // attempted counts last turn's weapons not yet marked as fired, ordered those that passed the
    // check. With three fired last turn, one already fired again and one out of range, attempted
    // is 2, ordered is 1 and the toast reports one fired and one failed.
    int attempted = 0;
    int ordered = 0;
    engine::CCArray* weapons = ourShip->getWeapons();
    // Orders go out in the ship's weapon order, not that of the ids, and the check runs afresh
    // before each one, so if action points run short the weapons earlier in the list win.
    for (unsigned int i = 0; weapons != nullptr && i < weapons->count(); ++i) {
        auto* weapon = static_cast<KVEShipWeaponModel*>(weapons->objectAtIndex(i));
        const bool lastTurn = std::find(lastFiredWeaponIds.begin(), lastFiredWeaponIds.end(), weapon->getId()) !=
                              lastFiredWeaponIds.end();
        if (!lastTurn || weapon->getFired()) {
            continue;
        }
        ++attempted;
        if (mayFireAtShip(weapon)) {
            confirmFireOrder(weapon);
            ++ordered;
        }
    }
    if (attempted == 0) {
        showCombatToast("No Orders!", "No additional weapons fired.");
    } else if (ordered == attempted) {
        showCombatToast("Firing Orders!", rowFormat("Successfully fired %d weapons again!", ordered));
    } else {
        showCombatToast("Firing Orders!",
                        rowFormat("Fired %d weapons but failed to fire %d.", ordered, attempted - ordered));
    }
    setOrderMode(ordered >= 1 ? 2 : 1);
    refreshReactorLabels();
    updateReactorLabel(ourShip);
}

// ---- The grid's pager

// Up above Down on their backing, right of the grid; the page label sits
// between them while a paged mode is shown.
void KVCombatShip::addPager() {
    const engine::CCSize& size = getContentSize();
    const float gridRight = orderGrid != nullptr ? orderGrid->getViewSize().width / 2 : 0;
    engine::CCSprite* backing = engine::CCSprite::createWithSpriteFrameName("btn_table_pager.png");
    const float half = backing != nullptr ? backing->getContentSize().width / 2 : 0;
    // With a screen 1024 wide, a grid view of 600 and a backing of 60, x is 512 + 300 + 18 + 30 =
    // 860. A missing grid or backing counts as 0 and only shifts the buttons left.
    const CCPoint at(size.width / 2 + gridRight + kPagerGap + half, kPagerY);
    engine::CCMenu* pager =
        engine::CCMenu::create(menuButtonWithHover("btn_table_up", this, menu_selector(KVCombatShip::onPageUp),
                                                   "Page Up", "Scroll up in Grid", "", hoverLayer),
                               menuButtonWithHover("btn_table_down", this, menu_selector(KVCombatShip::onPageDown),
                                                   "Page Down", "Scroll down in grid", "", hoverLayer),
                               nullptr);
    pager->alignItemsVerticallyWithPadding(kPagerSpacing);
    pager->setPosition(at);
    boardLayer->addChild(pager, 10, kCombatPagerTag);
    if (backing != nullptr) {
        backing->setPosition(at);
        boardLayer->addChildWithZ(backing, 9);
    }
    pageLabel = engine::CCLabelBMFont::createWithWidth("1/1", kKVFontModalTitle, 100);
    pageLabel->setScale(0.8f);
    pageLabel->setPosition(at);
    pageLabel->setVisible(false);
    boardLayer->addChildWithZ(pageLabel, 11);
}

void KVCombatShip::onPageUp(engine::CCObject*) {
    pageOrderGridUp();
}

void KVCombatShip::onPageDown(engine::CCObject*) {
    pageOrderGridDown();
}
