/*
 * Lists the cargo in the ship's hold and sells it, one consignment at a time or in bulk. A list
 * build reads the resources and refreshes the zone's economy, then collects, prices, filters and
 * sorts the cargo rows before the table and pane are filled. The pane has two modes told apart by
 * m_selectedRow: at -1 it offers the bulk sale, otherwise it details that row. m_unitsToSell
 * changes meaning with the mode, from a minimum demand grade to a unit count. After a sale,
 * refreshAfterSale rereads the hold and advances the turn.
 */
#include "game/market/KVZoneExchangeSell.h"

#include <algorithm>
#include <cstdlib>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCMenuItemSprite.h"
#include "engine/CCSprite.h"
#include "engine/extensions/CCControlSlider.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/market/KVCargoSale.h"
#include "game/market/KVExchangeSort.h"
#include "game/market/KVExchangeTexts.h"
#include "game/market/KVSellAll.h"
#include "game/market/KVTradeLegality.h"
#include "game/market/KVZoneEconomy.h"
#include "game/market/KVZoneExchangeBuy.h"
#include "game/market/KVZoneExchangeSellCell.h"
#include "game/zonekit/KVZoneDelegate.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameZoneEconModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapResourceQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/GameAudio.h"
#include "rules/GameDescriptions.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/GameValues.h"
#include "rules/RumorTexts.h"
#include "rules/StandingTexts.h"
#include "ui/base/KVStyle.h"
#include "ui/widgets/KVELinearLayer.h"

using engine::CCLabelBMFont;
using engine::CCNode;
using engine::CCPoint;

namespace {

// fillCell looks this child up to mark the selected row; a cell without such a child is left
// unmarked.
constexpr int kSellHighlightTag = 9987;
constexpr const char* kSellYellowFont = kKVFontYellow;

// The stored price level and unit price of a listed consignment.
int storedLevel(KVEShipCargoModel* cargo) {
    // collectConsignments writes this value, so the level means something only for rows that have
    // passed through it.
    return cargo->getScreenValue1();
}

// Exactly 1 takes the singular, so an empty consignment reads "0 Units".
std::string unitsText(int units) {
    return rowFormat(units == 1 ? "%d Unit" : "%d Units", units);
}

}  // namespace

KVZoneExchangeSell::KVZoneExchangeSell() = default;

// The screen holds its own retain on both arrays and gives it back here. That also covers a failed
// init, where create deletes the screen with m_consignments already retained and m_resources
// possibly still null.
KVZoneExchangeSell::~KVZoneExchangeSell() {
    if (m_resources != nullptr) {
        m_resources->release();
    }
    if (m_consignments != nullptr) {
        m_consignments->release();
    }
}

KVZoneExchangeSell* KVZoneExchangeSell::create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap,
                                               int blackMarketLevel) {
    auto* screen = new KVZoneExchangeSell();
    if (!screen->init(zoneDelegate, regionMap, blackMarketLevel)) {
        // A screen that failed init has not reached the autorelease pool yet, so it is deleted
        // directly.
        delete screen;
        return nullptr;
    }
    // The caller receives an autoreleased screen and must retain it or add it to a parent to keep
    // it.
    screen->autorelease();
    return screen;
}

bool KVZoneExchangeSell::init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int blackMarketLevel) {
    // The array must exist before the base class builds the screen, because consignmentAt and
    // collectConsignments use m_consignments without a null check.
    m_consignments = engine::CCArray::create();
    m_consignments->retain();
    if (!initExchange(zoneDelegate, regionMap, blackMarketLevel, 1040)) {
        return false;
    }
    // This has to follow initExchange, which builds the tabs; before it m_sellTabButton is still
    // null.
    setButtonFrame(m_sellTabButton, "btn_sellcargo_highlight.png");
    return true;
}

void KVZoneExchangeSell::buildHeader() {
    // Each tag is the first mode of a pair that sortConsignments understands: 1 and 2 sort by
    // name, 3 and 4 by price level. The count passed below must match this array's length.
    static const int kSortTags[] = {1, 3};
    static const int kFilterTags[] = {1, 2, 3};
    buildHeaderRow({"ui_exchange_header_resource.png", "ui_exchange_header_price.png", "ui_exchange_header_ppu.png",
                    "ui_exchange_header_legal.png"},
                   kSortTags, 2, kFilterTags);
}

// Answers the zone's resource row for an id, or null for an id below 1, an id that is not listed,
// or a list that has not been read yet.
KVEResourcesByResourceModel* KVZoneExchangeSell::resourceFor(int resourceId) {
    if (m_resources == nullptr || resourceId < 1) {
        return nullptr;
    }
    // Tries the place the row has when the list is ordered by id without gaps: id 18 is looked for
    // at index 17. The id is compared before the row is trusted, so a gap or another order only
    // costs the search below.
    const unsigned int index = static_cast<unsigned int>(resourceId - 1);
    auto* row = index < m_resources->count()
                    ? static_cast<KVEResourcesByResourceModel*>(m_resources->objectAtIndex(index))
                    : nullptr;
    if (row != nullptr && row->getId() == resourceId) {
        return row;
    }
    for (unsigned int i = 0; i < m_resources->count(); ++i) {
        row = static_cast<KVEResourcesByResourceModel*>(m_resources->objectAtIndex(i));
        if (row->getId() == resourceId) {
            return row;
        }
    }
    return nullptr;
}

KVEShipCargoModel* KVZoneExchangeSell::consignmentAt(int row) {
    // Row -1, meaning no selection, is a normal argument here and gives null. The sign is tested
    // first because the cast would turn a negative row into a huge index.
    if (row < 0 || static_cast<unsigned int>(row) >= m_consignments->count()) {
        return nullptr;
    }
    return static_cast<KVEShipCargoModel*>(m_consignments->objectAtIndex(static_cast<unsigned int>(row)));
}

int KVZoneExchangeSell::salePreview(KVEShipCargoModel* cargo, int units) {
    // updateUnitLabels may pass the null of an empty selection straight in, which then shows as a
    // total of 0.
    if (cargo == nullptr) {
        return 0;
    }
    return KVCargoSale(tradeContext()).previewPayment(cargo, resourceFor(cargo->getCargoTypeId()), units);
}

int KVZoneExchangeSell::unitSellPrice(KVEShipCargoModel* cargo) {
    if (cargo == nullptr) {
        return 0;
    }
    return KVCargoSale(tradeContext()).unitSellPrice(cargo, resourceFor(cargo->getCargoTypeId()));
}

// Rebuilds m_consignments from the ship's stored cargo: applies the epidemic exemption if asked,
// filters, stores level and unit price on each row kept, then sorts. With levelByRule the level
// comes from the price level rule, otherwise it is the zone's raw commodity value cut to a whole
// number, such as 2.7 to 2.
bool KVZoneExchangeSell::collectConsignments(bool epidemicException, bool levelByRule) {
    const KVExchangeContext context = tradeContext();
    const int tradeLaw = context.law();
    // The filter gets a second threshold for what counts as illegal; with the exemption in force
    // it is the trade law itself, without it the world's law.
    const int illegalLaw = epidemicException ? tradeLaw : context.worldLaw();
    KVMapShipSprite* ship = m_regionMap->getShipSprite();
    engine::CCArray* cargos = getGameDb()->readShipCargos(ship->getShip()->getId());
    engine::CCArray* shown = engine::CCArray::create();
    KVEGameZoneEconModel* econ = m_zoneDelegate->getZoneEcon();
    for (unsigned int i = 0; i < cargos->count(); ++i) {
        auto* cargo = static_cast<KVEShipCargoModel*>(cargos->objectAtIndex(i));
        KVEResourcesByResourceModel* row = resourceFor(cargo->getCargoTypeId());
        if (epidemicException && KVTradeLegality::epidemicExempts(context, cargo->getCargoTypeId())) {
            // An exempt cargo is raised to the law but not lowered: with a law of 6, legality 2
            // becomes 6 while 8 stays 8. Cargo and resource row are both changed so that code
            // reading either one sees the same legality and permit.
            if (cargo->getLegal() < tradeLaw) {
                cargo->setLegal(tradeLaw);
                if (row != nullptr) {
                    row->setLegal(tradeLaw);
                }
            }
            cargo->setPermit(0);
            if (row != nullptr) {
                row->setPermit(0);
            }
        }
        // The filter has to run after the exemption, since it judges by the legality and permit
        // just changed.
        if (!KVTradeLegality::passesFilter(m_filter, cargo->getLegal(), cargo->getPermit(), tradeLaw, illegalLaw)) {
            continue;
        }
        // A zone without economy data counts as value 0 for each cargo.
        const double value = econ != nullptr ? commodityValue(*econ, cargo->getCargoTypeId()) : 0.0;
        cargo->setScreenValue1(levelByRule ? KVZoneEconomy::priceLevel(value, row != nullptr ? row->getEconWeight() : 0)
                                           : static_cast<int>(value));
        cargo->setScreenValue2(unitSellPrice(cargo));
        shown->addObject(cargo);
    }
    // The new array comes autoreleased from create, so it outlives this swap and is retained once
    // it is in place. Pointers taken from the old list should not be used after this point.
    m_consignments->release();
    m_consignments = shown;
    m_consignments->retain();
    sortConsignments();
    m_rowCount = static_cast<int>(m_consignments->count());
    // The answer is about the whole hold, not the filtered list, so that showListState can tell an
    // empty hold from a filter that hides everything.
    return cargos->count() > 0;
}

// Orders the rows in a vector and writes them back into the same array. The sort is stable, so
// rows with equal names or levels keep the order in which they were collected.
void KVZoneExchangeSell::sortConsignments() {
    std::vector<KVEShipCargoModel*> rows;
    for (unsigned int i = 0; i < m_consignments->count(); ++i) {
        rows.push_back(static_cast<KVEShipCargoModel*>(m_consignments->objectAtIndex(i)));
    }
    const int mode = m_sortMode;
    std::stable_sort(rows.begin(), rows.end(), [mode](KVEShipCargoModel* a, KVEShipCargoModel* b) {
        switch (mode) {
        case 1:
            return KVExchangeSort::resourceNameBefore(a->getCargoTypeId(), b->getCargoTypeId());
        case 2:
            // Swapping the arguments reverses the order and still answers false for equal names,
            // as a strict ordering must; negating the result would not.
            return KVExchangeSort::resourceNameBefore(b->getCargoTypeId(), a->getCargoTypeId());
        case 4:
            return storedLevel(a) > storedLevel(b);
        // Mode 3 lands here, and so does any value without a case of its own.
        default:
            return storedLevel(a) < storedLevel(b);
        }
    });
    m_consignments->removeAllObjects();
    for (KVEShipCargoModel* row : rows) {
        m_consignments->addObject(row);
    }
}

// Call this after collectConsignments and after m_selectedRow is settled: the reload asks for
// cells again, and those read the rows, the count and the selection.
void KVZoneExchangeSell::showListState(bool holdHasCargo) {
    m_tableView->reloadData();
    // Reloading may move the list, so the offset is read back afterwards.
    m_scrollOffsetY = static_cast<int>(m_tableView->getContentOffset().y);
    if (m_emptyLabel != nullptr) {
        m_emptyLabel->setVisible(m_rowCount == 0);
        // The word "again" appears once something has been sold on this screen. It is used only
        // when the hold itself is empty; a hold with filtered-out cargo gets the filter message.
        const char* empty =
            m_soldHere ? "Captain, the cargo hold is empty again." : "Captain, the cargo hold is empty.";
        m_emptyLabel->setString(holdHasCargo ? "There are no resources under this filter setting." : empty);
    }
}

void KVZoneExchangeSell::buildCargoList() {
    // -1 marks a screen whose list was never built; a mode handed over from the other exchange
    // screen is kept.
    if (m_sortMode == -1) {
        m_sortMode = 3;
    }
    showFilterMarker();
    engine::CCArray* resources = getGameDb()->readResourcesByResources(m_zoneDelegate->getZone()->getZoneType());
    // The new list is retained before the old one is released, so m_resources does not point at a
    // freed array in between.
    resources->retain();
    if (m_resources != nullptr) {
        m_resources->release();
    }
    m_resources = resources;
    // The economy must be brought up to the current turn before collecting, because levels and
    // unit prices are worked out from it.
    refreshZoneEconomy(m_zoneDelegate, getGameDb(), getGameData()->getTurn());
    // Rows are about to change places or vanish, so an old selection would point at a different
    // cargo. The bulk panel below also needs -1, or its slider would be read as a unit count.
    m_selectedRow = -1;
    const bool holdHasCargo = collectConsignments(true, true);
    showListState(holdHasCargo);
    showSellAllPanel();
}

// Brings list, turn, header and stored game up to date after a sale. Pass false for showPanel when
// the caller puts something else into the pane, as sellAll does with its report.
void KVZoneExchangeSell::refreshAfterSale(bool showPanel) {
    const bool holdHasCargo = collectConsignments(false, false);
    // Cleared before the reload so that no cell is drawn as selected, and before the panel so that
    // its slider sets the demand grade.
    m_selectedRow = -1;
    showListState(holdHasCargo);
    KVXGameDataModel* gameData = getGameData();
    // The turn moves on by one but to 35 at the least: turn 10 becomes 35, turn 50 becomes 51.
    gameData->setTurn(std::max(gameData->getTurn(), 34) + 1);
    m_zoneDelegate->refreshZoneHeader();
    if (m_blackMarketLevel != 0) {
        updateBlackMarketTray();
    }
    // The game data is handed to the database only after its turn has been raised, and the game is
    // committed last, so the commit takes in the new turn.
    getGameDb()->updateGameDataPosition(gameData);
    m_regionMap->commitGame();
    if (showPanel) {
        showSellAllPanel();
    }
}

void KVZoneExchangeSell::continueAfterReport(engine::CCObject*) {
    refreshAfterSale(true);
}

// Sells units of one consignment and answers the profit. With sellAllCargo the refresh is left to
// the caller, which lets a loop over several consignments keep its list intact until the end.
int KVZoneExchangeSell::sellCargo(KVEShipCargoModel* cargo, int units, bool sellAllCargo) {
    playSfx12();
    const KVSaleOutcome outcome =
        KVCargoSale(tradeContext())
            .sell(cargo, cargo != nullptr ? resourceFor(cargo->getCargoTypeId()) : nullptr, units, sellAllCargo);
    // Both the toast and the changed wording for an empty hold depend on a sale that really went
    // through.
    if (outcome.sold) {
        m_soldHere = true;
        showToast(outcome.toast);
    }
    if (!sellAllCargo) {
        // This replaces m_consignments, the list cargo was taken from, so cargo must not be used
        // below; the profit is read from the outcome instead.
        refreshAfterSale(true);
    }
    return outcome.profit;
}

void KVZoneExchangeSell::onSellButton(engine::CCObject*) {
    KVEShipCargoModel* cargo = consignmentAt(m_selectedRow);
    // Nothing is selected, or the row is no longer in the list.
    if (cargo == nullptr) {
        return;
    }
    if (m_unitsToSell > 0) {
        sellCargo(cargo, m_unitsToSell, false);
        return;
    }
    showToast("No units offered for sale.");
    playSfx24();
}

// ---- the detail pane --------------------------------------------------------------

void KVZoneExchangeSell::showSellAllPanel() {
    clearPane();
    // Zero stays in place when the list is empty, and the pane is then left blank without a slider
    // or button.
    m_unitsToSell = 0;
    if (m_consignments->count() == 0) {
        return;
    }
    KVELinearLayer* layout = newPaneLayout();
    addPaneText(layout, "Sell All", kKWGFontTitle);
    addPaneText(layout,
                "Sell all cargo from your hold that will net a profit and will sell at or above the selected Demand.",
                kKWGFontSmallBlue);
    addSellAllWarnings(layout);
    // From here on the field holds a demand grade from 0 to 10, not units. It is read from the
    // database, where onUnitsSlider stores it, so the player's last choice comes back.
    m_unitsToSell = KVSellAll::minimumDemand(*getGameDb());
    addPaneText(layout, "MINIMUM DEMAND TO SELL", kKWGFontSmallWhite);
    m_unitsLabel = label(demandGrade(m_unitsToSell), -1, kSellYellowFont, 0);
    layout->addNode(m_unitsLabel);
    // The detail pane's slider uses the same handler, which relies on m_selectedRow being -1 to
    // treat this one as a grade.
    addPaneSlider(layout, m_unitsToSell, 0, 10, cccontrol_selector(KVZoneExchangeSell::onUnitsSlider));
    addPaneButtonBar(layout, "btn_text_sell_all", "Sell All Cargo",
                     "Sell any cargo that will turn a profit and is above the selected Demand.",
                     menu_selector(KVZoneExchangeSell::sellAll));
    showPane(layout);
}

// Adds the Rep notes for a bulk sale: rumors first, then conflicts. It looks at m_consignments
// only, so cargo hidden by the filter raises no warning.
void KVZoneExchangeSell::addSellAllWarnings(KVELinearLayer* layout) {
    const int faction = tradeContext().zoneFaction();
    // Faction 0 stands for a zone without a faction; there is nobody to name in these lines.
    if (faction == 0) {
        return;
    }
    const std::string banner = std::string("small_") + factionBannerImage(faction);
    if (m_zoneDelegate->zoneRumorType() == 3) {
        addPaneIconText(layout,
                        rowFormat("Due to the on-going Embargo (Rumor), trades over $1,500 can increase our Rep with "
                                  "%s.",
                                  factionName(faction)),
                        kKWGFontItalics, banner.c_str());
    }
    if (m_zoneDelegate->planetRumorType() == 1) {
        addPaneIconText(layout,
                        rowFormat("As runners of the Trade Blockade (Rumor), trades over $1,000 can increase our Rep "
                                  "with %s.",
                                  factionName(faction)),
                        kKWGFontItalics, banner.c_str());
    }
    // The rumor lines above apply to a black market too, but the conflict lines below do not.
    if (m_blackMarketLevel != 0) {
        return;
    }
    engine::CCArray* wars = getGameDb()->readGameConflictsByType(2);
    bool warCrossed = false;
    for (unsigned int i = 0; i < wars->count() && !warCrossed; ++i) {
        auto* war = static_cast<KVEGameConflictModel*>(wars->objectAtIndex(i));
        // Wars of the zone's own faction are passed over; the search is for cargo from a party to
        // some other war. With zone faction 3, a war of 4 against 5 counts when cargo from 4 is
        // listed, while a war of 3 against 4 does not.
        if (war->involvesFaction(faction)) {
            continue;
        }
        // One match is enough, since the text speaks of "at least one" war; warCrossed ends both
        // loops.
        for (unsigned int j = 0; j < m_consignments->count() && !warCrossed; ++j) {
            warCrossed = war->involvesFaction(consignmentAt(static_cast<int>(j))->getCargoFactionId());
        }
    }
    if (warCrossed) {
        addPaneIconText(layout,
                        "Trading all the cargo in our hold will violate at least one galactic Trade War and incur Rep "
                        "loss (to a max of -28). Any trades over $5,000 will support a faction in their Conflicts.",
                        kKWGFontItalics, conflictTypeIcon(2));
    }
    engine::CCArray* bans = getGameDb()->readGameConflicts(faction, 1);
    if (bans->count() > 0) {
        // Only the first ban is named here, while addViolationLines gives a line to each one.
        const int opponent = static_cast<KVEGameConflictModel*>(bans->objectAtIndex(0))->opponentOf(faction);
        addPaneIconText(layout,
                        rowFormat("Selling cargo here will violate the galactic Trade Ban between %s and %s and will "
                                  "incur Rep loss with %s (to a max of -28). Any trades over $5,000 will support a "
                                  "faction in their Conflicts.",
                                  factionName(faction), factionName(opponent), factionName(opponent)),
                        kKWGFontItalics, conflictTypeIcon(1));
    }
}

// Sells the listed consignments that meet the chosen grade and shows what happened as a report.
// The report is built off screen, the list is refreshed without its usual panel, and the report
// goes into the pane last.
void KVZoneExchangeSell::sellAll(engine::CCObject*) {
    KVELinearLayer* report = newPaneLayout();
    addPaneText(report, "Sale Report", kKWGFontTitle);
    // The grade is copied while m_unitsToSell still holds it; the field is reset further down.
    const int minimum = m_unitsToSell;
    const int aboard = tradeContext().cargoAboard();
    KVSellAll seller(tradeContext());
    playSfx12();
    for (const std::string& line : seller.sellAll(m_consignments, m_resources, minimum)) {
        addPaneText(report, line, kKWGFontSmallBlue);
    }
    // The seller answers only report lines, so a sale is recognised by the hold getting lighter:
    // 40 aboard before and 25 after means something was sold. The context is asked for anew to get
    // the later figure, and an earlier sale's flag is kept.
    m_soldHere = m_soldHere || tradeContext().cargoAboard() < aboard;
    addPaneButtonBar(report, "btn_text_continue", "Continue", "Accept sale report and proceed.",
                     menu_selector(KVZoneExchangeSell::continueAfterReport));
    clearPane();
    m_unitsToSell = 0;
    // The list and the selection are renewed before the report is shown; false keeps the bulk
    // panel from being built over it.
    refreshAfterSale(false);
    showPane(report);
}

// Builds the pane for one consignment. The caller must already have set m_selectedRow to row,
// because updateUnitLabels works out the total from the selected row and not from this argument.
void KVZoneExchangeSell::showConsignmentDetail(int row) {
    showSellAllPanel();
    clearPane();
    KVEShipCargoModel* cargo = consignmentAt(row);
    if (cargo == nullptr) {
        return;
    }
    const int id = cargo->getCargoTypeId();
    KVEResourcesByResourceModel* resource = resourceFor(id);
    KVELinearLayer* layout = newPaneLayout();
    addPaneText(layout, resourceName(id), kKWGFontTitle);
    bool sellable = addLegalityParagraph(layout, cargo, resource);
    // Ids above 50 are the rare trade goods, which may not be sold in the quadrant they come from.
    // Without a current quadrant the check is skipped.
    if (id > 50 && m_regionMap->getCurrentQuadrant() != nullptr) {
        KVEMapResourceQuadrantModel* home =
            getGameDb()->readMapResourceQuadrant(m_regionMap->getCurrentQuadrant()->getId());
        // A row with id -1 counts as not found, just like null.
        if (home != nullptr && home->getId() != -1 && home->getResourceId() == id) {
            addPaneIconText(layout,
                            rowFormat("Rare trade goods such as %s are not viable to sell at exchanges in their "
                                      "quadrant of origin. The farther we transport this rare trade good, the more "
                                      "it will increase our Contact's Influence and Rep.",
                                      resourceName(id)),
                            kKWGFontItalics, "icon_prop_icon_contact_utr.png");
            // Overrides a favourable answer from addLegalityParagraph, so the Sell button is built
            // disabled.
            sellable = false;
        }
    }
    if (resource != nullptr) {
        addPaneIconText(layout, KVExchangeTexts::demandZonesText(*resource), kKWGFontSmallWhite, "icon_prop_trade.png");
    }
    // The Rep the sale costs, and what stands in the way of it next to the
    // Sell button, are read before the button, in sight as the pane opens:
    // under it a tablet's pane cut them at its foot.
    if (m_blackMarketLevel == 0) {
        addViolationLines(layout, cargo);
        addBlockingLines(layout, cargo);
    }
    // The offer starts at the full consignment, and the slider below starts at the same value.
    m_unitsToSell = cargo->getCargoCount();
    addPaneText(layout, "SELL CARGO", kKWGFontTitle);
    m_unitsLabel = label(unitsText(m_unitsToSell).c_str(), -1, kSellYellowFont, 0);
    layout->addNode(m_unitsLabel);
    // The upper end is kept at 1 or more so that a count of 0 cannot put the maximum below the
    // minimum.
    addPaneSlider(layout, m_unitsToSell, 1, std::max(m_unitsToSell, 1),
                  cccontrol_selector(KVZoneExchangeSell::onUnitsSlider));
    // The gap depends on the height of what follows, so it has to be added directly before the
    // holder and with the holder's height.
    addPaneGapOver(layout, kPaneHolderHeight);
    m_totalLabel = addPaneHolder(layout, "btn_sell", "Sell", menu_selector(KVZoneExchangeSell::onSellButton), sellable);
    // Fills the total, which can only happen once the holder has supplied m_totalLabel.
    updateUnitLabels();
    if (m_blackMarketLevel == 0) {
        addConflictLines(layout);
    }
    addPaneText(layout, resourceDescription(id), kKWGFontSmallWhite);
    if (id > 50) {
        addPaneIconText(layout,
                        "When selling Rare Trade Goods, you will gain Rep with the local Faction and increase the "
                        "Influence of Contacts in their quadrant of origin.",
                        kKWGFontSmallWhite, "icon_prop_trade.png");
    }
    showPane(layout);
}

// Writes why the cargo can or cannot be sold and answers whether it can. A black market judges by
// its permit rank alone, an ordinary exchange by the verdict of KVExchangeTexts.
bool KVZoneExchangeSell::addLegalityParagraph(KVELinearLayer* layout, KVEShipCargoModel* cargo,
                                              KVEResourcesByResourceModel*) {
    const int id = cargo->getCargoTypeId();
    const std::string name = resourceName(id);
    const int legal = cargo->getLegal();
    const int permit = cargo->getPermit();
    const KVExchangeContext context = tradeContext();
    const double value = commodityValue(*m_zoneDelegate->getZoneEcon(), id);
    if (m_blackMarketLevel != 0) {
        // The house must reach the cargo's rank: rank 2 refuses a cargo of permit 4, while equal
        // ranks pass.
        if (m_permitRank < permit) {
            addPaneText(layout,
                        rowFormat("Each illegal trading house commands access to certain trade goods. This black "
                                  "market trades equivalent to a %s's Permit (Rank %d), and therefore lacks the "
                                  "ability to move %s.",
                                  permitName(m_permitRank), m_permitRank, name.c_str()),
                        kKWGFontRed);
            return false;
        }
        // Illegality only picks the wording here, because a black market trades such cargo as
        // well. Legality below the law is illegal, equal to it is legal: against a world law of 5,
        // a 4 is illegal and a 5 is not.
        const bool illegalHere = legal < context.worldLaw();
        // A value of 0 or less means the zone wants the cargo, a higher one that demand is low.
        // All four texts share one rowFormat call, so each must take the name first and the
        // legality second.
        const char* format =
            value <= 0 ? (illegalHere ? "Black market trade houses hunger for %s as it is illegal in the Exchanges "
                                        "(Legality %d)."
                                      : "While %s is street legal (Legality %d), such cargo is still in demand at "
                                        "this illegal trading house.")
                       : (illegalHere ? "The black market is willing to move %s, but there is little demand "
                                        "(Legality %d)."
                                      : "%s is street legal and can trade in the top-side Exchanges (Legality %d). "
                                        "There is little demand for it, however.");
        addPaneText(layout, rowFormat(format, name.c_str(), legal), kKWGFontSmallBlue);
        return true;
    }
    const int tradeLaw = context.law();
    addPanePair(layout, "Legality:", rowFormat("%d vs. %d Trade Law", legal, tradeLaw));
    if (permit > 0) {
        addPanePair(layout, "Permit:", rowFormat("%s's (Rank %d)", permitName(permit), permit));
    }
    KVExchangeLine line =
        KVExchangeTexts::exchangeVerdict(legal, permit, m_permitRank, tradeLaw, context.zoneFaction() == 0, name);
    // An empty verdict means there is nothing to object to, and the line then speaks about demand
    // instead.
    if (line.text.empty()) {
        line.text = value <= 0 ? rowFormat("The economy of this world hungers for %s.", name.c_str())
                               : rowFormat("We could sell %s here, but there is little demand.", name.c_str());
    }
    addPaneText(layout, line.text, line.red ? kKWGFontRed : kKWGFontSmallBlue);
    // The same flag sets the colour and the answer, so a red line and a disabled Sell button go
    // together.
    return !line.red;
}

// The three checks are independent, so a cargo can collect up to three lines: a war with its
// faction of origin, a ban on that faction, and a ban on the captain's faction.
void KVZoneExchangeSell::addBlockingLines(KVELinearLayer* layout, KVEShipCargoModel* cargo) {
    KWGGameDb* gameDb = getGameDb();
    const int zoneFaction = tradeContext().zoneFaction();
    const int origin = cargo->getCargoFactionId();
    KVEGameConflictModel* war = gameDb->readGameConflictBetweenByType(origin, zoneFaction, 2);
    if (war != nullptr && war->getId() > 0) {
        addPaneIconText(layout, "A Trade War Conflict is preventing trades of this type.", kKWGFontItalics,
                        "icon_conflict_tradewar.png");
    }
    KVEGameConflictModel* ban = gameDb->readGameConflictBetweenByType(zoneFaction, origin, 1);
    if (ban != nullptr && ban->getId() != -1) {
        addPaneIconText(layout,
                        rowFormat("A Trade Ban Conflict is preventing trades of this specific cargo due to the fact "
                                  "that it was manufactured by %s.",
                                  factionShortName(origin)),
                        kKWGFontItalics, "icon_conflict_tradeban.png");
    }
    KVEGameCharacterModel* captain = m_regionMap->getShipSprite()->getCaptain();
    // Without a captain the lookup runs with -1 in place of a faction.
    const int captainFaction = captain != nullptr ? captain->getFactionId() : -1;
    KVEGameConflictModel* heritage = gameDb->readGameConflictBetweenByType(zoneFaction, captainFaction, 1);
    if (heritage != nullptr && heritage->getId() != -1) {
        addPaneIconText(layout,
                        rowFormat("A Trade Ban Conflict is preventing this trade due to our captain's %s heritage.",
                                  factionShortName(captainFaction)),
                        kKWGFontItalics, "icon_conflict_tradeban.png");
    }
}

// Adds the notes that depend on the zone rather than on the cargo, which is why no consignment is
// passed in.
void KVZoneExchangeSell::addConflictLines(KVELinearLayer* layout) {
    const int zoneFaction = tradeContext().zoneFaction();
    // The alliance line comes before the check for a zone without a faction, so it depends on
    // m_allianceFaction alone.
    if (m_allianceFaction != -1) {
        addPaneIconText(layout,
                        rowFormat("The Trade Alliance between %s and %s has increased our Permit Rank to %d.",
                                  factionShortName(zoneFaction), factionShortName(m_allianceFaction), m_permitRank),
                        kKWGFontItalics, "icon_conflict_tradealliance.png");
    }
    if (zoneFaction == 0) {
        return;
    }
    const std::string banner = std::string("small_") + factionBannerImage(zoneFaction);
    if (m_zoneDelegate->zoneRumorType() == 3) {
        addPaneIconText(layout,
                        rowFormat("Due to the on-going Embargo Rumor, trades over $1,500 can increase our Rep with %s.",
                                  factionName(zoneFaction)),
                        kKWGFontItalics, banner.c_str());
    }
    if (m_zoneDelegate->planetRumorType() == 1) {
        addPaneIconText(layout,
                        rowFormat("As runners of the Trade Blockade (Rumor), trades over $1,000 can increase our Rep "
                                  "with %s.",
                                  factionName(zoneFaction)),
                        kKWGFontItalics, banner.c_str());
    }
}

// Lists each faction whose Rep a sale would cost. Wars are looked up by the cargo's origin, bans
// by the zone's faction.
void KVZoneExchangeSell::addViolationLines(KVELinearLayer* layout, KVEShipCargoModel* cargo) {
    KWGGameDb* gameDb = getGameDb();
    const int zoneFaction = tradeContext().zoneFaction();
    const int origin = cargo->getCargoFactionId();
    if (zoneFaction == 0) {
        return;
    }
    // Cargo made by the zone's own faction skips the war lines but can still break a ban. For
    // foreign cargo each war of its origin adds a line: if 4 is at war with 5 and 6, selling cargo
    // from 4 names both.
    if (origin != zoneFaction) {
        engine::CCArray* wars = gameDb->readGameConflicts(origin, 2);
        for (unsigned int i = 0; i < wars->count(); ++i) {
            const int opponent = static_cast<KVEGameConflictModel*>(wars->objectAtIndex(i))->opponentOf(origin);
            addPaneIconText(layout,
                            rowFormat("Trading this cargo will violate the galactic Trade War between %s and %s and "
                                      "will incur Rep loss with %s (to a max of -28). Any trades over $5,000 will "
                                      "support a faction in their Conflicts.",
                                      factionName(origin), factionName(opponent), factionName(opponent)),
                            kKWGFontRed, conflictTypeIcon(2));
        }
    }
    engine::CCArray* bans = gameDb->readGameConflicts(zoneFaction, 1);
    for (unsigned int i = 0; i < bans->count(); ++i) {
        const int opponent = static_cast<KVEGameConflictModel*>(bans->objectAtIndex(i))->opponentOf(zoneFaction);
        addPaneIconText(layout,
                        rowFormat("This trade will violate the galactic Trade Ban between %s and %s and will incur "
                                  "Rep loss with %s (to a max of -28). Any trades over $5,000 will support a faction "
                                  "in their Conflicts.",
                                  factionName(zoneFaction), factionName(opponent), factionName(opponent)),
                        kKWGFontRed, conflictTypeIcon(1));
    }
}

// Serves the sliders of both pane modes.
void KVZoneExchangeSell::onUnitsSlider(engine::CCObject* sender, engine::extension::CCControlEvent) {
    auto* slider = dynamic_cast<engine::extension::CCControlSlider*>(sender);
    if (slider == nullptr) {
        return;
    }
    // The slider moves in fractions and the cast drops them, so 7.9 counts as 7.
    m_unitsToSell = static_cast<int>(slider->getValue());
    if (m_selectedRow == -1) {
        // Demand grades end at 10; a larger value is neither shown nor stored.
        if (m_unitsToSell <= 10) {
            if (m_unitsLabel != nullptr) {
                m_unitsLabel->setString(demandGrade(m_unitsToSell));
            }
            // Stored on each change, so the next bulk panel opens with this grade even if nothing
            // is sold.
            KVSellAll::setMinimumDemand(*getGameDb(), m_unitsToSell);
        }
        return;
    }
    updateUnitLabels();
}

// Keeps the unit count and the expected payment in step with m_unitsToSell; either label may be
// missing.
void KVZoneExchangeSell::updateUnitLabels() {
    if (m_unitsLabel != nullptr) {
        m_unitsLabel->setString(unitsText(m_unitsToSell).c_str());
    }
    if (m_totalLabel != nullptr) {
        m_totalLabel->setString(formatMoney(salePreview(consignmentAt(m_selectedRow), m_unitsToSell)));
    }
}

// ---- the table ----------------------------------------------------------------------

void KVZoneExchangeSell::tableCellTouched(engine::extension::CCTableView*, engine::extension::CCTableViewCell* cell) {
    const int index = static_cast<int>(cell->getIdx());
    // A second touch on the selected row clears the selection and brings the bulk panel back.
    if (index == m_selectedRow) {
        m_selectedRow = -1;
        showSellAllPanel();
        playSfx1();
    } else {
        // Must be set before the detail is built, which computes its total from the selected row.
        m_selectedRow = index;
        playSfx20();
        showConsignmentDetail(index);
    }
    // The highlight is set only while cells are filled, so the list is reloaded, at its present
    // scroll position, to move it.
    reloadKeepingOffset();
}

engine::extension::CCTableViewCell* KVZoneExchangeSell::tableCellAtIndex(engine::extension::CCTableView* table,
                                                                         unsigned int index) {
    // Scrolled-out cells are used again, so the frame is added only to a new one and fillCell must
    // reset whatever differs between rows.
    engine::extension::CCTableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) {
        cell = KVZoneExchangeSellCell::create();
        addCellFrame(cell);
    }
    KVEShipCargoModel* cargo = consignmentAt(static_cast<int>(index));
    if (cargo != nullptr) {
        fillCell(cell, cargo, static_cast<int>(index) == m_selectedRow);
    }
    return cell;
}

void KVZoneExchangeSell::fillCell(CCNode* cell, KVEShipCargoModel* cargo, bool selected) {
    const int id = cargo->getCargoTypeId();
    const float height = static_cast<float>(m_cellHeight);
    // Set for unselected rows too, as a reused cell may still show the highlight of its former
    // row.
    if (CCNode* highlight = cell->getChildByTag(kSellHighlightTag)) {
        highlight->setVisible(selected);
    }
    const bool illegal = cargo->getLegal() < law();
    const int price = unitSellPrice(cargo);
    const int count = cargo->getCargoCount();
    setCellSprite(cell, 124, resourceIcon(id), 34, height / 2, 0.9f);
    // Removed first in every case: a reused cell may carry the banner of its former cargo, and ids
    // up to 17 get none.
    cell->removeChildByTag(125, true);
    if (id > 17) {
        setCellSprite(cell, 125, factionBannerImage(cargo->getCargoFactionId()), 56, height / 2 - 12, 0.23f);
    }
    CCLabelBMFont* name = cellLabel(cell, 201, kKWGFontTitle);
    name->setString(resourceName(id));
    name->setAnchorPoint(CCPoint(0, 0));
    name->setPosition(CCPoint(70, height / 2));
    fitCellName(name);
    CCLabelBMFont* units = cellLabel(cell, 203, kSellYellowFont);
    units->setString(rowFormat(count == 1 ? "%d unit" : "%d units", count).c_str());
    units->setAnchorPoint(CCPoint(0, 1));
    units->setPosition(CCPoint(70, height / 2));
    units->setScale(0.7f);
    setCellSprite(cell, 202, scarcityIcon(storedLevel(cargo)), static_cast<float>(m_priceColumnX + 36), height / 2,
                  0.8f);
    // Illegal cargo shows neither scarcity icon nor price, only a dash. Visibility is set both
    // ways because the cell may have been used for the opposite case.
    cell->getChildByTag(202)->setVisible(!illegal);
    CCLabelBMFont* priceLabel = cellLabel(cell, 205, kSellYellowFont);
    priceLabel->setString(illegal ? "-" : rowFormat("$%d", price).c_str());
    priceLabel->setAnchorPoint(CCPoint(1, 0.5f));
    priceLabel->setPosition(CCPoint(static_cast<float>(m_priceColumnX + 12), height / 2));
    fitLabelToWidth(priceLabel, 80);
    // The cargo cost covers the whole consignment, so it is taken from the full proceeds and then
    // divided. Three units at 100 that cost 250 give 50 / 3, shown as 16. A count of 0 would
    // divide by zero and yields 0 instead.
    const int profit = count > 0 ? (count * price - cargo->getCargoCost()) / count : 0;
    CCLabelBMFont* perUnit = cellLabel(cell, 204, kKWGFontSmallWhite);
    // The minus sign comes from the format and the amount is made positive. Division cuts toward
    // zero, so a total loss of 2 on three units reads as 0 per unit without a minus, though the
    // total line is still the loss.
    perUnit->setString(rowFormat(profit < 0 ? "-%s/unit" : "%s/unit", formatMoney(std::abs(profit))).c_str());
    perUnit->setAnchorPoint(CCPoint(0.5f, 0));
    perUnit->setPosition(CCPoint(static_cast<float>(m_thirdColumnX), height / 2 + 1));
    fitLabelToWidth(perUnit, 160);
    const int total = count * price - cargo->getCargoCost();
    // Gain and loss are separate labels because they differ in font. Both are filled and placed,
    // then exactly one is shown; breaking even counts as a gain.
    CCLabelBMFont* gain = cellLabel(cell, 206, kKWGFontSmallBlue);
    CCLabelBMFont* loss = cellLabel(cell, 406, kKWGFontRed);
    gain->setString(rowFormat("%s/total", formatMoney(total)).c_str());
    loss->setString(rowFormat("-%s/total", formatMoney(-total)).c_str());
    for (CCLabelBMFont* line : {gain, loss}) {
        line->setAnchorPoint(CCPoint(0.5f, 1));
        line->setPosition(CCPoint(static_cast<float>(m_thirdColumnX), height / 2 - 1));
        fitLabelToWidth(line, 160);
    }
    gain->setVisible(total >= 0);
    loss->setVisible(total < 0);
    CCLabelBMFont* legal = cellLabel(cell, 209, kKWGFontSmallBlue);
    legal->setString(rowFormat("[%d]", cargo->getLegal()).c_str());
    legal->setAnchorPoint(CCPoint(1, 0.5f));
    legal->setPosition(CCPoint(static_cast<float>(m_legalColumnX - 18), height / 2));
    // The compact layout drops the number and leaves the legality icon to tell it.
    legal->setVisible(!isCompactLayout(-1));
    setCellSprite(cell, 300, legalityIcon(cargo->getLegal(), cargo->getPermit()),
                  static_cast<float>(m_legalColumnX + 20), height / 2, 0.8f);
}

// ---- tabs ---------------------------------------------------------------------------

void KVZoneExchangeSell::onPurchaseTab(engine::CCObject* sender) {
    // Both tabs open the same buy screen; switchTab tells them apart by the sender.
    switchTab(sender);
}

void KVZoneExchangeSell::onDemandTab(engine::CCObject* sender) {
    switchTab(sender);
}

void KVZoneExchangeSell::switchTab(engine::CCObject* sender) {
    playSfx1();
    KVZoneExchangeBuy* buy = KVZoneExchangeBuy::create(m_zoneDelegate, m_regionMap, m_blackMarketLevel);
    // If the new screen cannot be made, this one stays up unchanged.
    if (buy == nullptr) {
        return;
    }
    // Tab 0 is the market demand list, 1 the purchase list.
    buy->setTab(sender == static_cast<engine::CCObject*>(m_demandTabButton) ? 0 : 1);
    buy->buildHeader();
    buy->setFilter(m_filter);
    // Must come after the tab, header and filter are set, because it also builds the list from
    // them. False passes the mode on as it is; true would toggle it as a button press does.
    buy->setSortMode(m_sortMode, false);
    // Comes last, since this hands the display over and nothing here should use the old screen's
    // members afterwards.
    replaceWith(buy);
}
