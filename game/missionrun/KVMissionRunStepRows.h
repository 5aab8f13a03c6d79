// The mission run's doing of a story step's rows (KVMissionStoryStepRows) on
// its screen: the flags and the talents are the captain's save's, the words
// the zone's, the step's and the mission's, and the rows are listed on the
// screen. The run makes one as it lists a story step's orders.
#pragma once

#include <string>

#include "game/missionrun/KVMissionApproachTerms.h"
#include "game/missionrun/KVStoryStepRowsPort.h"

class KVZoneMissionRun;

class KVMissionRunStepRows : public KVStoryStepRowsPort {
public:
    explicit KVMissionRunStepRows(KVZoneMissionRun& run) : run(run), terms(run) {}

    bool flagSet(int flag) override;
    int money() override;
    bool lifeSaverReady() override;
    bool findLocalContact() override;
    std::string zoneName() override;
    std::string zoneFactionName() override;
    int zoneGovRating() override;
    int againstFaction() override;
    std::string segmentDesc() override;
    std::string fee(float share) override;
    std::string localName() override;
    std::string localTitle() override;
    std::string itemName() override;
    std::string contactName() override;
    void addOptionRow(const std::string& title, const std::string& text, const std::string& subtext, int optionId,
                      const std::string& icon) override;
    void addSkillRow(const std::string& title, const std::string& text, int skillId, int attributeId,
                     int optionId) override;
    void addInfluenceRow(const char* title, const std::string& text, int optionId) override;
    void showStepDescription(const std::string& extraText, const std::string& warning) override;
    void clearStepTitle() override;
    void raiseCombatChallengeBonus(int by) override;
    void setCanLeave(bool on) override;

private:
    KVZoneMissionRun& run;
    KVMissionApproachTerms terms;
};
