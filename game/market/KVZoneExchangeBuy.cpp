/*
 * Runs the buying side of a zone's exchange, with one tab for goods on sale and one for goods in
 * demand. Building the list refreshes the zone's economy row, filters the zone type's goods, notes
 * a level and price on each kept row and sorts them. Touching a row selects it and fills the
 * detail pane, whose slider and Purchase button find the good again through the selected index, so
 * that index must be set before the pane is built. A completed purchase changes the levels, so the
 * list is rebuilt afterwards, which also drops the selection and the unit count.
 */
#include "game/market/KVZoneExchangeBuy.h"

#include <algorithm>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCControlSlider.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/market/KVCargoPurchase.h"
#include "game/market/KVExchangeSort.h"
#include "game/market/KVExchangeTexts.h"
#include "game/market/KVTradeLegality.h"
#include "game/market/KVZoneEconomy.h"
#include "game/market/KVZoneExchangeBuyCell.h"
#include "game/market/KVZoneExchangeSell.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameZoneEconModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameDescriptions.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/StandingTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;

namespace {

// fillCell looks for a cell's highlight under this tag; a cell with no such child is drawn without
// one.
constexpr int kBuyHighlightTag = 9987;
constexpr const char* kBuyYellowFont = kKVFontYellow;
const std::string kRareGoodsSentence =
    "When selling Rare Trade Goods, you will gain Rep with the local Faction and increase the Influence of Contacts "
    "in their quadrant of origin.";

}  // namespace

KVZoneExchangeBuy::KVZoneExchangeBuy() = default;

// Gives back the reference that init took on the row list.
KVZoneExchangeBuy::~KVZoneExchangeBuy() {
    if (m_resourceRows != nullptr) {
        m_resourceRows->release();
    }
}

// A screen whose init fails is deleted here and null is returned. Otherwise it is autoreleased, so
// the caller must retain it or add it to a parent to keep it past the current frame.
KVZoneExchangeBuy* KVZoneExchangeBuy::create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap,
                                             int blackMarketLevel) {
    auto* screen = new KVZoneExchangeBuy();
    if (!screen->init(zoneDelegate, regionMap, blackMarketLevel)) {
        delete screen;
        return nullptr;
    }
    screen->autorelease();
    return screen;
}

bool KVZoneExchangeBuy::init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int blackMarketLevel) {
    m_resourceRows = engine::CCArray::create();
    // The created array is autoreleased, so without this retain it would be gone after the frame.
    // It is made before initExchange so that rowAt has a list to look in from then on.
    m_resourceRows->retain();
    return initExchange(zoneDelegate, regionMap, blackMarketLevel, 1000);
}

void KVZoneExchangeBuy::buildHeader() {
    // These numbers match the first mode of each pair in sortRows: 1 and 2 order by name, 3 and 4
    // by price level, 5 and 6 by listed price.
    static const int kSortTags[] = {1, 3, 5};
    static const int kFilterTags[] = {1, 3, 2};
    showTabImages();
    buildHeaderRow({"ui_exchange_header_resource.png", "ui_exchange_header_price.png", "ui_exchange_header_global.png",
                    "ui_exchange_header_legal.png"},
                   kSortTags, 3, kFilterTags);
    m_emptyLabel->setString("There are no resources under this filter setting.");
    m_emptyLabel->setScale(1.2f);
}

// Reads m_tab, where 1 is the buy tab and 0 the demand tab, so m_tab must be set before the call.
void KVZoneExchangeBuy::showTabImages() {
    setButtonFrame(m_buyTabButton, m_tab == 1 ? "btn_buycargo_highlight.png" : "btn_buycargo_normal.png");
    setButtonFrame(m_demandTabButton, m_tab == 0 ? "btn_demand_highlight.png" : "btn_demand_normal.png");
}

// Without an economy row each good counts as 0, which neither tab lists, so the screen shows its
// empty label instead of failing.
double KVZoneExchangeBuy::valueOf(int resourceId) {
    KVEGameZoneEconModel* econ = m_zoneDelegate->getZoneEcon();
    return econ != nullptr ? commodityValue(*econ, resourceId) : 0.0;
}

// Returns null for an index outside the list, including the -1 that stands for no selection;
// callers take null to mean there is nothing to act on.
KVEResourcesByResourceModel* KVZoneExchangeBuy::rowAt(int row) {
    if (row < 0 || static_cast<unsigned int>(row) >= m_resourceRows->count()) {
        return nullptr;
    }
    return static_cast<KVEResourcesByResourceModel*>(m_resourceRows->objectAtIndex(static_cast<unsigned int>(row)));
}

// Rebuilds the rows from the database for the given tab. The pane and the selection are reset
// along the way, because both refer to positions in the list being replaced.
void KVZoneExchangeBuy::buildResourceList(int tab) {
    clearResourceDetail();
    // -1 means no sort has been chosen yet; the list then opens by price level, strongest first.
    if (m_sortMode == -1) {
        m_sortMode = 3;
    }
    showFilterMarker();
    m_tab = tab;
    m_resourceRows->removeAllObjects();
    engine::CCArray* rows = getGameDb()->readResourcesByResources(m_zoneDelegate->getZone()->getZoneType());
    // Must run before the loop, since valueOf reads the economy row that this call loads or
    // builds.
    refreshZoneEconomy(m_zoneDelegate, getGameDb(), getGameData()->getTurn());
    const KVExchangeContext context = tradeContext();
    const int tradeLaw = context.law();
    // A black market trades under its own law, but what counts as illegal is still judged by the
    // world's law, so the filter is given both.
    const int illegalLaw = m_blackMarketLevel != 0 ? context.worldLaw() : tradeLaw;
    m_outOfStock.clear();
    for (unsigned int i = 0; i < rows->count(); ++i) {
        auto* row = static_cast<KVEResourcesByResourceModel*>(rows->objectAtIndex(i));
        if (row == nullptr) {
            break;
        }
        // Goods below the trade law appear under filter 3 alone: with a law of 50, a good of
        // legality 40 is skipped under the other filters.
        if (m_filter != 3 && row->getLegal() < tradeLaw) {
            continue;
        }
        if (!KVTradeLegality::passesFilter(m_filter, row->getLegal(), row->getPermit(), tradeLaw, illegalLaw)) {
            continue;
        }
        const double value = valueOf(row->getId());
        // Noted after the filters, so the restock note names just goods this filter would show,
        // and before the next test, which drops them from the list.
        if (m_tab == 1 && KVZoneEconomy::isOutOfStock(value, row->getEconWeight())) {
            m_outOfStock.push_back(resourceName(row->getId()));
        }
        // Positive levels belong to the buy tab and negative ones to the demand tab; a good at
        // exactly 0 is on neither.
        if ((m_tab == 1 && !(value > 0)) || (m_tab == 0 && !(value < 0))) {
            continue;
        }
        // The list shows the price of the level its icon shows; what the
        // purchase then charges (the opening move, rumors, each unit's drift)
        // the purchase box tells.
        row->setExtraValue1(static_cast<int>(value));
        row->setExtraValue2(priceLevelBuyFactor(static_cast<int>(value), resourceBasePrice(row->getId())));
        m_resourceRows->addObject(row);
    }
    // The old index would now point at a different good.
    m_selectedRow = -1;
    m_rowCount = static_cast<int>(m_resourceRows->count());
    sortRows();
    // The table draws from m_resourceRows by index, so it reloads after the sort has settled the
    // order.
    m_tableView->reloadData();
    m_scrollOffsetY = static_cast<int>(m_tableView->getContentOffset().y);
    m_emptyLabel->setVisible(m_rowCount == 0);
    showRestockNote();
}

// Fills the pane with the goods bought out here and the turns until the row is built afresh. A row
// made on turn 100 restocks on turn 311, so on turn 250 the note is given 61 turns. The pane
// should be clear beforehand; both callers see to that.
void KVZoneExchangeBuy::showRestockNote() {
    KVEGameZoneEconModel* econ = m_zoneDelegate->getZoneEcon();
    if (m_tab != 1 || m_outOfStock.empty() || econ == nullptr) {
        return;
    }
    const int turnsLeft = KVZoneEconomy::restockTurn(*econ) - getGameData()->getTurn();
    KVELinearLayer* layout = KVELinearLayer::create();
    addPaneIconText(layout, KVExchangeTexts::outOfStockText(m_outOfStock, turnsLeft), kKWGFontSmallWhite,
                    "icon_prop_trade.png");
    showPane(layout);
}

// Sorts a copy of the pointers and then refills the array in that order. The sort is stable, so
// goods that tie keep their earlier order, and an unknown mode leaves the list as it was.
void KVZoneExchangeBuy::sortRows() {
    std::vector<KVEResourcesByResourceModel*> rows;
    for (unsigned int i = 0; i < m_resourceRows->count(); ++i) {
        rows.push_back(static_cast<KVEResourcesByResourceModel*>(m_resourceRows->objectAtIndex(i)));
    }
    const int mode = m_sortMode;
    // On the Market Demand tab the level order runs the other way.
    const bool demand = m_tab == 0;
    std::stable_sort(
        rows.begin(), rows.end(), [mode, demand](KVEResourcesByResourceModel* a, KVEResourcesByResourceModel* b) {
            switch (mode) {
            case 1:
                return KVExchangeSort::resourceNameBefore(a->getId(), b->getId());
            case 2:
                return KVExchangeSort::resourceNameBefore(b->getId(), a->getId());
            case 3:
                // Demand levels are negative, so ascending order puts the strongest demand first
                // (-8 before -2), just as descending order puts the best supply first on the buy
                // tab (8 before 2).
                return demand ? a->getExtraValue1() < b->getExtraValue1() : a->getExtraValue1() > b->getExtraValue1();
            case 4:
                return demand ? a->getExtraValue1() > b->getExtraValue1() : a->getExtraValue1() < b->getExtraValue1();
            case 5:
                // Compares the price stored by buildResourceList: mode 5 starts with the dearest
                // good and mode 6 with the cheapest.
                return a->getExtraValue2() > b->getExtraValue2();
            case 6:
                return a->getExtraValue2() < b->getExtraValue2();
            default:
                return false;
            }
        });
    m_resourceRows->removeAllObjects();
    for (KVEResourcesByResourceModel* row : rows) {
        m_resourceRows->addObject(row);
    }
}

// ---- buying ---------------------------------------------------------------------------

int KVZoneExchangeBuy::affordableUnits(int requested) {
    KVEResourcesByResourceModel* row = rowAt(m_selectedRow);
    if (row == nullptr || requested <= 0) {
        return 0;
    }
    return KVCargoPurchase(tradeContext()).affordableUnits(row->getId(), requested);
}

void KVZoneExchangeBuy::buySelectedCargo(engine::CCObject*) {
    KVEResourcesByResourceModel* row = rowAt(m_selectedRow);
    if (row == nullptr) {
        return;
    }
    // Filling the hold exactly is allowed: with 90 aboard and a capacity of 100, 10 units pass and
    // 11 are refused.
    if (tradeContext().cargoAboard() + m_unitsToBuy > tradeContext().holdCapacity()) {
        showToast("Cargo Hold Full");
        return;
    }
    purchaseCargo(row, m_unitsToBuy);
}

// Carries out the purchase and brings the screen up to date. Any other outcome than kBought leaves
// the list, the pane and the slider as they are, so the player can try again with another amount.
void KVZoneExchangeBuy::purchaseCargo(KVEResourcesByResourceModel* resource, int units) {
    if (units < 1) {
        showToast("No units requested.");
        playSfx24();
        return;
    }
    // The row outlives the list rebuilt below, and is let go at the frame's
    // end however the purchase ends (a save that cannot be written raises).
    resource->retain();
    resource->autorelease();
    const KVPurchaseOutcome outcome = KVCargoPurchase(tradeContext()).purchase(resource, units);
    // The purchase's sound only for a purchase made; a refusal sounds as one.
    if (outcome.status == KVPurchaseOutcome::kBought) {
        playSfx11();
    } else {
        playSfx24();
    }
    if (outcome.status == KVPurchaseOutcome::kBought) {
        if (m_blackMarketLevel != 0) {
            updateBlackMarketTray();
        }
        // Taken before the rebuild and put back after it, so the list stays where the player had
        // scrolled.
        CCPoint offset = m_tableView->getContentOffset();
        // A good that sells out leaves the list, making the content one cell shorter. The offset
        // is counted from the bottom of the content, so y rises by one cell to keep the same rows
        // in view: with cells 50 high, -600 becomes -550.
        if (outcome.soldOut) {
            offset.y += static_cast<float>(m_cellHeight);
        } else {
            resource->setExtraValue1(static_cast<int>(valueOf(resource->getId())));
        }
        // Reads the levels again, so the listed price follows the purchase. It also clears the
        // selection and the pane, so a further purchase needs the row touched again.
        buildResourceList(m_tab);
        m_tableView->setContentOffset(offset, false);
    }
    showToast(outcome.message);
}

// ---- the detail pane ------------------------------------------------------------------

void KVZoneExchangeBuy::clearResourceDetail() {
    clearPane();
    // The count belongs to the good whose pane is being cleared and must not carry over to the
    // next one.
    m_unitsToBuy = 0;
}

// Builds the pane for the row at index, top to bottom. m_selectedRow must already hold the same
// index, because the purchase box and its slider look the good up through it. A reason not to buy
// sets blocked, which leaves out the purchase box while the hints and description still appear.
void KVZoneExchangeBuy::showResourceDetail(int index) {
    clearResourceDetail();
    KVEResourcesByResourceModel* row = rowAt(index);
    if (row == nullptr) {
        return;
    }
    KVELinearLayer* layout = newPaneLayout();
    addPaneText(layout, resourceName(row->getId()), kKWGFontTitle);
    // The two verdicts differ in what they test: a black market checks its permit rank, while an
    // ordinary exchange also weighs the good's legality.
    bool blocked = m_blackMarketLevel != 0 ? addBlackMarketVerdict(layout, row) : addVerdict(layout, row);
    if (m_tab == 1 && tradeContext().holdCapacity() <= tradeContext().cargoAboard()) {
        addPaneText(layout, "Our cargo hold is overflowing with goods - we can buy no more.", kKWGFontRed);
        blocked = true;
    }
    const int zoneRumor = m_zoneDelegate->zoneRumorType();
    // Ids 43 and 27 are the advanced and basic medicines. The economy refresh keeps a stored row
    // without looking at the current rumor, so this test withholds the purchase whatever level the
    // row gives.
    if ((zoneRumor == 15 || zoneRumor == 16 || zoneRumor == 17) && (row->getId() == 43 || row->getId() == 27)) {
        addPaneIconText(layout, "Ravaged by the plague, there are no medical supplies being exported here.",
                        kKWGFontRed, "icon_prop_pox.png");
        blocked = true;
    }
    addHints(layout, row);
    if (m_tab == 1 && !blocked) {
        addPurchaseBox(layout);
    }
    addPaneText(layout, resourceDescription(row->getId()), kKWGFontSmallWhite);
    showPane(layout);
}

// Writes the legality and permit lines with a verdict below them, and returns whether buying is
// barred.
bool KVZoneExchangeBuy::addVerdict(KVELinearLayer* layout, KVEResourcesByResourceModel* row) {
    const std::string name = resourceName(row->getId());
    const int tradeLaw = law();
    const int legal = row->getLegal();
    const int permit = row->getPermit();
    addPanePair(layout, "Legality:", rowFormat("%d vs. %d Trade Law", legal, tradeLaw));
    if (permit > 0) {
        addPanePair(layout, "Permit:", rowFormat("%s's (Rank %d)", permitName(permit), permit));
    }
    KVExchangeLine line = KVExchangeTexts::exchangeVerdict(legal, permit, m_permitRank, tradeLaw,
                                                           tradeContext().zoneFaction() == 0, name);
    // A red line is a refusal, so the color also decides whether the purchase box is left out.
    bool blocked = line.red;
    // An empty text means the shared verdict had nothing to say. A permit good then gets the
    // permit sentence, and other goods on the demand tab get a market sentence; on the buy tab
    // nothing is added for them.
    if (line.text.empty()) {
        const double value = valueOf(row->getId());
        if (permit > 0) {
            line.text = rowFormat(
                "Holding our %s's Permit (Rank %d), we are among the privileged Traders who can buy "
                "or sell %s.",
                permitName(m_permitRank), m_permitRank, name.c_str());
        } else if (m_tab == 0) {
            line.text = value <= 0
                            ? rowFormat(
                                  "The markets of this world hunger for %s and will buy it from you if "
                                  "you can deliver.",
                                  name.c_str())
                            : rowFormat("This world consumes %s but its markets are currently flooded.", name.c_str());
            // The demand tab shows what the zone wants, not what it sells.
            blocked = true;
        }
    }
    if (!line.text.empty()) {
        addPaneText(layout, line.text, line.red ? kKWGFontRed : kKWGFontSmallBlue);
    }
    return blocked;
}

// Returns true when the good cannot be bought here. Legality changes the wording but does not bar
// the trade; a permit rank above the house's own does, so a house of rank 2 refuses a good that
// needs rank 3.
bool KVZoneExchangeBuy::addBlackMarketVerdict(KVELinearLayer* layout, KVEResourcesByResourceModel* row) {
    const std::string name = resourceName(row->getId());
    const int legal = row->getLegal();
    const int permit = row->getPermit();
    if (m_permitRank < permit) {
        addPaneText(layout,
                    rowFormat("Each illegal trading house commands access to certain trade goods. This black market "
                              "trades equivalent to a %s's Permit (Rank %d), and therefore lacks access to buying or "
                              "selling %s.",
                              permitName(m_permitRank), m_permitRank, name.c_str()),
                    kKWGFontRed);
        return true;
    }
    if (permit > 0) {
        addPaneText(layout,
                    rowFormat("In this trade house, which commands access equal to a %s's Permit (Rank %d), %s is up "
                              "for purchase or sale.",
                              permitName(permit), permit, name.c_str()),
                    kKWGFontSmallBlue);
        return false;
    }
    // Measured against the world's law, not the law of this house, since the texts compare it with
    // the ordinary exchanges.
    const bool illegalHere = legal < tradeContext().worldLaw();
    const double value = valueOf(row->getId());
    // Each sentence chosen below must take the name first and the legality second, because one
    // rowFormat call serves them all.
    const char* format = nullptr;
    if (m_tab == 1) {
        format =
            illegalHere
                ? "While illegal in the standard Exchanges, trading in %s is welcome in the underworld (Legality %d)."
                : "Trading in %s is street legal and allowed in the top-side Exchanges (Legality %d).";
    } else if (value > 0) {
        format = illegalHere ? "Black market trading houses lust for %s, but the illegal markets are flooded at this "
                               "moment (Legality %d)."
                             : "As %s are street legal and sold both in the Exchanges and in illegal trading houses, "
                               "the markets are currently flooded (Legality %d).";
    } else {
        format = illegalHere
                     ? "Black market trade houses hunger for %s as it is illegal in the Exchanges (Legality %d)."
                     : "While %s is street legal (Legality %d), such cargo is still in demand at this illegal "
                       "trading house.";
    }
    addPaneText(layout, rowFormat(format, name.c_str(), legal), kKWGFontSmallBlue);
    // On the demand tab there is nothing to buy, so the good counts as blocked.
    return m_tab == 0;
}

void KVZoneExchangeBuy::addHints(KVELinearLayer* layout, KVEResourcesByResourceModel* row) {
    const int faction = tradeContext().zoneFaction();
    // -1 means no alliance is raising the permit rank.
    if (m_allianceFaction != -1) {
        addPaneIconText(layout,
                        rowFormat("The Trade Alliance between %s and %s has increased our Permit Rank to %d.",
                                  factionShortName(faction), factionShortName(m_allianceFaction), m_permitRank),
                        kKWGFontItalics, "icon_conflict_tradealliance.png");
    }
    // The lines below promise Rep with the zone's faction, so a zone of faction 0 skips them.
    if (faction != 0) {
        const std::string banner = std::string("small_") + factionBannerImage(faction);
        // The zone's rumor and the planet's are told apart: both may hold.
        std::vector<const char*> rumorLines;
        if (m_zoneDelegate->zoneRumorType() == 3) {
            rumorLines.push_back(
                "Due to the on-going Embargo (Rumor), profitable trades can increase our Rep with %s.");
        }
        if (m_zoneDelegate->planetRumorType() == 1) {
            // The planet has one rumor at a time, so it adds at most one line; with the zone's
            // embargo line there can be two.
            rumorLines.push_back("As Blockade runners (Rumor), profitable trades can increase our Rep with %s.");
        } else if (m_zoneDelegate->planetRumorType() == 7) {
            rumorLines.push_back("As Plague Blockade runners (Rumor), profitable trades can increase our Rep with %s.");
        }
        for (const char* rumorLine : rumorLines) {
            addPaneIconText(layout, rowFormat(rumorLine, factionName(faction)), kKWGFontItalics, banner.c_str());
        }
    }
    std::string trade;
    if (m_tab == 1) {
        trade = KVExchangeTexts::demandZonesText(*row);
        // Ids above 50 are the rare trade goods. On the buy tab their sentence follows the demand
        // zones; on the demand tab it replaces the supply zones, because these goods come from
        // Contacts.
        if (row->getId() > 50) {
            trade += " " + kRareGoodsSentence;
        }
    } else {
        trade =
            row->getId() > 50 ? "Supplied by Contacts. " + kRareGoodsSentence : KVExchangeTexts::supplyZonesText(*row);
    }
    addPaneIconText(layout, trade, kKWGFontSmallWhite, "icon_prop_trade.png");
}

// Offers as many units as both the hold and the purse allow. With a capacity of 100, 70 aboard and
// credits for 12 units, 30 are free and the slider runs from 1 to 12, starting at 12.
void KVZoneExchangeBuy::addPurchaseBox(KVELinearLayer* layout) {
    // An overfilled hold would give a negative number, so it counts as no room.
    const int free = std::max(tradeContext().holdCapacity() - tradeContext().cargoAboard(), 0);
    m_unitsToBuy = std::min(free, affordableUnits(free));
    // The upper end is kept at 1 or more so that the range stays valid when no unit can be bought;
    // m_unitsToBuy itself stays 0 then.
    addPaneSlider(layout, m_unitsToBuy, 1, std::max(m_unitsToBuy, 1),
                  cccontrol_selector(KVZoneExchangeBuy::onUnitsSlider));
    addPaneText(layout, "PURCHASE", kKWGFontTitle);
    // Its words now, so the pane counts the line's height.
    m_unitsLabel = label(purchaseUnitsText(nullptr).c_str(), -1, kBuyYellowFont, 0);
    fitLabelToWidth(m_unitsLabel, paneWidth() - 10);
    layout->addNode(m_unitsLabel);
    addPaneGapOver(layout, kPaneHolderHeight);
    // Nothing to buy (an empty purse or a full hold) leaves Purchase off.
    m_totalLabel = addPaneHolder(layout, "btn_purchase", "Purchase", menu_selector(KVZoneExchangeBuy::buySelectedCargo),
                                 m_unitsToBuy > 0);
    // With no sender the count stays as set above, and the call just writes the texts, including
    // the total that the new holder label still lacks.
    onUnitsSlider(nullptr, 0);
}

// Takes the slider's position as the new unit count and rewrites the unit line and the total. Also
// called directly with a null sender to refresh the texts alone.
void KVZoneExchangeBuy::onUnitsSlider(engine::CCObject* sender, engine::extension::CCControlEvent) {
    KVEResourcesByResourceModel* row = rowAt(m_selectedRow);
    if (row == nullptr) {
        return;
    }
    if (auto* slider = dynamic_cast<engine::extension::CCControlSlider*>(sender)) {
        // The slider moves in fractions and the cast drops them, so 7.9 buys 7 units.
        m_unitsToBuy = static_cast<int>(slider->getValue());
    }
    int total = 0;
    const std::string text = purchaseUnitsText(&total);
    if (m_unitsLabel != nullptr) {
        m_unitsLabel->setString(text.c_str());
        // The text changes length with the count and price, so it is fitted to the pane again each
        // time.
        fitLabelToWidth(m_unitsLabel, paneWidth() - 10);
    }
    if (m_totalLabel != nullptr) {
        m_totalLabel->setString(formatMoney(total));
    }
}

// Words the unit line for the current count and, when total is given, stores the full charge
// there. With no row selected, or nothing affordable, it gives the reason in place of a price.
std::string KVZoneExchangeBuy::purchaseUnitsText(int* total) {
    KVEResourcesByResourceModel* row = rowAt(m_selectedRow);
    int charged = 0;
    const int units =
        row != nullptr ? KVCargoPurchase(tradeContext()).affordableUnits(row->getId(), m_unitsToBuy, &charged) : 0;
    if (total != nullptr) {
        *total = charged;
    }
    if (units > 0) {
        // Units can differ in price, so this is their average with the fraction dropped: 1000 for
        // 3 units reads as 333 each, while the total label shows the full 1000.
        return rowFormat(units == 1 ? "%d Unit @ %s" : "%d Units @ %s", units, formatMoney(charged / units));
    }
    // A full hold is named first, even if credits are short as well.
    const bool holdFull = tradeContext().cargoAboard() >= tradeContext().holdCapacity();
    return holdFull ? "Cargo Hold Full" : "Not enough Credits.";
}

// ---- the table --------------------------------------------------------------------------

void KVZoneExchangeBuy::tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    const int index = static_cast<int>(cell->getIdx());
    if (index == m_selectedRow) {
        clearResourceDetail();
        // Comes after the pane is cleared, as the note takes the place of the good's details.
        showRestockNote();
        m_selectedRow = -1;
        playSfx1();
    } else {
        playSfx20();
        // Set before the pane is built, because the purchase box finds its good through
        // m_selectedRow.
        m_selectedRow = index;
        showResourceDetail(index);
    }
    // Redraws the cells so the highlight follows the selection without the list jumping.
    reloadKeepingOffset();
}

// Reuses a cell that has scrolled out of view when the table has one; the frame is added just
// once, when a cell is first made.
engine::extension::CCTableViewCell* KVZoneExchangeBuy::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                        unsigned int index) {
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVZoneExchangeBuyCell::create();
        addCellFrame(cell);
    }
    if (KVEResourcesByResourceModel* row = rowAt(static_cast<int>(index))) {
        fillCell(cell, row, static_cast<int>(index) == m_selectedRow);
    }
    return cell;
}

// Writes one good into a cell. The cell may have shown another good before, so visibility is set
// both ways here, not just switched on.
void KVZoneExchangeBuy::fillCell(CCNode* cell, KVEResourcesByResourceModel* row, bool selected) {
    const int id = row->getId();
    const float height = static_cast<float>(m_cellHeight);
    if (CCNode* highlight = cell->getChildByTag(kBuyHighlightTag)) {
        highlight->setVisible(selected);
    }
    // A good under the trade law, seen under filter 3, shows a dash for its price and no level
    // icon.
    const bool illegal = row->getLegal() < law();
    setCellSprite(cell, 124, resourceIcon(id), 34, height / 2, 0.9f);
    CCLabelBMFont* name = cellLabel(cell, 201, kKWGFontTitle);
    name->setString(resourceName(id));
    name->setAnchorPoint(CCPoint(0, 0.5f));
    name->setPosition(CCPoint(70, height / 2));
    fitCellName(name);
    CCLabelBMFont* price = cellLabel(cell, 205, kBuyYellowFont);
    price->setString(illegal ? "-" : rowFormat("$%d", row->getExtraValue2()).c_str());
    price->setAnchorPoint(CCPoint(1, 0.5f));
    price->setPosition(CCPoint(static_cast<float>(m_priceColumnX + 12), height / 2));
    fitLabelToWidth(price, 80);
    // The icon takes the level from the economy row, truncated as for the listed price, so icon
    // and price agree.
    setCellSprite(cell, 202, priceLevelIcon(static_cast<int>(valueOf(id))), static_cast<float>(m_priceColumnX + 36),
                  height / 2, 0.8f);
    // Must follow setCellSprite, which puts the sprite under tag 202.
    cell->getChildByTag(202)->setVisible(!illegal);
    const int base = resourceBasePrice(id);
    CCLabelBMFont* average = cellLabel(cell, 203, kKWGFontSmallWhite);
    average->setString(rowFormat("%s avg", formatMoney(base)).c_str());
    average->setAnchorPoint(CCPoint(0.5f, 0));
    average->setPosition(CCPoint(static_cast<float>(m_thirdColumnX), height / 2 + 1));
    CCLabelBMFont* most = cellLabel(cell, 204, kKWGFontSmallBlue);
    // The shown ceiling is 1.8 times the base price, truncated: a base of 101 gives 181.
    most->setString(rowFormat("%s max", formatMoney(static_cast<int>(base * 1.8))).c_str());
    most->setAnchorPoint(CCPoint(0.5f, 1));
    most->setPosition(CCPoint(static_cast<float>(m_thirdColumnX), height / 2 - 1));
    CCLabelBMFont* legal = cellLabel(cell, 209, kKWGFontSmallBlue);
    legal->setString(rowFormat("[%d]", row->getLegal()).c_str());
    legal->setAnchorPoint(CCPoint(1, 0.5f));
    legal->setPosition(CCPoint(static_cast<float>(m_legalColumnX - 18), height / 2));
    // A compact layout drops the legality number and keeps the icon beside it.
    legal->setVisible(!isCompactLayout(-1));
    setCellSprite(cell, 300, legalityIcon(row->getLegal(), row->getPermit()), static_cast<float>(m_legalColumnX + 20),
                  height / 2, 0.8f);
}

// ---- tabs -------------------------------------------------------------------------------

void KVZoneExchangeBuy::switchTab(engine::CCObject* sender) {
    playSfx1();
    // Any sender other than the demand button selects the buy tab.
    m_tab = sender == static_cast<engine::CCObject*>(m_demandTabButton) ? 0 : 1;
    // The images depend on m_tab, so they are updated after it is set. The filter and sort mode
    // carry over to the other tab.
    showTabImages();
    buildResourceList(m_tab);
}

// Opens the selling screen for the same zone and black market level, handing over this screen's
// filter and sort mode. If it cannot be created, this screen stays in place.
void KVZoneExchangeBuy::openSellTab(engine::CCObject*) {
    playSfx1();
    KVZoneExchangeSell* sell = KVZoneExchangeSell::create(m_zoneDelegate, m_regionMap, m_blackMarketLevel);
    if (sell == nullptr) {
        return;
    }
    sell->buildHeader();
    sell->setFilter(m_filter);
    sell->setSortMode(m_sortMode, false);
    // Comes last, since the lines above still read this screen's own settings.
    replaceWith(sell);
}
