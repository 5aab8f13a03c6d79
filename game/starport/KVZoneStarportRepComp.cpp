/*
 * Lets the player pick a replacement for one ship compartment from a filtered, sorted list and buy
 * it. init loads the upgrade object, which supplies the candidates, trade-in and price factor,
 * then builds the panels. After that, a change of filter, sort or view goes through
 * refreshComponentList, which replaces the shown rows, drops the selection and redraws the detail
 * pane. Tapping a row either drills into a progression or selects the component for comparison and
 * purchase. A purchase installs directly or after a queue dialog, then refreshes the calling
 * screen and navigates back.
 */
#include "game/starport/KVZoneStarportRepComp.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/starport/KVDeckCompsDelegate.h"
#include "game/starport/KVStarportComponentList.h"
#include "game/starport/KVStarportPaneLine.h"
#include "game/starport/KVStarportRatingsRow.h"
#include "game/starport/KVStarportSlotGrid.h"
#include "game/starport/KVZoneStarportReplaceComponentCell.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "ui/base/KVStyle.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;
using engine::CCString;
using engine::extension::CCScale9Sprite;

namespace {

constexpr int kRepCompSortStateType = 84;
// Dialog ids by which onDialogResult tells the answers apart: a no from the choice dialog installs
// at once, while a no from the queue dialog does nothing.
constexpr int kRepCompQueueDialog = 11;
constexpr int kRepCompChoiceDialog = 10;
constexpr int kRepCompMassTag = 8991;
// Hover groups of the list's cards and of the detail pane's cards. They are separate so that
// refreshDetailPane can drop the pane's hovers without touching those of the list rows.
constexpr int kRepCompListGroup = 1;
constexpr int kRepCompPaneGroup = 2;

// Each entry holds a filter's key, button image, hover title and hover text. The keys held in
// m_filters go to KVStarportComponentList as they are, so a key changed here must match what that
// class tests. The order here is not the order on screen, which kRepCompFilterRows gives.
const KVStarportListScreen::FilterButton kRepCompFilters[] = {
    {0, "btn_filter_avail_normal", "Clear Filters", "Show all upgrade options"},
    {47, "btn_filter_progression_normal", "Progression",
     "Show the top of every component progression, allowing a quick drill down into its specific levels"},
    {1, "btn_filter_exacttype_normal", "Exact Match",
     "Only show upgrade options that exactly match the type of the component we are replacing"},
    {13, "btn_filter_ignoremins_normal", "Ignore Upgrade Minimums",
     "Show all possible upgrades including those that are not for sale here due to low zone Military, Starport or "
     "Economy Rating"},
    {2, "btn_filter_ship_crew_normal", "Crew Components",
     "Show upgrades that provide bunks or cabins for the ship's crew or officers"},
    {38, "btn_filter_ship_medical_normal", "Medical Components",
     "Show upgrades that provide medical support or hospital services"},
    {3, "btn_filter_ship_cargo_normal", "Cargo Components", "Show upgrades that store cargo"},
    {37, "btn_filter_ship_mission_normal", "Mission Components", "Show upgrades that store passengers or prisoners"},
    {5, "btn_filter_ship_combat_normal", "Offensive Components",
     "Show upgrades that equip crew weaponry and boost aggressive combat operations"},
    {39, "btn_filter_ship_defense_normal", "Defensive Components",
     "Show upgrades that boost defensive combat operations or primarily provide armor or shield"},
    {6, "btn_filter_ship_ship_normal", "Ship Components",
     "Show upgrades that boost ship operational efficiency, safety or range"},
    {7, "btn_filter_ship_ops_normal", "Operational Components",
     "Show upgrades that provide ops bonuses for Explore, Spy, Patrol or Blockade or mission-objective advantage"},
    {33, "btn_filter_ship_craft_normal", "Carrier and Craft",
     "Show upgrades that provide carrier capability to launch interdictors, bombers and shuttles from our capital "
     "ship"},
    {4, "btn_filter_ship_weapons_normal", "Ship Weapons", "Show ship weaponry upgrades"},
    {8, "btn_filter_range1_normal", "Range 1", "Only show ship weapon upgrades with Optimal Range 1"},
    {9, "btn_filter_range2_normal", "Range 2", "Only show ship weapon upgrades with Optimal Range 2"},
    {10, "btn_filter_range3_normal", "Range 3", "Only show ship weapon upgrades with Optimal Range 3"},
    {11, "btn_filter_range4_normal", "Range 4", "Only show ship weapon upgrades with Optimal Range 4"},
    {12, "btn_filter_range5_normal", "Range 5", "Only show ship weapon upgrades with Optimal Range 5"},
};

// The rows of the filter dropdown, top to bottom.
const std::vector<std::vector<int>> kRepCompFilterRows = {
    {0, 47, 1, 13, 33, 2, 3, 37, 38, 7}, {6, 5, 39, 4, 12, 11, 10, 9, 8}, {20, 21, 22, 23, 24}, {25, 26, 27, 28, 29}};

// Sort key and button image. The tapped button's key is stored under kRepCompSortStateType and
// read back by init, so renumbering an entry changes how a choice stored earlier is read.
const KVStarportListScreen::SortButton kRepCompSorts[] = {
    {1, "btn_sort_econtype_normal"}, {2, "btn_sort_name_az_normal"}, {3, "btn_sort_name_za_normal"},
    {7, "btn_sort_faction_normal"},  {4, "btn_sort_price_normal"},   {5, "btn_sort_mass_normal"},
    {8, "btn_sort_range_normal"}};

// A tone without a case of its own falls back to small white, so a newly added tone still gets a
// font.
const char* repCompFont(KVStarportUpgrade::Tone tone) {
    switch (tone) {
    case KVStarportUpgrade::Tone::Warning:
        return kKWGFontRed;
    case KVStarportUpgrade::Tone::Note:
        return kKWGFontSmallBlue;
    default:
        return kKWGFontSmallWhite;
    }
}

}  // namespace

KVZoneStarportRepComp* KVZoneStarportRepComp::create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap,
                                                     KVMapShipSprite* shipSprite, int compartmentId) {
    auto* screen = new KVZoneStarportRepComp();
    // A failed init deletes the screen before autorelease, so the pool never holds a dead pointer
    // and the caller gets null.
    if (!screen->init(zoneDelegate, regionMap, shipSprite, compartmentId)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

KVZoneStarportRepComp::~KVZoneStarportRepComp() {
    // Gives back the reference taken by setShownComponents. The array can still be null here when
    // init failed before setting the first one.
    if (m_shownComponents != nullptr) m_shownComponents->release();
}

bool KVZoneStarportRepComp::init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, KVMapShipSprite* shipSprite,
                                 int compartmentId) {
    // The pointers are tested first, so a missing zone or ship ends creation before the base
    // screen is set up.
    if (zoneDelegate == nullptr || shipSprite == nullptr || !initScreen(zoneDelegate, regionMap, 1001)) {
        return false;
    }
    // The component tiles live in a sheet of their own.
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFileOnFirstUse(kKVShipComponentSheet);
    m_shipSprite = shipSprite;
    // Takes the region map's ship beside the one being refitted, as the two differ when the screen
    // was opened for a dry-docked ship.
    m_upgrade = std::make_unique<KVStarportUpgrade>(getGameDb(), getDataDb(), zoneDelegate, regionMap->getShipSprite(),
                                                    shipSprite, getGameData());
    if (!m_upgrade->load(compartmentId)) {
        return false;
    }
    // An empty array stands in until the first refresh, so a table callback that comes while the
    // panels are being built finds a count of 0 and not a missing array.
    setShownComponents(engine::CCArray::create());
    // A locked compartment starts with the exact-match filter and a plain list. m_typeLocked then
    // guards each place that would turn the progression view back on or drill into a row.
    if (m_upgrade->getCompartment()->isLocked()) {
        m_filters.insert(KVStarportComponentList::kExactMatchKey);
        // Set directly and not through setProgressionView, which also disables m_showAllButton;
        // that button does not exist until buildList has run.
        m_progressionView = false;
        m_typeLocked = true;
    }
    m_sortKey = storedSortKey(kRepCompSortStateType, m_sortKey);
    buildListAtRight(224, 0);
    buildList();
    addNavigation();
    buildTopBar();
    // Has to follow the building of the list and top bar, because it writes to the shown count,
    // the empty-list label and the detail pane.
    refreshComponentList(false);
    redrawCreditTray();
    return true;
}

void KVZoneStarportRepComp::setShownComponents(engine::CCArray* rows) {
    // Retains the new array before releasing the old one, so passing the array already held does
    // not destroy it in between. m_shownCount is updated here too and serves as the bound for
    // every row index; null rows give a count of 0.
    if (rows != nullptr) rows->retain();
    if (m_shownComponents != nullptr) m_shownComponents->release();
    m_shownComponents = rows;
    m_shownCount = rows != nullptr ? static_cast<int>(rows->count()) : 0;
}

// ---- layout -------------------------------------------------------------------

void KVZoneStarportRepComp::buildList() {
    engine::CCNode* panel = buildListPanel("REPLACING COMPONENT", "No components meet the current filter requirements");
    m_showAllButton = spriteButtonWithHover(
        "btn_ship_comp_all_normal", this, menu_selector(KVZoneStarportRepComp::showAllCategories),
        "Show All Categories", "Close the currently selected category and return to browsing all component categories",
        "", this);
    // Nothing is drilled into yet. drillInto enables the button and setProgressionView disables it
    // again.
    m_showAllButton->setEnabled(false);
    m_showAllButton->setScale(0.6f);
    engine::CCMenu* menu = engine::CCMenu::create(m_showAllButton, nullptr);
    menu->setPosition(CCPoint(m_tableSize.width - 80, m_tableSize.height - 30));
    panel->addChildWithZ(menu, 99);
}

void KVZoneStarportRepComp::buildTopBar() {
    // The qualified name is needed because this class's own buildTopBar without arguments hides
    // the base one. The filters already hold the exact-match key of a locked compartment at this
    // point, so the menu is built from the right set.
    KVStarportListScreen::buildTopBar(m_filters, buildFilterMenu(), buildSortMenu());
    const CCSize win = getContentSize();
    const int shipId = m_shipSprite->getShip()->getId();
    // Mass in use against the ship type's base mass: components adding up to 750 on a base mass of
    // 5000 read 750/5000. It is drawn once, since a successful install leaves this screen.
    engine::CCLabelBMFont* mass =
        label(CCString::createWithFormat("Ship Mass %d/%d", getGameDb()->sumShipComponentMass(shipId),
                                         m_shipSprite->getShipType()->getBaseMass())
                  ->getCString(),
              kRepCompMassTag, kKWGFontTitle, 0);
    mass->setAnchorPoint(CCPoint(0, 0.5f));
    mass->setPosition(CCPoint(540, win.height - 32));
    addChildWithZ(mass, 6);
}

engine::CCNode* KVZoneStarportRepComp::buildFilterMenu() {
    return filterMenuContent(kRepCompFilters, std::size(kRepCompFilters), kRepCompFilterRows, CCSize(680, 370),
                             m_filters, menu_selector(KVZoneStarportRepComp::onFilterTapped));
}

engine::CCNode* KVZoneStarportRepComp::buildSortMenu() {
    return sortMenuContent(kRepCompSorts, std::size(kRepCompSorts), 4, CCSize(300, 170), 125, 75,
                           menu_selector(KVZoneStarportRepComp::onSortTapped));
}

// ---- the list ------------------------------------------------------------------

void KVZoneStarportRepComp::refreshComponentList(bool keepOffset) {
    // Rebuilds the rows from the upgrade's full candidate list and the current filters, view and
    // drill-down. It starts from the candidates each time, not from the rows on show, so removing
    // a filter brings rows back.
    KVEMapZoneModel* zone = m_zoneDelegate->getZone();
    KVStarportComponentList::Setting setting;
    setting.keys = m_filters.keys();
    setting.progressionView = m_progressionView;
    setting.drillSubType = m_drillSubType;
    setting.compartmentType = m_upgrade->getCompartment()->getComponentType();
    setting.econRating = zone->getEconRating();
    // The starport rating comes from the zone delegate as an effective value, while the economy
    // and military ratings are read from the zone itself. tableCellAtIndex uses the same sources,
    // so cards and filter judge by the same figures.
    setting.starportRating = m_zoneDelegate->effectiveStarportRating();
    setting.militaryRating = zone->getMilitaryRating();
    setting.zoneFaction = zone->getFactionId();
    engine::CCArray* rows = KVStarportComponentList::filtered(m_upgrade->getCandidates(), setting);
    // When exact match leaves a single progression, its levels are opened at once and the player
    // is spared a tap on the lone row. drillInto turns the progression view off, so the nested
    // call cannot enter this branch again and the recursion stops after one step.
    if (m_progressionView && rows->count() == 1 &&
        m_filters.keys().count(KVStarportComponentList::kExactMatchKey) != 0 && !m_typeLocked) {
        auto* only = static_cast<KVEShipDeckCompartmentModel*>(rows->objectAtIndex(0));
        // The same level test as in onCellTouched: a row below level 1 is not drilled into but
        // stays as an ordinary selectable row.
        if (only->getComponentLevel() >= 1) {
            drillInto(only->getSubType());
            refreshComponentList(false);
            return;
        }
    }
    KVStarportComponentList::sort(rows, m_sortKey, m_progressionView);
    setShownComponents(rows);
    showShownCount(m_shownCount, static_cast<int>(m_upgrade->getCandidates()->count()));
    // Row numbers refer to the array just replaced, so an old selection would point at another
    // component. Clearing it before the pane is redrawn also removes the candidate from the
    // comparison.
    m_selectedRow = -1;
    m_emptyListLabel->setVisible(m_shownCount == 0);
    refreshDetailPane(nullptr);
    reloadList(keepOffset);
}

unsigned int KVZoneStarportRepComp::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_shownCount);
}

engine::extension::CCTableViewCell* KVZoneStarportRepComp::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                            unsigned int index) {
    // A recycled cell may still show another row, so the card, the selection mark and the price
    // mark are set again for each cell handed out.
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVZoneStarportReplaceComponentCell::create();
    }
    auto* row = static_cast<KVEShipDeckCompartmentModel*>(m_shownComponents->objectAtIndex(index));
    KVEMapZoneModel* zone = m_zoneDelegate->getZone();
    componentPanel(cell, row, false, 1, m_zoneDelegate->effectiveStarportRating(), zone->getMilitaryRating(),
                   zone->getEconRating(), m_upgrade->getPriceFactor(), m_hoverLayer, kRepCompListGroup,
                   m_progressionView);
    // Marks offers the player cannot pay for, counting the old component's trade-in as money. With
    // a price of 1000, a factor of 0.9, 500 in hand and a trade-in of 350, 900 is more than 850
    // and the row is marked; an exact match of price and funds is not.
    const bool dear = static_cast<float>(row->installPrice()) * m_upgrade->getPriceFactor() >
                      static_cast<float>(getGameData()->getMoney() + m_upgrade->tradeIn());
    markOfferRow(cell, static_cast<int>(index) == m_selectedRow, dear);
    return cell;
}

void KVZoneStarportRepComp::tableCellTouched(engine::extension::CCTableView*,
                                             engine::extension::CCTableViewCell* cell) {
    onCellTouched(static_cast<int>(cell->getIdx()));
}

void KVZoneStarportRepComp::onCellTouched(int row) {
    // Rejects an index outside the current rows before it reaches objectAtIndex.
    if (row < 0 || row >= m_shownCount) {
        return;
    }
    auto* entry = static_cast<KVEShipDeckCompartmentModel*>(m_shownComponents->objectAtIndex(row));
    // In the progression view a row of level 1 or more stands for its whole progression, so a tap
    // opens its levels and selects nothing. Input is off while the rows are swapped, so a second
    // tap cannot land on a row of the new list.
    if (m_progressionView && entry->getComponentLevel() >= 1 && !m_typeLocked) {
        setInputEnabled(false);
        playSfx20();
        drillInto(entry->getSubType());
        refreshComponentList(false);
        setInputEnabled(true);
        return;
    }
    // A second tap on the selected row clears the selection and empties the comparison, which also
    // takes the purchase target away.
    if (row == m_selectedRow) {
        m_selectedRow = -1;
        refreshDetailPane(nullptr);
        playSfx1();
    } else {
        m_selectedRow = row;
        playSfx20();
        refreshDetailPane(entry);
    }
    // The highlight is drawn in tableCellAtIndex, so the cells must be reloaded to move it. The
    // offset is kept so the tapped row stays under the player's finger.
    reloadKeepingOffset();
}

// ---- filters and sorting ----------------------------------------------------------

void KVZoneStarportRepComp::setProgressionView(bool on) {
    // Either value of the flag ends a drill-down: the sub type, its filter key and the button that
    // leads back are reset together. The list is not rebuilt here, so the caller must call
    // refreshComponentList afterwards.
    m_progressionView = on;
    m_drillSubType = -1;
    m_filters.erase(KVStarportComponentList::kDrillKey);
    m_showAllButton->setEnabled(false);
}

void KVZoneStarportRepComp::drillInto(int subType) {
    // The counterpart of setProgressionView: shows the levels of one sub type as a plain list. The
    // drill key and m_drillSubType belong together, and the caller has to refresh the list.
    m_progressionView = false;
    m_filters.insert(KVStarportComponentList::kDrillKey);
    m_drillSubType = subType;
    m_showAllButton->setEnabled(true);
}

void KVZoneStarportRepComp::onFilterTapped(engine::CCObject* sender) {
    setInputEnabled(false);
    playSfx20();
    const int key = KVStarportFilters::keyOf(sender);
    // Read before tap, which changes the set; afterwards a key just added could not be told from
    // one that was there before.
    const bool wasSet = m_filters.keys().count(key) != 0;
    // Key 0 clears the set, a set key is dropped, any other is added.
    m_filters.tap(key);
    // Clearing the filters returns to the progression view, and so does switching the progression
    // filter off. Switching that filter on shows the plain list instead and ends any drill-down.
    // Other keys leave the view as it is, so a filter can be added while one progression is open.
    if (key == KVStarportComponentList::kClearKey) {
        if (!m_typeLocked) setProgressionView(true);
    } else if (wasSet) {
        if (key == KVStarportComponentList::kProgressionKey && !m_typeLocked) setProgressionView(true);
    } else if (key == KVStarportComponentList::kProgressionKey) {
        setProgressionView(false);
    }
    // Comes last because setProgressionView may have removed the drill key after the tap.
    m_filters.markButtons();
    refreshComponentList(false);
    setInputEnabled(true);
}

void KVZoneStarportRepComp::showAllCategories(engine::CCObject*) {
    // A locked compartment stays in its plain list, as the progression view is not open to it.
    if (m_typeLocked) {
        return;
    }
    setProgressionView(true);
    refreshComponentList(false);
}

void KVZoneStarportRepComp::onSortTapped(engine::CCObject* sender) {
    // storeSortKey both records the tapped button's key and returns it. The refresh that follows
    // also drops the selection, since sorting moves the rows.
    m_sortKey = storeSortKey(sender, kRepCompSortStateType);
    refreshComponentList(false);
}

// ---- the detail pane ----------------------------------------------------------------

void KVZoneStarportRepComp::addPaneLine(KVELinearLayer* pane, const KVStarportUpgrade::Line& line, float width) {
    // The tone decides the font, so callers pass the upgrade's lines on without choosing a style.
    pane->addNode(KVStarportPaneLine::make(*this, line.text, -1, repCompFont(line.tone), line.icon.c_str(), width));
}

void KVZoneStarportRepComp::addComparison(KVELinearLayer* pane, KVEShipDeckCompartmentModel* candidate, float width) {
    pane->addNode(titleLabel("COMPONENT COMPARISON (OLD AND NEW)", -1, width));
    // With no candidate chosen the pane says how to choose one, under its
    // title where a narrow screen shows it whole, and compares nothing yet.
    if (candidate == nullptr) {
        pane->addNode(comparisonPrompt(width - 20));
    }
    const float cardWidth = 800;
    // Cards are laid out 800 wide and shrunk to fit a narrower pane, never enlarged. At a width of
    // 600 the scale is 0.75 and a card is 162 high.
    const float scale = width < cardWidth ? width / cardWidth : 1.0f;
    const float cardHeight = 216 * scale;
    // Room for the candidate's card and a gap of 10 below the installed one. At a card height of
    // 162 this is 172, the block is 354 high and the installed card sits at 182; without a
    // candidate the block is 182 high and that card sits at 10.
    const float lowerHeight = candidate != nullptr ? cardHeight + 10 : 0;
    engine::CCNode* block = engine::CCNode::create();
    const float blockHeight = cardHeight + lowerHeight + 20;
    block->setContentSize(CCSize(width, blockHeight));
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName("textarea_bg3.png");
    background->setContentSize(CCSize(width, blockHeight));
    background->setAnchorPoint(CCPoint(0, 0));
    block->addChildKeepZ(background);
    // Added after the background and before the cards, so the strips lie between them.
    addHexStrips(block);
    KVEMapZoneModel* zone = m_zoneDelegate->getZone();
    auto card = [&](KVEShipDeckCompartmentModel* shown, int mode, float factor, float y) {
        engine::CCNode* node = engine::CCNode::create();
        componentPanel(node, shown, false, mode, m_zoneDelegate->effectiveStarportRating(), zone->getMilitaryRating(),
                       zone->getEconRating(), factor, m_hoverLayer, kRepCompPaneGroup, false);
        node->setScale(scale);
        node->setPosition(CCPoint(0, y));
        block->addChildKeepZ(node);
    };
    // The installed component is shown with a factor of 1, so no price factor is applied to it.
    // The candidate below uses the same mode and price factor as its row in the list, which keeps
    // the two in agreement.
    card(m_upgrade->getCompartment(), 2, 1.0f, lowerHeight + 10);
    if (candidate != nullptr) {
        card(candidate, 1, m_upgrade->getPriceFactor(), 10);
    }
    pane->addNode(block);
}

engine::CCLabelBMFont* KVZoneStarportRepComp::comparisonPrompt(float width) {
    KVEShipDeckCompartmentModel* old = m_upgrade->getCompartment();
    const int type = old->getComponentType();
    // These types can be replaced only by their own kind, so the prompt says so and leaves out the
    // advice to change the filters. Both texts must keep exactly one %s, as they share the format
    // call below.
    const bool builtIn =
        type == KVCompartmentBridge || type == KVCompartmentEngine || type == KVCompartmentHyperwarpDrive;
    const char* format = builtIn ? "Pick a component from the right to compare to your %s. This component is built "
                                   "into the hull's super structure and can only be replaced with the same type of "
                                   "component."
                                 : "Pick a component from the right to compare to your %s, or change the filter "
                                   "settings at the top.";
    return label(CCString::createWithFormat(format, old->getComponentName().c_str())->getCString(), -1,
                 kKVFontTableTitle, width);
}

void KVZoneStarportRepComp::addHexStrips(engine::CCNode* block) {
    const CCSize size = block->getContentSize();
    // At most 256 wide, and never more than half the block, so the strips cannot overlap: a block
    // 400 wide gets two of 200.
    const float stripWidth = std::min(256.0f, size.width / 2);
    for (int tag : {kKVRepCompHexStripTag, kKVRepCompMirroredHexStripTag}) {
        engine::CCSprite* strip = tiledSprite("tiles/tiler_hex.png", stripWidth, size.height);
        // The mirrored strip is anchored at the left edge and the plain one at the right, so the
        // pattern is symmetrical about the middle.
        const bool mirrored = tag == kKVRepCompMirroredHexStripTag;
        strip->setAnchorPoint(CCPoint(mirrored ? 0.0f : 1.0f, 0));
        strip->setPosition(CCPoint(mirrored ? 0.0f : size.width, 0));
        strip->setFlipX(mirrored);
        block->addChild(strip, 0, tag);
    }
}

void KVZoneStarportRepComp::refreshDetailPane(KVEShipDeckCompartmentModel* candidate) {
    // The cards built below register their hovers in this group again. Without the removal, hover
    // areas of the previous pane would remain over the new one.
    m_hoverLayer->removeHoverGroup(kRepCompPaneGroup);
    const float width = m_paneSize.width - 40;
    KVELinearLayer* pane = KVELinearLayer::create();
    pane->addNode(
        titleLabel(CCString::createWithFormat("Replacing %s", m_upgrade->getCompartment()->getComponentName().c_str())
                       ->getCString(),
                   -1, width));
    addPaneLine(pane, m_upgrade->tradeInLine(), width);
    for (const KVStarportUpgrade::Line& note : m_upgrade->notes()) {
        addPaneLine(pane, note, width);
    }
    // Also called with no candidate, when nothing is selected. The result decides three things
    // apart from each other: which lines appear, whether there is a price, and whether the
    // purchase button is enabled.
    const KVStarportUpgrade::Check check = m_upgrade->check(candidate);
    // A check without a price leaves the earlier value in place; it is not shown, as the purchase
    // row below is built only for a priced check.
    m_replacementPrice = check.priced ? check.price : m_replacementPrice;
    for (const KVStarportUpgrade::Line& line : check.lines) {
        addPaneLine(pane, line, width);
    }
    // A priced component that cannot be installed still gets its purchase row, but with the button
    // disabled, so the price stays visible beside the lines that explain the refusal.
    if (check.priced) {
        pane->addNode(
            purchaseHolder(m_replacementPrice,
                           menuItem("btn_purchase", this, menu_selector(KVZoneStarportRepComp::onPurchaseTapped), -1,
                                    check.installable),
                           width));
    }
    engine::CCSprite* spacer = engine::CCSprite::createWithSpriteFrameName("small_clear_button2.png");
    spacer->setAnchorPoint(CCPoint(0, 0));
    pane->addNode(spacer);
    addComparison(pane, candidate, width);
    // The starport's ratings, which the parts for sale ask for, end the pane.
    pane->addNode(KVStarportRatingsRow::block(*this, *m_zoneDelegate->getZone()));
    showPane(pane);
}

// ---- buying ------------------------------------------------------------------------

void KVZoneStarportRepComp::onPurchaseTapped(engine::CCObject*) {
    if (m_selectedRow < 0 || m_selectedRow >= m_shownCount) {
        return;
    }
    // The active ship has no queue choice: its component is installed at once without a dialog.
    if (m_upgrade->isActiveShip()) {
        installReplacement(false);
        return;
    }
    auto* candidate = static_cast<KVEShipDeckCompartmentModel*>(m_shownComponents->objectAtIndex(m_selectedRow));
    const int turn = getGameData()->getTurn();
    const int readyTurn = m_shipSprite->getShip()->getReadyTurn();
    const std::string work = formatDuration(candidate->getInstallTime(), false);
    // Work is still under way, so the new job can only join the queue. With a ready turn of 130
    // this holds at turn 129; at turn 130 the bays are free and the player may choose between
    // queue and immediate work.
    if (turn < readyTurn) {
        showDialog(kRepCompQueueDialog, "btn_starport_queue", "btn_cancel", "", "Queue Dry Dock Upgrade",
                   "The dry dock ship is already in the starport's upgrade bays undergoing work. Any additional "
                   "installations will be added to the end of its queue.",
                   CCString::createWithFormat("This additional queued upgrade will require %s and the entire upgrade "
                                              "queue will be finished in %s.",
                                              work.c_str(),
                                              formatDuration(readyTurn + candidate->getInstallTime() - turn, false))
                       ->getCString(),
                   this);
        return;
    }
    showDialog(kRepCompChoiceDialog, "btn_starport_queue", "btn_starport_now", "btn_cancel", "Dry Dock Upgrade",
               "This work may either be put in the queue for upgrades or completed immediately. Multiple upgrades can "
               "be loaded into the queue, allowing large upgrade jobs to be completed without interrupting your "
               "missions in the void.",
               CCString::createWithFormat("If the upgrade is queued, you may continue on your way and return after the "
                                          "work is finished in %s. If you choose immediately, %s will pass and the "
                                          "installation will be complete.",
                                          work.c_str(), work.c_str())
                   ->getCString(),
               this);
}

void KVZoneStarportRepComp::onDialogResult(int dialogId, int result) {
    // In the choice dialog yes queues the work and no carries it out now, while its third button
    // cancels. In the queue dialog the second button is the cancel, so there only yes leads to an
    // install.
    if (dialogId == kRepCompChoiceDialog && (result == kKVEDialogYes || result == kKVEDialogNo)) {
        installReplacement(result == kKVEDialogYes);
    } else if (dialogId == kRepCompQueueDialog && result == kKVEDialogYes) {
        installReplacement(true);
    }
}

void KVZoneStarportRepComp::installReplacement(bool queue) {
    // The selection is tested again because a dialog may have been open since the tap that passed
    // the first test.
    if (m_selectedRow < 0 || m_selectedRow >= m_shownCount) {
        return;
    }
    // Blocks further taps, so one purchase cannot be started twice. Only the failure path turns
    // input on again; after a success the screen is left.
    setInputEnabled(false);
    playSfx14();
    auto* candidate = static_cast<KVEShipDeckCompartmentModel*>(m_shownComponents->objectAtIndex(m_selectedRow));
    // install reports whether it went through, and everything below this block relies on it having
    // done so. On failure the selection and the screen stay, so the player can choose another
    // component.
    if (!m_upgrade->install(candidate, queue, m_map)) {
        // Something changed since the pane was drawn: show why it cannot.
        playSfx24();
        refreshDetailPane(candidate);
        setInputEnabled(true);
        return;
    }
    // Clears the price of the finished purchase before the screen is left.
    m_replacementPrice = -1;
    redrawCreditTray();
    // The components screen that opened this one rebuilds its compartments here, before it comes
    // back into view. The delegate may be null, in which case there is no screen to tell.
    if (m_deckCompsDelegate != nullptr) {
        m_deckCompsDelegate->refreshShipComponents();
    }
    // Runs after the install, so the ship's limits are worked out with the new state of its
    // components. It is called for queued work as well.
    m_shipSprite->applyShipLimits();
    m_zoneDelegate->refreshZoneHeader();
    navigateBack(false);
}
