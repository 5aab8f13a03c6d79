// The small craft crew assignment ("ASSIGN CRAFT PILOTS"): the crew members
// whose jobs let them fly listed on the left; on the right, while the list
// is pinned, one block per craft of the player ship with its pilot and an
// Assign Pilot or Remove Pilot button (the craft pilot panel), and while it
// is unpinned the selected member's ship-combat, flight and boarding talents
// with their cooldowns and the member's figures. Every change is written and
// committed at once. The ship status screen and the starport's new-craft
// screen open it.
#pragma once

#include <string>

#include "ui/lists/KVLayerHalfTable.h"

namespace engine {
class CCArray;
class CCObject;
}  // namespace engine

class KVEGameCharacterModel;
class KVELinearLayerColumns;
class KVETalentModel;
class KVRegionMap;
class KVRegionMapHudEverywhere;
class KVStatusMainDelegate;
struct KVScreenArgs;

// Tag of the craft pilot panel.
constexpr int kKVCraftPanelTag = 22151;

class KVStatusCraftCrewSelect : public KVLayerHalfTable {
public:
    // Creation: statusDelegate (not retained) hears of every pilot change;
    // null when opened from the starport. Null when init fails.
    static KVStatusCraftCrewSelect* create(KVStatusMainDelegate* statusDelegate, KVRegionMap* regionMap);
    // The screen registry's maker (KVScreenId::CraftPilots and
    // CraftPilotsInPlace): the asking screen (args.caller) is the status
    // delegate when it is the ship status screen.
    static engine::CCNode* make(const KVScreenArgs& args);
    virtual bool init(KVStatusMainDelegate* statusDelegate, KVRegionMap* regionMap);
    ~KVStatusCraftCrewSelect() override;

    // The list's hooks.
    void reloadRows(bool keepOffset, bool autoSelect) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    KVELinearLayer* buildDetailPane(int row) override;
    void onRowAction(int row) override;
    void onRowPinnedTap(int row) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void onPinTapped(engine::CCObject* sender) override;
    // A filter button adds or removes its id (the list's own ids 1 and 2
    // are plain filters here).
    void onFilterItem(engine::CCObject* sender) override;
    void keyReleased(int keyCode) override;
    void keyBackClicked() override;

    // Pilots: from the "Take Action" items and the panel's buttons (the
    // sender carries the craft's index); the star of a row (its index).
    void assignFromActionMenu(engine::CCObject* sender);
    void assignOrRemovePilot(engine::CCObject* sender);
    void toggleZore(engine::CCObject* sender);
    void closeScreen(engine::CCObject* sender);
    void onBack(engine::CCObject* sender);
    // Rebuilds the craft pilot panel from the craft in memory.
    void refreshCraftPanel();

    // Texts of the talent pane.
    // "On Cooldown (... remaining)", "Ready! (... Cooldown)" or "Ready! (No Cooldown)".
    static std::string cooldownLine(const KVETalentModel* talent, int turn);
    // The listed skills alternately into left and right, each line ending
    // with a line break.
    static void skillTexts(const KVEGameCharacterModel* member, std::string& left, std::string& right);
    // The sentence about traits the player does not know yet ("" for none).
    static std::string unknownTraitsText(const KVEGameCharacterModel* member, int unknown);

    // State.
    engine::CCArray* getWingCrew() { return m_wingCrew; }
    engine::CCArray* getSmallCrafts() { return m_smallCrafts; }
    KVELinearLayerColumns* getCraftPanel() { return m_craftPanel; }
    KVStatusMainDelegate* getStatusDelegate() { return m_statusDelegate; }

protected:
    KVStatusCraftCrewSelect();

private:
    void addHud();
    void readCraft();
    void collectWingCrew();
    void addNavigation();
    engine::CCNode* actionMenu();
    engine::CCNode* filterMenu();
    engine::CCNode* sortMenu();
    void addBottomBar();
    // Assigns member to the craft at index under the pilot rules (a refusal
    // only shows its toast).
    void assignPilot(KVEGameCharacterModel* member, int craftIndex);
    // After any pilot change: the ship's craft, the status screen, the rows
    // and the panel.
    void afterPilotChange();
    KVEGameCharacterModel* selectedMember();
    void removeCraftPanel();
    // Panel blocks (KVStatusCraftCrewSelectPanel.cpp).
    engine::CCNode* emptyPilotBlock(float width);
    engine::CCNode* pilotBlock(KVEGameCharacterModel* pilot, float width);
    // Pane parts (KVStatusCraftCrewSelectPane.cpp).
    void addTalentCards(KVELinearLayerColumns* pane, KVEGameCharacterModel* member, float width);
    engine::CCNode* talentCard(KVETalentModel* talent, float width);
    void addFigures(KVELinearLayerColumns* pane, KVEGameCharacterModel* member, float width);
    void addGearAndTraits(KVELinearLayerColumns* pane, KVEGameCharacterModel* member, float width);
    engine::CCNode* headerLabel(const std::string& text, float width);

    KVRegionMap* m_regionMap = nullptr;                // not retained
    KVStatusMainDelegate* m_statusDelegate = nullptr;  // not retained; null = none
    KVRegionMapHudEverywhere* m_hud = nullptr;         // child at z 23
    engine::CCArray* m_wingCrew = nullptr;             // retained; members who may fly
    engine::CCArray* m_smallCrafts = nullptr;          // retained; the ship's craft, changed in memory
    KVELinearLayerColumns* m_craftPanel = nullptr;     // in its scroll view; null while removed
    engine::CCNode* m_craftScroll = nullptr;           // the panel's scroll view; null while removed
};
