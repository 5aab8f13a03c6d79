/*
 * Runs the starport screen where the captain pays to repair a ship or to refill its fuel tanks.
 * init lays out the panel and builds the frame, the repair table and the fuel layer; showMode then
 * chooses which of the two layers is seen. showRepairDetail rebuilds the pane at the right:
 * discounts first, then the lines that quote them, then the totals and the state of Pay. Pay runs
 * through confirmPayment and performService to repairNow or refuelNow, with a dialog between them
 * for a dry-docked ship. m_repairShip decides which ship the repair side works on, and null stands
 * for the active ship.
 */
#include "game/starport/KVZoneStarportRepair.h"

#include <algorithm>
#include <utility>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCLayer.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCControlSlider.h"
#include "engine/extensions/CCInvocation.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/starport/KVStarportFuelRules.h"
#include "game/starport/KVStarportPane.h"
#include "game/starport/KVStarportPaneLine.h"
#include "game/starport/KVStarportRepairRules.h"
#include "game/starport/KVZoneStarportRepairCell.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVETalentModel.h"
#include "models/KVEZoneShipResultModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "models/KVRecordStates.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;
using engine::CCString;
using engine::extension::CCScale9Sprite;

namespace {

// The dialog numbers tell the answers apart in onDialogResult, so each dialog this screen opens
// needs its own.
constexpr int kRepairAutoRefuelDialog = 1;
// The band at the top of the window that the hub's HUD keeps for its bars
// and alert icons: the panel's top (and its title) stays under it.
constexpr float kRepairHudTopBand = 108;
constexpr int kRepairQueueDialog = 3;
// Auto-refuel is on while a game state record of this type exists; turning it off deletes the
// record.
constexpr int kRepairAutoRefuelState = KVRecordStates::kRepairAutoRefuel;
// The action types select which talent can lower the price: the first is asked for repairs, the
// second for refuelling. The contact kinds below split the local ally's discount in the same way.
constexpr int kRepairTalentAction = 43;
constexpr int kRefuelTalentAction = 117;
constexpr int kRepairContactKind = 31;
constexpr int kRefuelContactKind = 32;
// A repair that passes time on the spot never leaves the game's turn below this value, see
// repairNow.
constexpr int kRepairEarliestTurn = 35;
// A lower number is asked first by the touch dispatcher.
constexpr int kRepairTouchPriority = -1024;
// Controls inside the scrolling pane and the table answer before the view that
// scrolls them, which takes every touch inside its bounds.
constexpr int kRepairControlPriority = kRepairTouchPriority - 1;
constexpr int kRepairNameLength = 18;
// Half the width of the damage column's words.
constexpr float kRepairDamageHalfWidth = 90;

// The text is returned as a copy, so it does not depend on the autoreleased CCString it was
// formatted in. The format must take exactly one int.
std::string repairFormat(const char* format, int value) {
    return CCString::createWithFormat(format, value)->getCString();
}

// A name of exactly 18 characters stays whole; one of 19 is cut to its first 18 plus three dots.
// tableCellAtIndex still scales the result down if it is too wide for its column.
std::string repairRowName(const std::string& name) {
    return name.size() > static_cast<size_t>(kRepairNameLength) ? name.substr(0, kRepairNameLength) + "..." : name;
}

}  // namespace

// The screen comes back autoreleased, so the caller has to add it to a parent or retain it. When
// init refuses, the object is deleted here and the caller gets null.
KVZoneStarportRepair* KVZoneStarportRepair::create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap) {
    auto* screen = new KVZoneStarportRepair();
    if (!screen->init(zoneDelegate, regionMap)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// Releases the three objects the screen retains. m_repairShip is not among them: it points into
// m_dockedShips and lives as long as that list. The null checks cover a screen whose init returned
// false before anything was retained.
KVZoneStarportRepair::~KVZoneStarportRepair() {
    if (m_discountTalent != nullptr) m_discountTalent->release();
    if (m_dockedShips != nullptr) m_dockedShips->release();
    if (m_repairRows != nullptr) m_repairRows->release();
}

// Fails on a null delegate or map before anything is retained. After that the order matters: the
// content size is set before layOut reads it, layOut runs before the layers that use its sizes,
// the fuel layer exists before showRepairDetail may add notes to it, and the rows are built before
// the table is reloaded from them.
bool KVZoneStarportRepair::init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap) {
    setTakesKeysWhileShown(true);
    if (!KVLayer::init() || zoneDelegate == nullptr || regionMap == nullptr) {
        return false;
    }
    setContentSize(engine::CCDirector::sharedDirector()->getWinSize());
    m_zoneDelegate = zoneDelegate;
    m_map = regionMap;
    // This is the price before discounts. The discounted unit price is worked out again wherever
    // it is shown or charged.
    m_fuelPrice = zoneDelegate->fuelUnitPrice();
    adoptGameState(regionMap);
    // An empty list is put in place first because buildRepairRows releases the old list without
    // checking for null.
    m_repairRows = engine::CCArray::create();
    m_repairRows->retain();
    m_dockedShips = getGameDb()->readGameShips(zoneDelegate->getZone()->getId());
    // With no list from the database an empty one stands in, so the later calls of count() need no
    // null check.
    if (m_dockedShips == nullptr) m_dockedShips = engine::CCArray::create();
    m_dockedShips->retain();
    layOut();
    buildFrameLayer();
    buildTableLayer();
    m_fuelLayer = engine::CCLayer::create();
    CCScale9Sprite* fuelFrame = CCScale9Sprite::createWithSpriteFrameName("ui_table4_inner.png");
    fuelFrame->setContentSize(m_tableSize);
    fuelFrame->setAnchorPoint(CCPoint(0, 0));
    fuelFrame->setPosition(m_tablePosition);
    m_fuelLayer->addChildKeepZ(fuelFrame);
    addChildWithZ(m_fuelLayer, 1);
    buildRepairRows();
    reloadKeepingOffset();
    showRepairDetail();
    return true;
}

// Derives every size and position from the window. The steps join without a jump: a width of 980
// gives 860 and 981 gives 861, while 1719 gives 1599 and 1720 gives 1600. For a 1280 x 720 window
// the panel is 1160 wide with its left edge at 60 and its bottom at 94. Its height would be 560,
// but the HUD band leaves 720 - 108 - 94 = 518.
void KVZoneStarportRepair::layOut() {
    const CCSize win = getContentSize();
    const float width = win.width < 981 ? 860 : (win.width < 1720 ? win.width - 120 : 1600);
    const float fullHeight = win.height < 741 ? 560 : (win.height <= 1030 ? win.height - 180 : 850);
    const float left = (win.width - width) / 2;
    const float bottom = (win.height - fullHeight) / 2 + 14;
    const float height = std::min(fullHeight, win.height - kRepairHudTopBand - bottom);
    m_panelSize = CCSize(width, height);
    m_panelOrigin = CCPoint(left, bottom);
    // The table gets three fifths of the width inside the margins, cut to whole units, and the
    // pane gets the rest. With a panel 1160 wide that is 672 for the table, 652 for its rows and
    // 1160 - 40 - 672 - 20 = 428 for the pane.
    const float tableWidth = static_cast<float>(static_cast<int>((width - 40) * 0.6f));
    m_tablePosition = CCPoint(left + 15, bottom + 20);
    m_tableSize = CCSize(tableWidth, height - 110);
    m_tableWidth = static_cast<int>(tableWidth - 20);
    m_panePosition = CCPoint(left + 25 + tableWidth + 10, bottom + 30);
    m_paneSize = CCSize(width - 40 - tableWidth - 20, height - 130);
}

// Draws the parts both modes share, so showMode never has to touch this layer.
void KVZoneStarportRepair::buildFrameLayer() {
    const CCSize win = getContentSize();
    m_frameLayer = engine::CCLayer::create();
    addChildWithZ(m_frameLayer, 0);
    const CCPoint origin = m_panelOrigin;
    CCScale9Sprite* body = CCScale9Sprite::createWithSpriteFrameName("ui_table4_body.png");
    body->setContentSize(m_panelSize);
    body->setAnchorPoint(CCPoint(0, 0));
    body->setPosition(origin);
    m_frameLayer->addChildKeepZ(body);
    CCScale9Sprite* top = CCScale9Sprite::createWithSpriteFrameName("ui_table4_top.png");
    top->setContentSize(CCSize(m_panelSize.width, 64));
    top->setAnchorPoint(CCPoint(0, 1));
    top->setPosition(CCPoint(origin.x, origin.y + m_panelSize.height));
    m_frameLayer->addChildKeepZ(top);
    engine::CCLabelBMFont* title = label("STARPORT", 14300, kKVFontTableTitle, 0);
    title->setAnchorPoint(CCPoint(0.5f, 0.5f));
    CCScale9Sprite* titleBox = CCScale9Sprite::createWithSpriteFrameName("ui_table4_titlebox.png");
    // The box is at least 273 wide and otherwise leaves 30 on each side of the title: a title 240
    // wide gets a box of 300. Its centre lies 28 below the panel's top, half its height of 56, so
    // the two top edges meet.
    titleBox->setContentSize(CCSize(std::max(273.0f, title->getContentSize().width + 60), 56));
    titleBox->setPosition(CCPoint(win.width / 2, origin.y + m_panelSize.height - 28));
    m_frameLayer->addChildKeepZ(titleBox);
    title->setPosition(titleBox->getPosition());
    m_frameLayer->addChildWithZ(title, 1);
    engine::CCMenuItemSprite* close =
        menuItem("btn_closemodal_large", this, menu_selector(KVZoneStarportRepair::closeScreen));
    engine::CCMenu* menu = engine::CCMenu::create(close, nullptr);
    // The menu is moved into the corner rather than the button in it. Half the button's size is
    // taken off because the button is centred on the menu's position.
    menu->setPosition(CCPoint(origin.x + m_panelSize.width - close->getContentSize().width / 2 - 10,
                              origin.y + m_panelSize.height - close->getContentSize().height / 2 - 4));
    m_frameLayer->addChildWithZ(menu, 2);
}

// Builds the frame, the header row and the table of the repair mode. The layer starts hidden and
// is shown by showMode. The header's columns use the same positions as the cells in
// tableCellAtIndex, 60 percent of the width for damage and 60 from the right edge for cost, so a
// change in one place must be made in the other.
void KVZoneStarportRepair::buildTableLayer() {
    m_tableLayer = engine::CCLayer::create();
    m_tableLayer->setVisible(false);
    addChildWithZ(m_tableLayer, 1);
    CCScale9Sprite* inner = CCScale9Sprite::createWithSpriteFrameName("ui_table5_inner.png");
    inner->setContentSize(m_tableSize);
    inner->setAnchorPoint(CCPoint(0, 0));
    inner->setPosition(m_tablePosition);
    m_tableLayer->addChildKeepZ(inner);
    const float width = static_cast<float>(m_tableWidth);
    engine::CCNode* header = tableHeader(width, static_cast<float>(m_rowHeight));
    header->setPosition(CCPoint(m_tablePosition.x + 10, m_tablePosition.y + m_tableSize.height - m_rowHeight - 10));
    m_tableLayer->addChildWithZ(header, 1);
    engine::CCLabelBMFont* name = label("Ship Component", 1001, kKWGFontTitle, 0);
    // The heading may reach from x = 70 to 40 before the damage column's words. With rows 652 wide
    // that is 391 - 70 - 90 - 40, about 191; a wider heading is shrunk and a shorter one keeps its
    // size.
    name->setScale(std::min(1.0f, (width * 0.6f - 70 - kRepairDamageHalfWidth - 40) / name->getContentSize().width));
    name->setAnchorPoint(CCPoint(0, 0.5f));
    name->setPosition(CCPoint(70, m_rowHeight / 2.0f));
    header->addChildWithZ(name, 2);
    engine::CCMenuItemSprite* all =
        menuItem("btn_option_checked", this, menu_selector(KVZoneStarportRepair::toggleAllRows));
    all->setScale(0.8f);
    engine::CCMenu* menu = engine::CCMenu::create(all, nullptr);
    menu->setTouchPriority(kRepairControlPriority);
    menu->setPosition(CCPoint(32, m_rowHeight / 2.0f));
    header->addChildWithZ(menu, 2);
    engine::CCLabelBMFont* damage = label("Dmg % x $ per Dmg", -1, kKWGFontSmallWhite, 0);
    damage->setAnchorPoint(CCPoint(0.5f, 0.5f));
    damage->setPosition(CCPoint(width * 0.6f, m_rowHeight / 2.0f));
    header->addChildWithZ(damage, 2);
    engine::CCLabelBMFont* cost = label("Cost", -1, kKWGFontSmallWhite, 0);
    cost->setAnchorPoint(CCPoint(0.5f, 0.5f));
    cost->setPosition(CCPoint(width - 60, m_rowHeight / 2.0f));
    header->addChildWithZ(cost, 2);
    // The 30 taken off are three gaps of 10: below the table, between table and header, and above
    // the header.
    m_repairTable = makeTableView(this, CCSize(width, m_tableSize.height - m_rowHeight - 30), this);
    m_repairTable->setTouchPriority(kRepairTouchPriority);
    m_repairTable->setPosition(CCPoint(m_tablePosition.x + 10, m_tablePosition.y + 10));
    m_tableLayer->addChildWithZ(m_repairTable, 1);
}

// Swaps the two layers at the left and rebuilds the pane, since both the discounts and the lines
// differ between the modes. Any mode other than kRepairMode counts as refuelling.
void KVZoneStarportRepair::showMode(int mode) {
    m_mode = mode;
    m_tableLayer->setVisible(mode == kRepairMode);
    m_fuelLayer->setVisible(mode != kRepairMode);
    showRepairDetail();
}

// ---- rows and discounts ----------------------------------------------------------------

bool KVZoneStarportRepair::isDockedShipChosen() {
    // Both conditions matter: null means the active ship, and a chosen ship with the active ship's
    // id is treated as the active one too. Only a truly docked ship gets the choice between
    // queueing and repairing now.
    return m_repairShip != nullptr && m_repairShip->getId() != m_map->getShipSprite()->getShip()->getId();
}

// Fills m_repairRows and m_rowCount for the chosen ship. The table asks m_rowCount for its length
// and then reads m_repairRows by index, so the two must change together and the table has to be
// reloaded afterwards.
void KVZoneStarportRepair::buildRepairRows() {
    KVMapShipSprite* active = m_map->getShipSprite();
    KVEGameShipModel* ship = m_repairShip != nullptr ? m_repairShip : active->getShip();
    engine::CCArray* compartments = nullptr;
    if (m_repairShip != nullptr) {
        compartments = getGameDb()->readShipDeckCompartments(ship->getId());
        // A docked ship has no map sprite here to supply its compartments, so they are read from
        // the database. Its maximum hull is filled in from its ship type before the rules compare
        // the ship's state.
        ship->setHullMax(getGameDb()->readShipType(ship->getShipTypeId())->getHullPoints());
    } else {
        compartments = active->getCompartments();
    }
    engine::CCArray* rows = KVStarportRepairRules::buildRepairRows(*getGameDb(), ship, compartments);
    // The new list is retained before the old one is released, and the member never points to a
    // freed list.
    rows->retain();
    m_repairRows->release();
    m_repairRows = rows;
    m_rowCount = static_cast<int>(rows->count());
}

// Finds a talent for the action and works out its percentage as the holder's skill plus the bonus:
// skill 12 with bonus 10 gives 22. The result is null, with percent 0, when there is no record,
// when its result type is not 1, or when its owner is not in the active ship's crew. The talent is
// not retained here; the callers do that.
KVETalentModel* KVZoneStarportRepair::findDiscountTalent(int actionType, int bonus, int& percent) {
    KVMapShipSprite* active = m_map->getShipSprite();
    KVETalentModel* talent =
        getGameDb()->readTalentUsableRandom(getGameData()->getTurn(), actionType, active->getShip()->getId());
    percent = 0;
    if (talent == nullptr || talent->getId() == -1 || talent->getResultType() != 1) {
        return nullptr;
    }
    KVEGameCharacterModel* holder = active->findCrewMember(talent->getGameCharacterId());
    if (holder == nullptr) {
        return nullptr;
    }
    percent = holder->getSkillByKey(talent->getSkillType()) + bonus;
    return talent;
}

// The ally's share lowers the price alone, the talent's share lowers both price and time. With 5
// percent from the ally and 22 from the talent, m_costDiscount is 27 and m_timeDiscount is 22.
// repairNow relies on this split when it subtracts one from the other to get the ally's share
// back.
void KVZoneStarportRepair::computeRepairDiscounts() {
    m_costDiscount = std::max(0, m_zoneDelegate->contactDiscountPercent(kRepairContactKind));
    m_timeDiscount = 0;
    int percent = 0;
    KVETalentModel* talent = findDiscountTalent(kRepairTalentAction, 10, percent);
    if (talent != nullptr) {
        m_costDiscount += percent;
        m_timeDiscount = percent;
    }
    // Retain comes before release because the search may return the very object that is already
    // held; the other order could free it.
    if (talent != nullptr) talent->retain();
    if (m_discountTalent != nullptr) m_discountTalent->release();
    m_discountTalent = talent;
}

// Works like computeRepairDiscounts with a bonus of 15 and no effect on time. percent can be added
// unchecked because findDiscountTalent leaves it at 0 when it finds nothing.
void KVZoneStarportRepair::computeRefuelDiscounts() {
    m_costDiscount = std::max(0, m_zoneDelegate->contactDiscountPercent(kRefuelContactKind));
    m_timeDiscount = 0;
    int percent = 0;
    KVETalentModel* talent = findDiscountTalent(kRefuelTalentAction, 15, percent);
    m_costDiscount += percent;
    if (talent != nullptr) talent->retain();
    if (m_discountTalent != nullptr) m_discountTalent->release();
    m_discountTalent = talent;
}

// ---- the pane ---------------------------------------------------------------------------

void KVZoneStarportRepair::showRepairDetail() {
    // Replaces the whole pane, which also looks up the discount talent afresh. The label and
    // button pointers are cleared first because they belong to the pane being replaced. The
    // methods that add lines set them again where the control exists, and the update methods skip
    // those still null.
    const float width = m_paneSize.width - 20;
    KVELinearLayer* pane = KVELinearLayer::create();
    m_totalLabel = nullptr;
    m_berthLabel = nullptr;
    m_payButton = nullptr;
    m_fuelAmountLabel = nullptr;
    if (m_mode == kRepairMode) {
        // The discounts must be known before the lines are added, since the lines quote them and
        // name the talent's holder.
        computeRepairDiscounts();
        addRepairLines(pane, width);
    } else {
        computeRefuelDiscounts();
        showRefuelNotes();
        addRefuelLines(pane, width);
    }
    KVStarportPane::show(*this, pane, m_paneContent, m_paneSize, m_panePosition, 10);
    // The totals come last because they write into labels and a button that the lines above have
    // only just created.
    if (m_mode == kRepairMode) {
        updateRepairTotals();
    } else {
        updateRefuelTotals();
    }
}

// What the depot says of its fuel and our discounts fills the frame at the
// left, where repairs list their rows; the pane beside it keeps the amount
// and Pay, so on a short screen they stay in sight.
void KVZoneStarportRepair::showRefuelNotes() {
    // The notes are rebuilt with each refuel pane, so the previous set is taken off the fuel layer
    // first; otherwise the texts would pile up on one another.
    if (m_fuelNotes != nullptr) m_fuelNotes->removeFromParent();
    const float width = m_tableSize.width - 40;
    KVELinearLayer* pane = KVELinearLayer::create();
    addRefuelNotes(pane, width);
    pane->setPosition(CCPoint(m_tablePosition.x + 20, m_tablePosition.y + m_tableSize.height - 20));
    m_fuelLayer->addChildWithZ(pane, 1);
    m_fuelNotes = pane;
}

// Explains the price: what the ally, the faction and the talent take off, then the resulting rate.
// It reads m_costDiscount and m_discountTalent, so computeRefuelDiscounts has to run before it.
void KVZoneStarportRepair::addRefuelNotes(KVELinearLayer* pane, float width) {
    pane->addNode(titleLabel("Refill Water-Fuel Tanks", -1, width));
    pane->addNode(KVStarportPaneLine::make(
        *this, "Every starport sells water-fuel. The price of that fuel is another matter completely.", -1,
        kKWGFontSmallWhite, "", width));
    const int contact = m_zoneDelegate->contactDiscountPercent(kRefuelContactKind);
    if (contact > 0) {
        pane->addNode(KVStarportPaneLine::make(
            *this,
            CCString::createWithFormat("We are offered a %d%% discount at the fuel depot due to the "
                                       "patronage of our local ally, %s.",
                                       contact, m_zoneDelegate->contactDiscountSource(kRefuelContactKind).c_str())
                ->getCString(),
            -1, kKWGFontSmallBlue, "icon_prop_credits.png", width));
    }
    if (m_zoneDelegate->getZone()->getFactionId() == 5) {
        pane->addNode(
            KVStarportPaneLine::make(*this,
                                     "Javat's mining and refinery operations keep water-fuel a tenth cheaper at this "
                                     "starport.",
                                     -1, kKWGFontSmallBlue, "small_banner_5.png", width));
    }
    if (m_discountTalent != nullptr) {
        // The holder needs no null check: findDiscountTalent returns a talent only after finding
        // its holder in this same crew. The 15 added to the skill must equal the bonus passed in
        // computeRefuelDiscounts, or the text would name another discount than the one charged.
        KVEGameCharacterModel* holder = m_map->getShipSprite()->findCrewMember(m_discountTalent->getGameCharacterId());
        pane->addNode(KVStarportPaneLine::make(
            *this,
            CCString::createWithFormat("%s's %s Talent grants us a %d%% discount for refueling.",
                                       holder->getDisplayName().c_str(), m_discountTalent->getTalentName().c_str(),
                                       holder->getSkillByKey(m_discountTalent->getSkillType()) + 15)
                ->getCString(),
            -1, kKWGFontSmallBlue, m_discountTalent->iconPath().c_str(), width));
    }
    // The text quotes the price after discounts, while the icon is chosen by the starport's own
    // price before them.
    const int unit = KVStarportFuelRules::discountedUnitPrice(m_fuelPrice, m_costDiscount);
    pane->addNode(KVStarportPaneLine::make(
        *this,
        CCString::createWithFormat("%s is the going rate for a unit of water-fuel at this starport. "
                                   "The galactic average is $15. Refueling our ship will take half "
                                   "the day.",
                                   formatMoney(unit))
            ->getCString(),
        10000, kKWGFontSmallWhite, KVStarportFuelRules::priceIcon(m_fuelPrice).c_str(), width));
    // The same status is handed to canPay in updateRefuelTotals, so this line gives the captain
    // the reason behind the state of Pay.
    if (m_zoneDelegate->refuelStatus() == KVServiceStatusDenied) {
        pane->addNode(KVStarportPaneLine::make(
            *this, "Hostile faction starport officials are blocking our request to refuel our tanks.", 10000,
            kKWGFontRed, "icon_prop_rep.png", width));
    }
}

// Offers the slider, the amount and Pay while the tanks have room; the auto-refuel switch is added
// either way. It always deals with the active ship, whatever ship is chosen for repairs.
void KVZoneStarportRepair::addRefuelLines(KVELinearLayer* pane, float width) {
    KVEGameShipModel* ship = m_map->getShipSprite()->getShip();
    // The room left in the tanks is also the slider's upper end: 45 of 120 leaves 75 to buy. Tanks
    // filled beyond their maximum count as full.
    const int needed = std::max(0, ship->getFuelMax() - ship->getFuel());
    if (needed == 0) {
        // Nothing left to buy: no amount carried over from the last purchase
        // and no Pay to offer.
        m_fuelAmount = 0;
        pane->addNode(KVStarportPaneLine::make(*this, "Our water-fuel tanks are completely full. We are ready to fly.",
                                               -1, kKWGFontSmallWhite, "", width));
    } else {
        // The amount starts anew with each rebuild of the pane, so a slider position chosen
        // earlier is not kept.
        m_fuelAmount = KVStarportFuelRules::startingAmount(needed, getGameData()->getMoney(), m_fuelPrice);
        engine::CCNode* block = engine::CCNode::create();
        block->setContentSize(CCSize(width, 150));
        engine::CCLabelBMFont* title = label("REFUEL", -1, kKWGFontTitle, 0);
        title->setPosition(CCPoint(0, 118));
        block->addChildKeepZ(title);
        engine::CCLabelBMFont* reserves = label(
            CCString::createWithFormat("Our Water-Fuel reserves are at %d / %d.", ship->getFuel(), ship->getFuelMax())
                ->getCString(),
            3003, kKWGFontSmallWhite, width);
        reserves->setPosition(CCPoint(0, 88));
        block->addChildKeepZ(reserves);
        engine::extension::CCControlSlider* slider = makeSlider(m_fuelAmount, 0, 0, needed, needed, 1000);
        slider->addTargetWithActionForControlEvents(this, cccontrol_selector(KVZoneStarportRepair::onFuelSliderChanged),
                                                    engine::extension::CCControlEventValueChanged);
        slider->setTouchPriority(kRepairControlPriority);
        slider->setPosition(CCPoint(width / 2, 55));
        block->addChildKeepZ(slider);
        // The label starts empty; updateRefuelTotals writes the amount once the pane is shown and
        // again on each move of the slider.
        m_fuelAmountLabel = label("", 100, kKVFontYellow, 0);
        m_fuelAmountLabel->setAnchorPoint(CCPoint(0.5f, 0));
        m_fuelAmountLabel->setPosition(CCPoint(width / 2, 0));
        block->addChildKeepZ(m_fuelAmountLabel);
        pane->addNode(block);
        addPayHolder(pane, width);
    }
    addAutoRefuelRow(pane, width);
}

// Adds the repair texts, the Pay holder if there is damage, and the list of docked ships. It
// expects the rows of buildRepairRows and the discounts of computeRepairDiscounts to be current.
void KVZoneStarportRepair::addRepairLines(KVELinearLayer* pane, float width) {
    KVEGameShipModel* ship = m_repairShip != nullptr ? m_repairShip : m_map->getShipSprite()->getShip();
    pane->addNode(titleLabel(CCString::createWithFormat("Repairing %s", ship->getDisplayName().c_str())->getCString(),
                             -1, width));
    pane->addNode(KVStarportPaneLine::make(
        *this,
        "Starports feature extensive repair bays and expert mech crews that can patch up rents in "
        "hulls and help get components back online.",
        -1, kKWGFontSmallWhite, "", width));
    if (m_repairShip != nullptr) {
        pane->addNode(KVStarportPaneLine::make(*this, "We are ordering repairs on a dry docked ship.", -1,
                                               kKWGFontSmallBlue, "icon_prop_starport.png", width));
    }
    // This early call is for m_berthTurns, which the berth line below prints. The labels and Pay
    // are still null at this point, so nothing else is updated; showRepairDetail calls it again
    // once they exist.
    updateRepairTotals();
    engine::CCNode* berth =
        KVStarportPaneLine::make(*this, berthLineText(), 10000, kKWGFontSmallWhite, "icon_prop_duration.png", width);
    // The label is found by the number given to the line above, so the two must stay equal. If it
    // were not found, the pointer would be null and updateRepairTotals would leave the line as it
    // was built.
    m_berthLabel = dynamic_cast<engine::CCLabelBMFont*>(berth->getChildByTag(10000));
    pane->addNode(berth);
    const int contact = m_zoneDelegate->contactDiscountPercent(kRepairContactKind);
    if (contact > 0) {
        pane->addNode(KVStarportPaneLine::make(
            *this,
            CCString::createWithFormat("We are offered a %d%% discount at the starport due to the "
                                       "patronage of our local ally, %s.",
                                       contact, m_zoneDelegate->contactDiscountSource(kRepairContactKind).c_str())
                ->getCString(),
            -1, kKWGFontSmallBlue, "icon_prop_credits.png", width));
    }
    if (m_zoneDelegate->getZone()->getFactionId() == 4) {
        pane->addNode(KVStarportPaneLine::make(
            *this,
            "Vidive's expertise and precision in the starport has reduced the estimated repair time "
            "by 20%.",
            -1, kKWGFontSmallBlue, "small_banner_4.png", width));
    }
    if (m_discountTalent != nullptr) {
        KVEGameCharacterModel* holder = m_map->getShipSprite()->findCrewMember(m_discountTalent->getGameCharacterId());
        pane->addNode(KVStarportPaneLine::make(
            *this,
            CCString::createWithFormat("%s's %s Talent grants us a %d%% discount for cost and time "
                                       "of ship repairs.",
                                       holder->getDisplayName().c_str(), m_discountTalent->getTalentName().c_str(),
                                       m_costDiscount)
                ->getCString(),
            -1, kKWGFontSmallBlue, m_discountTalent->iconPath().c_str(), width));
    }
    pane->addNode(KVStarportPaneLine::make(
        *this,
        m_rowCount > 0 ? "Repair Hull, Craft and Components?"
                       : "The ship's hull and components are not damaged at this time. The ship is "
                         "in pristine condition, Captain.",
        -1, kKWGFontSmallWhite, "", width));
    // Nothing to repair, nothing to pay: no "$0" beside a Pay.
    if (m_rowCount > 0) addPayHolder(pane, width);
    addDockedShips(pane, width);
}

// Builds the total and the Pay button for both modes; confirmPayment looks at m_mode to know what
// is being paid for. The texts and the enabled state here are only a start, set properly by the
// update methods.
void KVZoneStarportRepair::addPayHolder(KVELinearLayer* pane, float width) {
    engine::CCNode* holder = engine::CCNode::create();
    holder->setContentSize(CCSize(width, 96));
    CCScale9Sprite* frame = CCScale9Sprite::createWithSpriteFrameName("ui_exchange_purchase_holder.png");
    frame->setContentSize(CCSize(std::min(width, 500.0f), 90));
    frame->setPosition(CCPoint(width / 2, 48));
    holder->addChildKeepZ(frame);
    m_payButton = menuItem("btn_pay", this, menu_selector(KVZoneStarportRepair::confirmPayment));
    m_payButton->setCaption("Pay");
    // Pay stands right of the middle, but never past the pane's edge (a
    // narrow pane, the tablet's) where the scroll view would cut it.
    const float button = m_payButton->getContentSize().width;
    const float payX = std::min(width / 2 + 10 + button / 2, width - 8 - button / 2);
    m_totalLabel = label("$0", 100, kKVFontYellow, 0);
    m_totalLabel->setAnchorPoint(CCPoint(1, 0.5f));
    m_totalLabel->setPosition(CCPoint(payX - button / 2 - 14, 48));
    // The room for the total runs from 12 inside the left edge to 14 before the button. In a pane
    // 408 wide with a button 120 wide, payX is 204 + 10 + 60 = 274, the total ends at 200 and may
    // be 188 wide.
    m_totalRoom = payX - button / 2 - 14 - 12;
    holder->addChildKeepZ(m_totalLabel);
    engine::CCMenu* menu = engine::CCMenu::create(m_payButton, nullptr);
    menu->setTouchPriority(kRepairControlPriority);
    menu->setPosition(CCPoint(payX, 48));
    holder->addChildKeepZ(menu);
    pane->addNode(holder);
}

// Lists the ships that can be repaired here, the active one first so the captain can switch back
// to it. With no ship in dry dock there is nothing to switch to and the section is left out.
void KVZoneStarportRepair::addDockedShips(KVELinearLayer* pane, float width) {
    if (m_dockedShips->count() == 0) {
        return;
    }
    pane->addNode(titleLabel("REPAIR DRY DOCKED SHIPS", -1, width));
    KVEGameShipModel* active = m_map->getShipSprite()->getShip();
    // The ship under repair gets a plain disabled picture instead of a button, so it cannot be
    // chosen again.
    const int repairedId = m_repairShip != nullptr ? m_repairShip->getId() : active->getId();
    auto addBox = [&](KVEGameShipModel* ship) {
        engine::CCNode* box = engine::CCNode::create();
        box->setContentSize(CCSize(width, 90));
        CCScale9Sprite* frame = CCScale9Sprite::createWithSpriteFrameName("textarea_bg1.png");
        frame->setContentSize(CCSize(width, 90));
        frame->setAnchorPoint(CCPoint(0, 0));
        box->addChildKeepZ(frame);
        engine::CCNode* button = nullptr;
        if (ship->getId() == repairedId) {
            button = engine::CCSprite::createWithSpriteFrameName("btn_swap_disabled.png");
        } else {
            engine::CCMenuItemSprite* swap =
                menuItem("btn_swap", this, menu_selector(KVZoneStarportRepair::switchRepairShip));
            // The button carries the ship's id, and switchRepairShip looks the ship up by it. An
            // id stays valid when m_dockedShips is read again, which a pointer into the old list
            // would not.
            swap->setUserObject(engine::CCInteger::create(ship->getId()));
            engine::CCMenu* menu = engine::CCMenu::create(swap, nullptr);
            menu->setTouchPriority(kRepairControlPriority);
            button = menu;
        }
        button->setScale(0.7f);
        button->setPosition(CCPoint(width - 90, 45));
        box->addChildKeepZ(button);
        engine::CCLabelBMFont* note =
            label("The starport can repair a locally dry docked ship.", -1, kKWGFontSmallBlue, width - 200);
        note->setPosition(CCPoint(12, 12));
        box->addChildKeepZ(note);
        engine::CCLabelBMFont* name =
            label(CCString::createWithFormat("Switch to %s", ship->getDisplayName().c_str())->getCString(), -1,
                  kKWGFontSmallWhite, width - 200);
        name->setPosition(CCPoint(12, 52));
        box->addChildKeepZ(name);
        pane->addNode(box);
    };
    addBox(active);
    for (unsigned int i = 0; i < m_dockedShips->count(); ++i) {
        addBox(static_cast<KVEGameShipModel*>(m_dockedShips->objectAtIndex(i)));
    }
}

void KVZoneStarportRepair::addAutoRefuelRow(KVELinearLayer* pane, float width) {
    // A missing setting arrives as a record with id -1, not as null, so the id is what tells on
    // from off.
    const bool on = getGameDb()->readGameState(kRepairAutoRefuelState)->getId() != -1;
    engine::CCNode* row = engine::CCNode::create();
    row->setContentSize(CCSize(width, 60));
    m_autoRefuelButton = menuButtonWithHover(on ? "btn_option_checked" : "btn_option_unchecked", this,
                                             menu_selector(KVZoneStarportRepair::toggleAutoRefuel), "Always Refuel?",
                                             "When enabled, your crew will automatically refuel your ship when landing "
                                             "on any zone. Some starports sell fuel for outrageous prices, so be sure "
                                             "you can afford it, whatever the price.",
                                             "", this);
    engine::CCMenu* menu = engine::CCMenu::create(m_autoRefuelButton, nullptr);
    menu->setTouchPriority(kRepairControlPriority);
    menu->setPosition(CCPoint(40, 30));
    row->addChildKeepZ(menu);
    engine::CCLabelBMFont* text = label("Auto-Refuel?", -1, kKWGFontTitle, 0);
    text->setAnchorPoint(CCPoint(0, 0.5f));
    text->setPosition(CCPoint(80, 30));
    row->addChildKeepZ(text);
    pane->addNode(row);
}

// ---- totals -----------------------------------------------------------------------------

void KVZoneStarportRepair::updateRepairTotals() {
    // Recomputes price, count and berth time from the ticked rows, and has to be called after each
    // change of ticks, rows or discounts. It tolerates a pane that is only partly built by
    // checking each control for null.
    const KVStarportRepairRules::Totals totals =
        KVStarportRepairRules::totals(m_repairRows, m_zoneDelegate->effectiveStarportRating(), m_costDiscount,
                                      m_timeDiscount, m_zoneDelegate->getZone()->getFactionId());
    m_berthTurns = totals.berthTurns;
    if (m_payButton != nullptr) {
        // Pay needs at least one counted row and enough money; having exactly the price is enough.
        m_payButton->setEnabled(totals.count >= 1 && getGameData()->getMoney() >= totals.price);
    }
    if (m_totalLabel != nullptr) {
        m_totalLabel->setString(
            m_rowCount >= 1 ? CCString::createWithFormat("Total %s", formatMoney(totals.price))->getCString() : "$0");
        fitTotalLabel();
    }
    if (m_berthLabel != nullptr) {
        m_berthLabel->setString(berthLineText().c_str());
    }
}

std::string KVZoneStarportRepair::berthLineText() {
    // With damage listed, the text prints m_berthTurns, so updateRepairTotals must have run first.
    if (m_rowCount < 1) {
        return "If no repairs are made, no time is taken.";
    }
    return CCString::createWithFormat("To complete these repairs, our ship will be berthed at the repair bay for %s.",
                                      formatDuration(m_berthTurns, false))
        ->getCString();
}

// Brings the amount, the price and Pay in line with m_fuelAmount. At 12 a unit, 40 units show a
// total of 480. With full tanks none of the three controls exists and nothing is written.
void KVZoneStarportRepair::updateRefuelTotals() {
    const int unit = KVStarportFuelRules::discountedUnitPrice(m_fuelPrice, m_costDiscount);
    if (m_fuelAmountLabel != nullptr) {
        m_fuelAmountLabel->setString(repairFormat("%d Water-Fuel", m_fuelAmount).c_str());
    }
    if (m_totalLabel != nullptr) {
        m_totalLabel->setString(formatMoney(unit * m_fuelAmount));
        fitTotalLabel();
    }
    if (m_payButton != nullptr) {
        m_payButton->setEnabled(
            KVStarportFuelRules::canPay(m_zoneDelegate->refuelStatus(), m_fuelAmount, unit, getGameData()->getMoney()));
    }
}

// A long total shrinks to stay inside its holder, left of Pay.
void KVZoneStarportRepair::fitTotalLabel() {
    // The scale is first put back to 1, so that a short total following a long one regains its
    // full size. A text 250 wide with room for 188 is scaled to about 0.75. Callers check
    // m_totalLabel for null beforehand.
    m_totalLabel->setScale(1.0f);
    const float width = m_totalLabel->getContentSize().width;
    if (width > m_totalRoom && m_totalRoom > 0) m_totalLabel->setScale(m_totalRoom / width);
}

void KVZoneStarportRepair::setFuelAmount(int amount) {
    m_fuelAmount = amount;
    updateRefuelTotals();
}

void KVZoneStarportRepair::onFuelSliderChanged(engine::CCObject* sender, engine::extension::CCControlEvent) {
    auto* slider = dynamic_cast<engine::extension::CCControlSlider*>(sender);
    if (slider != nullptr) {
        // The slider's value is cut to whole units, so 37.9 buys 37.
        setFuelAmount(static_cast<int>(slider->getValue()));
    }
}

// ---- paying -----------------------------------------------------------------------------

void KVZoneStarportRepair::showToastAndRefuse(const std::string& text) {
    showToast(text);
    playSfx24();
}

// Takes the tap on Pay for both modes. Refuelling and repairs of the active ship go ahead at once;
// a docked ship first needs the captain's choice between queue and now.
void KVZoneStarportRepair::confirmPayment(engine::CCObject*) {
    setInputEnabled(false);
    playSfx1();
    if (m_mode == kRepairMode && isDockedShipChosen()) {
        const std::string berth = formatDuration(m_berthTurns, false);
        // Input is switched on again before the dialog opens, because this path returns without
        // reaching performService, which otherwise does it. onDialogResult switches it off once
        // more when the captain has chosen.
        setInputEnabled(true);
        // The order of the buttons carries meaning: the first answers yes and queues the work, the
        // second answers no and does it now, the third cancels. onDialogResult depends on that
        // order.
        showDialog(kRepairQueueDialog, "btn_starport_queue", "btn_starport_now", "btn_cancel", "Dry Dock Repairs",
                   "This work may either be put in the queue for repairs or completed immediately. Queued repair jobs "
                   "will complete on their own and not interrupt your missions in the void.",
                   CCString::createWithFormat("If the repair is queued, you may continue on your way and return after "
                                              "the work is finished in %s. If you choose immediately, %s will pass "
                                              "and the repair will be complete.",
                                              berth.c_str(), berth.c_str())
                       ->getCString(),
                   this);
        return;
    }
    performService(false);
}

// Input is restored here after either service, so repairNow and refuelNow can return early on a
// refusal without leaving the screen locked. The queue flag has no effect on refuelling.
void KVZoneStarportRepair::performService(bool queue) {
    if (m_mode == kRepairMode) {
        repairNow(queue);
    } else {
        refuelNow();
    }
    setInputEnabled(true);
}

// Buys m_fuelAmount units through the zone delegate, which first evaluates the purchase and then
// carries it out. A missing record and one not enabled after performRefuel both end in the same
// refusal, before the game is committed. On success the pane is rebuilt, which recomputes the room
// in the tanks and the starting amount.
void KVZoneStarportRepair::refuelNow() {
    if (m_fuelAmount == 0) {
        showToastAndRefuse("No water-fuel was purchased.");
        return;
    }
    KVEZoneShipResultModel* record = m_zoneDelegate->evaluateRefuel(m_fuelAmount);
    if (record != nullptr) {
        m_zoneDelegate->performRefuel(record);
    }
    if (record == nullptr || !record->isEnabled()) {
        showToastAndRefuse("Too few credits.");
        return;
    }
    m_map->commitGame();
    playSfx10();
    showRepairDetail();
    m_zoneDelegate->refreshTasksBar();
}

// Repairs the ticked rows, charges for them, and then either books the time on the docked ship or
// lets it pass for the game. The rest of the method reloads what the repair may have changed,
// whether or not the record came back enabled.
void KVZoneStarportRepair::repairNow(bool queue) {
    KVEZoneShipResultModel* record = KVEZoneShipResultModel::create();
    int sum = 0;
    for (unsigned int i = 0; i < m_repairRows->count(); ++i) {
        auto* row = static_cast<KVEShipDeckCompartmentModel*>(m_repairRows->objectAtIndex(i));
        if (row->isSelected()) {
            record->getItems()->addObject(row);
            sum += row->getRepairPrice();
        }
    }
    // The discount is taken off in floating point and the result cut to a whole price: 999 at 10
    // percent is 899.1, charged as 899. This figure serves the check of the purse; the amount
    // deducted below is the record's own cost.
    const int price = static_cast<int>(static_cast<float>(sum) + static_cast<float>(m_costDiscount * sum) / -100.0f);
    KVXGameDataModel* gameData = getGameData();
    if (gameData->getMoney() < price) {
        showToastAndRefuse("Cannot afford these repairs.");
        return;
    }
    int talentPercent = 0;
    if (m_discountTalent != nullptr) {
        KVEGameCharacterModel* holder = m_map->getShipSprite()->findCrewMember(m_discountTalent->getGameCharacterId());
        // The 10 must match the bonus in computeRepairDiscounts, so that the record carries the
        // percentage the captain was shown.
        talentPercent = holder != nullptr ? holder->getSkillByKey(m_discountTalent->getSkillType()) + 10 : 0;
    }
    // Taking the talent's share out of the sum leaves the ally's: 27 - 22 = 5.
    record->setContactDiscount(m_costDiscount - m_timeDiscount);
    record->setTalentDiscount(talentPercent);
    record->setTalent(m_discountTalent);
    playSfx13();
    m_zoneDelegate->performRepair(record);
    // Cost, duration and amount are read from the record only after performRepair has had it, and
    // money and time change only if it is enabled.
    if (record->isEnabled()) {
        gameData->setMoney(std::max(0, gameData->getMoney() - record->getCost()));
        if (queue && isDockedShipChosen()) {
            KVEGameShipModel* docked = getGameDb()->readGameShip(m_repairShip->getId());
            // Queued work starts when the ship is free, not before the present turn. At turn 200
            // with 20 turns of work, a ship ready at 230 becomes ready at 250, and one ready since
            // 150 becomes ready at 220. The game's own turn stays where it is.
            docked->setReadyTurn(std::max(docked->getReadyTurn(), gameData->getTurn()) + record->getDuration());
            getGameDb()->updateGameShipBuild(docked);
        } else {
            // Work done now moves the game's turn on, to at least the earliest turn: turn 10 plus
            // 8 gives 18, which is raised to 35.
            gameData->setTurn(std::max(gameData->getTurn() + record->getDuration(), kRepairEarliestTurn));
        }
        // Saves the money in both cases, and the turn as well where it has moved.
        getGameDb()->updateGameDataPosition(gameData);
        // The talent is marked as used only if it counted towards a repair of at least one item.
        // The turn written is the one after the work has passed. The reference is dropped here,
        // and showRepairDetail below looks for a talent again.
        if (m_costDiscount > 0 && m_discountTalent != nullptr && record->getAmount() >= 1) {
            getGameDb()->updateTalentUsedTurn(gameData->getTurn(), m_discountTalent->getGameTalentId());
            m_discountTalent->release();
            m_discountTalent = nullptr;
        }
        m_costDiscount = 0;
    }
    m_zoneDelegate->refreshZoneState();
    m_map->commitGame();
    // The active ship's rows are built from the sprite's compartments, so these must be fresh
    // before buildRepairRows runs.
    m_map->refreshCompartments();
    if (m_repairShip != nullptr) {
        // The id is kept before the list goes, because m_repairShip points into it and would
        // dangle afterwards. The ship is then found again in the new list; if it is no longer
        // there, m_repairShip stays null and the screen falls back to the active ship.
        const int shipId = m_repairShip->getId();
        m_dockedShips->release();
        m_dockedShips = getGameDb()->readGameShips(m_zoneDelegate->getZone()->getId());
        m_dockedShips->retain();
        m_repairShip = nullptr;
        for (unsigned int i = 0; i < m_dockedShips->count(); ++i) {
            auto* ship = static_cast<KVEGameShipModel*>(m_dockedShips->objectAtIndex(i));
            if (ship->getId() == shipId) m_repairShip = ship;
        }
    }
    // The pane's totals and the table both read the rows, so the rows come first.
    buildRepairRows();
    showRepairDetail();
    reloadKeepingOffset();
    m_zoneDelegate->refreshZoneHeader();
    m_zoneDelegate->refreshTasksBar();
}

// For the repair question yes means queue and no means now, and both go on to performService; any
// other answer only plays the tap sound. For auto-refuel, only yes changes anything.
void KVZoneStarportRepair::onDialogResult(int dialogId, int result) {
    if (dialogId == kRepairQueueDialog) {
        if (result == kKVEDialogYes || result == kKVEDialogNo) {
            setInputEnabled(false);
            playSfx1();
            performService(result == kKVEDialogYes);
        } else {
            playSfx1();
        }
        return;
    }
    if (dialogId == kRepairAutoRefuelDialog && result == kKVEDialogYes) {
        // It is the record's presence that turns the setting on, as addAutoRefuelRow tests no more
        // than its id. The button's pictures are changed by hand because the pane is not rebuilt.
        getGameDb()->insertGameState(kRepairAutoRefuelState, 1);
        m_autoRefuelButton->setNormalImage(
            engine::CCSprite::createWithSpriteFrameName("btn_option_checked_normal.png"));
        m_autoRefuelButton->setSelectedImage(
            engine::CCSprite::createWithSpriteFrameName("btn_option_checked_pressed.png"));
    }
}

// ---- switches and ticks ---------------------------------------------------------------------

void KVZoneStarportRepair::switchRepairShip(engine::CCObject* sender) {
    // Resolves the id on the tapped button to a ship in m_dockedShips. The active ship's id, a
    // missing id or one not in the list all leave m_repairShip null, which selects the active
    // ship. Rows, pane and table are then rebuilt in the order in which they depend on each other.
    auto* node = dynamic_cast<engine::CCNode*>(sender);
    auto* id = node != nullptr ? dynamic_cast<engine::CCInteger*>(node->getUserObject()) : nullptr;
    m_repairShip = nullptr;
    if (id != nullptr && id->getValue() != m_map->getShipSprite()->getShip()->getId()) {
        for (unsigned int i = 0; i < m_dockedShips->count(); ++i) {
            auto* ship = static_cast<KVEGameShipModel*>(m_dockedShips->objectAtIndex(i));
            if (ship->getId() == id->getValue()) m_repairShip = ship;
        }
    }
    buildRepairRows();
    showRepairDetail();
    reloadKeepingOffset();
}

// Each row is flipped on its own rather than set to one common state: of three rows with one
// ticked, the other two are ticked afterwards.
void KVZoneStarportRepair::toggleAllRows(engine::CCObject*) {
    for (unsigned int i = 0; i < m_repairRows->count(); ++i) {
        auto* row = static_cast<KVEShipDeckCompartmentModel*>(m_repairRows->objectAtIndex(i));
        row->setSelected(!row->isSelected());
    }
    updateRepairTotals();
    reloadKeepingOffset();
}

// Switching off takes effect at once, while switching on first asks for confirmation. In that case
// the record and the button stay as they are until onDialogResult receives a yes.
void KVZoneStarportRepair::toggleAutoRefuel(engine::CCObject*) {
    if (getGameDb()->readGameState(kRepairAutoRefuelState)->getId() != -1) {
        getGameDb()->deleteGameState(kRepairAutoRefuelState);
        m_autoRefuelButton->setNormalImage(
            engine::CCSprite::createWithSpriteFrameName("btn_option_unchecked_normal.png"));
        m_autoRefuelButton->setSelectedImage(
            engine::CCSprite::createWithSpriteFrameName("btn_option_unchecked_pressed.png"));
        return;
    }
    showDialog(kRepairAutoRefuelDialog, "btn_yes", "btn_no", "", "Enable Auto-Refuel?",
               "Once we have a cushion of credits, we can consider auto-refueling at every starport where we stop.",
               "Some starports sell water-fuel at outrageous prices, so we should only enable this option once we can "
               "afford it, whatever the price.",
               this);
}

void KVZoneStarportRepair::closeScreen(engine::CCObject*) {
    playSfx1();
    // The delegate is told that the screen is closed and decides what follows; nothing is removed
    // here.
    m_zoneDelegate->onSubScreenClosed();
}

// ---- the table ------------------------------------------------------------------------------

void KVZoneStarportRepair::reloadKeepingOffset() {
    // Reloads the table without losing the captain's place. The offset is read before the reload
    // and put back after it. While m_tableOffsetY is still 0, the position after the reload is
    // stored instead, and keyReleased passes it on when scrolling by key.
    const CCPoint offset = m_repairTable->getContentOffset();
    m_repairTable->reloadData();
    if (m_tableOffsetY == 0) {
        m_tableOffsetY = static_cast<int>(m_repairTable->getContentOffset().y);
    } else {
        m_repairTable->setContentOffset(offset, false);
    }
}

engine::CCSize KVZoneStarportRepair::cellSizeForTable(engine::extension::CCTableView*) {
    return CCSize(static_cast<float>(m_tableWidth), static_cast<float>(m_rowHeight));
}

unsigned int KVZoneStarportRepair::numberOfCellsInTableView(engine::extension::CCTableView*) {
    // This must equal the number of objects in m_repairRows, since tableCellAtIndex reads that
    // list without a check of the index.
    return static_cast<unsigned int>(m_rowCount);
}

// Builds a cell's children once and fills them on each call. A cell taken from the queue still
// shows another row, so each text, each scale and both tick boxes are set again every time; a
// value set only under a condition would leak from row to row.
engine::extension::CCTableViewCell* KVZoneStarportRepair::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                           unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    const float width = static_cast<float>(m_tableWidth);
    const float height = static_cast<float>(m_rowHeight);
    if (cell == nullptr) {
        cell = KVZoneStarportRepairCell::create();
        cell->addChildWithZ(rowBackground(width, height), 0);
        // Both tick boxes are put on the cell at the same spot, and the code at the end shows one
        // and hides the other. The numbers are tags by which the children are found again in a
        // reused cell.
        const std::pair<const char*, int> boxes[] = {{"btn_option_checked_normal.png", 124},
                                                     {"btn_option_unchecked_normal.png", 125}};
        for (const auto& frame : boxes) {
            engine::CCSprite* box = engine::CCSprite::createWithSpriteFrameName(frame.first);
            box->setScale(0.8f);
            box->setAnchorPoint(CCPoint(0, 0.5f));
            box->setPosition(CCPoint(6, height / 2));
            cell->addChild(box, 1, frame.second);
        }
        const struct {
            int tag;
            const char* font;
            CCPoint anchor;
            CCPoint position;
        } texts[] = {{201, kKWGFontTitle, CCPoint(0, 0), CCPoint(62, height / 2 - 2)},
                     {203, kKVFontTableTitle, CCPoint(0, 1), CCPoint(62, height / 2 - 4)},
                     {202, kKWGFontSmallWhite, CCPoint(0.5f, 0.5f), CCPoint(width * 0.6f, height / 2)},
                     {204, kKWGFontSmallBlue, CCPoint(0.5f, 0.5f), CCPoint(width - 60, height / 2)}};
        for (const auto& text : texts) {
            engine::CCLabelBMFont* made = label("", text.tag, text.font, 0);
            made->setAnchorPoint(text.anchor);
            made->setPosition(text.position);
            cell->addChildWithZ(made, 2);
        }
    }
    auto* row = static_cast<KVEShipDeckCompartmentModel*>(m_repairRows->objectAtIndex(index));
    // Small craft share the row type with components and are told apart by this id. Their damage
    // and cost come from the craft's own fields, and their second line names the craft's type if a
    // craft is attached.
    const bool craft = row->getId() == kKVRepairCraftRowId;
    const int total = row->getRepairPrice();
    // The row shows its price after discounts, so the column agrees with the discounts quoted in
    // the pane. The damage column keeps the price per point as it is before them.
    const int cost = m_costDiscount > 0 ? KVStarportRepairRules::discounted(total, m_costDiscount) : total;
    auto setText = [cell](int tag, const std::string& text) {
        if (auto* made = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag))) made->setString(text.c_str());
    };
    setText(201, repairRowName(row->getComponentName()));
    setText(203, craft && row->getCraft() != nullptr ? smallCraftTypeName(row->getCraft()->getCraftTypeId())
                                                     : componentSlotTypeName(row->getComponentType(), false));
    setText(202, CCString::createWithFormat(isCompactLayout(-1) ? "%d%% Dmg  x\n $%d / Dmg" : "%d%% Dmg  x  $%d / Dmg",
                                            craft ? row->getCraftDamagePercent() : row->getComponentDamage(),
                                            craft ? row->getCraftRepairCost() : row->getRepairCost())
                     ->getCString());
    setText(204, CCString::createWithFormat("= %s", formatMoney(cost))->getCString());
    // The name and kind end before the damage column.
    const float nameRoom = width * 0.6f - 62 - kRepairDamageHalfWidth;
    for (int tag : {201, 203}) {
        if (auto* made = dynamic_cast<engine::CCLabelBMFont*>(cell->getChildByTag(tag))) {
            // The inner minimum of 1 keeps an empty label, whose width may be 0, from causing a
            // division by zero.
            made->setScale(std::min(1.0f, nameRoom / std::max(1.0f, made->getContentSize().width)));
        }
    }
    cell->getChildByTag(124)->setVisible(row->isSelected());
    cell->getChildByTag(125)->setVisible(!row->isSelected());
    return cell;
}

void KVZoneStarportRepair::tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    const int index = static_cast<int>(cell->getIdx());
    // The index is checked against the row count before the list is read, so a touch on a cell
    // outside the current rows does nothing.
    if (index < 0 || index >= m_rowCount) {
        return;
    }
    playSfx20();
    auto* row = static_cast<KVEShipDeckCompartmentModel*>(m_repairRows->objectAtIndex(index));
    // The tick lives in the row object, not in the cell. That is why the table is reloaded to show
    // it, and why repairNow can later collect the chosen rows from m_repairRows.
    row->setSelected(!row->isSelected());
    updateRepairTotals();
    reloadKeepingOffset();
}

// ---- engine hooks -----------------------------------------------------------------------------

void KVZoneStarportRepair::keyBackClicked() {
    // The back key closes the screen just as the button does; closeScreen does not use its sender,
    // so null will do.
    closeScreen(nullptr);
}

void KVZoneStarportRepair::keyReleased(int keyCode) {
    // The stored offset comes from reloadKeepingOffset, which init has already called once before
    // any key can arrive.
    scrollByKey(keyCode, m_repairTable, static_cast<float>(m_tableOffsetY), -1);
}
