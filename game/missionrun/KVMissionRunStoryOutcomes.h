// The mission run's doing of the fixed story missions' outcomes
// and of the raids, the courts, the hand-offs and the bunker
// (KVMissionStoryOutcomes, KVMissionRaidOutcomes, KVMissionCourtOutcomes,
// KVMissionHandOffOutcomes, KVMissionBunkerOutcomes) on its screen: the
// outcome, the saves, the result lines and the fights are the run's, the
// ratings its zone's, the attributes its captain's, the crew its ship's and
// the step its mission step. The run makes one as it resolves a story
// option.
#pragma once

#include <string>

#include "game/missionrun/KVStoryOutcomePort.h"

class KVZoneMissionRun;
class KVEGameCharacterModel;
class KVEGameContactModel;

class KVMissionRunStoryOutcomes : public KVStoryOutcomePort {
public:
    explicit KVMissionRunStoryOutcomes(KVZoneMissionRun& run) : run(run) {}

    KVMissionOutcome& outcome() override;
    bool rollSkillSave(int skillId, int attributeId, int oppositionDice, int bonusDice) override;
    int zoneMilitaryRating() override;
    int zoneGovRating() override;
    int zoneEconRating() override;
    int zoneSpiceRating() override;
    int zoneFactionId() override;
    int captainAttribute(int attributeId) override;
    bool findLocalContact() override;
    int localInfluence() override;
    std::string localName() override;
    std::string localTitle() override;
    int missionType() override;
    int stepPayment() override;
    std::string missionItemName() override;
    int missionItemLegal() override;
    bool randomCoin() override;
    int randomBelow(int count) override;
    void addResultLine(const std::string& text, const std::string& iconFile, const std::string& fontFile) override;
    void setWinBlock(int blockId) override;
    void setStepAction(int actionId) override;
    void setStepPayment(int payment) override;
    void setStoryFlag(int flag) override;
    void runEraEvent(int code, int argument) override;
    void dropNextSegmentStep(int actionId) override;
    void loseStoryContactRep(int storyId, int loss) override;
    int raiseCrewMorale(int limit, int gain) override;
    void installEnvoy(const std::string& who, const std::string& name, int contactType, int gender) override;
    TalentRescue rescueByTalent(int talentAction) override;
    CrewPeril riskCrewLife(int traitAction) override;
    void launchCrewCombat(int blockCrewCombatId, bool popAfter, bool linkStep) override;
    void launchKeptCrewCombat(int blockCrewCombatId) override;
    void launchShipCombat(int blockShipCombatId, bool popAfter, int rangeOffset) override;
    void postFailedTestLog(const std::string& title) override;

private:
    std::string jobName(const KVEGameCharacterModel* member);

    KVZoneMissionRun& run;
    KVEGameContactModel* contact = nullptr;  // the local contact found
};
