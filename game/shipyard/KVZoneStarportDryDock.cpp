/*
 * Draws the dry dock's list and detail pane and turns button taps into calls on m_rules, which
 * keeps the ships and carries out launches, sales and waypoints. The link between the two is a row
 * number: m_selectedRow is what those calls are given, and it fits only the list that loadShips()
 * last read. A selection rebuilds the whole pane and then reloads the table, because the row
 * highlight is drawn while the cells are made. The components screen is opened with this screen as
 * its caller and takes its ship from the selected row. When the player comes back, that ship is
 * refreshed and drawn again.
 */
#include "game/shipyard/KVZoneStarportDryDock.h"

#include <algorithm>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/CCTextureCache.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/shipyard/KVHullHovers.h"
#include "game/shipyard/KVShipyardPane.h"
#include "game/shipyard/KVZoneStarportDryDockCell.h"
#include "game/starport/KVStarportPaneLine.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "rules/GameFormat.h"
#include "ui/base/CCScrollViewHover.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVHover.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayer.h"
#include "ui/widgets/KVHullPicture.h"

using engine::CCPoint;
using engine::CCSize;
using engine::CCString;
using engine::extension::CCScale9Sprite;

namespace {

// Given to showDialog() and compared in onDialogResult(), so an answer to another dialog cannot
// start a sale.
constexpr int kDryDockSellDialog = 9;
// The hover group of the pane's areas. It is removed as a whole before the pane is drawn again, so
// that no hover outlives the node it was made for.
constexpr int kDryDockPaneGroup = 0;
// Lets the empty-dock label be found and removed again without a member that points to it.
constexpr int kDryDockEmptyTag = 500;
// Compared with the zone's zoneRumorType(): on a match upgradeShip() refuses with a text instead
// of opening the components.
constexpr int kDryDockClosedRumor = 5;

// Formats exactly one integer, so the format may hold a single %d. The result is copied into a
// std::string because the CCString is autoreleased and its buffer goes with it.
std::string dryDockFormat(const char* format, int value) {
    return CCString::createWithFormat(format, value)->getCString();
}

// The lines of a hull's baseline: text, icon, hover title and text.
struct DryDockBaseline {
    // Owned by the line, unlike the three pointers below, which must point at text that outlives
    // the loop in addBaseline(): literals or the constants of KVHullHovers.
    std::string text;
    const char* icon;
    // Null means that the line gets no hover at all, as with the mass line; hover is then not
    // read.
    const char* title;
    const char* hover;
};

}  // namespace

// Returns an autoreleased screen, so the caller has to add it to a parent or retain it. When
// init() fails the object has not been autoreleased yet and is deleted directly.
KVZoneStarportDryDock* KVZoneStarportDryDock::create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap) {
    auto* screen = new KVZoneStarportDryDock();
    if (!screen->init(zoneDelegate, regionMap)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

KVZoneStarportDryDock::~KVZoneStarportDryDock() {
    // Drops every cached texture whose key contains "ships/", whoever loaded it. A picture needed
    // later is read from its file again, which costs time but keeps the large hull images from
    // piling up.
    engine::CCTextureCache::sharedTextureCache()->removeTexturesWithKeyContaining("ships/");
}

engine::CCNode* KVZoneStarportDryDock::make(const KVScreenArgs& args) {
    // A missing region map yields no screen, while a missing zone is accepted: the dock then opens
    // without one.
    KVZoneStarportDryDock* dock = args.regionMap != nullptr ? create(args.zoneDelegate, args.regionMap) : nullptr;
    if (dock != nullptr && args.zoneDelegate != nullptr) {
        dock->setZoneDelegate(args.zoneDelegate);
    }
    return dock;
}

engine::CCNode* KVZoneStarportDryDock::makeComponents(const KVScreenArgs& args) {
    // The caller must be a dry dock screen, since the ship is taken from its selected row. Any
    // other caller, a null one or a row without a ship gives null instead of a components screen.
    auto* dock = dynamic_cast<KVZoneStarportDryDock*>(args.caller);
    KVMapShipSprite* ship = dock != nullptr ? dock->m_rules->spriteAt(dock->m_selectedRow) : nullptr;
    return ship != nullptr ? KVZoneStarportComponents::create(args.zoneDelegate, args.regionMap, ship) : nullptr;
}

bool KVZoneStarportDryDock::init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap) {
    if (!initScreen(zoneDelegate, regionMap, 1000)) {
        return false;
    }
    // The rules are made and loaded before the list is built, because the table's callbacks ask
    // m_rules for the row count and the ships.
    m_rules = std::make_unique<KVDryDockRules>(regionMap, zoneDelegate);
    m_rules->loadShips();
    const CCSize win = getContentSize();
    // Below a width of 871 the list gets a fixed 860, from there on the window's width less 10, so
    // 871 gives 861 without a jump. The height counts as at least 680, which leaves the list 560
    // or more.
    buildListAtLeft(CCSize(win.width < 871 ? 860 : win.width - 10, std::max(win.height, 680.0f) - 120));
    buildListPanel("DRY DOCKED SHIPS", nullptr);
    if (m_rules->count() > 0) {
        // The first ship is selected before the reload, so that its cell is already made with the
        // highlight.
        m_selectedRow = 0;
        showShipDetail();
        m_table->reloadData();
    } else {
        showEmptyDock();
    }
    addNavigation();
    redrawCreditTray();
    return true;
}

// The counterpart of showShipDetail(): it hides the pane's scroll view and puts a label in its
// place, and showShipDetail() undoes both. It is used at the start and after the last ship is
// sold.
void KVZoneStarportDryDock::showEmptyDock() {
    m_hoverLayer->removeHoverGroup(kDryDockPaneGroup);
    // The scroll view is tested for null since this can run from init() before a pane was ever
    // shown. After a sale it would still hold the sold ship's figures, hence the hiding.
    if (getScrollView() != nullptr) {
        getScrollView()->setVisible(false);
    }
    // An earlier label is removed first, so repeated calls do not stack several on top of each
    // other.
    removeChildByTag(kDryDockEmptyTag, true);
    engine::CCLabelBMFont* empty =
        label("There are no ships in dry dock here.", kDryDockEmptyTag, kKVFontNumbersRed, 0);
    fitLabelToWidth(empty, m_paneSize.width - 40);
    empty->setAnchorPoint(CCPoint(0.5f, 0.5f));
    empty->setPosition(CCPoint(m_panePosition.x + m_paneSize.width / 2, m_panePosition.y + m_paneSize.height / 2));
    addChildWithZ(empty, 11);
}

// ---- the list -------------------------------------------------------------------------

unsigned int KVZoneStarportDryDock::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_rules->count());
}

engine::extension::CCTableViewCell* KVZoneStarportDryDock::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                            unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVZoneStarportDryDockCell::create();
    }
    // A dequeued cell still holds the labels and picture of the row it showed before. Everything
    // below is made anew, so the old children have to go first.
    cell->removeAllChildren();
    KVMapShipSprite* ship = m_rules->spriteAt(static_cast<int>(index));
    // A row without a ship comes back as a blank cell, because the table still needs a cell for
    // the index.
    if (ship == nullptr) {
        return cell;
    }
    const float w = static_cast<float>(m_cellWidth);
    const float h = static_cast<float>(m_cellHeight);
    cell->addChildWithZ(rowBackground(w, h), 0);
    cell->addChildWithZ(rowHighlight(w, h, static_cast<int>(index) == m_selectedRow), 1);
    KVEShipTypeModel* type = ship->getShipType();
    // Side by side, each hull is drawn as wide as its size group.
    if (engine::CCSprite* picture = KVHullPicture::listed(type->imagePath(), type->getSkinGroup(), 10, h - 20, h / 2)) {
        cell->addChild(picture, 2, 124);
    }
    const float left = 212;
    // The price is made before the name, since its width decides how much room the name has. In a
    // cell 860 wide with a price 120 wide, the name is fitted to 860 - 212 - 120 - 30 = 498.
    engine::CCLabelBMFont* value =
        label(formatMoney(m_rules->resaleAt(static_cast<int>(index))), 203, kKVFontTableTitle, 0);
    value->setAnchorPoint(CCPoint(1, 1));
    value->setPosition(CCPoint(w - 14, h - 12));
    cell->addChildWithZ(value, 4);
    engine::CCLabelBMFont* name = label(ship->getShip()->getDisplayName().c_str(), 200, kKWGFontTitle, 0);
    fitLabelToWidth(name, w - left - value->getContentSize().width - 30);
    name->setAnchorPoint(CCPoint(0, 1));
    name->setPosition(CCPoint(left, h - 4));
    cell->addChildWithZ(name, 4);
    CCScale9Sprite* bar = CCScale9Sprite::createWithSpriteFrameName("ui_table7_headerrow.png");
    bar->setContentSize(CCSize(w - left - 10, 6));
    bar->setAnchorPoint(CCPoint(0, 0));
    bar->setPosition(CCPoint(left, h - 60));
    cell->addChildWithZ(bar, 3);
    engine::CCLabelBMFont* figures =
        label(CCString::createWithFormat("Mass %d / Fuel %d", type->getBaseMass(), type->getBaseFuel())->getCString(),
              202, kKWGFontSmallBlue, 0);
    fitLabelToWidth(figures, w - left - 20);
    figures->setAnchorPoint(CCPoint(0.5f, 0));
    // Centred in the part right of the picture: for a width of 860 the middle is 212 + 648 / 2 =
    // 536.
    figures->setPosition(CCPoint(left + (w - left) / 2, 20));
    cell->addChildWithZ(figures, 4);
    return cell;
}

void KVZoneStarportDryDock::tableCellTouched(engine::extension::CCTableView*,
                                             engine::extension::CCTableViewCell* cell) {
    selectRow(static_cast<int>(cell->getIdx()));
}

void KVZoneStarportDryDock::selectRow(int row) {
    // A row outside the list is ignored, and the present selection and pane stay as they are.
    if (row < 0 || row >= m_rules->count()) {
        return;
    }
    m_selectedRow = row;
    playSfx20();
    showShipDetail();
    // The reload moves the highlight, which tableCellAtIndex() draws from m_selectedRow. Keeping
    // the offset stops the list from jumping away from the tapped row.
    reloadKeepingOffset();
}

// ---- the detail pane ---------------------------------------------------------------------

void KVZoneStarportDryDock::showShipDetail() {
    KVMapShipSprite* ship = m_rules->spriteAt(m_selectedRow);
    if (ship == nullptr) {
        return;
    }
    m_hoverLayer->removeHoverGroup(kDryDockPaneGroup);
    removeChildByTag(kDryDockEmptyTag, true);
    engine::CCArray* compartments = ship->getCompartments();
    int launchBays = 0;
    for (unsigned int i = 0; compartments != nullptr && i < compartments->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(compartments->objectAtIndex(i));
        // A weapon id of 0 means there is nothing to read. A weapons locker is left out even when
        // its id is set, so its weapon is not replaced here.
        if (compartment->getShipWeaponId() != 0 && compartment->getComponentType() != KVCompartmentWeaponsLocker) {
            compartment->setWeapon(getDataDb()->readShipWeapon(compartment->getShipWeaponId()));
        }
        if (compartment->getComponentType() == KVCompartmentLaunchBay) ++launchBays;
    }
    ship->setWorkingSpecialCompartments(launchBays);
    // Weapons come from the data database, which is looked up by type, but the craft come from the
    // game database by this ship's own id.
    ship->setSmallCraft(getGameDb()->readGameSmallCrafts(ship->getShip()->getId()));

    const float width = m_paneSize.width - 40;
    KVELinearLayer* pane = KVELinearLayer::create();
    pane->addNode(titleLabel(ship->getShip()->getDisplayName(), -1, width));
    engine::CCNode* blocks = engine::CCNode::create();
    engine::CCNode* hull = engine::CCNode::create();
    shipHullPanel(hull, ship, m_hoverLayer, 1);
    engine::CCNode* reactor = engine::CCNode::create();
    shipReactorPanel(reactor, ship, ship->getEngine(), m_hoverLayer, 1);
    engine::CCNode* range = engine::CCNode::create();
    shipRangeChart(range, ship, m_hoverLayer, true);
    float x = 0;
    float tallest = 0;
    for (engine::CCNode* block : {hull, reactor, range}) {
        block->setAnchorPoint(CCPoint(0, 0));
        block->setPosition(CCPoint(x, 0));
        blocks->addChildKeepZ(block);
        // Each block adds its width and a gap of 10, the last one too, so three blocks of 200 make
        // x 630.
        x += block->getContentSize().width + 10;
        tallest = std::max(tallest, block->getContentSize().height);
    }
    blocks->setContentSize(CCSize(x, tallest));
    // The three blocks shrink together to the pane's width.
    const float scale = x > width ? width / x : 1.0f;
    blocks->setScale(scale);
    blocks->setAnchorPoint(CCPoint(0, 0));
    // The figure blocks write their last lines below their frames.
    constexpr float kBlockOverflow = 44;
    blocks->setPosition(CCPoint(0, kBlockOverflow * scale));
    // setScale() does not change the content size a parent reads, so this holder carries the
    // scaled size for the linear layer. Without it the pane would reserve room for the unscaled
    // blocks.
    engine::CCNode* holder = engine::CCNode::create();
    holder->setContentSize(CCSize(x * scale, (tallest + kBlockOverflow) * scale));
    holder->addChildKeepZ(blocks);
    pane->addNode(holder);
    addBaseline(pane, ship, width);
    addActions(pane, ship, width);
    if (getScrollView() != nullptr) {
        getScrollView()->setVisible(true);
    }
    showPane(pane);
}

// Lists the figures of the hull type, not of the ship as fitted. The cargo line is the exception:
// it comes from the ship's component summary and is held at 0 or more, so a sum of -5 shows as
// "Cargo 0".
void KVZoneStarportDryDock::addBaseline(KVELinearLayer* pane, KVMapShipSprite* ship, float width) {
    KVEShipTypeModel* type = ship->getShipType();
    pane->addNode(titleLabel(CCString::createWithFormat("%s Baseline", type->getShipTypeName().c_str())->getCString(),
                             -1, width));
    const DryDockBaseline lines[] = {
        {CCString::createWithFormat("%d Small, %d Medium and %d Large Slots", type->getSmallSlots(),
                                    type->getMediumSlots(), type->getLargeSlots())
             ->getCString(),
         "icon_prop_slots.png", KVHullHovers::kSlots.title, KVHullHovers::kSlots.text},
        {dryDockFormat("Mass %d", type->getBaseMass()), "icon_prop_mass.png", nullptr, nullptr},
        {dryDockFormat("Hull %d", type->getHullPoints()), "icon_prop_hull.png", KVHullHovers::kHull.title,
         KVHullHovers::kHull.text},
        {dryDockFormat("Fuel %d", type->getBaseFuel()), "icon_prop_fuel.png", KVHullHovers::kFuel.title,
         KVHullHovers::kFuel.text},
        {dryDockFormat("Cargo %d", std::max(0, ship->getComponentSummary()->getHoldsCargo())), "icon_prop_stash.png",
         "Cargo Holds", "The units of trade goods the ship's working cargo components can hold."},
        {dryDockFormat("Max Craft %d", type->getMaxCraft()), "icon_prop_smallcraft.png", KVHullHovers::kMaxCraft.title,
         KVHullHovers::kMaxCraft.text},
        {dryDockFormat("Max Craft Evasion %d%%", type->getMaxCraftDefense()), "icon_prop_smallcraft.png",
         KVHullHovers::kCraftEvasion.title, KVHullHovers::kCraftEvasion.text},
        {dryDockFormat("Base Armor %d", type->getBaseArmor()), "icon_prop_armor.png", KVHullHovers::kArmor.title,
         KVHullHovers::kArmor.text},
        {dryDockFormat("Base Shield %d", type->getBaseDeflection()), "icon_prop_shield.png",
         KVHullHovers::kShield.title, KVHullHovers::kShield.text},
        {dryDockFormat("Max Officers %d", type->getMaxOfficer()), "icon_prop_officer.png",
         KVHullHovers::kMaxOfficers.title, KVHullHovers::kMaxOfficers.text},
        {dryDockFormat("Max Crew %d", type->getMaxLifeSupport()), "icon_prop_population.png",
         KVHullHovers::kMaxCrew.title, KVHullHovers::kMaxCrew.text},
    };
    for (const DryDockBaseline& line : lines) {
        engine::CCNode* node = KVStarportPaneLine::make(*this, line.text, -1, kKWGFontSmallWhite, line.icon, width);
        // The title decides alone whether a hover is made. It joins the pane's group, so the next
        // rebuild removes it.
        if (line.title != nullptr) {
            m_hoverLayer->addHover(node, KVHover::create(line.title, line.hover, "", kDryDockPaneGroup, ""));
        }
        pane->addNode(node);
    }
}

// Shows one box at most. Work in progress comes first and is shown wherever the ship is docked;
// the launch button or the reasons against launching appear only for a ship docked at this zone.
void KVZoneStarportDryDock::addReadinessBox(KVELinearLayer* pane, KVMapShipSprite* ship, float width, bool dockedHere) {
    const KVDryDockRules::Readiness ready = m_rules->readiness(ship);
    if (ready.turnsLeft > 0) {
        pane->addNode(KVShipyardPane::actionBox(
            *this, "Scheduled Upgrades and Repairs",
            CCString::createWithFormat("The starport is upgrading or repairing this ship for another %s. Until then, "
                                       "it cannot be launched.",
                                       formatDuration(ready.turnsLeft, false))
                ->getCString(),
            kKWGFontSmallBlue, nullptr, "btn_play_disabled.png", width));
        return;
    }
    // A ship elsewhere without pending work gets no box, as it cannot be launched from here
    // anyway.
    if (!dockedHere) {
        return;
    }
    if (ready.ready()) {
        pane->addNode(KVShipyardPane::actionBox(
            *this, "Ship is Ready",
            CCString::createWithFormat("This ship is ready for your command. Transfer crew and officers to the %s?",
                                       ship->getShipType()->getShipTypeName().c_str())
                ->getCString(),
            kKWGFontSmallBlue, menuItem("btn_play", this, menu_selector(KVZoneStarportDryDock::takeCommand)), nullptr,
            width));
    } else {
        pane->addNode(KVShipyardPane::actionBox(*this, "Ship is Invalid", ready.reasons, kKWGFontSmallBlue, nullptr,
                                                "btn_play_disabled.png", width));
    }
}

// Splits on where the ship is docked. Here it can be launched, upgraded and sold; elsewhere it
// offers a waypoint, a look at its components and, while work is pending, the waiting time.
void KVZoneStarportDryDock::addActions(KVELinearLayer* pane, KVMapShipSprite* ship, float width) {
    if (m_rules->isDockedHere(ship)) {
        addReadinessBox(pane, ship, width, true);
        pane->addNode(KVShipyardPane::actionBox(
            *this, "Upgrade Ship",
            "In dry dock upgrades are immediate or they can be queued so we can return later when the work is "
            "finished.",
            kKWGFontSmallBlue, menuItem("btn_customize", this, menu_selector(KVZoneStarportDryDock::upgradeShip)),
            nullptr, width));
        pane->addNode(KVShipyardPane::actionBox(
            *this, "Sell Ship",
            CCString::createWithFormat("The starport will purchase this ship for %s.",
                                       formatMoney(m_rules->resaleAt(m_selectedRow)))
                ->getCString(),
            kKWGFontSmallBlue, menuItem("btn_sell", this, menu_selector(KVZoneStarportDryDock::confirmSellShip)),
            nullptr, width));
        return;
    }
    bool jumps = false;
    // distanceText() sets jumps as well as returning the text, so it has to run before the font is
    // chosen from that flag.
    const std::string distance = m_rules->distanceText(ship, jumps);
    pane->addNode(KVShipyardPane::actionBox(
        *this, "Waypoint to Ship", distance, jumps ? kKWGFontSmallWhite : kKWGFontSmallBlue,
        menuItem("btn_dd_waypoint", this, menu_selector(KVZoneStarportDryDock::setWaypointToShip)), nullptr, width));
    pane->addNode(KVShipyardPane::actionBox(
        *this, "Ship Detail",
        "Examine the ship, components and skill pools for this hull as if your crew launched it today.",
        kKWGFontSmallBlue, menuItem("btn_detail", this, menu_selector(KVZoneStarportDryDock::showShipSpecs)), nullptr,
        width));
    addReadinessBox(pane, ship, width, false);
}

// ---- actions ---------------------------------------------------------------------------

void KVZoneStarportDryDock::floatText(const std::string& text) {
    const CCSize win = getContentSize();
    showFloatingText(text, CCPoint(win.width / 2, 100), kKWGFontBody);
}

void KVZoneStarportDryDock::takeCommand(engine::CCObject*) {
    // Input goes off before the rules act, so a second tap cannot launch twice. Success leaves it
    // off, since popToRootScene() takes this screen away; only a refusal turns it on again.
    setInputEnabled(false);
    if (!m_rules->takeCommand(m_selectedRow)) {
        // The ship is no longer ready: the pane tells why.
        playSfx24();
        showShipDetail();
        setInputEnabled(true);
        return;
    }
    playSfx1();
    engine::CCDirector::sharedDirector()->popToRootScene();
}

// The zone tells the two uses apart: upgradeShip() passes this screen's zone, showShipSpecs()
// passes null to open the ship for viewing only. The screen itself goes along as caller, which is
// where makeComponents() finds the selected ship.
void KVZoneStarportDryDock::pushComponents(KVZoneDelegate* zone) {
    KVScreenArgs args;
    args.regionMap = m_map;
    args.zoneDelegate = zone;
    args.caller = this;
    KVScreens::open(KVScreenId::DockedShipComponents, args);
}

void KVZoneStarportDryDock::upgradeShip(engine::CCObject*) {
    // The closed starport is tested before input is switched off, so this early return has nothing
    // to restore. Without a zone there is no rumor to test.
    if (m_zoneDelegate != nullptr && m_zoneDelegate->zoneRumorType() == kDryDockClosedRumor) {
        floatText("Starport is currently closed.");
        return;
    }
    playSfx1();
    setInputEnabled(false);
    pushComponents(m_zoneDelegate);
}

void KVZoneStarportDryDock::showShipSpecs(engine::CCObject*) {
    playSfx1();
    setInputEnabled(false);
    pushComponents(nullptr);
}

void KVZoneStarportDryDock::confirmSellShip(engine::CCObject*) {
    KVMapShipSprite* ship = m_rules->spriteAt(m_selectedRow);
    // This return too comes before input is switched off; the two branches below share the call
    // that turns it on again.
    if (ship == nullptr) return;
    setInputEnabled(false);
    // The active ship is refused here with a toast and never reaches the dialog. For the others
    // the dialog names the same resaleAt() price as the list row and the sell box.
    if (ship->getShip()->getActive() != 0) {
        showToast("You cannot sell this ship.");
    } else {
        showDialog(kDryDockSellDialog, "btn_yes", "btn_no", "", "Sell Dry Dock Ship",
                   CCString::createWithFormat("Are you sure you want to permanently sell %s for %s? This cannot be "
                                              "undone.",
                                              ship->getShip()->getDisplayName().c_str(),
                                              formatMoney(m_rules->resaleAt(m_selectedRow)))
                       ->getCString(),
                   "", this);
    }
    setInputEnabled(true);
}

void KVZoneStarportDryDock::onDialogResult(int dialogId, int result) {
    // Anything but a yes to the sell dialog leaves the ship and the pane untouched.
    if (dialogId != kDryDockSellDialog || result != kKVEDialogYes) {
        return;
    }
    m_hoverLayer->removeHoverGroup(kDryDockPaneGroup);
    if (!m_rules->sell(m_selectedRow)) {
        playSfx24();
        return;
    }
    playSfx12();
    redrawCreditTray();
    // The sale shifts the rows, so the old number could now mean another ship. It is cleared
    // before the list is read again, and the first reload then draws no highlight.
    m_selectedRow = -1;
    m_rules->loadShips();
    reloadKeepingOffset();
    if (m_rules->count() == 0) {
        showEmptyDock();
    } else {
        // With ships left the first becomes the selection, and a second reload is needed to give
        // its row the highlight.
        m_selectedRow = 0;
        showShipDetail();
        reloadKeepingOffset();
    }
}

void KVZoneStarportDryDock::setWaypointToShip(engine::CCObject*) {
    playSfx1();
    floatText(m_rules->setWaypoint(m_selectedRow));
}

// ---- engine hooks -------------------------------------------------------------------------

void KVZoneStarportDryDock::refreshOnReturn() {
    // After the last ship was sold no row is selected, and the empty-dock label stays. Otherwise
    // the ship is refreshed before the pane and the list read it, since both show its price.
    if (m_selectedRow != -1) {
        m_rules->refreshShip(m_selectedRow);
        showShipDetail();
        reloadKeepingOffset();
    }
}
