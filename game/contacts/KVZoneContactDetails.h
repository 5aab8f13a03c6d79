// The contact details screen: one contact of the captain's save at the
// landing zone. On the left a header with the contact's portrait, name,
// faction and title, influence and the three reputation figures (Personal,
// Faction and Effective Rep); on the right the "Offered Services" pane, a
// grid of one tile per service that opens one service's panel at a time in
// the pane (its level track and offer sheet). The zone hub opens it through
// the screen registry in a scene of its own; it leaves with back or close.
// On its first entry it runs the contact's story triggers and offers the
// contact's story block as a tile; each dealing may reveal a hidden trait.
// Equipment dealers open the crew equipment lists over it, which report
// back through its child events. Services whose panels are not in the game
// yet say so in a toast.
#pragma once

#include <string>
#include <vector>

#include "engine/CCGeometry.h"
#include "game/contacts/KVContactTileList.h"
#include "game/crew/KVSubScreenOwner.h"
#include "game/market/KVExchangeOwner.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVEGridViewDelegate.h"
#include "ui/lists/KVMapOverlayDelegate.h"

namespace engine {
class CCLabelBMFont;
class CCLayer;
class CCMenu;
class CCMenuItemSprite;
class CCNode;
class CCObject;
class CCSprite;
namespace extension {
class CCScale9Sprite;
}  // namespace extension
}  // namespace engine

class KVBarkBox;
enum class KVScreenId : int;
class KVContactStoryHooks;
class KVContactServiceLevels;
class KVECharacterRankModel;
class KVEGameContactModel;
class KVEGameContactTraitModel;
class KVETalentModel;
class KVEGridView;
class KVELinearLayer;
class KVETalentModel;
class KVRegionMap;
class KVRegionMapHudEverywhere;
class KVXHoverLayer;
class KVZoneDelegate;

// The hub fades the screen in over this time.
constexpr float kContactDetailsFadeSeconds = 0.17f;
// Tags of the pane's nodes.
constexpr int kKVContactTapBlockerTag = 2000;
constexpr int kKVContactPaneTitleTag = 14300;
constexpr int kKVContactOfferSheetTag = 2001;
// The child-event codes the screen hears from the screens it opens.
enum KVContactChildEvent : int {
    KVContactChildClosed = 0,
    KVContactChildExchangeMode = 1,
    KVContactChildFactionRep = 2,
    KVContactChildInfluence = 3,
    KVContactChildPersonalRep = 4,
    KVContactChildStoryBlock = 5,
    KVContactChildBought = 6,
    KVContactChildSold = 7,
    KVContactChildTooDear = 8,
    KVContactChildConfirming = 9,
    KVContactChildTraitChance = 10,
    KVContactChildOutOfReach = 11,
    KVContactChildExchangeClosed = 12,
    KVContactChildMissionsChanged = 13,
};

class KVZoneContactDetails : public KVLayer,
                             public KVEGridViewDataSource,
                             public KVEGridViewDelegate,
                             public KVMapGameActivity,
                             public KVMapOverlayDelegate,
                             public KVSubScreenOwner,
                             public KVExchangeOwner {
public:
    // ---- Creation: null when the screen cannot be built.
    static KVZoneContactDetails* create(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int contactId);
    using KVLayer::init;
    virtual bool init(KVZoneDelegate* zoneDelegate, KVRegionMap* regionMap, int contactId);
    ~KVZoneContactDetails() override;

    // ---- Queries
    KVEGameContactModel* getContact() const { return m_contact; }
    KVECharacterRankModel* getFactionRank() const { return m_factionRank; }
    int getEffectiveRep() const { return m_effectiveRep; }
    const std::vector<KVContactTile>& getTiles() const { return m_tiles; }
    bool isPanelOpen() const { return m_panelOpen; }
    bool isEquipmentListOpen() const { return m_equipmentListOpen; }
    bool isChildScreenOpen() const { return m_childScreenOpen; }
    int getForcedStoryBlockId() const { return m_forcedStoryBlockId; }
    int getOfferedMissionCount() const { return m_offeredMissionCount; }
    KVEGridView* getServiceGrid() const { return m_serviceGrid; }
    engine::CCNode* getPanel() const { return m_panel; }
    engine::CCNode* getChildScreen() const { return m_childScreen; }
    std::string getPaneTitle() const;
    // The levels of the contact's services as the captain stands now.
    KVContactServiceLevels levels() const;

    // ---- Contact and header
    virtual void loadContact(int contactId);
    virtual void refreshHeader(bool pulse);
    // One chance to learn one of the contact's hidden traits.
    virtual void discoverTrait();

    // ---- Tiles and panels
    virtual void buildServiceList();
    // Shows the service's panel in the pane; false when the service opens
    // something else (the missions, a story block) or is not in the game yet.
    virtual bool showServicePanel(int service);
    virtual void closeServicePanel();
    virtual void setPaneTitle(const std::string& text);
    // The purchase or opening behind a panel's button; refused offers stay
    // refused whatever asks (a tap, a key, a stale button).
    virtual void performService(int service, int argument);
    void onServiceButton(engine::CCObject* sender);
    // Charges the level a purchase of the service buys: its credits (less
    // the credit discount, in percent) from the game's money, never below 0,
    // and its Personal Rep (less the Rep discount) from the contact, stored.
    // extraCredits adds to the price, or for introductions replaces a lower
    // one; rare goods take their price themselves. The game row is stored by
    // the caller.
    virtual void payForService(int service, int creditDiscountPercent, int repDiscountPercent, int extraCredits);
    // Starts a story block for the contact when it may run now.
    virtual void openStoryBlock(int blockId);

    // ---- Military rank, edict, trade permit, pardon and recruit services
    friend class KVContactGradeService;
    friend class KVContactPardonService;
    friend class KVContactRecruitService;
    KVETalentModel* getReadyTalent() const { return m_readyTalent; }
    void setReadyTalent(KVETalentModel* talent);
    int getNewRecruitId() const { return m_newRecruitId; }
    bool getReviewEachRecruit() const { return m_reviewEachRecruit; }
    void onReviewOptionTapped(engine::CCObject* sender);

    // ---- Child screens
    virtual void onChildScreenOpened(engine::CCNode* screen);
    virtual void onChildScreenClosed();
    virtual void onChildEvent(int code, int value);
    void onSubScreenEvent(int code, int value) override { onChildEvent(code, value); }
    // The dealer's list asks before each purchase: the standing may have
    // fallen since the list opened.
    bool refusesPurchase() override;
    void onChildAction(int type, int value) override { onChildEvent(type, value); }
    // The black market's access game, sponsored by the contact.
    virtual void openBlackMarketAccess();
    // The contact's mission offers, laid over the screen.
    virtual void openMissionOffers();
    // The intel sale (kind 1 intel, 2 scientific intel), in a scene of its own.
    virtual void openIntelSale(int kind);
    virtual void openEquipmentPurchase();
    virtual void openEquipmentSale();

    // ---- Rumors, introductions, trait reconditioning, rare goods and the
    // black market: each service's panel and purchase (KVContactRumorService,
    // KVContactIntroductionService, KVContactReconditionService,
    // KVContactRareGoodsService, KVContactBlackMarketService).
    virtual KVELinearLayer* showRumorPanel(int service);
    virtual void buyRumor(int service);
    virtual KVELinearLayer* showIntroductionsPanel();
    virtual void buyIntroduction(int candidateId);
    virtual KVELinearLayer* showReconditionPanel();
    virtual void reconditionTrait(int traitRowId);
    virtual KVELinearLayer* showRareGoodsPanel();
    virtual void buyRareGoods();
    virtual KVELinearLayer* showBlackMarketPanel();
    void onUnitsSliderChanged(engine::CCObject* slider, unsigned int event);
    void onPlotRouteTapped(engine::CCObject* sender);
    int getPurchaseUnits() const { return m_purchaseUnits; }
    int getPurchaseUnitPrice() const { return m_purchaseUnitPrice; }

    // ---- Overlays
    void overlayClosed() override { closeOverlay(); }
    void overlayChanged() override {}
    virtual void closeOverlay();

    // ---- Grid
    engine::CCNode* itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) override;
    void itemTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) override;
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    void scrollViewDidScroll(engine::extension::CCScrollView*) override {}
    void scrollViewDidZoom(engine::extension::CCScrollView*) override {}

    // ---- Buttons and keys
    void onCloseTapped(engine::CCObject* sender);
    void onZoreTapped(engine::CCObject* sender);
    void openShipStatus(engine::CCObject* sender);
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    void onDialogResult(int dialogId, int result) override;

    // ---- Life cycle
    // Opens the exchange a black-market attempt won, once.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

protected:
    KVZoneContactDetails() = default;

private:
    // A service's own screen (the intel sale, the black market) for this
    // contact, with the service's mode; false, after the registry's toast,
    // when it did not open.
    bool openServiceScreen(KVScreenId id, int mode);
    // A story contact the captain does not know yet leads back at once.
    void leaveUnknownStoryContact();
    // Header (KVZoneContactDetailsHeader.cpp)
    void layOut();
    void buildHeader();
    void buildHeaderPortrait(engine::CCNode* header, float top);
    void buildHeaderFigures(engine::CCNode* header, float top);
    void pulseFigure(engine::CCLabelBMFont* label, float fadeIn, float delay);
    void rebuildCreditTray();
    // Pane and grid (KVZoneContactDetailsPane.cpp)
    void buildPane();
    engine::CCNode* makeTileCell(const KVContactTile& tile, const engine::CCSize& size);
    void sparkleMissionsTile(int index);
    engine::CCNode* buildPanel(int service);
    void showPanelInPane(engine::CCNode* panel);
    void scrollOfferSheetIntoView(engine::CCNode* panel);
    engine::CCNode* makeLevelTrack(int service);
    // Panels (KVZoneContactDetailsPanels.cpp)
    KVELinearLayer* showKnownDetails();
    KVELinearLayer* showDiscountPanel();
    KVELinearLayer* showEquipmentPanel();
    // Why the dealer trades no equipment in that level state; "" when it does.
    std::string equipmentRefusal(int state, int repCost);
    KVELinearLayer* showSellIntelPanel(int kind);
    // A tile whose service sells nothing here says so in a sentence.
    KVELinearLayer* showNothingOfferedPanel(int service);
    void addKnownTraits(KVELinearLayer* panel, float width);
    engine::CCNode* knownTraitBox(KVEGameContactTraitModel* trait, float width);
    void addKnownLinks(KVELinearLayer* panel, float width);
    engine::CCNode* headingRow(const std::string& text, float width);
    engine::CCNode* bodyRow(const std::string& text, float width);
    engine::CCNode* showOfferSheet(int service, int credits, int personalRepCost, int effectiveRepRequired,
                                   int influenceRequired, const std::string& title, const std::string& text, int itemId,
                                   int secondTag);
    // The box behind the cost row, round the row's box (in sheet points).
    engine::CCNode* addOfferPriceBox(engine::CCNode* sheet, const engine::CCRect& row);
    // The cost row's figures and captions; answers the box they take.
    engine::CCRect addOfferCostRow(engine::CCNode* sheet, int service, int credits, int personalRep, int effectiveRep,
                                   int influence, float y);
    // Story, traits and events (KVZoneContactDetailsEvents.cpp)
    void runEntryChecks();
    void openPendingStoryBlock();
    bool refusedService(int service);
    void openEquipmentList(int mode);
    void openWonExchange();
    void contactSays(const std::string& text);
    void notYetToast(const std::string& what);
    KVContactStoryHooks storyHooks() const;
    // Rumors, introductions, trait reconditioning, rare goods, black market
    void showRumorResult(const std::string& text, int planetId, int turnEnding);
    engine::CCNode* showUnitsOfferSheet(int service, int unitPrice, int personalRepCost, int effectiveRepRequired,
                                        int influenceRequired, const std::string& title, const std::string& text);
    engine::CCNode* finishOfferSheet(engine::CCNode* sheet, engine::extension::CCScale9Sprite* frame, int service,
                                     int credits, const std::string& text, const std::string& title, int itemId,
                                     float lift);
    void addBearerPortrait(engine::CCNode* sheet, int traitRowId);
    std::string introductionWhereText(KVEGameContactModel* candidate);
    float addPermitGradeLine(engine::CCNode* sheet, float y);

    KVZoneDelegate* m_zoneDelegate = nullptr;        // the host zone; not retained
    KVRegionMap* m_map = nullptr;                    // the running game; not retained
    KVEGameContactModel* m_contact = nullptr;        // retained
    KVECharacterRankModel* m_factionRank = nullptr;  // retained; the captain's row of the contact's faction
    int m_effectiveRep = 0;
    std::vector<KVContactTile> m_tiles;  // the grid's tiles in order
    int m_offeredMissionCount = 0;
    bool m_reviewEachRecruit = false;  // GameState 141 exists
    bool m_entryChecksDone = false;
    bool m_panelOpen = false;
    bool m_layoutBuilt = false;
    bool m_panelScrollAttached = false;
    bool m_equipmentListOpen = false;
    bool m_blockPlayerOpen = false;
    bool m_childScreenOpen = false;
    bool m_overlayOpen = false;
    int m_forcedStoryBlockId = -1;   // a story block offered without a due row; -1 none
    int m_pendingStoryBlockId = -1;  // a block to start after the delay; -1 none
    int m_pendingExchangeMode = -1;  // the exchange to open at the next entry; -1 none
    int m_panelWidth = 0;
    float m_scale = 1;  // the header's scale on a compact screen
    engine::CCPoint m_paneOrigin;
    engine::CCSize m_paneSize;
    engine::CCSize m_gridSize;
    int m_gridScrollOffset = 0;
    KVEGridView* m_serviceGrid = nullptr;              // child of the screen
    engine::CCNode* m_panel = nullptr;                 // the shown panel; null none
    engine::CCLayer* m_panelContainer = nullptr;       // retained; the panel's scroll content
    engine::CCNode* m_childScreen = nullptr;           // child; null none
    KVBarkBox* m_barkBox = nullptr;                    // child
    KVRegionMapHudEverywhere* m_hud = nullptr;         // child
    KVXHoverLayer* m_hoverLayer = nullptr;             // child
    engine::CCMenu* m_closeMenu = nullptr;             // the header's close button
    engine::CCMenu* m_paneCloseMenu = nullptr;         // the close button of an open panel
    engine::CCMenuItemSprite* m_zoreButton = nullptr;  // the bookmark star
    engine::CCLabelBMFont* m_headerTitleLabel = nullptr;
    engine::CCLabelBMFont* m_personalRepLabel = nullptr;
    engine::CCLabelBMFont* m_factionRepLabel = nullptr;
    engine::CCLabelBMFont* m_effectiveRepLabel = nullptr;
    engine::CCLabelBMFont* m_influenceLabel = nullptr;
    engine::CCLabelBMFont* m_paneTitleLabel = nullptr;
    engine::extension::CCScale9Sprite* m_paneTitleBox = nullptr;
    KVETalentModel* m_readyTalent = nullptr;  // retained; the talent the shown panel found; null none
    // Rumors, introductions, trait reconditioning, rare goods, black market
    int m_purchaseUnits = 0;        // the rare goods' units chosen on the slider
    int m_purchaseResourceId = -1;  // the rare resource offered; -1 none
    int m_purchaseUnitPrice = 0;
    std::string m_purchaseGoodsName;
    engine::CCLabelBMFont* m_unitsLabel = nullptr;       // in the shown slider sheet; null none
    engine::CCLabelBMFont* m_totalPriceLabel = nullptr;  // in the shown slider sheet; null none
    // Military rank, edict, trade permit, pardon and recruit services
    int m_newRecruitId = -1;  // the recruit under review; -1 none
};
