// What the story steps' outcomes (KVMissionStoryOutcomes,
// KVMissionRaidOutcomes, KVMissionCourtOutcomes, KVMissionHandOffOutcomes,
// KVMissionBunkerOutcomes) read and do: the step's outcome, the skill saves,
// the zone's ratings, the captain's attributes, the zone's local contact,
// the mission's type, the result lines, the step's win block, action and
// payment, the story flags they set, the era events they run, the crew
// they put at risk or have a talent save, the story fights they launch and
// the failure they log.
// The mission run does them on its screen (KVMissionRunStoryOutcomes); the
// story check answers every way and records what each option starts.
#pragma once

#include <string>

struct KVMissionOutcome;

class KVStoryOutcomePort {
public:
    // A crew member a ready talent saved: who saved them with which talent
    // (its name and picture) and who was saved ("" when nobody was there).
    struct TalentRescue {
        bool rescued = false;  // false: no such talent ready, nothing done
        std::string medicName;
        std::string talentName;
        std::string talentIcon;
        std::string patientJob;
        std::string patientName;
    };
    // A crew member whose life was at risk, as noted before the risk (a
    // member who dies leaves the crew).
    struct CrewPeril {
        bool anyone = false;  // false: no crew member to put at risk
        bool died = false;
        std::string name;
        int level = 0;
        std::string job;
        int deathSave = 0;  // the shown chance of the death save
    };

    virtual ~KVStoryOutcomePort() = default;

    // ---- What the outcomes read
    virtual KVMissionOutcome& outcome() = 0;
    virtual bool rollSkillSave(int skillId, int attributeId, int oppositionDice, int bonusDice) = 0;
    virtual int zoneMilitaryRating() = 0;
    virtual int zoneGovRating() = 0;
    virtual int zoneEconRating() = 0;
    virtual int zoneSpiceRating() = 0;
    virtual int zoneFactionId() = 0;
    // The captain's attribute, 0 without a captain.
    virtual int captainAttribute(int attributeId) = 0;
    // Finds the zone's local contact (the one on the screen, else the
    // zone's) and keeps it; whether it is one of the save's contacts.
    virtual bool findLocalContact() = 0;
    virtual int localInfluence() = 0;
    virtual std::string localName() = 0;
    virtual std::string localTitle() = 0;
    virtual int missionType() = 0;
    virtual int stepPayment() = 0;
    // The mission's item: its name ("" without one) and its legal column
    // (-1 without one).
    virtual std::string missionItemName() = 0;
    virtual int missionItemLegal() = 0;
    // A draw that decides what an outcome does (an amount is drawn alone).
    virtual bool randomCoin() = 0;
    virtual int randomBelow(int count) = 0;

    // ---- What the outcomes do
    virtual void addResultLine(const std::string& text, const std::string& iconFile, const std::string& fontFile) = 0;
    virtual void setWinBlock(int blockId) = 0;
    // The step becomes another action, saved.
    virtual void setStepAction(int actionId) = 0;
    virtual void setStepPayment(int payment) = 0;
    // A story flag (status 1) for story blocks and later steps.
    virtual void setStoryFlag(int flag) = 0;
    virtual void runEraEvent(int code, int argument) = 0;
    // The first step of the next segment with that action is dropped (the
    // way the step did not take).
    virtual void dropNextSegmentStep(int actionId) = 0;
    // The story contact, where the save has one, loses standing.
    virtual void loseStoryContactRep(int storyId, int loss) = 0;
    // Raises the morale of up to `limit` crew members below their most by
    // `gain`; how many were raised.
    virtual int raiseCrewMorale(int limit, int gain) = 0;
    // Logs the envoy installed at the landed zone and makes them a contact
    // there.
    virtual void installEnvoy(const std::string& who, const std::string& name, int contactType, int gender) = 0;
    // A ready talent of the action saves a random crew member, who is
    // brought down to what the ship's care covers, and the talent is used.
    virtual TalentRescue rescueByTalent(int talentAction) = 0;
    // A random crew member faces death: the fatality roll, the ship's jobs
    // rebuilt, and for a survivor the crew's traits of the action checked.
    virtual CrewPeril riskCrewLife(int traitAction) = 0;
    virtual void launchCrewCombat(int blockCrewCombatId, bool popAfter, bool linkStep) = 0;
    // A crew fight that leaves the step its action and the screen: its
    // pending row from the story's row (the step's enemy without one), the
    // crew made and the crew fights' score raised.
    virtual void launchKeptCrewCombat(int blockCrewCombatId) = 0;
    virtual void launchShipCombat(int blockShipCombatId, bool popAfter, int rangeOffset) = 0;
    virtual void postFailedTestLog(const std::string& title) = 0;
};
