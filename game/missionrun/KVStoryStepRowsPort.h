// What a story step's rows read and do as they are listed
// (KVMissionStoryStepRows): the story flags, the money in hand, a ready
// life-saving talent, the zone's local contact, the words the rows name,
// the rows themselves and the step's few changes. The mission run does them
// on its screen (KVMissionRunStepRows); the story check answers every way
// and records the options each story action offers.
#pragma once

#include <string>

class KVStoryStepRowsPort {
public:
    virtual ~KVStoryStepRowsPort() = default;

    // ---- What the rows read
    virtual bool flagSet(int flag) = 0;
    virtual int money() = 0;
    virtual bool lifeSaverReady() = 0;
    // Finds the zone's local contact and keeps it on the screen; whether the
    // zone has one.
    virtual bool findLocalContact() = 0;

    // ---- The words the rows name
    virtual std::string zoneName() = 0;
    virtual std::string zoneFactionName() = 0;
    virtual int zoneGovRating() = 0;
    // The faction the step works against.
    virtual int againstFaction() = 0;
    virtual std::string segmentDesc() = 0;
    // A share of the step's payment due, as money.
    virtual std::string fee(float share) = 0;
    virtual std::string localName() = 0;
    virtual std::string localTitle() = 0;
    virtual std::string itemName() = 0;
    virtual std::string contactName() = 0;

    // ---- What the rows do
    virtual void addOptionRow(const std::string& title, const std::string& text, const std::string& subtext,
                              int optionId, const std::string& icon) = 0;
    virtual void addSkillRow(const std::string& title, const std::string& text, int skillId, int attributeId,
                             int optionId) = 0;
    // The row that visits the local contact found.
    virtual void addInfluenceRow(const char* title, const std::string& text, int optionId) = 0;
    virtual void showStepDescription(const std::string& extraText, const std::string& warning) = 0;
    virtual void clearStepTitle() = 0;
    virtual void raiseCombatChallengeBonus(int by) = 0;
    virtual void setCanLeave(bool on) = 0;
};
