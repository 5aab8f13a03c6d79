// The screen on which the captain attempts the current step of an accepted
// mission, at a zone or in orbit. The zone's mission tiles, the orbit's
// mission steps and an orbital operation's Mission Success open it for a
// step; a step whose fight is over opens it again. It lists the approaches
// the step allows ("Give Orders") beside two information tabs, rolls the
// chosen approach with the mission skill save, writes the outcome to the save
// (result lines, payment, Rep, influence, the step's progress and the
// mission's completion) and shows the result lines in an end panel that
// leaves with Continue or Plot Course. An approach that ends in a fight
// writes the pending combat and closes the screen; the opener then finds
// the fight.
#pragma once

#include <string>

#include "game/missionrun/KVMissionOutcome.h"
#include "game/opponents/KVOpponentCrew.h"
#include "ui/base/KVLayerCommandList.h"

namespace engine {
class CCArray;
class CCObject;
}  // namespace engine

class KVECharacterRankModel;
class KVEGameCombatPendingModel;
class KVEGameContactModel;
class KVEGameMissionItemModel;
class KVEGameMissionModel;
class KVEGameMissionSegmentModel;
class KVEGameMissionStepModel;
class KVEMapZoneModel;
class KVETalentModel;
class KVRegionMap;
class KVRegionMapHudEverywhere;

class KVZoneMissionRun : public KVLayerCommandList {
public:
    // ---- Creation: null only when the layer cannot be made; missing rows
    // read as empty models and the screen works with them.
    static KVZoneMissionRun* create(int zoneId, int missionStepId, KVRegionMap* regionMap);
    virtual bool init(int zoneId, int missionStepId, KVRegionMap* regionMap);
    ~KVZoneMissionRun() override;

    // ---- Fields
    KVRegionMapHudEverywhere* getHudBar() { return hudBar; }
    int getNextStepId() const { return nextStepId; }
    bool isMissionComplete() const { return missionComplete; }
    bool getCanLeave() const { return canLeave; }
    bool isApproachResolved() const { return approachResolved; }
    bool isResultDeferred() const { return resultDeferred; }
    bool isAutoResolve() const { return autoResolve; }
    int getCrewXp() const { return crewXp; }
    double getPaymentFactor() const { return paymentFactor; }
    int getCombatChallengeBonus() const { return combatChallengeBonus; }
    // A story step makes its fight harder.
    void raiseCombatChallengeBonus(int by) { combatChallengeBonus += by; }
    // A last stand takes away the way out until its end panel is built.
    void setCanLeave(bool on) { canLeave = on; }
    bool isCombatLaunched() const { return combatLaunched; }
    void setFriendlyLocale(bool on) { friendlyLocale = on; }
    engine::CCArray* getResultLines() { return resultLines; }
    engine::CCArray* getResultIcons() { return resultIcons; }
    KVEMapZoneModel* getZone() { return zone; }
    KVECharacterRankModel* getZoneFactionRank() { return zoneFactionRank; }
    KVEGameMissionStepModel* getMissionStep() { return missionStep; }
    KVEGameMissionSegmentModel* getMissionSegment() { return missionSegment; }
    KVEGameMissionModel* getMission() { return mission; }
    KVEGameContactModel* getContact() { return contact; }
    KVEGameContactModel* getLocalContact() { return localContact; }
    // The contact an influence approach leans on (retained; null clears it).
    void setLocalContact(KVEGameContactModel* localContact);
    // The outcome of the last resolution.
    const KVMissionOutcome& getOutcome() const { return outcome; }
    // ---- What the outcome families of the approaches work on: the outcome
    // of the current resolution, the mission's item (null before the first
    // resolution) and the running game.
    KVMissionOutcome& editOutcome() { return outcome; }
    KVEGameMissionItemModel* getMissionItem() { return missionItem; }
    KVRegionMap* getMissionMap() { return regionMap; }
    // The texts of the result lines, in order (for the end panel's readers).
    std::string resultText(unsigned int index);

    // ---- Result lines: an empty icon gives the default dot.
    void addResultLine(const std::string& text, const std::string& iconFile, const std::string& fontFile);

    // ---- The mission skill save: skill 1 to 17, or -1 for the influence of
    // the local contact (bonusDice is then the whole strong pool).
    virtual bool rollSkillSave(int skillId, int attributeId, int oppositionDice, int bonusDice);
    bool wasSkillSaveRolled() const { return skillSaveRolled; }
    bool didSkillSavePass() const { return skillSavePassed; }
    int getSaveSkillId() const { return saveSkillId; }
    int getSaveAttributeDice() const { return saveAttributeDice; }
    int getSaveSkillDice() const { return saveSkillDice; }
    // The ship's-log entry of a failed approach (kind 2): the title says
    // what failed, the text names the test the last save rolled, "Mission
    // Test: Negotiate Skill and Charisma" (or "Contact's Influence and ...").
    void postFailedTestLog(const std::string& title);

    // ---- Resolution: the option id of the chosen row (or, for a step that
    // resolves without a choice, its action).
    void resolveApproach(int optionId);
    // The setup and the option's case alone; false when the case has left
    // the screen and the common outcome must not run.
    bool startCase(int optionId);

    // A pending combat of the step was written outside the launchers.
    void markCombatLaunched() { combatLaunched = true; }

    // ---- Orders
    void showStepDescription(const std::string& extraText, const std::string& warning);
    void addOptionRow(const std::string& title, const std::string& text, const std::string& subtext, int optionId,
                      const std::string& icon);
    void addSkillRow(const std::string& title, const std::string& text, int skillId, int attributeId, int optionId);
    void addTalentRows();
    // The zone's known contact with the highest standing; an empty model
    // (_id -1) when none stands above 0.
    KVEGameContactModel* findLocalContact();
    // The step's payment after the overdue factor; cached once above 0.
    int computePaymentDue();

    // ---- Combats of a step
    void launchCrewCombat(int blockCrewCombatId, bool popAfter, bool linkStep);
    // The pending crew combat of a story fight's row, not yet written, and
    // the party and challenge bonus it is fought with: the step's enemy,
    // with no bonus and no blocks, when the row is missing.
    KVEGameCombatPendingModel* crewCombatPending(int blockCrewCombatId, KVOpponentCrew::Party& party, int& bonus);
    void launchShipCombat(int blockShipCombatId, bool popAfter, int rangeOffset);
    void launchRolledShipCombat(bool popAfter, int rangeOffset);
    void addElapsedTimeLine();

    // ---- The end panel and its buttons
    void showEndPanel();
    void continueTapped(engine::CCObject* sender);
    void plotCourseTapped(engine::CCObject* sender);
    // The words beside the end panel's buttons that say more lines lie
    // below (tagged so in the tab pane); null while every line shows.
    static constexpr int kMoreLinesSignTag = 9973;
    engine::CCNode* getMoreLinesSign();

    // ---- Story blocks of the step, run after the current frame
    void playLossBlock();
    void playWinBlock();
    void playPreBlock();

    // ---- The command list's hooks
    void buildTabPane(int tabId) override;
    void buildCommands() override;
    void useTalent(int row, KVETalentModel* talent) override;
    void chooseCommand(int row) override;

    // ---- Engine and input hooks
    void onEnterTransitionDidFinish() override;
    void keyReleased(int keyCode) override;
    void scrollViewDidScroll(engine::extension::CCScrollView* view) override;

protected:
    KVZoneMissionRun() = default;

private:
    // Steps of init.
    void readStepRows(int zoneId, int missionStepId);
    void readContact();
    void addTabs();
    void addHud();
    void stretchHudFooter();
    // Steps of buildCommands.
    void moveToNextSegment();
    bool checkCapacity();
    void checkPreBlock();
    void addConflictRow();
    void addRivalContactRow();
    void addGenericRows(int action);
    void addBattleSteps(int action);
    void addGenericRowsOfKind(int action);
    void addEscortDoctorRows();
    void addTrailRows(int action);
    void removeUnbuiltRows();
    // The information tabs.
    void buildReputationPane();
    void buildRumorsPane();
    void hidePanes();
    // A story block of the step: plays it in a pushed scene when it exists
    // and its preconditions pass.
    bool blockCanRun(int blockId);
    void pushBlock(int blockId);
    // The resolution: setup, the option's case, the common outcome.
    void resetOutcome();
    bool runCase(int optionId);
    void resolvePlainMeeting(int optionId);
    bool resolveBattle(int optionId);
    void flashCharge();
    void tryAgainLater();
    void commonOutcome();
    void giveCrewXp();
    bool queueLossBlock();
    void applyWinBlock();
    void createCrewCombat();
    void settleCombat();
    void checkCrimsonPox();
    // The failure of the mission.
    void failMission();
    void takeMissionItems();
    void changeAgainstRep(const std::string& note, bool withNote);
    // The success of the step, in its nine stages.
    void succeedStep();
    void cleanUpDeliverySegment();
    void applySegmentType();
    void addMissionItem(int itemType, const std::string& desc, int legal);
    void interrogatePrisoner();
    void boardPassenger();
    void dropItems(int itemType, const char* line, const char* icon, const char* font);
    void completeSegment();
    void payStep();
    void applyScrupulous();
    void applyCaptainTraits();
    void linkContacts();
    void moveConflict();
    void applyMissionTalents();
    bool applyMissionTalent(KVETalentModel* talent, bool& lossApplied, bool& otherApplied);
    void progressMission();
    void completeMission();
    void advancePlague();
    void advanceRoviru();
    void addCaptainsLog(const std::string& text);
    void changeStanding();
    void changeForContact();
    void changeAgainstFaction();
    void finishStep();
    void passTime();
    // The score counter of a kind rises by one.
    void raiseScore(int scoreType);

    KVRegionMap* regionMap = nullptr;                      // not retained; the running game
    KVRegionMapHudEverywhere* hudBar = nullptr;            // a child of the screen; null before init
    int nextStepId = -1;                                   // a step of the next segment; -1 none
    bool missionComplete = true;                           // no segment of the mission is left
    bool canLeave = true;                                  // Continue may close the screen
    bool segmentTextShown = false;                         // the step description is built
    bool approachResolved = false;                         // an approach has been resolved
    bool resultDeferred = false;                           // a story block plays before the end panel
    bool autoResolve = false;                              // the step resolves without a choice
    int crewXp = 0;                                        // experience per crew member of the save
    double paymentFactor = 1.0;                            // lowered for an overdue mission
    int combatChallengeBonus = 0;                          // added to the encounter level
    engine::CCArray* resultIcons = nullptr;                // retained; CCSprite per line
    engine::CCArray* resultLines = nullptr;                // retained; CCLabelBMFont per line
    KVEMapZoneModel* zone = nullptr;                       // retained; the zone of the attempt
    KVECharacterRankModel* zoneFactionRank = nullptr;      // retained; our standing there
    KVEGameMissionStepModel* missionStep = nullptr;        // retained; the step
    KVEGameMissionSegmentModel* missionSegment = nullptr;  // retained; its segment
    KVEGameMissionModel* mission = nullptr;                // retained; its mission
    KVEGameContactModel* contact = nullptr;                // retained; the mission's contact
    KVEGameContactModel* localContact = nullptr;           // retained; null until an approach asks
    KVEGameMissionItemModel* missionItem = nullptr;        // retained; the mission's item; null before a resolution
    bool combatLaunched = false;                           // a pending combat for the step is written
    int paymentDue = 0;                                    // cached payment; 0 = not yet
    bool friendlyLocale = false;                           // eases the save, spares the against Rep
    KVMissionOutcome outcome;                              // of the current resolution
    bool skillSaveRolled = false;                          // results of the last skill save
    bool skillSavePassed = false;
    int saveSkillId = 0;
    int saveAttributeId = 0;  // attribute of the last save; 0 = none rolled
    int saveAttributeDice = 0;
    int saveSkillDice = 0;
};
