/*
 * Runs a shop for whole ships: a filtered and sorted hull list on the left drives a detail pane
 * from which the chosen hull can be previewed or bought. The catalogue is read once into
 * m_allShips, and applyFilters derives m_shownShips from it after a filter or sort tap, then
 * redraws pane and table. The selection is only a row number, which selectedHull turns into a hull
 * for the pane, the purchase and the preview. Prices, purchase checks and the purchase itself come
 * from m_rules, which init has to create before the first applyFilters. A preview opens the
 * components screen on a temporary ship that m_rules sets up and removes again.
 */
#include "game/shipyard/KVZoneStarportNewShip.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCSpriteFrameCache.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/map/KVScreens.h"
#include "game/shipyard/KVHullHovers.h"
#include "game/shipyard/KVShipyardPane.h"
#include "game/shipyard/KVZoneStarportNewShipCell.h"
#include "game/starport/KVStarportPaneLine.h"
#include "game/starport/KVStarportSlotGrid.h"
#include "game/starport/KVZoneStarportComponents.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "platform/base/CCLog.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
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

// Hover group shared by figure, which adds to it, and buildDetailPane, which empties it; both must
// use the same number or old hovers outlive their pane.
constexpr int kNewShipPaneGroup = 0;
const char* const kNewShipSectionFont = kKVFontTableTitle;

// Each entry holds the filter key, the button picture, the hover title and the hover text. The key
// is what counts, and it does not follow the mass: 2400 has key 47 while 3400 to 9000 run from 41
// to 46.
const KVStarportListScreen::FilterButton kNewShipFilters[] = {
    {0, "btn_filter_avail_normal", "Clear Filters", "Show all ships that can be purchased here"},
    {40, "btn_filter_ship_crewcount_normal", "Exact Crew Match",
     "Only show ships that have the same officer and crew counts as the current ship"},
    {33, "btn_filter_ship_craft_normal", "Carriers",
     "Only show ships with carrier capability to launch interdictors, bombers and shuttles"},
    {47, "btn_filter_mass_2400_normal", "Mass 2400", "Only show ships in the 2400 Mass class"},
    {41, "btn_filter_mass_3400_normal", "Mass 3400", "Only show ships in the 3400 Mass class"},
    {42, "btn_filter_mass_5000_normal", "Mass 5000", "Only show ships in the 5000 Mass class"},
    {43, "btn_filter_mass_6000_normal", "Mass 6000", "Only show ships in the 6000 Mass class"},
    {44, "btn_filter_mass_7000_normal", "Mass 7000", "Only show ships in the 7000 Mass class"},
    {45, "btn_filter_mass_8000_normal", "Mass 8000", "Only show ships in the 8000 Mass class"},
    {46, "btn_filter_mass_9000_normal", "Mass 9000", "Only show ships in the 9000 Mass class"},
};

// The rows of the filter dropdown, top to bottom.
const std::vector<std::vector<int>> kNewShipFilterRows = {
    {0, 40, 33}, {47, 41, 42, 43, 44, 45, 46}, {20, 21, 22, 23, 24}, {25, 26, 27, 28, 29}};

// The number is the sort key. onSortTapped passes the key of the tapped button on to
// KVNewShipRules::sort, so a key added here needs an order there as well.
const KVStarportListScreen::SortButton kNewShipSorts[] = {
    {10, "btn_sort_mass_low_normal"}, {5, "btn_sort_mass_high_normal"}, {4, "btn_sort_price_normal"},
    {2, "btn_sort_name_az_normal"},   {3, "btn_sort_name_za_normal"},   {7, "btn_sort_faction_normal"}};

// The hover texts of the hull's figures.
const char* const kNewShipCargoHover =
    "The cargo holds of the hull's default components, in units of trade goods. Replacing components can add or "
    "remove cargo space.";

// Formats with a single %d are called with 0 as second number, which printf-style formatting
// ignores. The text is copied into the returned string, so it does not depend on the autoreleased
// CCString.
std::string newShipFormat(const char* format, int a, int b) {
    return CCString::createWithFormat(format, a, b)->getCString();
}

}  // namespace

// A screen whose init fails is deleted directly, since it has not yet been given to the
// autorelease pool. On success the caller gets an autoreleased object and must retain it or add it
// to a parent to keep it.
KVZoneStarportNewShip* KVZoneStarportNewShip::create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap) {
    auto* screen = new KVZoneStarportNewShip();
    if (!screen->init(zoneDelegate, regionMap)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

// Gives back the two retains taken by init and setShownShips. The null checks matter when init
// failed before the arrays were set.
KVZoneStarportNewShip::~KVZoneStarportNewShip() {
    if (m_shownShips != nullptr) m_shownShips->release();
    if (m_allShips != nullptr) m_allShips->release();
}

// Yields null when create fails, which includes arguments without a zone delegate.
engine::CCNode* KVZoneStarportNewShip::make(const KVScreenArgs& args) {
    KVZoneStarportNewShip* screen = create(args.zoneDelegate, args.regionMap);
    if (screen != nullptr) {
        screen->setZoneDelegate(args.zoneDelegate);
    }
    return screen;
}

engine::CCNode* KVZoneStarportNewShip::makePreview(const KVScreenArgs& args) {
    // The hull comes from the calling screen's current selection, not from the arguments. The cast
    // gives null for no caller or a caller of another class, and then no preview is built.
    auto* screen = dynamic_cast<KVZoneStarportNewShip*>(args.caller);
    KVEShipTypeModel* hull = screen != nullptr ? screen->selectedHull() : nullptr;
    if (hull == nullptr) {
        return nullptr;
    }
    // The components screen has to be created between beginPreview and endPreview, because it is
    // built from the sprite that beginPreview delivers. endPreview also runs when create returned
    // null, so a failed preview is closed too. The null delegate means the preview is opened
    // without a zone.
    KVMapShipSprite* sprite = screen->m_rules->beginPreview(hull);
    KVZoneStarportComponents* preview = KVZoneStarportComponents::create(nullptr, args.regionMap, sprite);
    // The preview's rows were written only to build the components screen.
    screen->m_rules->endPreview();
    return preview;
}

bool KVZoneStarportNewShip::init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap) {
    // The null test stands first so that initScreen is not reached without a delegate;
    // applyFilters later reads the zone through it unchecked.
    if (zoneDelegate == nullptr || !initScreen(zoneDelegate, regionMap, 1000)) {
        return false;
    }
    // The selected hull's engine is shown by its component tile.
    engine::CCSpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFileOnFirstUse(kKVShipComponentSheet);
    // An empty list from the start gives the table a count of 0 and an array to ask, should it
    // query rows before applyFilters has run.
    setShownShips(engine::CCArray::create());
    m_rules = std::make_unique<KVNewShipRules>(regionMap, zoneDelegate);
    m_allShips = m_rules->readCatalogue();
    // Kept for the life of the screen, because each filtering starts again from the full
    // catalogue.
    m_allShips->retain();
    // Has to come before applyFilters, which draws the first prices in the rows and the pane.
    m_rules->computePriceFactor();
    buildListAtLeft(standardPanelSize());
    buildListPanel("NEW SHIP", "No ships meet the current filter requirements");
    addNavigation();
    buildTopBar(m_filters, buildFilterMenu(), buildSortMenu());
    // Row 0 is chosen before the first applyFilters, so the screen opens with the pane of the
    // first hull in the sorted list. applyFilters also needs the table and the empty-list label,
    // hence its place after the layout calls.
    m_selectedIndex = 0;
    applyFilters();
    redrawCreditTray();
    return true;
}

void KVZoneStarportNewShip::setShownShips(engine::CCArray* hulls) {
    // The new array is retained before the old one is released, so passing the array already held
    // does not destroy it. m_shownCount is set only here and must match the array, as selectedHull
    // and the table rely on it; null counts as 0.
    if (hulls != nullptr) hulls->retain();
    if (m_shownShips != nullptr) m_shownShips->release();
    m_shownShips = hulls;
    m_shownCount = hulls != nullptr ? static_cast<int>(hulls->count()) : 0;
}

KVEShipTypeModel* KVZoneStarportNewShip::selectedHull() {
    // With 3 hulls shown, rows 0 to 2 give a hull, while -1 and 3 give null. A null array has a
    // count of 0, so it is never dereferenced. Callers must expect null, for the list can shrink
    // below the selected row.
    if (m_selectedIndex < 0 || m_selectedIndex >= m_shownCount) return nullptr;
    return dynamic_cast<KVEShipTypeModel*>(m_shownShips->objectAtIndex(static_cast<unsigned int>(m_selectedIndex)));
}

// ---- layout -------------------------------------------------------------------

engine::CCNode* KVZoneStarportNewShip::buildFilterMenu() {
    // The menu is given m_filters, the same object that onFilterTapped changes and applyFilters
    // reads. The table supplies key, picture and hover texts, while kNewShipFilterRows sets the
    // arrangement.
    return filterMenuContent(kNewShipFilters, std::size(kNewShipFilters), kNewShipFilterRows, CCSize(600, 370),
                             m_filters, menu_selector(KVZoneStarportNewShip::onFilterTapped));
}

engine::CCNode* KVZoneStarportNewShip::buildSortMenu() {
    return sortMenuContent(kNewShipSorts, std::size(kNewShipSorts), 3, CCSize(280, 170), 125, 75,
                           menu_selector(KVZoneStarportNewShip::onSortTapped));
}

// ---- filters, sorts and the list -------------------------------------------------

void KVZoneStarportNewShip::applyFilters() {
    // The current ship's type is handed over for filters that compare with it, such as the exact
    // crew match; it is null when the map has no ship sprite.
    KVMapShipSprite* active = m_map->getShipSprite();
    engine::CCArray* hulls =
        KVNewShipRules::filtered(m_allShips, m_filters.keys(), m_zoneDelegate->getZone()->getFactionId(),
                                 active != nullptr ? active->getShipType() : nullptr);
    // Sorting changes the new array in place, so it is done before the array becomes the shown
    // list.
    KVNewShipRules::sort(hulls, m_sortMode);
    setShownShips(hulls);
    // With 40 hulls in the catalogue and 12 passing the filters, this gets 12 and 40.
    showShownCount(m_shownCount, static_cast<int>(m_allShips->count()));
    m_emptyListLabel->setVisible(m_shownCount == 0);
    // m_selectedIndex is a row and is not moved here, so after a new sort the pane shows whichever
    // hull now stands in that row.
    if (m_shownCount > 0) {
        buildDetailPane();
    }
    // Comes last because the reload asks for the count and the cells, which read m_shownShips and
    // m_shownCount.
    m_table->reloadData();
}

void KVZoneStarportNewShip::onFilterTapped(engine::CCObject* sender) {
    // Input stays off while the list and the pane are rebuilt, so a second tap cannot arrive in
    // between. There must be no early return before it is switched on again.
    setInputEnabled(false);
    playSfx20();
    m_filters.tap(KVStarportFilters::keyOf(sender));
    applyFilters();
    setInputEnabled(true);
}

void KVZoneStarportNewShip::onSortTapped(engine::CCObject* sender) {
    // storeSortKey both saves the tapped key under kSortStateType and returns it, so the stored
    // order and the one used here stay the same.
    m_sortMode = storeSortKey(sender, kSortStateType);
    applyFilters();
}

unsigned int KVZoneStarportNewShip::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_shownCount);
}

engine::extension::CCTableViewCell* KVZoneStarportNewShip::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                            unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVZoneStarportNewShipCell::create();
    }
    // A dequeued cell still carries the children of the row it showed before; without this they
    // would pile up under the new ones.
    cell->removeAllChildren();
    // The highlight is decided only while a cell is filled, so a change of selection becomes
    // visible through a table reload. The unchecked cast relies on the list holding nothing but
    // hull types.
    fillCell(cell, static_cast<KVEShipTypeModel*>(m_shownShips->objectAtIndex(index)),
             static_cast<int>(index) == m_selectedIndex);
    return cell;
}

void KVZoneStarportNewShip::fillCell(engine::CCNode* cell, KVEShipTypeModel* hull, bool selected) {
    const float w = static_cast<float>(m_cellWidth);
    const float h = static_cast<float>(m_cellHeight);
    cell->addChildWithZ(rowBackground(w, h), 0);
    cell->addChildWithZ(rowHighlight(w, h, selected), 1);
    // An unlock id of -1 means the hull needs no unlock. A hull with id 7 that is not yet unlocked
    // counts as locked: its picture is drawn at opacity 128 of 255 and the crown is shown.
    const bool locked = hull->getUnlockId() != -1 && !hull->isUnlocked();
    // Side by side, each hull is drawn as wide as its size group.
    if (engine::CCSprite* picture = KVHullPicture::listed(hull->imagePath(), hull->getSkinGroup(), 10, h - 20, h / 2)) {
        picture->setOpacity(locked ? 128 : 255);
        cell->addChild(picture, 2, 124);
    }
    engine::CCSprite* crown = engine::CCSprite::createWithSpriteFrameName("lock_crown.png");
    crown->setPosition(CCPoint(40, h - 40));
    crown->setVisible(locked);
    cell->addChild(crown, 3, 400);
    engine::CCSprite* banner = engine::CCSprite::createWithSpriteFrameName(factionBannerImage(hull->getFactionId()));
    banner->setScale(0.5f);
    banner->setAnchorPoint(CCPoint(1, 0));
    banner->setPosition(CCPoint(w - 10, 10));
    banner->setVisible(hull->getFactionId() != 0);
    cell->addChild(banner, 3, 401);
    const float left = 212;
    // The price label is made before the title because its measured width limits the title.
    engine::CCLabelBMFont* price = label(formatMoney(m_rules->price(hull)), 203, kNewShipSectionFont, 0);
    price->setAnchorPoint(CCPoint(1, 1));
    price->setPosition(CCPoint(w - 14, h - 12));
    cell->addChildWithZ(price, 4);
    engine::CCLabelBMFont* title = label(
        CCString::createWithFormat("%s (Mass %d)", hull->getShipTypeName().c_str(), hull->getBaseMass())->getCString(),
        200, kKWGFontTitle, 0);
    // With w = 700 and a price 120 wide, the title gets 700 - 212 - 120 - 30 = 338 and ends at
    // 550. The price, right-aligned at 686, begins at 566, so 16 units stay free between them.
    fitLabelToWidth(title, w - left - price->getContentSize().width - 30);
    title->setAnchorPoint(CCPoint(0, 1));
    title->setPosition(CCPoint(left, h - 8));
    cell->addChildWithZ(title, 4);
    CCScale9Sprite* strip = CCScale9Sprite::createWithSpriteFrameName("ui_table7_headerrow.png");
    strip->setContentSize(CCSize(w - left - 10, 6));
    strip->setAnchorPoint(CCPoint(0, 0));
    strip->setPosition(CCPoint(left, h - 60));
    cell->addChildWithZ(strip, 3);
    // A hull may have no component summary, and its bonuses then count as 0. Negative bonuses are
    // raised to 0 too: base fuel 50 shows as 70 with a bonus of 20, but stays 50 with a bonus of
    // -10.
    KVEShipComponentModel* summary = hull->getComponentSummary();
    const int fuelBonus = summary != nullptr ? std::max(0, summary->getFuelBonus()) : 0;
    const int armorBonus = summary != nullptr ? std::max(0, summary->getArmorBonus()) : 0;
    const int shieldBonus = summary != nullptr ? std::max(0, summary->getDeflectionBonus()) : 0;
    struct Figure {
        std::string text;
        const char* icon;
    };
    const Figure figures[] = {
        {newShipFormat("Hull %d", hull->getHullPoints(), 0), "icon_prop_hull.png"},
        {newShipFormat("Fuel %d", hull->getBaseFuel() + fuelBonus, 0), "icon_prop_fuel.png"},
        {newShipFormat("Armor %d", hull->getBaseArmor() + armorBonus, 0), "icon_prop_armor.png"},
        {newShipFormat("Shield %d", hull->getBaseDeflection() + shieldBonus, 0), "icon_prop_shield.png"},
    };
    // The four figures form a grid of two by two, with i % 2 as column and i / 2 as row. With w =
    // 700 a column is 244 wide, so figure 3 lands at x = 212 + 244 = 456 and y = 70 - 50 = 20.
    const float column = (w - left) / 2;
    for (int i = 0; i < 4; ++i) {
        engine::CCNode* line =
            KVStarportPaneLine::make(*this, figures[i].text, 500 + i, kKWGFontSmallBlue, figures[i].icon, column - 10);
        line->setAnchorPoint(CCPoint(0, 0));
        line->setPosition(CCPoint(left + column * static_cast<float>(i % 2), 70 - 50 * static_cast<float>(i / 2)));
        cell->addChildWithZ(line, 4);
    }
}

void KVZoneStarportNewShip::selectRow(int index) {
    // A row outside the list leaves selection and pane as they are. The reload below runs in
    // either case, and for a valid row it moves the highlight without scrolling the list.
    if (index >= 0 && index < m_shownCount) {
        m_selectedIndex = index;
        playSfx20();
        buildDetailPane();
    }
    reloadKeepingOffset();
}

void KVZoneStarportNewShip::tableCellTouched(engine::extension::CCTableView*,
                                             engine::extension::CCTableViewCell* cell) {
    // The cell's index equals the row in m_shownShips, because the table has one cell for each
    // shown hull.
    selectRow(static_cast<int>(cell->getIdx()));
}

// ---- the detail pane ----------------------------------------------------------------

engine::CCNode* KVZoneStarportNewShip::figure(const std::string& text, const char* icon, const char* hoverTitle,
                                              const char* hoverText, float width) {
    engine::CCNode* line = KVStarportPaneLine::make(*this, text, -1, kKWGFontSmallWhite, icon, width);
    // A null title marks a line without a hover, and hoverText is then not used. Hovers are tied
    // to the pane's group so that they can be removed together when the pane is rebuilt.
    if (hoverTitle != nullptr) {
        m_hoverLayer->addHover(line, KVHover::create(hoverTitle, hoverText, "", kNewShipPaneGroup, ""));
    }
    return line;
}

void KVZoneStarportNewShip::addHullStatistics(KVELinearLayer* pane, KVEShipTypeModel* hull, float width) {
    pane->addNode(label("Hull Statistics", -1, kNewShipSectionFont, 0));
    KVEShipComponentModel* summary = hull->getComponentSummary();
    // Takes a getter of the summary and returns its value, with 0 for a missing summary or a
    // negative value. The figures below can therefore be written without null checks.
    auto sum = [summary](int (KVEShipComponentModel::*get)() const) {
        return summary != nullptr ? std::max(0, (summary->*get)()) : 0;
    };
    struct Figure {
        std::string text;
        const char* icon;
        const char* title;
        const char* hover;
    };
    // Each inner list below is one column from top to bottom, so a column added there also needs a
    // new divisor here.
    const float column = width / 3;
    // The two numbers differ in meaning by line. Fuel, armor and shield give the bare hull and, in
    // brackets, the hull with its default components: base 60 and bonus 20 read "Fuel 60 [80]".
    // Craft, officers and crew give what the default components hold and, in brackets, the hull's
    // limit: 2 held of at most 6 read "Max Craft 2 [6]".
    const std::vector<std::vector<Figure>> columns = {
        {{newShipFormat("Mass %d", hull->getBaseMass(), 0), "icon_prop_mass.png", nullptr, nullptr},
         {newShipFormat("Fuel %d [%d]", hull->getBaseFuel(),
                        hull->getBaseFuel() + sum(&KVEShipComponentModel::getFuelBonus)),
          "icon_prop_fuel.png", KVHullHovers::kFuel.title, KVHullHovers::kFuel.text},
         {newShipFormat("Armor %d [%d]", hull->getBaseArmor(),
                        hull->getBaseArmor() + sum(&KVEShipComponentModel::getArmorBonus)),
          "icon_prop_armor.png", KVHullHovers::kArmor.title, KVHullHovers::kArmor.text},
         {newShipFormat("Max Craft %d [%d]", sum(&KVEShipComponentModel::getHoldsCraft), hull->getMaxCraft()),
          "icon_prop_smallcraft.png", KVHullHovers::kMaxCraft.title, KVHullHovers::kMaxCraft.text}},
        {{newShipFormat("Hull %d", hull->getHullPoints(), 0), "icon_prop_hull.png", KVHullHovers::kHull.title,
          KVHullHovers::kHull.text},
         {newShipFormat("Cargo %d", sum(&KVEShipComponentModel::getHoldsCargo), 0), "icon_prop_stash.png",
          "Hull Cargo Holds", kNewShipCargoHover},
         {newShipFormat("Shield %d [%d]", hull->getBaseDeflection(),
                        hull->getBaseDeflection() + sum(&KVEShipComponentModel::getDeflectionBonus)),
          "icon_prop_shield.png", KVHullHovers::kShield.title, KVHullHovers::kShield.text},
         {newShipFormat("Max Craft Evasion %d%%", hull->getMaxCraftDefense(), 0), "icon_prop_smallcraft.png",
          KVHullHovers::kCraftEvasion.title, KVHullHovers::kCraftEvasion.text}},
        {{newShipFormat("Max Officers %d [%d]", sum(&KVEShipComponentModel::getHoldsOfficer), hull->getMaxOfficer()),
          "icon_prop_officer.png", KVHullHovers::kMaxOfficers.title, KVHullHovers::kMaxOfficers.text},
         {newShipFormat("Max Crew %d [%d]", sum(&KVEShipComponentModel::getHoldsCrew), hull->getMaxLifeSupport()),
          "icon_prop_population.png", KVHullHovers::kMaxCrew.title, KVHullHovers::kMaxCrew.text},
         {newShipFormat("Cabins/Cells %d/%d", sum(&KVEShipComponentModel::getHoldsGuest),
                        sum(&KVEShipComponentModel::getHoldsPrisoner)),
          "icon_prop_mission_passenger.png", KVHullHovers::kMaxCrew.title, KVHullHovers::kMaxCrew.text}},
    };
    // The lines are created and measured first and placed in a second pass. Positions count upward
    // from the bottom, so the height of the tallest column must be known before the first line can
    // go to the top.
    engine::CCNode* grid = engine::CCNode::create();
    float gridHeight = 0;
    std::vector<std::vector<engine::CCNode*>> placed;
    for (const std::vector<Figure>& figures : columns) {
        std::vector<engine::CCNode*> lines;
        float height = 0;
        for (const Figure& f : figures) {
            engine::CCNode* line = figure(f.text, f.icon, f.title, f.hover, column - 10);
            height += line->getContentSize().height + 6;
            lines.push_back(line);
        }
        gridHeight = std::max(gridHeight, height);
        placed.push_back(lines);
    }
    grid->setContentSize(CCSize(width, gridHeight));
    for (size_t c = 0; c < placed.size(); ++c) {
        // Columns start at the common top and run down, with 6 units of space above each line. In
        // a grid 100 high, lines of 30 and 44 get y = 64 and y = 14; a shorter column leaves its
        // free space at the bottom.
        float y = gridHeight;
        for (engine::CCNode* line : placed[c]) {
            y -= line->getContentSize().height + 6;
            line->setAnchorPoint(CCPoint(0, 0));
            line->setPosition(CCPoint(column * static_cast<float>(c), y));
            grid->addChildKeepZ(line);
        }
    }
    pane->addNode(grid);
}

void KVZoneStarportNewShip::addComponentSummary(KVELinearLayer* pane, KVEShipTypeModel* hull, float width) {
    pane->addNode(label("Ship Components", -1, kNewShipSectionFont, 0));
    pane->addNode(KVStarportPaneLine::make(*this,
                                           "Preview all of the ship's default configuration as sold by the starport?",
                                           -1, kKWGFontSmallBlue, "", width));
    pane->addNode(KVShipyardPane::actionBox(
        *this, "Preview Ship", "Default components as sold by the starport", kKWGFontSmallBlue,
        menuItem("btn_preview", this, menu_selector(KVZoneStarportNewShip::previewShip)), nullptr, width));
    pane->addNode(KVStarportPaneLine::make(
        *this,
        "A ship's superstructure cannot be altered from its hull design. You may only change installed components, "
        "you cannot add or remove them.",
        -1, kKWGFontSmallBlue, "", width));
    // Slot 0 holds the totals and slots 1 to 3 the small, medium and large components, in the
    // order of the formats below.
    int count[4] = {0, 0, 0, 0};
    int mass[4] = {0, 0, 0, 0};
    engine::CCArray* defaults = getGameDb()->readShipDeckCompartmentDefaults(hull->getId());
    // A null result skips the loop, and the four lines then show zeros.
    for (unsigned int i = 0; defaults != nullptr && i < defaults->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(defaults->objectAtIndex(i));
        const int size = compartment->getComponentSize();
        count[0] += 1;
        mass[0] += compartment->getMass();
        // The size is used as an array index, so it must be within 1 to 3. Other sizes count only
        // in the total: sizes 1, 1, 3 and 0 give 4 in total, 2 small, 0 medium and 1 large.
        if (size >= 1 && size <= 3) {
            count[size] += 1;
            mass[size] += compartment->getMass();
        }
    }
    const char* formats[] = {"%d Total Components for %d Mass", "%d Small Components for %d Mass",
                             "%d Medium Components for %d Mass", "%d Large Components for %d Mass"};
    for (int i = 0; i < 4; ++i) {
        pane->addNode(KVStarportPaneLine::make(*this, newShipFormat(formats[i], count[i], mass[i]), -1,
                                               kKWGFontSmallWhite, "", width));
    }
}

void KVZoneStarportNewShip::addPurchaseSection(KVELinearLayer* pane, KVEShipTypeModel* hull, float width) {
    pane->addNode(label("Purchase Ship", -1, kNewShipSectionFont, 0));
    // The verdict supplies the lines, the price and the state of the button together, so the texts
    // and the button agree with each other. It describes the moment of drawing only, which is why
    // purchaseShip does not rely on it and acts on the result of purchase.
    const KVNewShipRules::Verdict verdict = m_rules->check(hull);
    for (const KVNewShipRules::Line& line : verdict.lines) {
        pane->addNode(KVStarportPaneLine::make(*this, line.text, -1, line.font.c_str(), line.icon, width));
    }
    // The temporary string around formatMoney lives until the whole expression is finished, so its
    // characters are still there while the question is formatted.
    const std::string question =
        verdict.purchasable ? CCString::createWithFormat("Purchase the %s for %s?\n", hull->getShipTypeName().c_str(),
                                                         std::string(formatMoney(verdict.price)).c_str())
                                  ->getCString()
                            : "";
    engine::CCMenuItemSprite* buy =
        menuItem("btn_purchase", this, menu_selector(KVZoneStarportNewShip::purchaseShip), -1, verdict.purchasable);
    pane->addNode(KVShipyardPane::actionBox(*this, verdict.purchasable ? "Ready to Purchase" : "Cannot Purchase",
                                            question, kKWGFontSmallWhite, buy, nullptr, width));
}

void KVZoneStarportNewShip::addEngines(KVELinearLayer* pane, KVEShipTypeModel* hull, float width) {
    // A line with a single blank serves as space between the purchase box and the engine heading.
    pane->addNode(label(" ", -1, kKWGFontSmallWhite, 0));
    pane->addNode(label("Ship Engine", -1, kNewShipSectionFont, 0));
    engine::CCArray* defaults = getGameDb()->readShipDeckCompartmentDefaults(hull->getId());
    for (unsigned int i = 0; defaults != nullptr && i < defaults->count(); ++i) {
        auto* compartment = static_cast<KVEShipDeckCompartmentModel*>(defaults->objectAtIndex(i));
        // An engine id of 0 marks a component that is not an engine. A hull with several engines
        // gets one tile for each.
        if (compartment->getShipEngineId() == 0) continue;
        KVEShipEngineModel* engineRow = getDataDb()->readShipEngine(compartment->getShipEngineId());
        // A missing engine row can appear as null or as a model with id -1; both are skipped,
        // since the speed and fuel texts need real values.
        if (engineRow == nullptr || engineRow->getId() == -1) continue;
        engine::CCNode* box = engine::CCNode::create();
        // The box is 6 units higher than its frame, which leaves a gap above each tile when
        // several are stacked.
        box->setContentSize(CCSize(width, 96));
        CCScale9Sprite* frame = CCScale9Sprite::createWithSpriteFrameName("textarea_bg3.png");
        frame->setContentSize(CCSize(width, 90));
        frame->setAnchorPoint(CCPoint(0, 0));
        box->addChildKeepZ(frame);
        // Without a picture the tile still shows its texts, which have fixed positions and do not
        // move up.
        if (engine::CCSprite* picture =
                engine::CCSprite::createWithSpriteFrameName(compartment->getComponentPng().c_str())) {
            picture->setScale(0.7f);
            picture->setPosition(CCPoint(50, 45));
            box->addChild(picture, 1, 124);
        }
        // Two text columns share what is left beside the picture. At width 560 each is 225 wide:
        // the first runs from 100 to 325, the second from 335 to 560, which is exactly the right
        // edge.
        const float textWidth = (width - 110) / 2;
        engine::CCNode* name =
            KVStarportPaneLine::make(*this, compartment->getComponentName(), -1, kKWGFontSmallWhite, "", textWidth);
        name->setPosition(CCPoint(100, 50));
        box->addChildKeepZ(name);
        engine::CCNode* massLine = KVStarportPaneLine::make(*this, newShipFormat("%d", compartment->getMass(), 0), -1,
                                                            kKWGFontSmallWhite, "icon_prop_mass.png", textWidth);
        massLine->setPosition(CCPoint(100, 8));
        box->addChildKeepZ(massLine);
        engine::CCNode* speed = KVStarportPaneLine::make(
            *this, newShipFormat("%d Agility and %d Speed", engineRow->getShipAgile(), engineRow->getShipSpeed()), -1,
            kKWGFontSmallWhite, "", textWidth);
        speed->setPosition(CCPoint(110 + textWidth, 50));
        box->addChildKeepZ(speed);
        // The map cost is shown one higher than stored, so a stored 2 reads "3 Fuel per AU"; the
        // encounter cost is shown as stored.
        engine::CCNode* fuel =
            KVStarportPaneLine::make(*this,
                                     newShipFormat("%d Fuel per AU and %d per Encounter",
                                                   engineRow->getMapFuelCost() + 1, engineRow->getCombatFuelCost()),
                                     -1, kKWGFontSmallWhite, "", textWidth);
        fuel->setPosition(CCPoint(110 + textWidth, 8));
        box->addChildKeepZ(fuel);
        pane->addNode(box);
    }
}

void KVZoneStarportNewShip::buildDetailPane() {
    // Without a valid selection the method ends before anything is removed, so the present pane
    // and its hovers stay.
    KVEShipTypeModel* hull = selectedHull();
    if (hull == nullptr) {
        return;
    }
    // Must run before the figures are made, since they add their hovers to this same group; done
    // later, it would remove the new ones.
    m_hoverLayer->removeHoverGroup(kNewShipPaneGroup);
    // The sections share this width and are stacked in the order of the calls below. The pane is
    // handed to showPane only once it is filled.
    const float width = m_paneSize.width - 40;
    KVELinearLayer* pane = KVELinearLayer::create();
    pane->addNode(
        titleLabel(CCString::createWithFormat("%s Hull", hull->getShipTypeName().c_str())->getCString(), -1, width));
    pane->addNode(figure(CCString::createWithFormat("%d Small, %d Medium and %d Large Slots", hull->getSmallSlots(),
                                                    hull->getMediumSlots(), hull->getLargeSlots())
                             ->getCString(),
                         "icon_prop_slots.png", KVHullHovers::kSlots.title, KVHullHovers::kSlots.text, width));
    addHullStatistics(pane, hull, width);
    addComponentSummary(pane, hull, width);
    addPurchaseSection(pane, hull, width);
    addEngines(pane, hull, width);
    showPane(pane);
}

// ---- buying and previewing ----------------------------------------------------------

void KVZoneStarportNewShip::purchaseShip(engine::CCObject*) {
    KVEShipTypeModel* hull = selectedHull();
    if (hull == nullptr) {
        return;
    }
    // Input is switched off before the purchase so that a second tap cannot start another one.
    setInputEnabled(false);
    // A negative result means the ship was not bought. The pane is then drawn again with a new
    // verdict, and input has to be restored because the screen stays open.
    if (m_rules->purchase(hull) < 0) {
        // The money or a condition changed since the pane was drawn.
        playSfx24();
        buildDetailPane();
        setInputEnabled(true);
        return;
    }
    playSfx1();
    // After a successful purchase input is left off on purpose of this path: the screen is being
    // left and must not accept another buy.
    navigateBack(false);
}

void KVZoneStarportNewShip::previewShip(engine::CCObject*) {
    // Tested here as well as in makePreview, so that neither the sound nor the screen change
    // happens without a hull.
    if (selectedHull() == nullptr) {
        return;
    }
    playSfx1();
    KVScreenArgs args;
    args.regionMap = m_map;
    // makePreview casts this caller back to the screen and reads the selected hull from it, so the
    // selection must not change before the preview is built.
    args.caller = this;
    KVScreens::open(KVScreenId::HullPreview, args);
}
