// The base screen of the five-card game that orbital operations, black-
// market access and surface exploration are built on. It owns what the
// three share: the HUD bar, the floating navigation, the row of five card
// faces with their flip, the lower panels with the talent grid and the
// risk-and-reward factors, the four overlapping bottom buttons ("Draw
// Card", "Repeat", "Start Fight", "Mission Success"), the result log, the
// officers' consult box and the keyboard shortcuts; and two services for
// resolving a card, the Skill Save and the Rep loss.
//
// A subclass's init calls initRoller, deals or restores its hand, builds
// the faces with buildCardFace and fills the talents; its six hooks say
// what the cards are and what a draw does. A hand runs dealt -> talent
// selected (optional) -> drawn -> proceeding.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/CCGeometry.h"
#include "game/roller/KVRollerLayout.h"
#include "rules/activity/KVMapGameActivity.h"
#include "ui/base/KVLayer.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/lists/KVEGridViewDelegate.h"
#include "ui/lists/KVMapOverlayDelegate.h"

namespace engine {
class CCArray;
class CCGLProgram;
class CCLabelBMFont;
class CCLayer;
class CCMenu;
class CCNode;
class CCSprite;
}  // namespace engine

class KVBarkBox;
class KVECharacterRankModel;
class KVEExplorerResultModel;
class KVEGridView;
class KVETalentModel;
class KVRegionMap;
class KVRegionMapHudEverywhere;

// Tags and z orders of the screen's parts.
constexpr int kKVRollerFooterTag = 2003;
constexpr int kKVRollerLeftFrameTag = 2001;
constexpr int kKVRollerRightFrameTag = 2002;
constexpr int kKVRollerSelectorTag = 100;
constexpr int kKVRollerTitleTagBase = 5025;
constexpr int kKVRollerTextTagBase = 5026;
constexpr int kKVRollerFaceZ = 22;
constexpr int kKVRollerHoverTag = 600;
constexpr int kKVRollerDismissTag = 601;
// The hotkey that draws a card before a draw and proceeds after it.
constexpr int kKVRollerDrawHotkey = 6001;

// The dice of a Skill Save: ours from the ship and the captain, theirs from
// the region and the galaxy's hostility.
struct KVSkillSaveDice {
    int ourStrong = 0;
    int ourStandard = 0;
    int theirStrong = 0;
    int theirStandard = 0;
};

class KVZoneBaseRoller : public KVLayer,
                         public KVMapGameActivity,
                         public KVEGridViewDataSource,
                         public KVEGridViewDelegate,
                         public KVMapOverlayDelegate {
public:
    ~KVZoneBaseRoller() override;

    // ---- The screen the subclass's init builds (after the layer's init,
    // the mixin's databases and rows, setMapTile, consultTopic and, where
    // needed, opType and environmentImage).
    virtual void initRoller(const std::string& title, const std::string& noTalentsText,
                            const std::string& buttonTextPrefix, int headerReputation, int headerDanger,
                            int headerFaction);
    // Appends one line to the result log; the subclass lays the log out.
    virtual void addLogEntry(const std::string& text, const std::string& iconFrame, const std::string& font);
    // Builds and flips open the face of slot 1-5 for the card.
    virtual void buildCardFace(int slot, KVEExplorerResultModel* card);
    engine::CCPoint cardPosition(int index);
    virtual void toggleFactorsOverlay(engine::CCObject* sender);
    // Action callback: plays sound effect number data unless muted.
    void playCardFlipSound(engine::CCNode* node, void* data);

    // ---- The hooks of the subclass
    virtual engine::CCArray* dealHand() = 0;
    virtual KVEExplorerResultModel* drawRewardCard() = 0;
    virtual KVEExplorerResultModel* drawRiskCard() = 0;
    virtual void drawCard(engine::CCObject* sender) = 0;
    virtual void proceed(engine::CCObject* sender) = 0;
    virtual void useTalentOnCard(engine::CCObject* sender) = 0;

    // ---- Services for resolving a card
    // The dice a Skill Save rolls for skill 1-17 and attribute 1-6.
    KVSkillSaveDice skillSaveDice(int skillType, int attributeType, int opposition);
    // Rolls the save (logging it); a failed roll may still pass by a ready
    // talent of the skill's action, whose cooldown then starts.
    bool rollSkillSave(int skillType, int attributeType, int opposition);
    // Lowers the Rep with the row's faction, stores the row and logs what
    // was lost.
    void applyRepLoss(KVECharacterRankModel* rank, int amount, bool showAmount);
    // The same two services for a screen that keeps its own log: the log
    // lines go to the sink (text, icon frame, font) instead of this log.
    using LogSink = std::function<void(const std::string&, const std::string&, const std::string&)>;
    static KVSkillSaveDice skillSaveDiceOn(KVRegionMap* map, int skillType, int attributeType, int opposition);
    static bool rollSkillSaveOn(KVRegionMap* map, int skillType, int attributeType, int opposition, const LogSink& log);
    static void applyRepLossOn(KVRegionMap* map, KVECharacterRankModel* rank, int amount, bool showAmount,
                               const LogSink& log);
    // The subclasses' talent order: lower resultType first, then higher
    // talentType.
    static bool compareTalents(KVETalentModel* a, KVETalentModel* b);
    // The talent action that can rescue a failed save of the skill; 0 none.
    static int skillSaveTalentAction(int skillType);

    // ---- Talents
    virtual engine::CCSize gridRowSize(KVEGridView* grid);
    virtual engine::CCNode* talentCellAtIndex(KVEGridView* grid, int index, engine::CCNode* node);
    virtual void talentTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index);
    virtual void talentAlternateTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index);
    virtual void talentPressed(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index,
                               const engine::CCPoint& location);
    virtual void talentReleased(KVEGridView* grid, engine::extension::CCTableViewCell* cell);
    void showSelectedTalentInfo(engine::CCObject* sender);
    void dismissTalentHover(engine::CCObject* sender);
    void clearTalentSelection();
    void setRiskCardSelectors(bool on);
    // Reloads the grid from talents and talentCount.
    void reloadTalents();
    // Shows the ready talents the save read (the crew's talents of the
    // screen's action that are off cooldown): one per talent type, the last
    // read of it, carrying the type's count and whether any holder can use
    // it (a wing talent needs its holder to pilot a craft of its type);
    // ordered by compareTalents. Mission Success talents (resultType 24) are
    // left out when hideMissionTalents is set, though they count for their
    // type. The no-talents label shows when none is left.
    void showReadyTalents(engine::CCArray* read, bool hideMissionTalents);

    // ---- Overlays and input
    void overlayClosed() override;
    void overlayChanged() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void keyBackClicked() override;
    void keyReleased(int keyCode) override;
    // A status list or the atlas laid over the screen, the galactic map or
    // the crew manifest pushed, by the link id (KVLinkId) that opens it.
    virtual void openLink(int linkId);
    // The HUD links that open the consult box and the ship's screens.
    void openConsult(engine::CCObject* sender);
    void onStatusButton(engine::CCObject* sender);
    void onReturnToOrbit(engine::CCObject* sender);

    // ---- Grid plumbing
    engine::CCNode* itemForIndex(KVEGridView* grid, int index, engine::CCNode* node) override;
    engine::CCSize cellSizeForTable(engine::extension::CCTableView* table) override;
    void itemTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) override;
    void itemAltTouched(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index) override;
    void itemPressed(KVEGridView* grid, engine::extension::CCTableViewCell* cell, int index,
                     const engine::CCPoint& point) override;
    void itemReleased(KVEGridView* grid, engine::extension::CCTableViewCell* cell) override;
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;
    void scrollViewDidZoom(engine::extension::CCScrollView* view) override;

    // ---- Fields (object setters of retained fields retain)
    KVRegionMap* getRollerMap() { return m_map; }
    const KVRollerLayout& getLayout() const { return m_layout; }
    float getCardScale() const { return m_layout.cardScale; }
    int getCardGap() const { return m_layout.cardGap; }
    engine::CCSize getCardSize() const { return m_layout.cardSize; }
    engine::CCSize getPanelSize() const { return m_layout.panelSize; }
    engine::CCPoint getLeftPanelOrigin() const { return m_layout.leftPanelOrigin; }
    engine::CCPoint getRightPanelOrigin() const { return m_layout.rightPanelOrigin; }
    int getCardRowMargin() const { return m_layout.cardRowMargin; }
    engine::CCPoint getPanelInset() const { return m_layout.panelInset; }
    int getHeaderWidth() const { return m_headerWidth; }
    engine::CCLabelBMFont* getNoTalentsLabel() { return m_noTalentsLabel; }
    KVRegionMapHudEverywhere* getHud() { return m_hud; }
    KVBarkBox* getBarkBox() { return m_barkBox; }
    engine::CCLayer* getPanelLayer() { return m_panelLayer; }
    engine::CCLayer* getUpperLayer() { return m_upperLayer; }
    engine::CCLayer* getFactorsOverlay() { return m_factorsOverlay; }
    engine::CCLayer* getFactorsPanel() { return m_factorsPanel; }
    void setFactorsPanel(engine::CCLayer* panel) { m_factorsPanel = panel; }
    engine::CCGLProgram* getGrayscaleShader() { return m_grayscaleShader; }
    int getFlippingSlot() const { return m_flippingSlot; }
    void setFlippingSlot(int slot) { m_flippingSlot = slot; }
    int getConsultTopic() const { return m_consultTopic; }
    void setConsultTopic(int topic) { m_consultTopic = topic; }
    const std::string& getEnvironmentImage() const { return m_environmentImage; }
    void setEnvironmentImage(const std::string& image) { m_environmentImage = image; }
    engine::CCArray* getLogIcons() { return m_logIcons; }
    engine::CCArray* getLogLabels() { return m_logLabels; }
    int getOpType() const { return m_opType; }
    void setOpType(int opType) { m_opType = opType; }
    int getRumorId() const { return m_rumorId; }
    void setRumorId(int rumorId) { m_rumorId = rumorId; }
    bool isMissionStepWaiting() const { return m_missionStepWaiting; }
    void setMissionStepWaiting(bool waiting) { m_missionStepWaiting = waiting; }
    int getPendingCombatId() const { return m_pendingCombatId; }
    void setPendingCombatId(int id) { m_pendingCombatId = id; }
    int getSuccessStepId() const { return m_successStepId; }
    void setSuccessStepId(int id) { m_successStepId = id; }
    int getMissionCardChance() const { return m_missionCardChance; }
    void setMissionCardChance(int chance) { m_missionCardChance = chance; }
    int getMissionStepId() const { return m_missionStepId; }
    void setMissionStepId(int id) { m_missionStepId = id; }
    int getFactionId() const { return m_factionId; }
    void setFactionId(int factionId) { m_factionId = factionId; }
    int getFollowUpBlockId() const { return m_followUpBlockId; }
    void setFollowUpBlockId(int blockId) { m_followUpBlockId = blockId; }
    engine::CCArray* getHand() { return m_hand; }
    void setHand(engine::CCArray* hand);
    KVETalentModel* getSelectedTalent() { return m_selectedTalent; }
    void setSelectedTalent(KVETalentModel* talent);
    engine::CCArray* getTalents() { return m_talents; }
    void setTalents(engine::CCArray* talents);
    int getTalentCount() const { return m_talentCount; }
    void setTalentCount(int count) { m_talentCount = count; }
    int getSelectedTalentIndex() const { return m_selectedTalentIndex; }
    bool isOverlayOpen() const { return m_overlayOpen; }
    void setOverlayOpen(bool open) { m_overlayOpen = open; }
    engine::CCNode* getTalentHover() { return m_talentHover; }
    bool isCardDrawn() const { return m_cardDrawn; }
    void setCardDrawn(bool drawn) { m_cardDrawn = drawn; }
    bool isProceeding() const { return m_proceeding; }
    void setProceeding(bool proceeding) { m_proceeding = proceeding; }
    KVEGridView* getTalentGrid() { return m_talentGrid; }
    engine::CCLabelBMFont* getRiskOddsLabel() { return m_riskOddsLabel; }
    void setRiskOddsLabel(engine::CCLabelBMFont* label) { m_riskOddsLabel = label; }
    engine::CCLabelBMFont* getRewardOddsLabel() { return m_rewardOddsLabel; }
    void setRewardOddsLabel(engine::CCLabelBMFont* label) { m_rewardOddsLabel = label; }
    engine::CCMenu* getDrawButton() { return m_drawButton; }
    engine::CCMenu* getRepeatButton() { return m_repeatButton; }
    engine::CCMenu* getMissionButton() { return m_missionButton; }
    engine::CCMenu* getFightButton() { return m_fightButton; }
    engine::CCSprite* getRepeatButtonText() { return m_repeatButtonText; }
    engine::CCSprite* getRepeatButtonPressedText() { return m_repeatButtonPressedText; }
    engine::CCSprite* getMissionButtonText() { return m_missionButtonText; }
    engine::CCSprite* getFightButtonText() { return m_fightButtonText; }

protected:
    KVZoneBaseRoller();

    // The layout fields for this screen's size; initRoller runs it once.
    void computeLayout();
    // After a draw: the one follow-up button for the result fades in and is
    // enabled (fight, else mission, else repeat). Subclasses call it from
    // drawCard once the log is shown.
    void showFollowUpButton();
    // The refusal a crew member speaks in the consult box.
    void sayRefusal(const std::string& text);

private:
    void buildPanels();
    void buildCompactPanels();
    void buildWidePanels();
    void buildHud(const std::string& title, int reputation, int danger, int faction);
    void buildTalentGrid(const std::string& noTalentsText);
    void buildBottomButtons(const std::string& buttonTextPrefix);
    engine::CCMenu* bottomButton(const std::string& normalText, const std::string& pressedText, const char* title,
                                 const char* text, engine::SEL_MenuHandler selector, int z,
                                 engine::CCSprite** normalTextOut, engine::CCSprite** pressedTextOut);
    void buildShader();
    void buildLinks();
    std::map<int, std::string> hotkeyTexts();
    engine::CCNode* buildTalentHover(KVETalentModel* talent);
    void showTalentHover(engine::CCNode* hover, const engine::CCPoint& anchor, const engine::CCPoint& at,
                         bool dismissBlock);
    KVETalentModel* talentAt(int index);
    // The log line of a lost grade; empty when nothing is reported.
    static std::string repLossText(const KVECharacterRankModel* change, int amount, bool showAmount,
                                   const char* factionName);

    KVRegionMap* m_map = nullptr;  // the running game; not retained
    KVRollerLayout m_layout;
    int m_headerWidth = 0;
    engine::CCLabelBMFont* m_noTalentsLabel = nullptr;
    KVRegionMapHudEverywhere* m_hud = nullptr;
    KVBarkBox* m_barkBox = nullptr;
    engine::CCLayer* m_panelLayer = nullptr;           // z 25
    engine::CCLayer* m_upperLayer = nullptr;           // z 102
    engine::CCLayer* m_factorsOverlay = nullptr;       // z 100; null on wide screens
    engine::CCLayer* m_factorsPanel = nullptr;         // the subclass's factors
    engine::CCGLProgram* m_grayscaleShader = nullptr;  // retained; null until built
    int m_flippingSlot = -1;                           // -1 none
    int m_consultTopic = 0;
    std::string m_environmentImage;
    engine::CCArray* m_logIcons = nullptr;   // retained
    engine::CCArray* m_logLabels = nullptr;  // retained
    int m_opType = 0;
    int m_rumorId = -1;
    bool m_missionStepWaiting = false;
    int m_pendingCombatId = -1;
    int m_successStepId = -1;
    int m_missionCardChance = 0;
    int m_missionStepId = -1;
    int m_factionId = 0;
    int m_followUpBlockId = 0;
    engine::CCArray* m_hand = nullptr;           // retained; slots 1-5 in order
    KVETalentModel* m_selectedTalent = nullptr;  // retained; null none
    engine::CCArray* m_talents = nullptr;        // retained
    bool m_overlayOpen = false;
    engine::CCNode* m_talentHover = nullptr;  // on the screen; null none
    bool m_cardDrawn = false;
    bool m_proceeding = false;
    KVEGridView* m_talentGrid = nullptr;
    int m_talentCount = 0;
    int m_selectedTalentIndex = -1;  // -1 none
    engine::CCLabelBMFont* m_riskOddsLabel = nullptr;
    engine::CCLabelBMFont* m_rewardOddsLabel = nullptr;
    engine::CCMenu* m_drawButton = nullptr;
    engine::CCMenu* m_repeatButton = nullptr;
    engine::CCMenu* m_missionButton = nullptr;
    engine::CCMenu* m_fightButton = nullptr;
    engine::CCSprite* m_repeatButtonText = nullptr;
    engine::CCSprite* m_repeatButtonPressedText = nullptr;
    engine::CCSprite* m_missionButtonText = nullptr;
    engine::CCSprite* m_fightButtonText = nullptr;
};
