// A contact at a landing zone of a launched captain's game, headless: a
// fresh player home with a captain from the first built-in template, the
// running game's controller opened as the scene opens it, the director on a
// stage of the test's size with every sheet, a contact of the test's making
// at a town zone of the current quadrant, and the contact details screen
// opened through the screen registry the way the app installs it (with the
// story block player's maker).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCNode.h"
#include "tests/support/HeadlessStage.h"
#include "tests/support/TemporaryHome.h"
#include "tests/support/db/DeferredSyncs.h"
#include "tests/support/map/CrewServicesRegionMap.h"

class KVZone;
class KVZoneContactDetails;

// The running game with an era the test sets; the story blocks it is asked
// about need nothing of the running game beyond the block rules' own tests.
class ContactStageMap : public CrewServicesRegionMap {
public:
    int getCurrentEra() override { return era; }
    // The eras' level bonus for recruits when the test sets one (-1: the game's).
    int eraProgressScore() override { return eraBonus >= 0 ? eraBonus : CrewServicesRegionMap::eraProgressScore(); }
    bool blockRequirementsMet(KVEBlock2Model*) override { return true; }
    // The route planner's answer when the test sets one (0: plan for real).
    int planRoute(int quadrantId, int worldId, int start) override {
        return routeAnswer != 0 ? routeAnswer : CrewServicesRegionMap::planRoute(quadrantId, worldId, start);
    }
    // Conflict points scored, as (conflict, faction, points).
    void addConflictScore(KVEGameConflictModel* conflict, int factionId, int points) override;
    int era = 0;
    int eraBonus = -1;
    int routeAnswer = 0;
    std::vector<std::array<int, 3>> conflictScores;
};

// A contact to seed: its type (Contact row), Personal Rep and influence.
struct SeededContact {
    int type = 74;  // a frontier cartographer, who deals in combat armor
    int contactRep = 0;
    int influence = 50;
    int storyContactId = 0;
    const char* name = "Ilse Varro";
};

class ContactStage : public ::testing::Test, protected HeadlessStage {
public:
    ContactStage();
    ~ContactStage() override;
    void SetUp() override {}
    void TearDown() override { closeGame(); }
    // The layout table's form: the stage at this size on the device in force.
    void openAt(float width, float height) { openGameOnDevice(width, height); }
    using HeadlessStage::advance;
    using HeadlessStage::frame;

    // Opens the stage at this size (the phone's or tablet's device in force
    // for theirs) and the launched game with a town zone to land at.
    void openGame(float width, float height, const char* deviceName = nullptr);
    void openGameOnDevice(float width, float height);
    // A new known contact at the town zone, of the zone's faction; its id.
    int seedContact(const SeededContact& seed);
    // A hidden trait (ContactTrait id) of the contact.
    void seedTrait(int contactId, int traitId);
    // The hub of the town zone pushed in a scene of its own, once it runs.
    KVZone* openHub();
    // The contact's screen over the hub as the hub's contact tile opens it,
    // once the change of scene to it is over; null when it did not open.
    KVZoneContactDetails* openContact(int contactId);
    // The contact's screen in the running scene; null when none.
    KVZoneContactDetails* shownContact();
    // A value of the committed save (commits the game's transaction first).
    int committed(const std::string& sql);
    // Runs a change on the save between two of the game's transactions.
    void changeSave(const std::string& sql);
    void closeGame();
    // Figures of the committed save.
    int savedMoney() { return committed("SELECT money FROM GameData;"); }
    int savedTurn() { return committed("SELECT turn FROM GameData;"); }
    int savedContactRep(int contactId);
    int lastLogType() { return committed("SELECT entryTypeId FROM CaptainsLog ORDER BY _id DESC LIMIT 1;"); }
    // The text of the toast the screen shows; "" when none.
    static std::string toastOn(engine::CCNode* screen);
    // Money and turn of the running game, written and committed.
    void setMoneyAndTurn(int money, int turn);
    // A ready talent (Talent _id of level 1) of the captain, whose Negotiate
    // is made exactly skill; the talent's GameTalent _id.
    int readyTalent(int talentType, int skill);
    // Sends crew members (crew type above 2) and officers other than the
    // captain off the ship, committed, to free bunks and cabins.
    void freeBerths(int bunks, int cabins);
    // Quits the running game without saving and continues it as a player
    // would: what was not committed is gone; the hub is closed.
    void continueGame();

    DeferredSyncs syncs;  // as the launched game defers them
    TemporaryHome home{"contacts"};
    int zoneId = -1;
    KVZone* hub = nullptr;
    std::unique_ptr<ContactStageMap> map;
};
