// The crew selection before a crew fight ("SELECT COMBAT CREW"): the crew
// who may fight listed on the left, and over the battle backdrop four slot
// cards (slot 1 the front) with each chosen member's figure, bars and
// preferred slot. Row touches, the cards, their arrows and the action
// menu place and move members; Fight writes one GameCombatCharacter row
// per fighter, filling an understaffed team with random crew, and pops
// back to the combat router, which then opens the crew fight. It offers
// no way back: the fight must be fought.
#pragma once

#include <string>

#include "engine/CCGeometry.h"
#include "ui/lists/KVLayerHalfTable.h"

namespace engine {
class CCArray;
class CCDictionary;
class CCNode;
class CCObject;
class CCSprite;
}  // namespace engine

class KVCombatDelegate;
class KVEGameCharacterModel;
class KVELinearLayerColumns;
class KVETalentModel;
class KVEWeaponModel;
class KVRegionMap;
class KVSpineManager;

// Tags of the screen's nodes.
constexpr int kCrewSelectCardTag = 7470;       // + slot index: a slot card
constexpr int kCrewSelectTapMenuTag = 8000;    // + slot index: a card's tap area
constexpr int kCrewSelectFightMenuTag = 9972;  // the fight button's menu
constexpr int kCrewSelectWayBackTag = 9973;    // the line that says there is no way back
constexpr int kCrewSelectBadgeTag = 100;       // a card's slot badge
constexpr int kCrewSelectNameTag = 350;        // the badge's name label
constexpr int kCrewSelectPrefersTag = 351;     // the badge's "Prefers Slot" label
constexpr int kCrewSelectFigureTag = 352;      // a card's figure
constexpr int kCrewSelectHealthTag = 1000;     // a card's health bar
constexpr int kCrewSelectMoraleTag = 1001;     // a card's morale bar
// The dialog of an understaffed team.
constexpr int kCrewSelectUnderstaffedDialog = 1;

class KVCombatCrewSelect : public KVLayerHalfTable {
public:
    // ---- Creation
    static KVCombatCrewSelect* create(KVCombatDelegate* delegate, KVRegionMap* regionMap);
    virtual bool init(KVCombatDelegate* delegate, KVRegionMap* regionMap);
    ~KVCombatCrewSelect() override;

    // ---- Members (the three retained ones swap with retain/release)
    KVSpineManager* getSpineManager() { return m_spineManager; }
    void setSpineManager(KVSpineManager* manager);
    engine::CCArray* getCandidates() { return m_candidates; }
    void setCandidates(engine::CCArray* candidates);
    engine::CCDictionary* getCombatTeam() { return m_combatTeam; }
    void setCombatTeam(engine::CCDictionary* team);
    int getPendingCombatId() const { return m_pendingCombatId; }
    int getLockerLevel() const { return m_lockerLevel; }
    float getCardScale() const { return m_cardScale; }
    const engine::CCSize& getCardSize() const { return m_cardSize; }

    // ---- The list's hooks
    void reloadRows(bool keepOffset, bool autoSelect) override;
    engine::extension::CCTableViewCell* tableCellAtIndex(engine::extension::CCTableView* table,
                                                         unsigned int index) override;
    KVELinearLayer* buildDetailPane(int row) override;
    void onRowAction(int row) override;
    void onRowPinnedTap(int row) override;
    void tableCellTouched(engine::extension::CCTableView* table, engine::extension::CCTableViewCell* cell) override;
    void onPinTapped(engine::CCObject* sender) override;
    void keyBackClicked() override;
    void onDialogResult(int dialogId, int result) override;

    // ---- Buttons
    void moveTowardFront(engine::CCObject* sender);
    void moveTowardBack(engine::CCObject* sender);
    void onCardTapped(engine::CCObject* sender);
    void onAssignChosen(engine::CCObject* sender);
    void onFightTapped(engine::CCObject* sender);
    void onZoreTapped(engine::CCObject* sender);

    // ---- Operations the buttons share (tests call them as the buttons do)
    // Row touch on the member at index: adds it to or takes it from the team.
    void toggleRowMember(int index);
    // Moves the member of slot index by -1 (toward the front) or +1.
    void moveMember(int slot, int step);
    // Clears a card; the steadfast fighter refuses.
    void clearSlot(int slot);
    // Puts the selected row's member in slot n.
    void assignSelectedTo(int slot);
    engine::CCPoint cardPosition(int slot);
    void refreshSlotCard(int slot, KVEGameCharacterModel* member);
    void prepareMember(KVEGameCharacterModel* member);
    // Writes the team's fighter rows and pops; false (nothing written)
    // when nobody at all can fight.
    bool startCombat();
    KVEGameCharacterModel* memberInSlot(int slot);

protected:
    KVCombatCrewSelect();

private:
    // Steps of init.
    void collectCandidates();
    void readLockerLevel();
    void addBackdrop();
    void cropBackdropToWindow();
    void addSlotCards();
    void addSlotCard(int slot);
    void addCardTapArea(int slot, engine::CCNode* card);
    engine::CCNode* actionMenu();
    engine::CCNode* filterMenu();
    engine::CCNode* sortMenu();
    void addFightButton();
    void addWayBackLine();
    void restoreLastTeam();
    // Team changes.
    void placeMember(KVEGameCharacterModel* member, int slot);
    void releaseMember(KVEGameCharacterModel* member);
    void refuseSteadfast();
    bool writeFighter(KVEGameCharacterModel* member, int slot, int shipId);
    void setTapAreasVisible(bool visible);
    // Rows and pane (KVCombatCrewSelectRows.cpp).
    KVEGameCharacterModel* rowMember(int row);
    void addPaneFigures(KVELinearLayerColumns* pane, KVEGameCharacterModel* member, float width);
    void addPaneTalents(KVELinearLayerColumns* pane, KVEGameCharacterModel* member, float width);
    engine::CCNode* talentRow(KVETalentModel* talent, KVEGameCharacterModel* member, float width);
    void addTalentPips(engine::CCNode* row, KVETalentModel* talent, KVEWeaponModel* weapon, float v);
    std::string talentStatusLine(KVETalentModel* talent, KVEGameCharacterModel* member);
    void addPaneTraits(KVELinearLayerColumns* pane, KVEGameCharacterModel* member, float width);
    engine::CCNode* paneHeader(const std::string& text, float width);

    KVRegionMap* m_regionMap = nullptr;            // not retained; the running game
    KVCombatDelegate* m_combatDelegate = nullptr;  // not retained; gives the pending row
    KVSpineManager* m_spineManager = nullptr;      // retained; makes the cards' figures
    engine::CCArray* m_candidates = nullptr;       // retained; the members offered, fixed by init
    engine::CCDictionary* m_combatTeam = nullptr;  // retained; slot index 0-3 -> member
    engine::CCSprite* m_background = nullptr;      // child; the battle backdrop
    int m_pendingCombatId = -1;                    // the pending row's _id
    int m_lockerLevel = 0;                         // best weapons locker level; 0 none
    float m_cardScale = 1.0f;                      // scale of the slot cards
    float m_backgroundScale = 1.0f;                // scale of the backdrop to the screen's width
    engine::CCSize m_cardSize;                     // unscaled size of a slot card
    int m_cardSpacing = 20;                        // margin term of the card layout
};
