// The orders each kind of step lists: pickups and hand-offs, passengers,
// prisoners, negotiations and deliveries. Each table row fixes the zone's
// spice hall, palace and exchange, our Rep with its faction, our money and
// what we hold, opens the mission run for a step of the action and reads
// the rows the kind's builder lists (option ids in order and the words the
// player reads).
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MissionRunStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "game/map/KVMapShipSprite.h"
#include "game/missionrun/KVMissionApproachBuilders.h"
#include "game/missionrun/KVMissionApproachKinds.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameConflictModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionItemModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVEStashCargoModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

// Puts the zone, our standing, our purse and our holdings into a known state, opens a mission run
// for one step and compares the orders it lists with a table. The orders are read in two ways:
// some tests have the builder fill an empty list, others read what the opened screen offers,
// including the way out. The state has to be written before the run opens, because the run lists
// its orders from it. Rows of one table share the game, so every test sets again whatever the row
// before it changed.
constexpr int kApproachPayment = 1000;
// Far above the largest sum the tables name, 50,000, so a row that costs money is missing for lack
// of funds only where a table line sets a smaller purse.
constexpr int kApproachRich = 1000000;
constexpr int kApproachGoods = 5;
constexpr int kApproachOtherGoods = 6;
// The age limit for intel: records made on turn 500 count towards a delivery, those of turn 499
// are too old.
constexpr int kApproachMissionTurn = 500;

// The zone, our standing and our purse for one row.
struct ApproachPlace {
    int spice;
    int gov;
    int rep;
    int money = kApproachRich;
    // Raises the contact's Rep from 0 to 40, which brings up the row that uses the contact's
    // influence, such as 204 or 2215.
    bool localContact = false;
    int econ = 0;
};

// One row of a kind's table: the step, the place, the option ids the
// builder lists, words its rows must show and a sentence the step
// description must show ("" = none checked).
struct ApproachRow {
    // The option ids are compared as a whole list, so an extra row or another order fails too. The
    // words are only searched for, anywhere in the texts of all rows together.
    int action;
    ApproachPlace place;
    std::vector<int> options;
    std::vector<const char*> words;
    // Searching for an empty string succeeds at position 0, so a row without a sentence passes its
    // check without a special case.
    const char* sentence = "";
};

class MissionApproachRowsTest : public MissionRunStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openRunGame(1024, 768, nullptr)); }

    // Call it before openRun. Rep and money are set on the models the map holds, while the
    // contacts are changed in the save; there all contacts of the zone drop to 0 first, so that
    // none but the mission's own can stand out.
    void setPlace(const ApproachPlace& place) {
        setZoneRatings(place.spice, place.gov, place.econ);
        map->getCharacterRank(2)->setRep(place.rep);
        map->getGameData()->setMoney(place.money);
        // The mission's contact is the zone's only contact we stand well with.
        changeSave(
            rowFormat("UPDATE GameContact SET contactRep = 0 WHERE mapZoneId = %d; UPDATE GameContact SET "
                      "contactRep = %d WHERE _id = %d;",
                      zoneId, place.localContact ? 40 : 0, contactId));
    }
    // A mission with one step of the action, its segment naming "Lady Oro"
    // and its item "Archivist Tal".
    int addStep(int action, int payment, int counterMax = 0, int altId = 0) {
        // Segment and item carry different names so that a test can see which of the two a
        // sentence uses. The counter limit and altId matter to the deliveries and stay 0
        // elsewhere.
        const std::vector<int> steps = addMission(12, {{1, action, payment, counterMax, "Lady Oro", altId}});
        KVEGameMissionItemModel* item = KVEGameMissionItemModel::create();
        item->setMissionId(missionId);
        item->setItemType(2);
        item->setItemName("Archivist Tal");
        map->getGameDb()->insertGameMissionItem(item);
        // Possible only now, as the update needs the id of the mission that addMission has just
        // created.
        changeSave(
            rowFormat("UPDATE GameMission SET createdTurn = %d WHERE _id = %d;", kApproachMissionTurn, missionId));
        return steps[0];
    }
    // The rows the step's builder lists, whatever the game can resolve yet.
    static void listBuilderRows(KVZoneMissionRun* run) {
        // The run listed its orders when it opened. A new array keeps those apart from the
        // builder's, which would otherwise be read twice or mixed with the way out.
        run->setCommands(engine::CCArray::create());
        // A fatal failure here ends this function alone, so void callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_TRUE(KVMissionApproachBuilders::build(*run, run->getMissionStep()->getMissionActionId()));
    }
    // MissionRunStage has a closeRun of its own; the tests of this fixture and of the delivery
    // fixture derived from it reach this one. Some time passes after the scene is popped, before
    // the next row opens its run.
    void closeRun() {
        engine::CCDirector::sharedDirector()->popScene();
        advance(0.3f);
    }
    // Opens the step of each row at its place and checks its rows.
    void checkRows(const std::vector<ApproachRow>& rows, int payment = kApproachPayment) {
        for (const ApproachRow& row : rows) {
            SCOPED_TRACE(rowFormat("action %d spice %d gov %d rep %d money %d", row.action, row.place.spice,
                                   row.place.gov, row.place.rep, row.place.money));
            // The order matters: the place is written first, then the step is added, and only then
            // does the run open and read both.
            setPlace(row.place);
            KVZoneMissionRun* run = openRun(addStep(row.action, payment));
            ASSERT_NE(run, nullptr);
            const std::string description = descriptionText(run);
            EXPECT_NE(description.find(row.sentence), std::string::npos) << description;
            // Comes after the description was read and replaces the screen's list, so from here on
            // the options are the builder's alone.
            ASSERT_NO_FATAL_FAILURE(listBuilderRows(run));
            EXPECT_EQ(offeredOptions(run), row.options);
            const std::string texts = orderTexts(run);
            for (const char* word : row.words) {
                EXPECT_NE(texts.find(word), std::string::npos) << word << "\n" << texts;
            }
            closeRun();
        }
    }
};

}  // namespace

TEST_F(MissionApproachRowsTest, PickupsAndHandOffsFollowTheZoneAndOurStanding) {
    // The words are needed beside the ids, because an id recurs with other words: 55 alone reads
    // "Try our Patience in the Starport" for action 100 and "Dull Days in the Starport" for 104.
    // The place decides the ids: for action 100 with spice and government at 3, Rep 30 gives 51
    // and Rep 20 gives 53.
    const std::vector<ApproachRow> rows = {
        {100, {3, 3, 30}, {51}, {"Over the Spice Plate", "pick up the Lady Oro"}, "picking up legal cargo."},
        {100, {3, 3, 20}, {53}, {"In a Smoky Spice Den"}},
        {100, {0, 0, 30}, {55}, {"Try our Patience in the Starport"}},
        {100, {3, 5, 30}, {51, 52}, {"With Deserved Pomp", "such a visit (30 Rep)"}},
        {100, {0, 5, 10}, {57, 55}, {"Schedule Stately Meeting"}},
        {101,
         {3, 3, 0, kApproachRich, true},
         {204, 200, 205},
         {"Misdirection Visit", "Ressa Vane's Influence (20) + Captain's Charisma", "Stealth Skill",
          "Wait over Spice Beer", "into the Spice Hall", "upwards of $50 "},
         "If the local security catches us smuggling contraband, it will be confiscated."},
        {101, {0, 3, 0}, {200, 205}, {"Slip the Checkpoint", "Stew in the Starport", "into the Starport"}},
        {102,
         {0, 5, 0},
         {57, 55},
         {"Within the Palace Halls", "Waiting to Rot in the Starport"},
         "Tensions are rising"},
        {102, {3, 5, -1}, {58, 54}, {"Political Snub", "Hand-off under Watchful Eye"}},
        {102, {0, 3, -1}, {56}, {"Try our Patience in the Starport"}},
        {103, {3, 3, 0, kApproachRich, true}, {204, 200, 205}, {"Contrived Visit", "Waiting over Spice Beer"}},
        {104, {3, 5, 30}, {51, 52}, {"Public Spectacle"}},
        {104, {0, 5, 10}, {55}, {"Dull Days in the Starport"}},
        {105,
         {0, 3, 0},
         {200, 205},
         {"move the Lady Oro out of the Starport", "extra days"},
         "Even on this amiable world, we need to keep the Archivist Tal hidden."},
        {106, {3, 3, 30}, {51, 401}, {"Share the Spice Plate"}, "leave the Archivist Tal in the hands"},
        {106, {3, 3, 25}, {54, 401}, {"Strained Delivery"}},
        {106, {0, 3, 30}, {401}, {"Delay in the Starport"}},
        {107, {0, 3, 0, 100}, {200, 205}, {"Sneaky Slip", "Days in the Starport"}},
        {107, {3, 3, 0, 101}, {200, 201, 203}, {"Discreet Bribe", "A sum of $100 ", "Tactics Skill"}},
    };
    checkRows(rows);
}

// The friendly worlds of a pickup or a hidden hand-off ease the skill save.
TEST_F(MissionApproachRowsTest, FriendlyPickupsEaseTheSkillSave) {
    const struct {
        int action;
        bool eased;
    } rows[] = {{100, true}, {101, true}, {105, true}, {103, false}, {107, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        setPlace({3, 3, 0});
        KVZoneMissionRun* run = openRun(addStep(row.action, kApproachPayment));
        ASSERT_NE(run, nullptr);
        // Called directly, since the note about the friendly locale is what counts here and not
        // whether the save passes.
        run->rollSkillSave(6, 2, 4, 0);
        // Compares presence with expectation, so 103 and 107 fail if the note appears although
        // nothing was eased.
        EXPECT_EQ(resultTexts(run).find("[Skill Save: the friendly locale has reduced difficulty of Save]") !=
                      std::string::npos,
                  row.eased);
        closeRun();
    }
}

// Without a known contact at the zone the influence row is missing and the
// screen keeps the empty contact.
TEST_F(MissionApproachRowsTest, NoLocalContactNoInfluenceRow) {
    for (int action : {101, 103, 105, 121, 123}) {
        SCOPED_TRACE(action);
        // Leaves localContact at false, so the mission's contact has a Rep of 0 like the others in
        // the zone.
        setPlace({3, 5, 0});
        KVZoneMissionRun* run = openRun(addStep(action, kApproachPayment));
        ASSERT_NE(run, nullptr);
        ASSERT_NE(run->getLocalContact(), nullptr);
        // The empty contact is a real object with id -1, not a null pointer, so a reader has to
        // test the id to learn that nobody is there.
        EXPECT_EQ(run->getLocalContact()->getId(), -1);
        ASSERT_NO_FATAL_FAILURE(listBuilderRows(run));
        // Looking at the first row is enough, because the tables show 204 at the head of the list
        // wherever it is offered.
        EXPECT_NE(offeredOptions(run).front(), 204);
        closeRun();
    }
}

TEST_F(MissionApproachRowsTest, PassengerStepsFollowTheZoneAndOurStanding) {
    // Action 121 shows how much the place decides: with spice 3, government 5 and a contact it
    // lists four ways in, and with spice 0, government 3 and no contact just 205 remains.
    const std::vector<ApproachRow> rows = {
        {120, {3, 5, 10}, {57, 55}, {"Diplomatic Meeting", "We will meet Lady Oro at a local security checkpoint"}},
        {120, {3, 3, 30}, {51, 55}, {"Meeting Over Spice Beer"}},
        {121,
         {3, 5, 0, kApproachRich, true},
         {204, 206, 203, 205},
         {"meet our escort", "Electronics Skill", "Distracting Altercation", "get Lady Oro into the controlled",
          "up to $50 from our pay"},
         "we must meet Lady Oro in full secrecy."},
        {121, {0, 3, 0}, {205}, {"Rely on Local Agents"}},
        {122, {0, 5, 10}, {60, 401}, {"Official Visit", "assume protection over Lady Oro"}, "is guaranteed to try"},
        {122, {3, 5, 30}, {59, 54, 401}, {"Flag of Truce", "(30 Rep)", "Risky Spice Hall Meeting"}},
        {122, {3, 3, 30}, {54, 401}, {}},
        {123, {3, 3, 0}, {200, 205}, {"Daring Disguise", "Waiting over Spice Beer", "slip Lady Oro into the Spice"}},
        {124, {3, 3, 30}, {51}, {"Parting Over Spice Beer"}},
        {124, {0, 0, 30}, {62}, {"Security Checkpoint", "Tactics Skill", "Captain's Wisdom"}},
        {125, {3, 3, 30, 100}, {203, 205}, {"get Archivist Tal out of the controlled"}},
        {125,
         {3, 5, 30, 101},
         {201, 206, 203, 205},
         {"Late Night Bribe", "(30 Rep) to turn a blind eye while Archivist Tal", "A sum of $100 "},
         "we must hide Archivist Tal's identity."},
        {126, {3, 3, 10}, {54, 401}, {"Spice Hall Escort"}, "legally sanctioned to escort Archivist Tal"},
        {126, {0, 5, 10}, {58, 401}, {"Official Visit"}},
        {127, {0, 5, 30}, {207, 205}, {"Violent Misdirection"}, "sneak Lady Oro through this hostile zone."},
        {127, {3, 5, 30}, {201, 206, 203, 207, 205}, {"scrutinize our papers"}},
        {128, {0, 0, 0}, {62, 63}, {"We will meet Lady Oro at a local", "Stealth Skill", "Captain's Charisma"}},
        {129, {0, 0, 0}, {62, 63}, {"quietly leave Lady Oro near", "slip away from our crew"}},
    };
    checkRows(rows);
}

TEST_F(MissionApproachRowsTest, PrisonerStepsFollowTheZoneOurStandingAndMoney) {
    // Two limits are pinned from both sides. Rep has to exceed 25: for action 200 at government 3,
    // 26 gives 61 and 25 gives 62. The purse has to exceed the bribe: for action 203 at Rep 10,
    // 501 brings the row asking for $500 and exactly 500 does not.
    const std::vector<ApproachRow> rows = {
        {200, {3, 3, 26}, {61}, {"Security March"}, "Lady Oro rots in our prison cell"},
        {200, {3, 5, 26}, {52}, {"Public Procession", "Marching the chained Lady Oro"}},
        {200, {3, 5, 25}, {57, 62}, {"apply for a permit", "Tactics Skill"}},
        {200, {3, 3, 25}, {62}, {}},
        {204, {3, 5, 25}, {57, 62}, {"take charge of the prisoner at the palace", "with Lady Oro in chains"}},
        {204, {3, 3, 30}, {61}, {"Being well-known here"}},
        {201, {0, 5, 10}, {206, 205}, {"Forged Papers", "out of the controlled district, even under lock"}},
        {201, {3, 3, 10}, {208, 207, 205}, {"Uphill Bribe", "$250 will be enough", "Untimely Violence"}},
        {201, {3, 3, 30}, {201, 207, 205}, {"Sympathetic Bribe", "(30 Rep)", "A sum of $100 "}},
        {1303, {3, 3, 10}, {208, 207, 205}, {}, "sneak the prisoner past local security."},
        {202, {0, 5, 10}, {58, 62, 401}, {"Formal Incarceration"}, "a warrant for the delivery of our prisoner"},
        {202, {0, 5, 30}, {59, 62, 401}, {"Lawful Warrant", "keep Archivist Tal safe"}},
        {203, {0, 3, 10, 501}, {209, 205}, {"Staggering Bribe", "The heaping sum of $500 "}},
        {203, {0, 3, 10, 500}, {205}, {}},
        {203, {3, 3, 30, 251}, {208, 207, 205}, {"A large sum of $250 ", "Straight Violence"}},
        {205, {0, 3, 0, 0, false, 4}, {600}, {"Secretive Cargo", "Captain's Resilience", "A sum of $100 "}},
        {205, {3, 3, 10}, {208, 207}, {"slip our chained prisoner into the controlled district"}, "a grav's cell"},
        {206, {0, 5, 30}, {59, 62, 401}, {"Luckily we are well-known (30 Rep)", "Wait in the Starport"}},
        {206, {0, 5, 10}, {58, 62, 401}, {"Formal Transfer"}, "are compelled by law to turn the Lady Oro over"},
        {207, {0, 3, 0, 0}, {205}, {"Delay in Starport", "get Lady Oro to our ship"}},
    };
    checkRows(rows);
}

TEST_F(MissionApproachRowsTest, NegotiationStepsFollowThePalaceAndOurStanding) {
    // The first two rows differ by a single point of Rep: 25 offers 304 and 306, 26 offers 302 and
    // 303, and 305 closes both lists. Without the palace, at government 3, the commanding row is
    // missing whatever our Rep.
    const std::vector<ApproachRow> rows = {
        {301, {3, 5, 25}, {304, 306, 305}, {"Tense Negotiation", "Commanding Air", "Threatening Demands", "by 10% "}},
        {301, {3, 5, 26}, {302, 303, 305}, {"Careful Negotiation", "Take Charge", "(26 Rep)", "Threatening Debate"}},
        {301, {3, 3, 10}, {304, 305}, {"Broker in the Hall", "arbitrate carefully"}},
        {301, {3, 3, 30}, {304, 305}, {"enable a safe and secure meeting"}},
        {302, {3, 3, 0}, {301, 300}, {"Archivist Tal is an accomplished", "to the meeting in the Spice Hall", "15%"}},
        {302, {3, 5, 0}, {301, 300}, {"accompany Archivist Tal to the Palace and join"}},
        {303, {3, 3, 0}, {301, 300}, {"to the summit", "reduce our pay and Reputation gain"}},
        {305, {3, 5, 0}, {301, 300}, {"to the summit"}},
    };
    checkRows(rows);
}

// The bribe offered to a confronted captain is half the payment, or a fixed
// sum when that is nothing.
TEST_F(MissionApproachRowsTest, AConfrontedCaptainIsOfferedHalfThePayment) {
    const struct {
        int payment;
        const char* bribe;
    } rows[] = {{9001, "a sum of $4,500 "}, {0, "a sum of $5,600 "}, {-1, "a sum of $5,600 "}};
    // Half of 9,001 is 4,500.5 and must read $4,500, so the fraction is dropped. Zero and a
    // negative payment both lead to the fixed $5,600.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.payment);
        checkRows({{300, {3, 3, 0}, {500, 501, 503}, {"Preemptive Strike", "Retreat or Die", row.bribe}}}, row.payment);
    }
}

// A ready Flash Charge joins the confrontation's rows after the strike, and
// the screen offers it.
TEST_F(MissionApproachRowsTest, AConfrontationOffersAReadyFlashCharge) {
    // The last use on turn -1000 lies far in the past, so the talent counts as ready. It goes to
    // the captain and must be in the save before the run opens.
    changeSave(
        rowFormat("INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn, ext1, "
                  "ext2, ext3) VALUES (%d, 399, 1, -1000, 0, 0, 0);",
                  map->getShipSprite()->getCaptain()->getId()));
    setPlace({3, 3, 0});
    KVZoneMissionRun* run = openRun(addStep(300, kApproachPayment));
    ASSERT_NE(run, nullptr);
    // The screen's own offer has to be read first, because listBuilderRows below replaces the list
    // it comes from.
    const std::vector<int> offered = offeredOptions(run);
    EXPECT_NE(std::find(offered.begin(), offered.end(), 33), offered.end());
    ASSERT_NO_FATAL_FAILURE(listBuilderRows(run));
    EXPECT_EQ(offeredOptions(run), (std::vector<int>{500, 33, 501, 503}));
    EXPECT_NE(orderTexts(run).find("Flash Charge"), std::string::npos);
}

// ---- Deliveries

namespace {

// What we hold for one delivery row.
struct DeliveryHoldings {
    int stash = 0;       // units of the goods in the zone's stash
    int hold = 0;        // and in the hold
    // Goods of another kind must not count: with 20 of them in both places and none of the right
    // ones, the row still asks for all 10 units.
    int otherGoods = 0;  // units of other goods in both
};

struct DeliveryRow {
    int action;
    // Written to the segment's counter, so what remains is required less delivered: 4 of 10 leaves
    // 6 to procure.
    int delivered;
    int required;
    DeliveryHoldings held;
    // -1 stands for a row that explains what is missing and has nothing to hand over.
    int option;
    const char* title;
    std::vector<const char*> words;
};

// One intel record: faction, conflict, records, turn made.
struct HeldIntelRecord {
    int faction;
    int conflict;
    int count;
    int turn;
};

struct IntelRow {
    int action;
    // Its meaning depends on the action: a faction for 703, with -1 for any, and a conflict for
    // 705. The rows of 704 pass -1 and count scientific records.
    int altId;
    int required;
    std::vector<HeldIntelRecord> records;
    int option;
    const char* title;
    std::vector<const char*> words;
};

class MissionDeliveryRowsTest : public MissionApproachRowsTest {
protected:
    // Empties the tables entirely, so that goods and records the opened game started with cannot
    // add to a row's holdings.
    void clearHoldings() { changeSave("DELETE FROM StashCargo; DELETE FROM ShipCargo; DELETE FROM GameRecord;"); }
    void stash(int goods, int units) {
        // No units means no row in the table, as opposed to a row with a count of 0.
        if (units == 0) {
            return;
        }
        KVEStashCargoModel* cargo = KVEStashCargoModel::create();
        cargo->setMapZoneId(zoneId);
        cargo->setCargoTypeId(goods);
        cargo->setCargoCount(units);
        map->getGameDb()->insertStashCargo(cargo);
    }
    void load(int goods, int units) {
        if (units == 0) {
            return;
        }
        KVEShipCargoModel* cargo = KVEShipCargoModel::create();
        cargo->setGameShipId(map->getShipSprite()->getShip()->getId());
        cargo->setCargoTypeId(goods);
        cargo->setCargoCount(units);
        map->getGameDb()->addShipCargo(cargo);
    }
    // Opens the step and answers its one builder row.
    KVEGenericTableItem* onlyRow(int action, int delivered, int required, int altId) {
        // The segment must exist before its counter can be set, and the counter must be set before
        // the run opens and reads it. The answered row belongs to the run's list, so check it
        // before closing the run. Null means a failure, which checkRow turns into a fatal one.
        const int stepId = addStep(action, kApproachPayment, required, altId);
        changeSave(rowFormat("UPDATE GameMissionSegment SET counter = %d WHERE missionId = %d;", delivered, missionId));
        KVZoneMissionRun* run = openRun(stepId);
        if (run == nullptr) {
            return nullptr;
        }
        listBuilderRows(run);
        // This function returns a pointer, so the ASSERT macros, which return nothing, cannot be
        // used here. A builder that failed leaves the new list empty and is caught by this count
        // as well.
        if (run->getCommands()->count() != 1) {
            ADD_FAILURE() << orderTexts(run);
            return nullptr;
        }
        return static_cast<KVEGenericTableItem*>(run->getCommands()->objectAtIndex(0));
    }
    static void checkRow(KVEGenericTableItem* row, int option, const char* title,
                         const std::vector<const char*>& words) {
        ASSERT_NE(row, nullptr);
        // Option and title must match exactly, while the words need only occur in the text, which
        // also holds amounts and names.
        EXPECT_EQ(row->getType(), option);
        EXPECT_EQ(row->getTitle(), title);
        for (const char* word : words) {
            EXPECT_NE(row->getText().find(word), std::string::npos) << word << "\n" << row->getText();
        }
    }
};

}  // namespace

TEST_F(MissionDeliveryRowsTest, GoodsDeliveriesCountTheStashAndTheHold) {
    const std::string goods = resourceName(kApproachGoods);
    // The table keeps bare pointers into these strings, so they have to live as long as the rows
    // do.
    const std::string stashTitle = "Stash " + goods;
    const std::string unloadTitle = "Unload " + goods;
    // Action 9 counts stash and hold together: with 3 of 10 delivered, 4 in the stash and 3 in the
    // hold are exactly the 7 that complete it, while with none delivered they are a part delivery
    // of 7. Action 31 counts the hold alone, so 10 units in the stash still leave all 10 to
    // procure.
    const std::vector<DeliveryRow> rows = {
        {9, 0, 10, {}, -1, stashTitle.c_str(), {"We need to procure 10 units of", "which are supplied by "}},
        {9, 0, 10, {0, 0, 20}, -1, stashTitle.c_str(), {"procure 10 units"}},
        {9, 4, 10, {}, -1, stashTitle.c_str(), {"procure 6 units"}},
        {9, 0, 10, {4, 3}, 9, stashTitle.c_str(), {"first out of our Stash and then our Cargo Hold", "move 7 units"}},
        {9, 3, 10, {4, 3}, 9, stashTitle.c_str(), {"between our wilderness Stash and our Cargo Hold to complete"}},
        {9, 0, 10, {4, 0}, 9, stashTitle.c_str(), {"move 4 units", "permanently out of Stash into a hidden"}},
        {9, 0, 10, {0, 4}, 9, stashTitle.c_str(), {"permanently out of Cargo Hold into a hidden cache"}},
        {9, 0, 5, {5, 0}, 9, stashTitle.c_str(), {"enough", "in our wilderness Stash to complete"}},
        {9, 0, 5, {0, 5}, 9, stashTitle.c_str(), {"in our Cargo Hold to complete", "risk of discovery"}},
        {31, 0, 10, {0, 10}, 31, unloadTitle.c_str(), {"We have enough"}},
        {31, 0, 10, {10, 0, 20}, -1, unloadTitle.c_str(), {"procure 10 units"}},
        {31, 2, 10, {0, 4}, 31, unloadTitle.c_str(), {"move 4 units of"}},
    };
    for (const DeliveryRow& row : rows) {
        SCOPED_TRACE(rowFormat("action %d delivered %d of %d, stash %d hold %d", row.action, row.delivered,
                               row.required, row.held.stash, row.held.hold));
        clearHoldings();
        stash(kApproachGoods, row.held.stash);
        load(kApproachGoods, row.held.hold);
        stash(kApproachOtherGoods, row.held.otherGoods);
        load(kApproachOtherGoods, row.held.otherGoods);
        ASSERT_NO_FATAL_FAILURE(checkRow(onlyRow(row.action, row.delivered, row.required, kApproachGoods), row.option,
                                         row.title, row.words));
        closeRun();
    }
}

TEST_F(MissionDeliveryRowsTest, IntelDeliveriesCountRecordsMadeSinceTheMission) {
    KVEGameConflictModel* war = KVEGameConflictModel::create();
    war->setFactionId(2);
    war->setFactionId2(3);
    war->setConflictType(1);
    // The returned id is what the steps and the records refer to. The table also uses ids just
    // above it: conflictId + 1 for records of an unrelated conflict, conflictId + 7 for one that
    // is not in the save and must therefore be described as ended.
    const int conflictId = static_cast<int>(map->getGameDb()->insertGameConflict(war));
    const std::string warSubject =
        rowFormat(" about the %s between %s and %s", conflictTypeName(1), factionShortName(2), factionShortName(3));
    const std::string endedSubject = rowFormat(" about a Conflict that has already ended between %s and %s",
                                               factionShortName(2), factionShortName(3));
    const std::string fromThree = rowFormat("Intel from %s", factionShortName(3));
    const std::string since = rowFormat("created after %s.", formatGameDate(kApproachMissionTurn));
    const int made = kApproachMissionTurn;
    // In the first row 2 records of faction 3 count, its 4 from turn 499 are too old and the 9 of
    // faction 4 do not matter. With -1 in the second row both factions count, 2 + 9 = 11, which is
    // enough for the 5 required. Factions 50 and 51 are the scientific ones that 704 accepts.
    const std::vector<IntelRow> rows = {
        {703,
         3,
         5,
         {{3, 0, 2, made}, {3, 0, 4, made - 1}, {4, 0, 9, made + 100}},
         703,
         "Deliver 2 Intel",
         {fromThree.c_str(), "deliver 2 Intel units", "We have 4 Intel records that are too old"}},
        {703,
         -1,
         5,
         {{3, 0, 2, made}, {4, 0, 9, made + 100}},
         703,
         "Divulge Intelligence",
         {"required 5 Intel to complete"}},
        {703, 3, 5, {{3, 0, 4, made - 1}, {50, 0, 9, made}}, -1, "Lack of Intel", {fromThree.c_str(), since.c_str()}},
        {704, -1, 3, {{50, 0, 3, made}}, 704, "Scientific Revelations", {"enough Scientific Intel"}},
        {704,
         -1,
         3,
         {{51, 0, 1, made}, {3, 0, 9, made}, {50, 0, 2, made - 1}},
         704,
         "Partial Knowledge",
         {"deliver 1 Scientific Intel", "We have 2 Intel records that are too old"}},
        {704, -1, 3, {{3, 0, 9, made}}, -1, "Lack of Revelations", {since.c_str()}},
        {705,
         conflictId,
         4,
         {{2, conflictId, 2, made}, {3, conflictId + 1, 5, made}},
         705,
         "Deliver 2 Intel",
         {warSubject.c_str(), "We have 5 Intel records that are not related to the Conflict in question."}},
        {705,
         conflictId + 7,
         4,
         {{2, conflictId + 7, 4, made}},
         705,
         "Conflict Intelligence",
         {endedSubject.c_str(), "required 4 Intel"}},
        {705,
         conflictId,
         4,
         {{2, conflictId, 4, made - 1}},
         -1,
         "Lack of Intel",
         {"too old", "created after", warSubject.c_str()}},
    };
    for (const IntelRow& row : rows) {
        SCOPED_TRACE(rowFormat("action %d altId %d", row.action, row.altId));
        // Records are not tied to a mission, so those of the row before would count for this one
        // too.
        clearHoldings();
        for (const HeldIntelRecord& kept : row.records) {
            KVEGameRecordModel* record = KVEGameRecordModel::create();
            record->setFactionId(kept.faction);
            record->setConflictId(kept.conflict);
            record->setRecordCount(kept.count);
            record->setTurnCreated(kept.turn);
            map->getGameDb()->insertGameRecord(record);
        }
        // The row is checked while its run is still open, as the run's list holds it.
        ASSERT_NO_FATAL_FAILURE(
            checkRow(onlyRow(row.action, 0, row.required, row.altId), row.option, row.title, row.words));
        closeRun();
    }
}

// A step of a kind whose outcomes the game cannot resolve yet keeps its own
// sentence, says so in a row and still offers the way out; every row it
// offers can be resolved.
TEST_F(MissionApproachRowsTest, TheScreenOffersOnlyWhatItCanResolve) {
    for (int action : {9, 101, 122, 201, 300, 703}) {
        SCOPED_TRACE(action);
        setPlace({3, 5, 30});
        KVZoneMissionRun* run = openRun(addStep(action, kApproachPayment));
        ASSERT_NE(run, nullptr);
        const std::vector<int> offered = offeredOptions(run);
        // Fatal, because back() on an empty list is undefined. The last entry has to be 30, the
        // way out.
        ASSERT_FALSE(offered.empty());
        EXPECT_EQ(offered.back(), 30);
        bool choosable = false;
        for (int option : offered) {
            // A row may be shown without being resolvable only if it carries -1, which cannot be
            // chosen; any other id must have an outcome built for it.
            EXPECT_TRUE(option == -1 || KVMissionApproachKinds::caseBuilt(option)) << option;
            choosable = choosable || (option != -1 && option != 30);
        }
        // Reached when nothing but explanations and the way out is offered. The player must then
        // be told so, either in a row or in the description.
        if (!choosable) {
            const std::string told = orderTexts(run) + descriptionText(run);
            EXPECT_NE(told.find("We have no way to attempt this step yet."), std::string::npos) << told;
        }
        closeRun();
    }
}

namespace {

// One story step: the place, a story flag set in the save (0 none), the
// option ids the screen offers in order, words its rows show and a sentence
// its description (or red warning) shows.
struct StoryStepRow {
    int action;
    ApproachPlace place;
    // Written to the save before the run opens and removed after it closes, so it shapes one row
    // alone.
    int flag;
    std::vector<int> options;
    std::vector<const char*> words;
    const char* sentence = "";
};

}  // namespace

// The generic trail and escort steps, and every story step: the rows each
// offers, with the conditions that change them (our money, a story flag, a
// contact of ours at the zone).
TEST_F(MissionApproachRowsTest, StoryAndTrailStepsOfferTheirRowsInOrder) {
    // Pairs of rows isolate one condition each. For action 1101 a purse of 49,999 shows the
    // unavailable row and 50,000 the offer, so here the exact sum is enough, unlike the bribes of
    // the prisoner steps. Flag 2121 lowers the wounds of 2027 from two to one and turns 2038 into
    // 2037 for action 2029. The rows for 3213 and 9033 have no 30 at the end.
    const StoryStepRow rows[] = {
        {304, {0, 3, 0}, 0, {308, 309, 30}, {"Archivist Tal is an accomplished doctor", "pay by 15%,", "Doctor Skill"}},
        {701,
         {0, 3, 0},
         0,
         {728, 727, 726, 729, 30},
         {"Lady Oro passed through", "might cost us $250.", "where Lady Oro went", "Navigation Skill (0)"}},
        {702, {0, 3, 0}, 0, {720, 721, 722, 30}, {"Kickback", "Intimidate Skill", "traces of Lady Oro's trail"}},
        {1101, {0, 3, 0, 49999}, 0, {-1, 1102, 30}, {"Lacking Funds", "$50,000", "Swift Betrayal", "$30,000"}},
        {1101, {0, 3, 0, 50000}, 0, {1101, 1102, 30}, {"Expensive Negotiation", "Negotiate Skill"}},
        {1103, {0, 3, 0}, 0, {1103, 30}, {"won and lost in the void"}},
        {1202, {0, 3, 0}, 0, {1203, 500, 30}, {"Night Attack", "Orbital Surprise"}},
        {2026, {0, 3, 0}, 0, {2026, 2032, 30}, {"bonus of $100 "}, "The prisoner sits in our hold"},
        {2027,
         {0, 3, 0},
         0,
         {2036, 2035, 30},
         {"Repair Skill", "If we had a Life Saving Talent ready it could prevent one of these deadly wounds."},
         "Up to 2 crew or officers will suffer deadly wounds."},
        {2027,
         {0, 3, 0},
         2121,
         {2036, 2035, 30},
         {"If we had a Life Saving Talent ready it could prevent this deadly wound."},
         "One crew or officer will suffer a deadly wound."},
        {2028,
         {0, 3, 0},
         0,
         {2034, 2033, 30},
         {"and if we had a Life Saving Talent ready it would prevent another."},
         "Up to three crew or officers will suffer deadly wounds."},
        {2029, {0, 3, 0}, 0, {2038, 30}, {"Inside Job"}},
        {2029, {0, 3, 0}, 2121, {2037, 30}, {"Inside Job"}},
        {2214,
         {0, 3, 0, kApproachRich, true},
         0,
         {2215, 2216, 2217, 2218, 30},
         {"Ressa Vane's Influence (20) + Captain's Charisma", "illustrious local contact, Ressa Vane",
          "bribe of $8,000."}},
        {2214, {0, 3, 0}, 0, {2216, 2217, 2218, 30}, {"Sheer Bravado"}},
        {2231, {0, 3, 0}, 0, {51, 30}, {"Spice Hall Celebration"}, "We have returned in victory."},
        {2232, {0, 3, 0}, 0, {66, 30}, {}, "champions of the spice festival tournament"},
        {3213, {0, 3, 0}, 0, {3213}, {"ambushing enemy"}},
        {4052, {0, 3, 0}, 0, {4053, 4054, 30}, {"Legal Arguments", "Command Skill"}},
        {4201, {0, 3, 0}, 0, {4203, 4202, 30}, {"Clear the Ruins!"}},
        {4206, {0, 3, 0}, 0, {4205, 30}, {"Into the Vault!"}, "pirates still hold"},
        {4206, {0, 3, 0}, 4202, {4204, 30}, {"Into the Vault!"}, "The pirates are gone"},
        {5005, {0, 3, 0}, 0, {301, 300, 30}, {"escort Archivist Tal safely", "meeting in the Spice Hall"}},
        {5005, {0, 5, 0}, 0, {301, 300, 30}, {"to the Palace and join"}},
        {5101, {0, 3, 0}, 0, {5103, 5104, 5105, 30}, {"might cost us $250."}},
        {5102, {0, 3, 0}, 0, {5107, 5106, 30}, {"Quiet and Quick"}},
        {5121, {0, 3, 0}, 0, {5122, 5123, 5124, 30}, {"Intimidate Staff"}},
        {5318, {0, 3, 0}, 0, {5320, 5321, 30}, {"Starport Security"}},
        {5318, {0, 3, 0}, 5308, {5322, 5323, 30}, {"Throw the Witness", "Tactics Skill"}},
        {5406, {0, 3, 0}, 0, {5409, 5407, 5408, 30}, {"Sensor Jamming"}},
        {6022, {0, 3, 0}, 0, {6022, 30}, {"Welcoming Feast"}},
        {6603, {0, 3, 0}, 0, {6603, 30}, {"won and lost in the void"}},
        {8019, {0, 3, 0}, 0, {8021, 30}, {"with Lady Oro in chains"}},
        {9033, {0, 3, 0}, 0, {9033}, {"To the Death!"}},
    };
    for (const StoryStepRow& row : rows) {
        SCOPED_TRACE(
            rowFormat("action %d gov %d money %d flag %d", row.action, row.place.gov, row.place.money, row.flag));
        setPlace(row.place);
        if (row.flag != 0) {
            map->getGameDb()->insertGameState(row.flag, 1);
        }
        KVZoneMissionRun* run = openRun(addStep(row.action, kApproachPayment));
        ASSERT_NE(run, nullptr);
        // Read from the screen as it opened, without calling the builder again, which is why the
        // expected lists include the way out.
        EXPECT_EQ(offeredOptions(run), row.options);
        const std::string texts = orderTexts(run);
        for (const char* word : row.words) {
            EXPECT_NE(texts.find(word), std::string::npos) << word << "\n" << texts;
        }
        const std::string description = descriptionText(run);
        EXPECT_NE(description.find(row.sentence), std::string::npos) << description;
        EXPECT_EQ(description.find("We have no way to attempt this step yet."), std::string::npos);
        // Fatal, because front() on an empty string is undefined. A blank at the start would show
        // that a sentence was joined to nothing before it.
        ASSERT_FALSE(description.empty());
        EXPECT_NE(description.front(), ' ') << description;
        closeRun();
        if (row.flag != 0) {
            // The next row may expect the flag to be absent: 2028 without a flag follows 2027 with
            // 2121.
            map->getGameDb()->deleteGameState(row.flag);
        }
    }
}

// A story fight in the dark raises the challenge of the encounter; a last
// stand takes away the way out.
TEST_F(MissionApproachRowsTest, StoryStepsHardenTheFightOrBarTheWayOut) {
    // 9033 cannot be left, which agrees with the story table, where its list lacks the 30. 1302 is
    // the plain case, with neither a bonus nor a barred exit.
    const struct {
        int action;
        int bonus;
        bool canLeave;
    } rows[] = {{1202, 2, true}, {9033, 0, false}, {1302, 0, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.action);
        setPlace({0, 3, 0});
        KVZoneMissionRun* run = openRun(addStep(row.action, kApproachPayment));
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->getCombatChallengeBonus(), row.bonus);
        EXPECT_EQ(run->getCanLeave(), row.canLeave);
        closeRun();
    }
}

// With a life-saving talent ready, the bunker's dismantling rows promise
// that it will spare one of the wounded.
TEST_F(MissionApproachRowsTest, AReadyLifeSaverChangesTheWoundSentences) {
    // Given to the captain with a last use on turn -1000, so it is ready for every row of the
    // test.
    constexpr int kRowsLifeSaver = 542;
    changeSave(
        rowFormat("INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn, ext1, "
                  "ext2, ext3) VALUES (%d, %d, 1, -1000, 0, 0, 0);",
                  map->getShipSprite()->getCaptain()->getId(), kRowsLifeSaver));
    // Flag 2121 also changes the sentence: with two wounds expected the talent prevents "one of
    // these", with a single one "this deadly wound".
    const struct {
        int action;
        int flag;
        const char* sentence;
    } rows[] = {
        {2027, 0, "Our readied Life Saving Talent could also prevent one of these deadly wounds."},
        {2027, 2121, "Our readied Life Saving Talent could also prevent this deadly wound."},
        {2028, 0, "and our readied Life Saving Talent will prevent another."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(rowFormat("action %d flag %d", row.action, row.flag));
        setPlace({0, 3, 0});
        if (row.flag != 0) {
            map->getGameDb()->insertGameState(row.flag, 1);
        }
        KVZoneMissionRun* run = openRun(addStep(row.action, kApproachPayment));
        ASSERT_NE(run, nullptr);
        const std::string texts = orderTexts(run);
        EXPECT_NE(texts.find(row.sentence), std::string::npos) << texts;
        // The search is case-sensitive, so both spellings are needed: the sentence without a ready
        // talent begins with "If" for 2027 but stands mid-sentence for 2028.
        EXPECT_EQ(texts.find("If we had"), std::string::npos) << texts;
        EXPECT_EQ(texts.find("if we had"), std::string::npos) << texts;
        closeRun();
        if (row.flag != 0) {
            map->getGameDb()->deleteGameState(row.flag);
        }
    }
}
