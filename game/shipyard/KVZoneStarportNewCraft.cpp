/*
 * Shows the craft on offer beside a pane about one hangar, and passes purchases and sales to
 * m_shop, which keeps the prices and conditions. The filter and sort keys go to the shop, and the
 * array that comes back is held in m_shownCraft, whose positions are the table's rows. Any change
 * of filter, sort or hangar clears the selection and rebuilds the pane from the shop's present
 * state. A hangar takes one craft, so replacing it means selling first and buying afterwards.
 */
#include "game/shipyard/KVZoneStarportNewCraft.h"

#include "game/crew/KVStatusCraftCrewSelect.h"
#include "game/map/KVScreens.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/CCString.h"
#include "engine/extensions/CCScale9Sprite.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/shipyard/KVZoneStarportNewCraftCell.h"
#include "models/KVEShipDeckCompartmentModel.h"
#include "game/starport/KVStarportRatingsRow.h"
#include "game/starport/KVDeckCompsDelegate.h"
#include "game/starport/KVStarportPaneLine.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVESmallCraftModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "platform/GameAudio.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCPoint;
using engine::CCSize;
using engine::CCString;
using engine::extension::CCScale9Sprite;

namespace {

// Ties the dialog opened by confirmSellCraft() to its answer in onDialogResult().
constexpr int kNewCraftSellDialog = 11;
constexpr int kNewCraftMassTag = 8991;
constexpr int kNewCraftListGroup = 1;
// Separate from the list's group, so that addCards() can clear the hovers of the old cards while
// those of the list rows stay.
constexpr int kNewCraftCardGroup = 2;
// The first number of each entry is the key that reaches KVSmallCraftShop::offered(), so the keys
// 0, 1, 13, 20, 34, 35 and 36 must agree with the constants there. For the factions the key is 20
// plus the number in the banner's name: key 23 goes with small_banner_3.
const KVStarportListScreen::FilterButton kNewCraftFilters[] = {
    {0, "btn_filter_avail_normal", "Clear Filters", "Show all craft options"},
    {1, "btn_filter_exacttype_normal", "Exact Match",
     "Only show craft that exactly match the type of the craft we are replacing"},
    {13, "btn_filter_ignoremins_normal", "Ignore Upgrade Minimums",
     "Show all possible craft including those that are not for sale here due to low zone Military, Starport or "
     "Economy Rating"},
    {34, "btn_filter_ship_bomber_normal", "Bomber Craft",
     "Show craft flown by Wing Bombers and used in devastating attack runs"},
    {35, "btn_filter_ship_interdictor_normal", "Interdictor Craft",
     "Show craft flown by Wing Leaders which can be used offensively or defensively"},
    {36, "btn_filter_ship_shuttle_normal", "Shuttle Craft",
     "Show craft flown by Wing Commandos which can be used in long distance boarding"},
    {20, "small_banner_diff_0", "Any Faction", "Show all craft regardless of their faction restriction"},
    {21, "small_banner_1", "Ve Vuviri", "Only show craft specific to Ve Vuviri Syndicate"},
    {22, "small_banner_2", "Rezaz", "Only show craft specific to Rezaz Syndicate"},
    {23, "small_banner_3", "Rychart", "Only show craft specific to Rychart Syndicate"},
    {24, "small_banner_4", "Vidive", "Only show craft specific to House Vidive"},
    {25, "small_banner_5", "Javat", "Only show craft specific to Clan Javat"},
    {26, "small_banner_6", "Steel Song", "Only craft specific to Steel Song Clan"},
    {27, "small_banner_7", "Moklumnue", "Only craft specific to Clan Moklumnue"},
    {28, "small_banner_8", "Alta Mesa", "Only craft specific to Clan Alta Mesa"},
    {29, "small_banner_9", "Davuvo", "Only craft specific to Clan Davuvo"},
};

// Places the 16 keys of the table above in rows of six, five and five, each key once. A new filter
// needs an entry in both tables.
const std::vector<std::vector<int>> kNewCraftFilterRows = {
    {0, 1, 13, 34, 35, 36}, {20, 21, 22, 23, 24}, {25, 26, 27, 28, 29}};

// The numbers are sort keys for KVSmallCraftShop::sort(). They are also stored between visits, so
// a changed number would give a stored choice another meaning.
const KVStarportListScreen::SortButton kNewCraftSorts[] = {
    {1, "btn_sort_econtype_normal"}, {2, "btn_sort_name_az_normal"}, {3, "btn_sort_name_za_normal"},
    {4, "btn_sort_price_normal"},    {7, "btn_sort_faction_normal"}, {9, "btn_filter_rank_normal"}};

}  // namespace

// An autoreleased screen, or null when the zone, the ship or a valid hangar is missing. A failed
// screen is deleted at once, as it has not been autoreleased yet.
KVZoneStarportNewCraft* KVZoneStarportNewCraft::create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap,
                                                       KVMapShipSprite* shipSprite, int compartmentId) {
    auto* screen = new KVZoneStarportNewCraft();
    if (!screen->init(zoneDelegate, regionMap, shipSprite, compartmentId)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

KVZoneStarportNewCraft::~KVZoneStarportNewCraft() {
    // Balances the retain in setShownCraft(). The shop is owned by a unique_ptr and needs no call
    // here.
    if (m_shownCraft != nullptr) m_shownCraft->release();
}

bool KVZoneStarportNewCraft::init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, KVMapShipSprite* shipSprite,
                                  int compartmentId) {
    // The zone and the ship are tested before the base set-up. The cells and the pane read the
    // zone's ratings without another test, so this screen cannot work without a zone.
    if (zoneDelegate == nullptr || shipSprite == nullptr || !initScreen(zoneDelegate, regionMap, 1000, 1001)) {
        return false;
    }
    m_shipSprite = shipSprite;
    m_shop = std::make_unique<KVSmallCraftShop>(regionMap, zoneDelegate, shipSprite, compartmentId);
    m_shop->load();
    // Only load() can tell whether the compartment exists, so this check follows it. A hangar that
    // is null or has an id below 1 ends the set-up, and create() returns null.
    if (m_shop->getHangar() == nullptr || m_shop->getHangar()->getId() < 1) {
        return false;
    }
    // An empty array stands in until the first refresh, so the table has a valid array and a count
    // of 0 while the list is being built.
    setShownCraft(engine::CCArray::create());
    buildListAtRight(345, 1);
    buildListPanel("MANAGE CRAFT", "No craft meet the current filter requirements");
    addNavigation();
    redrawCreditTray();
    buildTopBar(m_filters, buildFilterMenu(), buildSortMenu());
    // The stored sort key is read before the first refresh, which sorts by it. That refresh comes
    // last because it uses the label for an empty list, the table and the pane.
    m_sortKey = storedSortKey(KVSmallCraftShop::kSortStateType, m_sortKey);
    refreshCraftList(false);
    return true;
}

// Takes over the rows of the list. The new array is retained before the old one is released, so
// passing the array already held does not destroy it. The retain also keeps the autoreleased
// result of offered() alive. The count is stored alongside, and a null array counts as 0.
void KVZoneStarportNewCraft::setShownCraft(engine::CCArray* types) {
    if (types != nullptr) types->retain();
    if (m_shownCraft != nullptr) m_shownCraft->release();
    m_shownCraft = types;
    m_shownCount = types != nullptr ? static_cast<int>(types->count()) : 0;
}

// Null stands for no selection, and the pane's methods rely on that to tell their cases apart. It
// is returned for row -1 and for a row past the end of the shown craft.
KVESmallCraftModel* KVZoneStarportNewCraft::selectedType() {
    if (m_selectedRow < 0 || m_selectedRow >= m_shownCount) return nullptr;
    return dynamic_cast<KVESmallCraftModel*>(m_shownCraft->objectAtIndex(static_cast<unsigned int>(m_selectedRow)));
}

// ---- layout -------------------------------------------------------------------

engine::CCNode* KVZoneStarportNewCraft::buildFilterMenu() {
    return filterMenuContent(kNewCraftFilters, std::size(kNewCraftFilters), kNewCraftFilterRows, CCSize(560, 290),
                             m_filters, menu_selector(KVZoneStarportNewCraft::onFilterTapped));
}

engine::CCNode* KVZoneStarportNewCraft::buildSortMenu() {
    return sortMenuContent(kNewCraftSorts, std::size(kNewCraftSorts), 3, CCSize(280, 150), 115, 70,
                           menu_selector(KVZoneStarportNewCraft::onSortTapped));
}

// ---- the list ------------------------------------------------------------------

void KVZoneStarportNewCraft::refreshCraftList(bool keepOffset) {
    engine::CCArray* types = m_shop->offered(m_filters.keys());
    KVSmallCraftShop::sort(types, m_sortKey);
    setShownCraft(types);
    showShownCount(m_shownCount, static_cast<int>(m_shop->getCatalogue()->count()));
    // The same row may now hold another craft, so the selection is dropped before the pane is
    // rebuilt. The pane then describes the hangar alone.
    m_selectedRow = -1;
    m_emptyListLabel->setVisible(m_shownCount == 0);
    refreshDetailPane();
    reloadList(keepOffset);
}

unsigned int KVZoneStarportNewCraft::numberOfCellsInTableView(engine::extension::CCTableView*) {
    return static_cast<unsigned int>(m_shownCount);
}

engine::extension::CCTableViewCell* KVZoneStarportNewCraft::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                             unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVZoneStarportNewCraftCell::create();
    }
    auto* type = static_cast<KVESmallCraftModel*>(m_shownCraft->objectAtIndex(index));
    KVEMapZoneModel* zone = m_zoneDelegate->getZone();
    // The captain may have no rank with the zone's faction; the offer panel then gets rank 0.
    KVECharacterRankModel* rank = m_zoneDelegate->getFactionRank();
    craftOfferPanel(cell, type, false, 1, m_zoneDelegate->effectiveStarportRating(), zone->getMilitaryRating(),
                    zone->getEconRating(), m_shop->getPriceFactor(), rank != nullptr ? rank->getRank() : 0,
                    m_hoverLayer, kNewCraftListGroup);
    // Marks a craft the captain cannot pay for. With a factor of 0.75 and a cost of 40000 the
    // price is 30000: money of 29999 marks the row, exactly 30000 does not.
    const bool dear =
        m_shop->getPriceFactor() * static_cast<float>(type->getCost()) > static_cast<float>(getGameData()->getMoney());
    markOfferRow(cell, static_cast<int>(index) == m_selectedRow, dear);
    return cell;
}

void KVZoneStarportNewCraft::tableCellTouched(engine::extension::CCTableView*,
                                              engine::extension::CCTableViewCell* cell) {
    selectRow(static_cast<int>(cell->getIdx()));
}

void KVZoneStarportNewCraft::selectRow(int row) {
    if (row >= 0 && row < m_shownCount) {
        // A tap on the selected row clears the selection: with row 3 chosen, another tap on it
        // gives -1 and the pane goes back to the hangar. A row out of range changes nothing and
        // only reloads the table.
        m_selectedRow = row == m_selectedRow ? -1 : row;
        playSfx20();
        refreshDetailPane();
    }
    reloadKeepingOffset();
}

// ---- filters and sorting ----------------------------------------------------------

void KVZoneStarportNewCraft::onFilterTapped(engine::CCObject* sender) {
    // Input is off while the list and the pane are rebuilt, so no tap can hit a row that is just
    // being replaced.
    setInputEnabled(false);
    playSfx20();
    m_filters.tap(KVStarportFilters::keyOf(sender));
    refreshCraftList(false);
    setInputEnabled(true);
}

void KVZoneStarportNewCraft::onSortTapped(engine::CCObject* sender) {
    // The key is stored and returned in one call, so the choice also holds the next time the
    // screen is opened.
    m_sortKey = storeSortKey(sender, KVSmallCraftShop::kSortStateType);
    refreshCraftList(false);
}

// ---- the detail pane ----------------------------------------------------------------

void KVZoneStarportNewCraft::addTexts(KVELinearLayer* pane, KVESmallCraftModel* type, float width) {
    KVEGameSmallCraftModel* docked = m_shop->getDockedCraft();
    const bool empty = m_shop->isHangarEmpty();
    // Read before the hangar is known to be occupied, so the shop has to supply a craft model for
    // an empty hangar too; an id below 1 marks it as empty. The string keeps a copy of the
    // formatted amount for the two texts that use it.
    const std::string sale = formatMoney(docked->sellValue());
    auto line = [&](const std::string& text, const char* font, const std::string& icon) {
        pane->addNode(KVStarportPaneLine::make(*this, text, -1, font, icon, width));
    };
    if (type == nullptr && empty) {
        pane->addNode(titleLabel("Empty Hangar", -1, width));
        line(
            "This hangar is waiting for a new Craft to be purchased and docked here. Pick a Craft from the list on "
            "the right.",
            kKWGFontSmallWhite, "icon_prop_smallcraft.png");
    } else if (type == nullptr) {
        pane->addNode(titleLabel("Currently Docked Craft", -1, width));
        line(CCString::createWithFormat("We can sell the %s craft that is currently docked in this hangar for %s. Any "
                                        "Maintenance Points and Hull Damage reduce its resale value.",
                                        docked->getCraftName().c_str(), sale.c_str())
                 ->getCString(),
             kKWGFontSmallWhite, "icon_prop_credits.png");
    } else if (!empty) {
        pane->addNode(titleLabel("Replace Current Craft?", -1, width));
        line(CCString::createWithFormat("To purchase a new craft to dock in this hangar, we must sell the %s craft "
                                        "that is currently stored here for %s.",
                                        docked->getCraftName().c_str(), sale.c_str())
                 ->getCString(),
             kKWGFontSmallWhite, "icon_prop_credits.png");
    } else {
        pane->addNode(
            titleLabel(CCString::createWithFormat("Purchase New %s Craft?", type->getCraftName().c_str())->getCString(),
                       -1, width));
        const int contact = m_shop->contactPercent();
        // A contact discount below one percent gets no line, so the pane never announces a
        // discount of 0%.
        if (contact >= 1) {
            line(CCString::createWithFormat("Our local ally %s is granting a %d%% discount on new craft.",
                                            m_zoneDelegate->contactDiscountSource(40).c_str(), contact)
                     ->getCString(),
                 kKWGFontSmallWhite, "");
        }
        KVETalentModel* talent = m_shop->getDiscountTalent();
        // A null talent means that no crew member gives a discount. The line is independent of the
        // contact's, and both can show together.
        if (talent != nullptr) {
            line(CCString::createWithFormat("%s's %s Talent is granting a %d%% discount on new craft.",
                                            m_shop->talentHolderName().c_str(), talent->getTalentName().c_str(),
                                            m_shop->getTalentDiscount())
                     ->getCString(),
                 kKWGFontSmallBlue, talent->iconPath());
        }
        line(CCString::createWithFormat("We can purchase a new %s craft to dock in this hangar for %s.",
                                        type->getCraftName().c_str(),
                                        std::string(formatMoney(m_shop->price(type))).c_str())
                 ->getCString(),
             kKWGFontSmallWhite, "icon_prop_credits.png");
        // An empty text means that ratings and rank are met. The faction is tested separately
        // below, so a craft can show both red lines at once.
        const std::string missing = m_shop->ratingShortfall(type);
        if (!missing.empty()) {
            line(CCString::createWithFormat("Purchasing this craft requires higher ratings: %s.", missing.c_str())
                     ->getCString(),
                 kKWGFontRed, "icon_event_skill_shipops_fail.png");
        }
        if (!m_shop->soldHere(type)) {
            line(CCString::createWithFormat("This craft is only sold at %s starports.",
                                            factionShortName(type->getFactionId()))
                     ->getCString(),
                 kKWGFontRed, factionSmallBannerImage(type->getFactionId()));
        }
    }
}

// Adds the amount with its button. An occupied hangar offers the sale even when a new craft is
// selected, so the purchase button appears only once the hangar is empty.
void KVZoneStarportNewCraft::addHolder(KVELinearLayer* pane, KVESmallCraftModel* type, float width) {
    const bool empty = m_shop->isHangarEmpty();
    if (empty && type == nullptr) {
        return;
    }
    const int amount = empty ? m_shop->price(type) : m_shop->getDockedCraft()->sellValue();
    // The purchase button is shown in either case, but mayPurchase() decides whether it can be
    // pressed. The red lines of addTexts() give the reasons for ratings and faction.
    engine::CCMenuItemSprite* button =
        empty ? menuItem("btn_purchase", this, menu_selector(KVZoneStarportNewCraft::purchaseCraft), -1,
                         m_shop->mayPurchase(type))
              : menuItem("btn_sell", this, menu_selector(KVZoneStarportNewCraft::confirmSellCraft));
    pane->addNode(purchaseHolder(amount, button, width));
}

// Wraps one craft panel in a box that has its scaled size. With docked set, the type is not read
// and may be null.
engine::CCNode* KVZoneStarportNewCraft::cardNode(KVESmallCraftModel* type, bool docked, float width) {
    const float cardWidth = 800;
    const float cardHeight = 345;
    // The 800 wide card shrinks to leave 10 on each side and is never enlarged. A width of 620
    // gives 600 / 800 = 0.75 and a box 345 * 0.75 + 20 = 278.75 high; a width of 1000 keeps scale
    // 1 and centres the card at x 100.
    const float scale = std::min(1.0f, (width - 20) / cardWidth);
    engine::CCNode* node = engine::CCNode::create();
    KVEMapZoneModel* zone = m_zoneDelegate->getZone();
    KVECharacterRankModel* rank = m_zoneDelegate->getFactionRank();
    if (docked) {
        // The docked craft is not an offer, so -1 stands in place of the zone's ratings and the
        // factor is 1: the shop's discounts do not enter its card.
        craftPanel(node, m_shop->getDockedCraft(), false, 0, -1, -1, -1, 1.0f, 0, m_hoverLayer, kNewCraftCardGroup);
    } else {
        craftOfferPanel(node, type, false, 1, m_zoneDelegate->effectiveStarportRating(), zone->getMilitaryRating(),
                        zone->getEconRating(), m_shop->getPriceFactor(), rank != nullptr ? rank->getRank() : 0,
                        m_hoverLayer, kNewCraftCardGroup);
    }
    node->setScale(scale);
    engine::CCNode* box = engine::CCNode::create();
    box->setContentSize(CCSize(width, cardHeight * scale + 20));
    node->setPosition(CCPoint((width - cardWidth * scale) / 2, 10));
    box->addChildKeepZ(node);
    return box;
}

void KVZoneStarportNewCraft::addCards(KVELinearLayer* pane, KVESmallCraftModel* type, float width) {
    // This comes before the early return, so the old cards' hovers also go when no new card
    // follows.
    m_hoverLayer->removeHoverGroup(kNewCraftCardGroup);
    const bool empty = m_shop->isHangarEmpty();
    if (empty && type == nullptr) {
        return;
    }
    const char* header = !empty && type != nullptr ? "CRAFT COMPARISON (OLD AND NEW)"
                         : !empty                  ? "CURRENTLY DOCKED CRAFT"
                                                   : "NEW CRAFT";
    pane->addNode(titleLabel(header, -1, width));
    engine::CCNode* block = engine::CCNode::create();
    // Collected from top to bottom, first the docked craft with its pilot button, then the
    // selected one. The heights are needed before anything can be placed, because the background
    // is sized first.
    std::vector<engine::CCNode*> parts;
    if (!empty) {
        parts.push_back(cardNode(nullptr, true, width));
        parts.push_back(minigameButtonBar(
            m_shop->getDockedCraft()->getGameCharacterId() != 0 ? "btn_text_change" : "btn_text_assign",
            "Assign Pilot to Craft",
            "Every craft needs a specialist pilot to fly it out of the ship's hangar and into battle.", "", width, this,
            menu_selector(KVZoneStarportNewCraft::openPilotAssignment), -1, 0));
    }
    if (type != nullptr) {
        parts.push_back(cardNode(type, false, width));
    }
    float height = 10;
    for (engine::CCNode* part : parts) height += part->getContentSize().height + 6;
    CCScale9Sprite* background = CCScale9Sprite::createWithSpriteFrameName("textarea_bg3.png");
    background->setContentSize(CCSize(width, height));
    background->setAnchorPoint(CCPoint(0, 0));
    block->addChildKeepZ(background);
    // Positions count from the bottom, so y starts near the top and drops by each part's height
    // and a gap of 6. Parts of 280 and 60 make the height 10 + 286 + 66 = 362; they land at 71 and
    // 5, which leaves 5 at either end.
    float y = height - 5;
    for (engine::CCNode* part : parts) {
        y -= part->getContentSize().height + 6;
        part->setPosition(CCPoint(0, y));
        block->addChildWithZ(part, 1);
    }
    block->setContentSize(CCSize(width, height));
    pane->addNode(block);
}

// Builds the pane from nothing each time, so no part has to be updated in place. A null type is
// normal here: each of the three methods handles it and shows the hangar as it is.
void KVZoneStarportNewCraft::refreshDetailPane() {
    KVESmallCraftModel* type = selectedType();
    const float width = m_paneSize.width - 40;
    KVELinearLayer* pane = KVELinearLayer::create();
    addTexts(pane, type, width);
    addHolder(pane, type, width);
    addCards(pane, type, width);
    // The starport's ratings, which the craft for sale ask for, end the pane.
    pane->addNode(KVStarportRatingsRow::block(*this, *m_zoneDelegate->getZone()));
    showPane(pane);
}

// ---- buying and selling --------------------------------------------------------------

void KVZoneStarportNewCraft::afterHangarChange() {
    playSfx20();
    m_selectedRow = -1;
    refreshDetailPane();
    // The delegate is optional. When set, it is told to refresh, since the ship's hangar has
    // changed under it.
    if (m_deckCompsDelegate != nullptr) {
        m_deckCompsDelegate->refreshShipComponents();
    }
    reloadKeepingOffset();
    redrawCreditTray();
}

void KVZoneStarportNewCraft::purchaseCraft(engine::CCObject*) {
    KVESmallCraftModel* type = selectedType();
    if (type == nullptr) {
        redrawCreditTray();
        return;
    }
    std::string notice;
    // The shop tests everything again at this point and returns false with nothing written. A
    // notice is shown as a toast; without one the pane is redrawn from the present state.
    if (!m_shop->purchase(type, notice)) {
        if (!notice.empty()) {
            showToast(notice);
        } else {
            // Something changed since the pane was drawn: it shows why.
            playSfx24();
            refreshDetailPane();
        }
        return;
    }
    afterHangarChange();
}

void KVZoneStarportNewCraft::confirmSellCraft(engine::CCObject*) {
    // With an empty hangar there is nothing to ask about. The craft is not sold here, only after a
    // yes reaches onDialogResult().
    if (m_shop->isHangarEmpty()) {
        return;
    }
    showDialog(
        kNewCraftSellDialog, "btn_yes", "btn_no", "",
        CCString::createWithFormat("Sell %s Craft?", m_shop->getDockedCraft()->getCraftName().c_str())->getCString(),
        "Are you sure that you want to sell this craft back to the starport, leaving this hangar empty?",
        "This action cannot be undone and we will need to purchase a new craft to fill the hangar.", this);
}

void KVZoneStarportNewCraft::onDialogResult(int dialogId, int result) {
    if (dialogId != kNewCraftSellDialog || result != kKVEDialogYes) {
        return;
    }
    // sellDocked() returns false when the hangar is already empty, and then neither the pane nor
    // the credit tray is redrawn.
    if (m_shop->sellDocked()) {
        afterHangarChange();
    }
}

void KVZoneStarportNewCraft::openPilotAssignment(engine::CCObject*) {
    playSfx1();
    // The pilots take the craft bay's place.
    KVScreenArgs args;
    args.regionMap = m_map;
    // The opened screen receives only the region map and this screen from here; the hangar and its
    // craft are not passed as arguments.
    args.caller = this;
    KVScreens::open(KVScreenId::CraftPilotsInPlace, args);
}

// Adds the button sound and leaves the opening itself to the base class.
void KVZoneStarportNewCraft::openShipStatus(engine::CCObject* sender) {
    playSfx1();
    KVStarportListScreen::openShipStatus(sender);
}
