// The options the story missions' steps offer, as the story check sees
// them: each story action's rows (KVMissionStoryStepRows) listed through a
// port that answers every way the game can (each story flag absent or set,
// money none or plenty, a life-saving talent ready or not, a local contact
// in the zone or none) and records every option a row offers on any way,
// with the flags each way that offers it asked before (signed: -F for F
// absent). A row of no option (-1) only shows.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "StoryConditionRecorder.h"
#include "game/missionrun/KVStoryStepRowsPort.h"

class StoryStepRowsRecorder : public StoryConditionRecorder, public KVStoryStepRowsPort {
public:
    StoryStepRowsRecorder() : StoryConditionRecorder(0) {}

    // The options the action's rows offer, every way; the flags they ask
    // are added to `tested`.
    std::set<int> optionsOf(int action, std::set<int>& tested);
    // The flags each way that offered an option in the last optionsOf needs
    // (option -> one list a way).
    const std::map<int, std::set<std::vector<int>>>& offerNeeds() const { return needs_; }

    bool flagSet(int flag) override { return StoryConditionRecorder::flagSet(flag); }
    int money() override { return StoryConditionRecorder::money(); }
    bool lifeSaverReady() override { return choose(2) == 1; }
    bool findLocalContact() override { return choose(2) == 1; }
    std::string zoneName() override { return "zone"; }
    std::string zoneFactionName() override { return "faction"; }
    int zoneGovRating() override { return 0; }
    int againstFaction() override { return 1; }
    std::string segmentDesc() override { return "goods"; }
    std::string fee(float) override { return "fee"; }
    std::string localName() override { return "contact"; }
    std::string localTitle() override { return "title"; }
    std::string itemName() override { return "item"; }
    std::string contactName() override { return "contact"; }
    void addOptionRow(const std::string&, const std::string&, const std::string&, int optionId,
                      const std::string&) override;
    void addSkillRow(const std::string&, const std::string&, int, int, int optionId) override;
    void addInfluenceRow(const char*, const std::string&, int optionId) override;
    void showStepDescription(const std::string&, const std::string&) override {}
    void clearStepTitle() override {}
    void raiseCombatChallengeBonus(int) override {}
    void setCanLeave(bool) override {}

private:
    void offer(int optionId);

    std::set<int> offered_;                            // every way's so far
    std::map<int, std::set<std::vector<int>>> needs_;  // option -> each way's needs
};

// The options each story action offers, so recorded (story actions whose
// rows offer none are left out), the flags each way that offers one needs
// (action -> option -> one list a way), and the flags the rows ask (flag ->
// the action that asks).
struct StoryStepFacts {
    std::map<int, std::set<int>> options;
    std::map<int, std::map<int, std::set<std::vector<int>>>> offerNeeds;
    std::map<int, std::string> testedFlags;
};
const StoryStepFacts& recordStoryStepRows();
// The options of recordStoryStepRows().
const std::map<int, std::set<int>>& recordStoryStepOptions();
