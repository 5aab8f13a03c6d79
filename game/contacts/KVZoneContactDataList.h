// The intel sale screen: the captain's intel records of one kind (intel, or
// scientific intel gathered from xeno encounters) listed on the left with
// their faction, units, origin, conflict and average and top prices; a tap
// on a record shows the contact's offer on the right, whose Sell button
// sells the whole record. The contact screen opens it through the screen
// registry, in a scene of its own, and hears of the influence and Rep the
// sale earns through child events.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "engine/extensions/CCTableViewDataSource.h"
#include "engine/extensions/CCTableViewDelegate.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"

namespace engine {
class CCArray;
class CCLabelBMFont;
class CCLayer;
namespace extension {
class CCTableView;
class CCTableViewCell;
}  // namespace extension
}  // namespace engine

class KVECharacterRankModel;
class KVEGameConflictModel;
class KVEGameContactModel;
class KVETalentModel;
class KVRegionMap;
class KVRegionMapHudEverywhere;
class KVXHoverLayer;
class KVZoneContactDetails;
struct KVScreenArgs;

class KVZoneContactDataList : public KVLayer,
                              public engine::extension::CCTableViewDataSource,
                              public engine::extension::CCTableViewDelegate,
                              public KVMapGameActivity {
public:
    // ---- Creation: null when the screen cannot be built.
    static KVZoneContactDataList* create(int contactId, KVRegionMap* regionMap, int intelKind);
    // The screen registry's maker (KVScreenId::IntelSale): the intel of kind
    // args.mode that the contact args.id buys, reporting to the contact's
    // screen that asks (args.caller); null without it.
    static engine::CCNode* make(const KVScreenArgs& args);
    using KVLayer::init;
    virtual bool init(int contactId, KVRegionMap* regionMap, int intelKind);
    ~KVZoneContactDataList() override;

    // ---- What the opener sets and the screen shows
    KVZoneContactDetails* getParentScreen() const { return m_parentScreen; }
    void setParentScreen(KVZoneContactDetails* parent) { m_parentScreen = parent; }
    int getIntelKind() const { return m_intelKind; }
    int getRowCount() const { return m_rowCount; }
    int getSelectedRow() const { return m_selectedRow; }
    int getOfferPrice() const { return m_offerPrice; }
    int getInfluencePercent() const { return m_influencePercent; }
    KVEGameContactModel* getContact() const { return m_contact; }
    engine::CCArray* getRecords() const { return m_records; }
    engine::extension::CCTableView* getTableView() const { return m_tableView; }

    // ---- Records and the offer
    void reloadRecords();
    // Selects or deselects a row as a tap does.
    void onRowTouched(int row);
    void showOffer(int row);
    void clearOffer();
    // The Sell button: sells the selected record.
    void sellRecord(engine::CCObject* sender);
    engine::CCNode* makeConflictSummary(KVEGameConflictModel* conflict);

    // ---- Table
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    unsigned int numberOfCellsInTableView(engine::extension::CCTableView* table) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

    // ---- Keys and navigation
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    void openShipStatus(engine::CCObject* sender);

protected:
    KVZoneContactDataList() = default;

private:
    void layOut();
    void addColumnHeaders();
    void fillCell(engine::extension::CCTableViewCell* cell, int row);
    void newCellParts(engine::extension::CCTableViewCell* cell);
    void showPane(engine::CCNode* pane);
    void addSaleBox(engine::CCNode* pane);
    void addConflictHover(engine::CCNode* target, KVEGameConflictModel* conflict);
    void reloadKeepingOffset();

    KVZoneContactDetails* m_parentScreen = nullptr;  // not retained; null none
    KVRegionMap* m_map = nullptr;                    // not retained
    KVRegionMapHudEverywhere* m_hud = nullptr;       // child
    KVXHoverLayer* m_hoverLayer = nullptr;           // child
    engine::extension::CCTableView* m_tableView = nullptr;
    engine::CCLayer* m_paneContent = nullptr;  // retained; the offer pane's scroll content
    engine::CCLabelBMFont* m_offerPriceLabel = nullptr;
    int m_intelKind = 1;
    bool m_panelScrollAttached = false;
    int m_cellWidth = 0;
    int m_cellHeight = 100;
    int m_tableTopOffset = 0;
    engine::CCPoint m_tableOrigin;
    engine::CCSize m_tableSize;
    engine::CCSize m_paneSize;
    engine::CCPoint m_paneOrigin;
    int m_priceColumnX = 0;
    int m_originColumnX = 0;
    int m_conflictColumnX = 0;
    int m_nameColumnWidth = 0;
    bool m_compact = false;
    engine::CCArray* m_records = nullptr;          // retained
    engine::CCArray* m_recordConflicts = nullptr;  // retained; _id -1: none or ended
    engine::CCArray* m_recordPlanets = nullptr;    // retained
    int m_rowCount = 0;
    int m_selectedRow = -1;
    KVEGameContactModel* m_contact = nullptr;  // retained; the screen's own copy
    float m_priceFactor = 1.0f;
    KVECharacterRankModel* m_factionRank = nullptr;  // retained
    KVETalentModel* m_offerTalent = nullptr;         // retained; null none
    int m_offerPrice = 0;
    int m_influencePercent = 100;
};
