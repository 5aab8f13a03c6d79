// The missions list over a launched captain: the rows of a seeded save
// under each filter, their cells' texts, the steps pane, and abandoning: only
// after the warning's yes, with its Rep costs by mission type, kept after the
// game is quit and continued; story promises cannot be abandoned.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "engine/CCDirector.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "game/map/KVRegionMap.h"
#include "engine/CCMenu.h"
#include "engine/CCMenuItem.h"
#include "engine/CCSprite.h"
#include "game/status/KVMissionAcceptDelegate.h"
#include "game/status/KVStatusMissionList.h"
#include "game/status/KVStatusMissionStepList.h"
#include "game/status/KVStatusQuestStepList.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEJobModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEShipComponentModel.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameLabels.h"
#include "rules/StandingTexts.h"
#include "engine/extensions/CCTableView.h"
#include "tests/status/StatusStage.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "tests/support/StageScreenshot.h"
#include "ui/base/KVLayer.h"
#include "ui/base/KVStyle.h"
#include "ui/builder/KWGInterfaceBuilder.h"
#include "ui/hovers/KVHoverLateBindFaction.h"
#include "ui/hovers/KVXHoverLayer.h"
#include "ui/lists/KVEGenericTableItem.h"
#include "ui/widgets/KVELinearLayer.h"

namespace {

// The offer screen's part as the step list sees it: the acceptances handed
// over.
struct CountingAccept : KVMissionAcceptDelegate {
    int accepted = 0;
    // Code 1 is counted as an acceptance; any other code leaves the count as it was.
    void onStepListAccept(int code) override {
        if (code == 1) ++accepted;
    }
};

// Walks the tree depth first, a node before its children and siblings in child order, so a bar's
// buttons come out in the order they were added. The accept bar test relies on this to find Accept
// at 0 and Accept and Set Waypoint at 1. A node without children may give a null array, hence the
// check in the loop.
void collectMenuItems(engine::CCNode* node, std::vector<engine::CCMenuItem*>& items) {
    if (auto* item = dynamic_cast<engine::CCMenuItem*>(node)) items.push_back(item);
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectMenuItems(static_cast<engine::CCNode*>(children->objectAtIndex(i)), items);
    }
}

// A step of a seeded mission: its zone, what the captain knows, its pay.
struct SeedStep {
    int zone;
    // As the tests use it: 2 is the step to do now, 1 a step known but not yet due, 0 a step
    // hidden from the captain, and -2 the step of a mission that is only offered.
    int knows;
    int payment;
    int against = 5;  // the faction the step works against
};

// Gives the tests a captain without missions or objectives, and helpers that seed them and open
// the list. Missions are stored through the game database's own inserts, while contacts and
// objectives are written as SQL. Tests that loop over cases share one save, so they clear the
// tables or pop the list themselves between rounds.
class MissionListTest : public StatusStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openAt(1742, 980));
        // QuestState is emptied too, because personal objectives share the list with missions and
        // would add rows to the counts.
        changeSave(
            "DELETE FROM GameMission; DELETE FROM GameMissionSegment; DELETE FROM GameMissionStep; "
            "DELETE FROM QuestState;");
        engine::CCArray* zones = map->getGameDb()->readMapZonesByQuadrant(map->getCurrentQuadrant()->getId());
        // The first zone of the ship's own quadrant. Steps placed here count as local and need no
        // jump, which several expected texts depend on.
        hereZone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId();
        turn = map->getGameData()->getTurn();
    }

    // Stores the mission, then one segment, then the steps, in that order because each needs the
    // id the insert before it returned. The contact is the _id of a GameContact row, or 0 for
    // none. Returns the mission's id, which a caller passes to the step list as it is, or negated
    // for the preview of an offer.
    int addMission(int type, const std::string& title, int accept, int faction, int contact,
                   const std::vector<SeedStep>& steps) {
        KWGGameDb* db = map->getGameDb();
        KVEGameMissionModel* mission = KVEGameMissionModel::create();
        mission->setMissionType(type);
        mission->setMissionTitle(title);
        mission->setMissionDesc("Carry the letters to the envoy before the Senate sits.");
        mission->setAcceptState(accept);
        mission->setFactionId(faction);
        mission->setContactId(contact);
        mission->setMapZoneStartId(hereZone);
        mission->setCreatedTurn(turn);
        // The deadline lies 30 turns ahead of the turn read in SetUp, so a seeded mission has not
        // run out when the list opens.
        mission->setEndTurn(turn + 30);
        const int id = static_cast<int>(db->insertGameMission(mission));
        KVEGameMissionSegmentModel* segment = KVEGameMissionSegmentModel::create();
        segment->setMissionId(id);
        segment->setSegmentTypeId(1);
        segment->setSegmentTitle("Deliver the Letters");
        const int segmentId = static_cast<int>(db->insertGameMissionSegment(segment));
        for (const SeedStep& seed : steps) {
            KVEGameMissionStepModel* step = KVEGameMissionStepModel::create();
            step->setMissionId(id);
            step->setMissionSegmentId(segmentId);
            // Every seeded step gets the same action. Tests that need another one change
            // missionActionId in the save afterwards, before the step list is created.
            step->setMissionActionId(2);
            step->setMapZoneId(seed.zone);
            step->setCharacterKnows(seed.knows);
            step->setPayment(seed.payment);
            step->setAgainstFactionId(seed.against);
            step->setStepTitle("Meet the envoy at the landing.");
            db->insertGameMissionStep(step);
        }
        return id;
    }
    // The type goes into the contactId column, while the value returned is the row's _id, the
    // highest one after the insert. Missions refer to the contact by that _id, so the two must not
    // be mixed up.
    int addContact(int faction, int rep, int type = 2) {
        changeSave(
            "INSERT INTO GameContact (contactId, createdTurn, factionId, faceId, displayName, influenceScore, "
            "influenceScoreMax, mapZoneId, contactRep, characterKnows, characterWanted, contactUsedTurn, "
            "missionGoalId, missionGoalType, storyContactId, isStarred, contactUsedTurnAlt) VALUES (" +
            std::to_string(type) + ", 1, " + std::to_string(faction) + ", 1, 'Tova Renn', 10, 100, " +
            std::to_string(hereZone) + ", " + std::to_string(rep) + ", 1, 0, 0, 0, 0, 0, 0, 0)");
        return saved("SELECT max(_id) FROM GameContact");
    }
    // A list that could not be created comes back as null without being pushed, so the caller's
    // ASSERT_NE stops the test at that point.
    KVStatusMissionList* pushList() {
        KVStatusMissionList* list = KVStatusMissionList::create(4, map.get(), nullptr);
        if (list != nullptr) pushSettled(list);
        return list;
    }
    static std::vector<std::string> titles(KVStatusMissionList* list) {
        std::vector<std::string> shown;
        for (int i = 0; i < list->getRowCount(); ++i) shown.push_back(list->rowAt(i)->getTitle());
        return shown;
    }
    // Puts exactly these filters in force: the dictionary holds an entry under each active
    // filter's key, so the old ones are removed first. The rows do not follow the dictionary by
    // themselves; reloadRows has to come after the change.
    static void choose(KVStatusMissionList* list, std::initializer_list<int> keys) {
        engine::CCDictionary* active = list->getActiveFilters();
        active->removeAllObjects();
        for (int key : keys) active->setObjectForIntKey(engine::CCInteger::create(key), key);
        list->reloadRows(false, true);
    }

    int hereZone = -1;
    int turn = 0;
};

TEST_F(MissionListTest, RowsOfASeededSaveFollowTheFilters) {
    // Three kinds of row: an accepted mission with two steps, an offer of type 901 that has not
    // been accepted, and an objective that exists only as a QuestState row.
    addMission(12, "Ferry the Envoy's Letters", 0, 3, 0, {{hereZone, 2, 1000}, {hereZone, 1, 1350}});
    addMission(901, "Court Errand", 1, 4, 0, {{hereZone, -2, 500}});
    changeSave("INSERT INTO QuestState (stateType, gameTurn) VALUES (302, " + std::to_string(turn + 5) + ")");
    KVStatusMissionList* list = pushList();
    ASSERT_NE(list, nullptr);
    using L = KVStatusMissionList;
    // Without a filter the offer stays out. Active and Pending together give the rows of both, but
    // Local narrows what the others let through: Court Errand is local and yet drops out of Local
    // with Active, since it is pending. The objective has no place, so Local leaves it out. The
    // offer's title carries a "* " in front.
    const struct {
        std::initializer_list<int> filters;
        std::vector<std::string> titles;
    } cases[] = {
        {{}, {"Ferry the Envoy's Letters", "The Broker's Ledger"}},
        {{L::kFilterPending}, {"* Court Errand"}},
        {{L::kFilterActive, L::kFilterPending}, {"Ferry the Envoy's Letters", "* Court Errand", "The Broker's Ledger"}},
        {{L::kFilterStory}, {"* Court Errand", "The Broker's Ledger"}},
        {{L::kFilterLocal}, {"Ferry the Envoy's Letters", "* Court Errand"}},
        {{L::kFilterLocal, L::kFilterActive}, {"Ferry the Envoy's Letters"}},
    };
    list->setSortKey(L::kSortType);
    for (const auto& c : cases) {
        choose(list, c.filters);
        std::vector<std::string> shown = titles(list);
        // Both sides are sorted because these cases are about which rows appear; the order is
        // checked on its own after the loop.
        std::sort(shown.begin(), shown.end());
        std::vector<std::string> expected = c.titles;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(shown, expected) << c.filters.size() << " filters";
    }
    choose(list, {});
    // Missions come before objectives when sorted by type.
    EXPECT_EQ(titles(list), (std::vector<std::string>{"Ferry the Envoy's Letters", "The Broker's Ledger"}));
    const KVEGenericTableItem* letters = list->rowAt(0);
    const std::string distance = KVStatusMissionList::distanceText(*letters);
    // The total adds the pay of both steps: 1000 + 1350 = 2350.
    EXPECT_NE(distance.find("; Total $2,350"), std::string::npos) << distance;
    // Where the ship stands in the quadrant decides between the two forms: at the zone itself the
    // text starts with "Local", elsewhere it gives a distance in AU.
    EXPECT_TRUE(distance.rfind("Local", 0) == 0 || distance.find(" AU;") != std::string::npos) << distance;
    EXPECT_EQ(KVStatusMissionList::distanceText(*list->rowAt(1)), "1 AU") << "an objective without a place";
    EXPECT_TRUE(showsLabelText(list->getTableView(), "Objective:"));
}

TEST_F(MissionListTest, CellTextsCutLongTitlesAndCountJumps) {
    // 28 characters are the most a title keeps. The first title has 29, so its last "!" gives way
    // to three dots; the second has 28 and stays whole.
    EXPECT_EQ(KVStatusMissionList::shownTitle("Twenty-nine characters long!!"), "Twenty-nine characters long!...");
    EXPECT_EQ(KVStatusMissionList::shownTitle("Exactly twenty-eight chars.."), "Exactly twenty-eight chars..");
    const struct {
        // The sign of the distance picks the unit: negative is a distance in AU inside the
        // quadrant, so -7 reads "7 AU", 0 is "Local", and positive values count jumps, with the
        // singular for 1. A payment of 0 adds no total.
        int distance;
        int payment;
        const char* text;
    } cases[] = {
        {-7, 0, "7 AU"}, {0, 0, "Local"}, {1, 0, "1 Jump"}, {3, 0, "3 Jumps"}, {0, 2350, "Local; Total $2,350"}};
    for (const auto& c : cases) {
        KVEGenericTableItem* row = KVEGenericTableItem::create();
        // distanceText reads the distance from value5 and the summed payment from value6, so a
        // bare row with these two set is enough.
        row->setValue5(c.distance);
        row->setValue6(c.payment);
        EXPECT_EQ(KVStatusMissionList::distanceText(*row), c.text);
    }
}

TEST_F(MissionListTest, AMissionWhoseStepsCannotBeReadIsKept) {
    // A step with no place drops out of the joined step query.
    const int lost = addMission(12, "Lost Errand", 0, 3, 0, {{0, 2, 100}});
    addMission(12, "Plain Errand", 0, 3, 0, {{hereZone, 2, 100}});
    KVStatusMissionList* list = pushList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(titles(list), (std::vector<std::string>{"Plain Errand"}));
    // Leaving a mission out of the rows must not delete it from the save: it is not shown, but it
    // has not been abandoned.
    EXPECT_EQ(committed("SELECT count(*) FROM GameMission WHERE _id = " + std::to_string(lost)), 1);
}

TEST_F(MissionListTest, TheStepsPaneShowsDeadlinePaymentAndCourseButtons) {
    const int contact = addContact(3, 40);
    addMission(12, "Ferry the Envoy's Letters", 0, 3, contact, {{hereZone, 2, 1000}, {hereZone, 1, 1350}});
    KVStatusMissionList* list = pushList();
    ASSERT_NE(list, nullptr);
    // Command 2 opens the steps pane. Command 3, used in the tests below, asks to abandon.
    list->runPaneCommand(2);
    KVStatusMissionStepList* steps = list->getStepList();
    ASSERT_NE(steps, nullptr);
    // paneTexts gives the strings the pane was built from, so the checks need no search through
    // the node tree.
    const std::vector<std::string>& texts = steps->paneTexts();
    auto has = [&texts](const std::string& part) {
        return std::any_of(texts.begin(), texts.end(),
                           [&part](const std::string& text) { return text.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(has("Contact: ")) << "the contact row";
    EXPECT_TRUE(has("Tova Renn"));
    EXPECT_TRUE(has("Deadline:"));
    EXPECT_TRUE(has("1. Deliver the Letters"));
    EXPECT_TRUE(has("1.1. Meet the envoy at the landing."));
    EXPECT_TRUE(has("Pays $1,000, no Hyperwarp jumps"));
    // The first step has characterKnows 2 and the second 1, so the current one is at index 0. Both
    // work against faction 5, the default of SeedStep.
    EXPECT_EQ(steps->getFirstCurrentStep(), 0);
    EXPECT_EQ(steps->getOpposingFaction(), 5);
    // Two different counts are both told, as in "3 or 0", equal counts are told once, and a count
    // of 1 takes the singular.
    EXPECT_EQ(KVStatusMissionStepList::jumpsText(3, 0, true, "Vask"), ", 3 or 0 Hyperwarp jumps to Vask");
    EXPECT_EQ(KVStatusMissionStepList::jumpsText(2, 2, false, "Vask"), ", 2 Hyperwarp jumps to Vask");
    EXPECT_EQ(KVStatusMissionStepList::jumpsText(1, 1, false, "Vask"), ", 1 Hyperwarp jump to Vask");
}

// Each round goes the whole way: a contact, rank and mission are set up, the warning is opened and
// answered with yes, then the game is saved, dropped and opened again. The costs are read after
// that, so a change that lived only in memory would not pass.
TEST_F(MissionListTest, AbandoningWaitsForTheWarningAndCostsRepByTypeAfterQuitAndContinue) {
    // Up to type 1000 a mission is a contact's and the warning names the
    // Rep it costs; above, a personal objective costs none.
    const struct {
        // 1000 and 1001 are the two sides of the border between a contact's mission and a personal
        // objective; 12 is an ordinary mission well inside the first range.
        int type;
        const char* title;
        bool costsRep;
    } cases[] = {
        {12, "Abandon Mission?", true}, {1000, "Abandon Mission?", true}, {1001, "Abandon Personal Objective?", false}};
    // Counts across the rounds, because score 24 stays in the save and grows by one with each
    // mission abandoned: 1, 2, then 3. Objectives count as well.
    int abandoned = 0;
    for (const auto& c : cases) {
        // A new contact each round, again with 40 Rep, so the loss can be taken from 40 whatever
        // the round before cost.
        const int contact = addContact(3, 40);
        // The scene keeps the captain's ranks as it opens the game.
        map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
        KVECharacterRankModel* rank = map->getCharacterRank(3);
        // An earlier round has lowered the rank's Rep, so it is set back to 500, in the model the
        // map holds and in the save, and committed before rankBefore is read.
        rank->setRep(500);
        map->getGameDb()->updateCharacterRank(rank);
        map->commitGame();
        const int rankBefore = saved("SELECT rep FROM CharacterRank WHERE factionId = 3");
        const int id = addMission(c.type, "Ferry the Envoy's Letters", 0, 3, contact, {{hereZone, 2, 1000}});
        KVStatusMissionList* list = pushList();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->getRowCount(), 1);
        // The abandon command works on the selected row, so the selection has to come before it.
        list->setSelectedRow(0);
        EXPECT_EQ(list->abandonWarning(*list->rowAt(0)).title, c.title);
        list->runPaneCommand(3);
        ASSERT_NE(list->getDialogNode(), nullptr) << c.type << ": a warning first";
        // Opening the warning must change nothing in the save; the mission goes when yes is given.
        EXPECT_EQ(committed("SELECT count(*) FROM GameMission WHERE _id = " + std::to_string(id)), 1);
        list->onDialogYes(nullptr);
        ++abandoned;
        EXPECT_EQ(list->getRowCount(), 0);

        // Quit (the game saves) and continue.
        engine::CCDirector::sharedDirector()->popToRootScene();
        // Lets the pop to the root scene run before the map is saved and dropped.
        frames(2);
        map->commitGame();
        // Dropping the map discards the game held in memory, so openController has to read
        // everything back from the save. It must come after the commit, or the abandonment would
        // be lost with the map.
        map.reset();
        ASSERT_NO_FATAL_FAILURE(openController());
        EXPECT_EQ(saved("SELECT count(*) FROM GameMission WHERE _id = " + std::to_string(id)), 0) << c.type;
        // The steps have to go with their mission; otherwise rows would stay behind that belong to
        // no mission.
        EXPECT_EQ(saved("SELECT count(*) FROM GameMissionStep WHERE missionId = " + std::to_string(id)), 0);
        EXPECT_EQ(saved("SELECT scoreValue FROM GameScore WHERE scoreType = 24"), abandoned);
        const int contactLoss = 40 - saved("SELECT contactRep FROM GameContact WHERE _id = " + std::to_string(contact));
        const int rankAfter = saved("SELECT rep FROM CharacterRank WHERE factionId = 3");
        if (c.costsRep) {
            // The contact's loss lies between 5 and 10, so 40 Rep must end between 30 and 35. For
            // the rank it is enough that it fell.
            EXPECT_GE(contactLoss, 5) << c.type;
            EXPECT_LE(contactLoss, 10) << c.type;
            EXPECT_LT(rankAfter, rankBefore) << c.type;
        } else {
            EXPECT_EQ(contactLoss, 0) << c.type;
            EXPECT_EQ(rankAfter, rankBefore) << c.type;
        }
    }
}

TEST_F(MissionListTest, AnswersOtherThanYesAndPromisesKeepTheMission) {
    const struct {
        // True where the warning offers no way to abandon, that is where canAbandon is false: the
        // story promises 5000 and 5001.
        int type;
        bool refusal;
        int answer;  // 2 no, -1 cancel, 1 yes
    } cases[] = {{12, false, 2}, {12, false, -1}, {5000, true, 1}, {5001, true, 1}};
    for (const auto& c : cases) {
        // The rounds share a save and each expects its own mission at row 0, so the mission of the
        // round before is removed.
        changeSave("DELETE FROM GameMission; DELETE FROM GameMissionStep;");
        const int id = addMission(c.type, "A Promise Kept", 0, 3, 0, {{hereZone, 2, 1000}});
        KVStatusMissionList* list = pushList();
        ASSERT_NE(list, nullptr);
        list->setSelectedRow(0);
        EXPECT_EQ(!list->abandonWarning(*list->rowAt(0)).canAbandon, c.refusal) << c.type;
        list->runPaneCommand(3);
        // The answer is handed to the list as the dialog would do it. For the two promises it is
        // 1, a yes, and even that must leave the mission in the save.
        list->onDialogResult(kKVMissionAbandonDialog, c.answer);
        EXPECT_EQ(committed("SELECT count(*) FROM GameMission WHERE _id = " + std::to_string(id)), 1) << c.type;
        // Takes the list off the stage before the next round deletes the mission it shows.
        engine::CCDirector::sharedDirector()->popToRootScene();
        frames(2);
    }
}

TEST_F(MissionListTest, APlagueMissionWeighsTheShipsMedicineAgainstTheCrew) {
    const int crew = map->getGameDb()->countGameCharacterCrewByShip(shipId());
    // The note compares the ship's medicine with the crew and quotes the crew count, so a ship
    // without crew would give the test nothing to compare.
    ASSERT_GT(crew, 0);
    // Types 643 and 650 carry the note. 646 lies between them and has none, so the note cannot
    // depend on a plain range of types; 12 is an ordinary mission.
    const struct {
        int type;
        const char* note;  // null: no note
    } cases[] = {{643, "Our ship lacks the medical equipment"},
                 {650, "Our ship lacks the medical equipment"},
                 {646, nullptr},
                 {12, nullptr}};
    for (const auto& c : cases) {
        changeSave("DELETE FROM GameMission; DELETE FROM GameMissionStep;");
        const int id = addMission(c.type, "Crimson Pox Relief", 0, 3, 0, {{hereZone, 2, 1000}});
        KVStatusMissionStepList* steps = KVStatusMissionStepList::create(id, map.get());
        ASSERT_NE(steps, nullptr);
        // Nothing aboard heals: no medical bay, no doctor.
        map->getShipSprite()->setShipJobSkills(KVEJobModel::create());
        map->getShipSprite()->setOfficerSkills(KVEJobModel::create());
        map->getShipSprite()->getComponentSummary()->setMedicalRating(0);
        // The pane's texts are made here, so the ship's skills and rating have to be set before
        // this call. The step list does not need to be on the stage for it.
        steps->buildContent(800);
        const std::vector<std::string>& texts = steps->paneTexts();
        // Looks for the name of the comparison, whatever its result, so a note of any kind would
        // be found for the types that should have none.
        const bool noted = std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
            return text.find("Medical Rating + Doctor Skill") != std::string::npos;
        });
        EXPECT_EQ(noted, c.note != nullptr) << c.type;
        if (c.note != nullptr) {
            EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&c, crew](const std::string& text) {
                // The note must open with the shortage and also quote the crew counted above.
                return text.rfind(c.note, 0) == 0 &&
                       text.find("crew count of " + std::to_string(crew)) != std::string::npos;
            })) << c.type;
        }
    }
}

TEST_F(MissionListTest, AnOfferNamesTheRankBonusUnlessItsContactPaysNone) {
    // Contact type 1 (a broker) gives missions of kind 1, which pay no rank
    // bonus; type 2 (an arms dealer) gives kind 2; type 6 (a bounty officer)
    // gives kind 6, whose pay has no rank bonus either, so its offer names
    // none.
    const struct {
        int contactType;
        bool offersBonus;
    } cases[] = {{1, false}, {2, true}, {6, false}};
    for (const auto& c : cases) {
        const int contact = addContact(3, 40, c.contactType);
        // An acceptState of 1 with a step at -2 makes this an offer. The positive id given to the
        // step list shows it as seen from the list, not as previewed at its contact.
        const int id = addMission(12, "Ferry the Envoy's Letters", 1, 3, contact, {{hereZone, -2, 1000}});
        KVStatusMissionStepList* steps = KVStatusMissionStepList::create(id, map.get());
        ASSERT_NE(steps, nullptr);
        steps->buildContent(800);
        const std::vector<std::string>& texts = steps->paneTexts();
        // Looks for the wording that offers the bonus at 2% per rank. The caption for a bonus
        // already in the price reads differently and is checked in the next test.
        const bool offered = std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
            return text.find("Willing to offer a 2% bonus per Military Rank") != std::string::npos;
        });
        EXPECT_EQ(offered, c.offersBonus) << c.contactType;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& text) {
            return text.rfind("Pending Mission for ", 0) == 0;
        })) << "an offer seen in the list sends the captain to its contact";
    }
}

// An offer's pay took its rank bonus when it was made; a rank gained before
// it is accepted changes neither the pay nor the caption that names it.
TEST_F(MissionListTest, TheRankBonusCaptionNamesTheRankTheOfferWasMadeAt) {
    // Loads the ranks into the map, because the test changes faction 3's rank there further down.
    map->setCharacterRanks(map->getGameDb()->readCharacterRanksDict());
    const int contact = addContact(3, 40, 2);
    // 1040 is a price with the bonus already in it: 1000 plus 2% for each of 2 ranks, 4% in all.
    const int id = addMission(12, "Ferry the Envoy's Letters", 1, 3, contact, {{hereZone, -2, 1040}});
    KVEGameMissionModel* offer = map->getGameDb()->readGameMission(id);
    offer->setOfferRank(2);
    map->getGameDb()->updateGameMission(offer);
    // The captain now holds rank 5 while the offer keeps 2. A caption made from the present rank
    // would speak of 10% and not 4%.
    map->getCharacterRank(3)->setRank(5);
    KVStatusMissionStepList* steps = KVStatusMissionStepList::create(id, map.get());
    ASSERT_NE(steps, nullptr);
    steps->buildContent(800);
    const std::vector<std::string>& texts = steps->paneTexts();
    // Both the title and the number come from the offer's rank: 2 ranks at 2% make the 4%.
    const std::string told = std::string("Price includes a 4% bonus for your rank of ") +
                             factionRankTitle(2, rankTitleStyle(3)) + " (2 Rank) with " + factionShortName(3);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&told](const std::string& text) {
        return text.find(told) != std::string::npos;
    })) << ::testing::PrintToString(texts);
}

// An offer seen in the list names the contact who made it; one without a
// contact, or whose contact no longer exists, is told in whole sentences
// without a name, and shows no empty contact row.
TEST_F(MissionListTest, APendingOfferNamesItsContactOrTellsItWithoutOne) {
    const int living = addContact(3, 40);
    // Created and then deleted, so the mission refers to an id that was once a real contact and
    // has no row any more.
    const int gone = addContact(3, 40);
    changeSave("DELETE FROM GameContact WHERE _id = " + std::to_string(gone));
    const struct {
        const char* name;
        int contact;
        const char* heading;
        const char* from;
    } cases[] = {
        {"a living contact", living, "Pending Mission for ", "This is a pending mission offer from "},
        {"no contact", 0, "Pending Mission", "This is a pending mission offer and we must visit our contact"},
        {"a contact who is gone", gone, "Pending Mission",
         "This is a pending mission offer and we must visit our contact"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = addMission(12, "Ferry the Envoy's Letters", 1, 3, c.contact, {{hereZone, -2, 1000}});
        KVStatusMissionStepList* steps = KVStatusMissionStepList::create(id, map.get());
        ASSERT_NE(steps, nullptr);
        steps->buildContent(800);
        const std::vector<std::string>& texts = steps->paneTexts();
        // Without a living contact the name is empty, so the same concatenations below serve all
        // three cases.
        const std::string named = c.contact == living ? steps->getContact()->fullName() : "";
        const std::string heading = c.heading + named;
        // The heading is compared as a whole, so a nameless one that still ended in "for" would
        // not be found.
        EXPECT_NE(std::find(texts.begin(), texts.end(), heading), texts.end()) << heading;
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [&c, &named](const std::string& text) { return text.rfind(c.from + named, 0) == 0; }));
        const long contactRows = std::count_if(texts.begin(), texts.end(),
                                               [](const std::string& text) { return text.rfind("Contact:", 0) == 0; });
        EXPECT_EQ(contactRows, named.empty() ? 0 : 1) << "a contact row only with a name";
        // A name left out of a sentence would leave two spaces in the middle or one at the end, so
        // every text is searched for both.
        for (const std::string& text : texts) {
            EXPECT_EQ(text.find("  "), std::string::npos) << "a hole in \"" << text << "\"";
            EXPECT_TRUE(text.empty() || text.back() != ' ') << "a hole at the end of \"" << text << "\"";
        }
    }
}

TEST_F(MissionListTest, PlottingToNoPlaceSaysSoInsteadOfCountingJumps) {
    // The objective is seeded without a turn (-1). It has no place either, and that is what
    // matters here.
    changeSave("INSERT INTO QuestState (stateType, gameTurn) VALUES (302, -1)");
    addMission(12, "Ferry the Envoy's Letters", 0, 3, 0, {{hereZone, 2, 1000}});
    KVStatusMissionList* list = pushList();
    ASSERT_NE(list, nullptr);
    // Two rows are needed, as the taps below go by index: the mission is row 0 and the objective
    // row 1.
    ASSERT_EQ(list->getRowCount(), 2);
    auto toast = [list]() {
        auto* label = dynamic_cast<engine::CCLabelBMFont*>(list->getChildByTag(kKVToastTag));
        return label != nullptr ? std::string(label->getString()) : std::string("<none>");
    };
    list->onRowAction(1);  // the objective: no place to go
    EXPECT_EQ(toast(), "No course to this personal objective can be plotted.");
    list->onRowAction(0);  // the mission's step lies in this quadrant
    // Read under the same tag as the first toast, so the new text has to take the place of the old
    // one.
    EXPECT_EQ(toast(), "Plotted route within quadrant to next mission step.");
}

TEST_F(MissionListTest, DismissingAnObjectiveRemovesItsQuestState) {
    // A turn of -1 makes the pane say "Deadline: Unknown" further down.
    changeSave("INSERT INTO QuestState (stateType, gameTurn) VALUES (302, -1)");
    KVStatusMissionList* list = pushList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getRowCount(), 1);
    list->setSelectedRow(0);
    EXPECT_EQ(list->abandonWarning(*list->rowAt(0)).title, "Dismiss Narrative Objective?");
    list->runPaneCommand(2);
    // For an objective the same command opens the quest step list, not the mission step list.
    ASSERT_NE(list->getQuestStepList(), nullptr);
    const std::vector<std::string>& texts = list->getQuestStepList()->paneTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Deadline: Unknown"), texts.end());
    list->setSelectedRow(0);
    list->runPaneCommand(3);
    list->onDialogYes(nullptr);
    // The objective has no mission row, so dismissing it means deleting its QuestState row, and
    // the change must reach the save.
    EXPECT_EQ(committed("SELECT count(*) FROM QuestState WHERE stateType = 302"), 0);
    EXPECT_EQ(list->getRowCount(), 0);
    EXPECT_EQ(KVStatusQuestStepList::deadlineText(9, 10), "Very Soon");
}

}  // namespace

namespace {

// A previewed offer's accept bar: Accept (left) hands the acceptance to the
// offer screen; Accept and Set Waypoint (right) first plots the course to
// the first step. The court arc's offers ask first: No keeps the offer,
// Yes accepts it.
// The bars under node: the nodes holding a bar's menu, in tree order.
void collectBars(engine::CCNode* node, std::vector<engine::CCNode*>& bars) {
    // A bar is recognised by its menu child's tag, and the node added is the bar, not the menu.
    // The walk goes on below a bar it has found, so one nested inside another would be listed as
    // well.
    if (node->getChildByTag(kKWGTagButtonBarMenu) != nullptr) bars.push_back(node);
    engine::CCArray* children = node->getChildren();
    for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
        collectBars(static_cast<engine::CCNode*>(children->objectAtIndex(i)), bars);
    }
}

// A pending offer's course bar is 50 high, the preview's accept bar and a
// current step's course bar 70; each bar's row holds its buttons, which
// hang below the bar, so that they cover nothing of the row after it.
TEST_F(MissionListTest, APendingOffersBarIsLowerThanThePanesOtherBarsAndEachRowHoldsItsButtons) {
    // The first two cases store the same offer and differ only in preview, so the height of 50 or
    // 70 comes from how the pane was opened. The third is an accepted mission with a step to do
    // now.
    const struct {
        const char* name;
        int accept;  // the mission's acceptState
        int knows;   // its step's characterKnows
        bool preview;
        float height;
    } cases[] = {
        {"a pending offer", 1, -2, false, 50},
        {"an offer previewed at its contact", 1, -2, true, 70},
        {"a current step", 0, 2, false, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        changeSave("DELETE FROM GameMission; DELETE FROM GameMissionStep;");
        const int id = addMission(12, "Ferry the Envoy's Letters", c.accept, 3, 0, {{hereZone, c.knows, 1000}});
        // A negated id opens the offer as previewed at its contact, a positive one as seen from
        // the list.
        KVStatusMissionStepList* steps = KVStatusMissionStepList::create(c.preview ? -id : id, map.get());
        ASSERT_NE(steps, nullptr);
        // The pane's rows, placed as the pane enters the stage.
        engine::CCArray* rows = steps->buildContent(800)->getNodes();
        std::vector<engine::CCNode*> bars;
        for (unsigned int i = 0; rows != nullptr && i < rows->count(); ++i) {
            collectBars(static_cast<engine::CCNode*>(rows->objectAtIndex(i)), bars);
        }
        // Exactly one bar in each case, so bars[0] below is the bar under test and no second one
        // hides behind it.
        ASSERT_EQ(bars.size(), 1u);
        engine::CCNode* bar = bars[0];
        EXPECT_FLOAT_EQ(bar->getContentSize().height, c.height);
        engine::CCNode* row = bar->getParent();
        ASSERT_NE(row, nullptr);
        // Row and buttons hang at different depths of the tree, so their boxes are compared in
        // world coordinates.
        const engine::CCRect rowBox = layoutcheck::worldBox(row);
        std::vector<engine::CCMenuItem*> items;
        collectMenuItems(bar, items);
        ASSERT_EQ(items.size(), 2u);
        for (engine::CCMenuItem* item : items) {
            // Half a point of tolerance absorbs rounding in the conversion to world coordinates.
            EXPECT_GE(layoutcheck::worldBox(item).getMinY(), rowBox.getMinY() - 0.5f) << "a button below its row";
        }
    }
}

TEST_F(MissionListTest, ThePreviewedOffersAcceptBarAcceptsAndTheCourtAsksFirst) {
    // An ordinary mission is tried with both buttons. In the court cases the plain Accept asks
    // with dialog 10 and the waypoint button with dialog 11, so the dialog remembers which of the
    // two was pressed.
    const struct {
        int type;
        int button;       // 0 Accept, 1 Accept and Set Waypoint
        int courtDialog;  // 0 none
    } cases[] = {{12, 0, 0}, {12, 1, 0}, {5110, 0, 10}, {5313, 1, 11}, {5402, 0, 10}};
    // The first step lies in another quadrant, so that its course is a route.
    int farZone = -1;
    // Tries the quadrants from 1 up to 99 and stops at the first that is not the ship's own and
    // has a zone. A step in the ship's own quadrant would need no route, and GamePathStep could
    // not tell the two buttons apart.
    for (int quadrant = 1; farZone < 0 && quadrant < 100; ++quadrant) {
        engine::CCArray* zones = map->getGameDb()->readMapZonesByQuadrant(quadrant);
        if (quadrant != map->getCurrentQuadrant()->getId() && zones != nullptr && zones->count() > 0) {
            farZone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId();
        }
    }
    ASSERT_GT(farZone, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " button " + std::to_string(c.button));
        // GamePathStep is emptied too, because the count of route steps at the end of the round
        // must not include the route plotted in an earlier one.
        changeSave("DELETE FROM GameMission; DELETE FROM GameMissionStep; DELETE FROM GamePathStep;");
        const int id = addMission(c.type, "Ferry the Envoy's Letters", 1, 3, 0, {{farZone, -2, 1000}});
        KVStatusMissionStepList* steps = KVStatusMissionStepList::create(-id, map.get());
        ASSERT_NE(steps, nullptr);
        // Mode 7 is the preview, chosen by the negated id.
        EXPECT_EQ(steps->getMode(), 7);
        // A new counter for each round, so one acceptance reads as 1. It lives on the stack, and
        // the step list is given a null delegate again before the round ends.
        CountingAccept offers;
        steps->setAcceptDelegate(&offers);
        pushSettled(steps);
        KVELinearLayer* content = steps->buildContent(800);
        std::vector<engine::CCMenuItem*> items;
        // The rows are searched one by one because the content is a linear layer that keeps them
        // in its own node list.
        for (unsigned int i = 0; i < content->getNodes()->count(); ++i) {
            collectMenuItems(static_cast<engine::CCNode*>(content->getNodes()->objectAtIndex(i)), items);
        }
        ASSERT_EQ(items.size(), 2u) << "the accept bar's two buttons, and no course to a contact";
        for (const std::string& text : steps->paneTexts()) {
            EXPECT_EQ(text.rfind("Pending Mission for ", 0), std::string::npos) << "the offer screen is the contact's";
        }
        if (c.courtDialog != 0) {
            // The first press must bring up the question and nothing else. No clears the dialog's
            // id and leaves the offer open, so the same button can be pressed again, and this time
            // Yes hands over one acceptance.
            items[c.button]->activate();
            EXPECT_EQ(steps->getDialogId(), c.courtDialog);
            EXPECT_EQ(offers.accepted, 0) << "accepted before the court's question was answered";
            steps->onDialogNo(nullptr);
            EXPECT_EQ(offers.accepted, 0) << "No keeps the offer";
            EXPECT_EQ(steps->getDialogId(), 0);
            items[c.button]->activate();
            steps->onDialogYes(nullptr);
        } else {
            items[c.button]->activate();
            EXPECT_EQ(steps->getDialogId(), 0);
        }
        EXPECT_EQ(offers.accepted, 1);
        // Counts the committed route, so a course that was plotted but not saved would not be
        // seen. Plotting is tied to the waypoint button, for the court's offers after the Yes as
        // well.
        const int routed = committed("SELECT COUNT(*) FROM GamePathStep");
        if (c.button == 1) {
            EXPECT_GT(routed, 0) << "a course to the first step";
        } else {
            EXPECT_EQ(routed, 0) << "Accept alone plots nothing";
        }
        // Without the offer screen the bar accepts nothing.
        steps->setAcceptDelegate(nullptr);
        // Pressed once more with no delegate set: the count stays at 1. The court cases are left
        // out, since there the press would open the question again.
        if (c.courtDialog == 0) items[c.button]->activate();
        EXPECT_EQ(offers.accepted, 1);
        engine::CCDirector::sharedDirector()->popScene();
        advance(0.3f);
    }
}

// The conditions under a step's title: the permit its cargo needs (only a
// permit-bound good), how fresh its intel must be.
TEST_F(MissionListTest, AStepRowNamesThePermitItsCargoNeedsAndTheAgeOfItsIntel) {
    // Resource 38 needs its permit for action 9 but not for action 32, so the condition depends on
    // the action as well as the good; with 12, action 9 asks for none. Actions 703 and 705 speak
    // of Intel, 704 of Scientific Intel, and action 3 has no condition.
    const struct {
        int action;
        int resource;
        const char* condition;  // null: none
        const char* detail;
    } cases[] = {
        {9, 38, "Weapon Components have a Legality rating of 7 and require a Free Trader Permit (Rank 2) to purchase",
         "unless we can find the resource at an indie world or black market."},
        {31, 17, "Raw Spice have a Legality rating of 8 and require a Spice Trader Permit (Rank 1) to purchase", ""},
        {9, 12, nullptr, ""},
        {32, 38, nullptr, ""},
        {703, 0, "All Intel gathered for this mission step must be created after ",
         "We cannot provide our Contact with old espionage intelligence."},
        {705, 0, "All Intel gathered for this mission step must be created after ", ""},
        {704, 0, "All Scientific Intel gathered for this mission step must be created after ",
         "We cannot provide our Contact with old scientific discoveries."},
        {3, 0, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("action " + std::to_string(c.action) + " resource " + std::to_string(c.resource));
        changeSave("DELETE FROM GameMission; DELETE FROM GameMissionStep;");
        const int id = addMission(12, "Ferry the Envoy's Letters", 0, 3, 0, {{hereZone, 2, 1000}});
        // Needs no WHERE: the table was emptied at the start of the round, so the mission's one
        // step is the only row. It has to run before the step list is created, which reads the
        // step.
        changeSave("UPDATE GameMissionStep SET missionActionId = " + std::to_string(c.action) +
                   ", altId = " + std::to_string(c.resource));
        KVStatusMissionStepList* steps = KVStatusMissionStepList::create(id, map.get());
        ASSERT_NE(steps, nullptr);
        steps->buildContent(800);
        std::vector<std::string> conditions;
        for (const std::string& text : steps->paneTexts()) {
            // Gathers every text that looks like a permit or an age condition, not just the
            // expected one, so that a condition too many fails the count too.
            if (text.find("Legality rating") != std::string::npos ||
                text.find("gathered for this mission step") != std::string::npos) {
                conditions.push_back(text);
            }
        }
        if (c.condition == nullptr) {
            // front() is reached only if the expectation fails, and then there is at least one
            // text to print.
            EXPECT_TRUE(conditions.empty()) << conditions.front();
            continue;
        }
        ASSERT_EQ(conditions.size(), 1u);
        // The permit or the turn is followed by more text, so the start is compared here and the
        // detail is looked for anywhere in the line.
        EXPECT_EQ(conditions[0].rfind(c.condition, 0), 0u) << conditions[0];
        EXPECT_NE(conditions[0].find(c.detail), std::string::npos) << conditions[0];
    }
}

// The step rows over the mission list's pane: each known step's box flies
// the banner of the faction it works against, with that faction's hover
// under the pointer, and every step box (a hidden segment's too) has its
// background as wide as the pane's other boxes, inside the pane; the step to do now carries the
// course bar, any other a blank line, and a hidden segment a spacer.
TEST_F(MissionListTest, StepRowsFlyTheirOpponentsBannerWithItsHoverOverWidenedBoxes) {
    // Three steps against 5, 7 and 9, so a banner shows which step it belongs to. The first is the
    // step to do now, the second is known, and the third is hidden, so no box is expected for it.
    const int id = addMission(12, "Ferry the Envoy's Letters", 0, 3, 0,
                              {{hereZone, 2, 1000, 5}, {hereZone, 1, 500, 7}, {hereZone, 0, 500, 9}});
    // A second segment without any step. The captain knows nothing of it, so the pane titles it
    // "2. Unknown" and puts one placeholder box below.
    changeSave(
        "INSERT INTO GameMissionSegment (missionId, counter, counterMax, segmentTypeId, segmentTitle, segmentDesc) "
        "VALUES (" +
        std::to_string(id) + ", 0, 0, 1, 'Report to the Senate', '')");
    KVStatusMissionList* list = pushList();
    ASSERT_NE(list, nullptr);
    list->runPaneCommand(2);
    KVStatusMissionStepList* steps = list->getStepList();
    ASSERT_NE(steps, nullptr);
    advance(0.3f);
    ASSERT_NE(steps->getHoverLayer(), nullptr);
    // The width of the step boxes in this pane. The banner's place is measured from it too.
    const float e = list->getDetailContentSize().width - 30;
    engine::CCLabelBMFont* unknown = findLabel(list, "2. Unknown");
    ASSERT_NE(unknown, nullptr) << "the hidden segment's title";
    // The title's label sits directly in the pane's linear layer, so its parent leads to the rows
    // in their order from top to bottom.
    auto* pane = dynamic_cast<KVELinearLayer*>(unknown->getParent());
    ASSERT_NE(pane, nullptr);
    std::vector<engine::CCNode*> rows;
    for (unsigned int i = 0; i < pane->getNodes()->count(); ++i) {
        rows.push_back(static_cast<engine::CCNode*>(pane->getNodes()->objectAtIndex(i)));
    }
    // Goes by the first label found in a row; a row without labels, such as a spacer, never
    // matches.
    auto startsWith = [](engine::CCNode* row, const std::string& start) {
        const std::vector<std::string> texts = labelTextsUnder(row);
        return !texts.empty() && texts.front().rfind(start, 0) == 0;
    };
    const struct {
        const char* text;
        int banner;          // the faction of its banner; -1 none
        const char* follow;  // after the step's payment line (a hidden segment's box: after the box)
    } cases[] = {
        {"1.1. Meet the envoy at the landing.", 5, "course bar"},
        {"1.2. Meet the envoy at the landing.", 7, "blank line"},
        {"2.1. There will be more to do to complete this mission, but the specifics are currently unknown.", -1,
         "spacer"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto box = std::find_if(rows.begin(), rows.end(), [&c](engine::CCNode* row) { return findLabel(row, c.text); });
        ASSERT_NE(box, rows.end());
        // The child tagged 100 is the box's background. Its width is checked, not the box's own.
        ASSERT_NE((*box)->getChildByTag(100), nullptr);
        EXPECT_FLOAT_EQ((*box)->getChildByTag(100)->getContentSize().width, e) << "as wide as the pane's other boxes";
        std::vector<engine::CCSprite*> banners = childrenOf<engine::CCSprite>(*box);
        if (c.banner < 0) {
            EXPECT_TRUE(banners.empty()) << "no banner on a hidden segment";
        } else {
            ASSERT_EQ(banners.size(), 1u);
            engine::CCSprite* banner = banners[0];
            EXPECT_TRUE(spriteShowsFrame(banner, "banner_" + std::to_string(c.banner) + ".png"));
            EXPECT_FLOAT_EQ(banner->getScale(), 0.3f);
            EXPECT_EQ(banner->getAnchorPoint().x, 0.0f);
            EXPECT_EQ(banner->getAnchorPoint().y, 0.0f);
            EXPECT_FLOAT_EQ(banner->getPositionX(), e - 34);
            // The anchor is the lower left corner, so these values place that corner: 34 points in
            // from the right end and 70 below the top of the box.
            EXPECT_FLOAT_EQ(banner->getPositionY(), (*box)->getContentSize().height - 70);
            // The hover takes a moment to appear, hence the time given before it is read.
            hover(worldCentre(banner));
            advance(0.2f);
            auto* shown = dynamic_cast<KVHoverLateBindFaction*>(steps->getHoverLayer()->getShownHover());
            ASSERT_NE(shown, nullptr) << "no faction hover under the pointer";
            EXPECT_EQ(shown->getFactionId(), c.banner);
            EXPECT_TRUE(layoutcheck::showsOnScreen(shown, list, windowSize()))
                << "the hover is drawn under the list, out of the player's sight";
            const engine::CCSize size = list->getContentSize();
            // Taken while the pointer still rests on the banner, so the picture shows the hover
            // over the list; the faction in the name keeps the two pictures apart.
            EXPECT_TRUE(writeStageScreenshot(
                KELVARI_SCREENSHOT_DIR "/status_StepBannerHover_" + std::to_string(c.banner) + ".png",
                static_cast<int>(size.width), static_cast<int>(size.height), [this] { frame(); }));
            // Searches on from the step's own box, so it finds this step's payment line and not
            // that of an earlier step. A hidden segment has no such line, and there the row right
            // after the box is the one checked.
            box = std::find_if(box, rows.end(), [&](engine::CCNode* row) { return startsWith(row, "Pays "); });
            ASSERT_NE(box, rows.end()) << "the payment line";
        }
        // Checked before the next line reads the row that follows.
        ASSERT_NE(box + 1, rows.end());
        engine::CCNode* next = *(box + 1);
        const std::string follow = c.follow;
        if (follow == "course bar") {
            EXPECT_NE(findDescendant<engine::CCMenu>(next), nullptr) << follow;
        } else if (follow == "blank line") {
            auto* blank = dynamic_cast<engine::CCLabelBMFont*>(next);
            ASSERT_NE(blank, nullptr) << follow;
            EXPECT_EQ(std::string(blank->getString()), " ");
        } else {
            EXPECT_TRUE(spriteShowsFrame(next, "small_clear_button2.png")) << follow;
        }
    }
    EXPECT_EQ(steps->getHoverLayer()->getParent(), steps);
    // The hover layer belongs to the step list and takes a high z order among its children, so
    // hovers are drawn above the rows.
    EXPECT_EQ(steps->getHoverLayer()->getZOrder(), 1000);
}

// A hidden step (the captain knows nothing of it yet) shows nowhere in the
// pane: not as a step of its segment, not in the segment's icons, not in the
// opponent the pane names; a segment whose only step is hidden is still
// unknown. Counted, the hidden steps against faction 9 would outnumber the
// known one against faction 5, and the hidden xeno fight would make the
// opponent the xenos.
TEST_F(MissionListTest, HiddenStepsShowNowhereInThePane) {
    const int id = addMission(12, "Ferry the Envoy's Letters", 0, 3, 0,
                              {{hereZone, 2, 1000, 5}, {hereZone, 0, 700, 9}, {hereZone, 0, 800, 9}});
    // Turns the two hidden steps, told apart by their pay, into different traps: the 700 one
    // becomes a fight in the first segment, the 800 one moves to the new segment. The segment has
    // to be inserted first, because the last update finds it by the highest _id.
    changeSave(
        "INSERT INTO GameMissionSegment (missionId, counter, counterMax, segmentTypeId, segmentTitle, segmentDesc) "
        "VALUES (" +
        std::to_string(id) +
        ", 0, 0, 1, 'Report to the Senate', ''); UPDATE GameMissionStep SET missionActionId = 8, altCount = 4 "
        "WHERE characterKnows = 0 AND payment = 700; UPDATE GameMissionStep SET missionSegmentId = (SELECT "
        "max(_id) FROM GameMissionSegment) WHERE characterKnows = 0 AND payment = 800;");
    KVStatusMissionList* list = pushList();
    ASSERT_NE(list, nullptr);
    list->runPaneCommand(2);
    KVStatusMissionStepList* steps = list->getStepList();
    ASSERT_NE(steps, nullptr);
    // Reads the labels as they stand under the whole list, so a hidden step would be noticed
    // wherever it showed up.
    const std::vector<std::string> shown = labelTextsUnder(list);
    auto shows = [&shown](const std::string& part) {
        return std::any_of(shown.begin(), shown.end(),
                           [&part](const std::string& text) { return text.find(part) != std::string::npos; });
    };
    EXPECT_TRUE(shows("1.1. Meet the envoy at the landing."));
    EXPECT_FALSE(shows("1.2.")) << "the hidden step of the first segment";
    EXPECT_FALSE(shows("$700"));
    // The segment has a step and a title in the save, yet it must look like one without steps.
    EXPECT_TRUE(shows("2. Unknown")) << "the second segment's only step is hidden";
    EXPECT_FALSE(shows("2. Report to the Senate"));
    EXPECT_FALSE(shows("$800"));
    // One of three steps: the hidden ones are missing from the list's own array, not merely from
    // what is drawn. Whatever is worked out from that array, such as the opponent, then leaves
    // them out too.
    EXPECT_EQ(steps->getSteps()->count(), 1u);
    EXPECT_EQ(steps->getOpposingFaction(), 5);
    EXPECT_FALSE(steps->getXenoOpponent());
    std::vector<engine::CCSprite*> sprites = descendantsOf<engine::CCSprite>(list);
    // Icons and banners carry no text, so the sprites are searched by their frames.
    for (engine::CCSprite* sprite : sprites) {
        EXPECT_FALSE(spriteShowsFrame(sprite, "icon_prop_battle.png")) << "the hidden fight's icon";
        EXPECT_FALSE(spriteShowsFrame(sprite, "banner_9.png")) << "the hidden steps' faction";
    }
}

// The mission's title runs the pane's whole width, and the emblem of the
// mission's faction against its opponent stands on the title's box at its
// right end, hanging below it; against its own faction only the opponent's
// banner shows. The pane's rows stand 2 points apart, and a segment title
// that fits the pane's width keeps to one line.
TEST_F(MissionListTest, TheTitleCarriesTheEmblemOfTheMissionsFactionAgainstItsOpponent) {
    // In the second case the mission is given by the faction it works against, so there is no pair
    // to show.
    const struct {
        int faction;
        int against;
        bool both;
    } cases[] = {{3, 5, true}, {5, 5, false}};
    // Declared outside the loop because the part on the segment title needs the pane's width once
    // more.
    float e = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.faction);
        changeSave("DELETE FROM GameMission; DELETE FROM GameMissionSegment; DELETE FROM GameMissionStep;");
        addMission(12, "Ferry the Envoy's Letters", 0, c.faction, 0, {{hereZone, 2, 1000, c.against}});
        KVStatusMissionList* list = pushList();
        ASSERT_NE(list, nullptr);
        list->runPaneCommand(2);
        e = list->getDetailContentSize().width - 30;
        // The pane's title, not the row's.
        engine::CCNode* box = nullptr;
        // The title stands twice under the list, in the table's row and in the pane. Only the
        // pane's label shares its parent with a background tagged 100, and that picks the right
        // one.
        for (engine::CCLabelBMFont* title : descendantsOf<engine::CCLabelBMFont>(list)) {
            if (std::string(title->getString()) == "Ferry the Envoy's Letters" &&
                title->getParent()->getChildByTag(100) != nullptr) {
                box = title->getParent();
            }
        }
        ASSERT_NE(box, nullptr);
        // The title's box is 15 points wider than the step boxes, whose width is e.
        EXPECT_FLOAT_EQ(box->getChildByTag(100)->getContentSize().width, e + 15) << "the title's box spans the pane";
        auto* pane = dynamic_cast<KVELinearLayer*>(box->getParent());
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->getSpacing(), 2);
        // The three parts stand from left to right at 130, 80 and 45 points before e. A y of -50
        // puts the banners below the lower edge of the box.
        const struct {
            int tag;
            float x;
            float y;
            std::string frame;
            // A part that is not wanted is still there, only invisible, so it is looked up by its
            // tag in both cases.
            bool visible;
        } parts[] = {{kKWGTagFirstBanner, e - 130, -50, "banner_" + std::to_string(c.faction) + ".png", c.both},
                     {kKWGTagVersusSign, e - 80, 0, "ui_mission_vs.png", c.both},
                     {kKWGTagSecondBanner, e - 45, -50, "banner_" + std::to_string(c.against) + ".png", true}};
        for (const auto& part : parts) {
            auto* sprite = dynamic_cast<engine::CCSprite*>(box->getChildByTag(part.tag));
            ASSERT_NE(sprite, nullptr) << part.frame;
            EXPECT_TRUE(spriteShowsFrame(sprite, part.frame)) << part.frame;
            EXPECT_FLOAT_EQ(sprite->getPositionX(), part.x) << part.frame;
            EXPECT_FLOAT_EQ(sprite->getPositionY(), part.y) << part.frame;
            EXPECT_EQ(sprite->isVisible(), part.visible) << part.frame;
        }
        EXPECT_FLOAT_EQ(box->getChildByTag(kKWGTagFirstBanner)->getScale(), 0.5f);
    }

    // A segment title a little narrower than the pane, wider than the pane
    // less the room its icons take.
    std::string wide = "1. Carry";
    // Measures the next longer title before taking it, so wide grows word by word and stops at the
    // last one that is no wider than e - 60.
    for (;;) {
        engine::CCLabelBMFont* measure = engine::CCLabelBMFont::create((wide + " letters").c_str(), kKVFontModalTitle);
        if (measure->getContentSize().width > e - 60) break;
        wide += " letters";
    }
    engine::CCLabelBMFont* line = engine::CCLabelBMFont::create(wide.c_str(), kKVFontModalTitle);
    // Makes sure the title is long enough to mean something: a short one would fit on one line
    // even if the icons' room were taken from its width.
    ASSERT_GT(line->getContentSize().width, e - 200);
    // The height of a label made without a wrapping width, which is the measure of one line.
    const float oneLine = line->getContentSize().height;
    // substr(3) drops the leading "1. ", since the pane puts the segment's number in front itself.
    // The loop's last round left a single segment in the save, so no WHERE is needed.
    changeSave("UPDATE GameMissionSegment SET segmentTitle = '" + wide.substr(3) + "'");
    KVStatusMissionList* list = pushList();
    ASSERT_NE(list, nullptr);
    list->runPaneCommand(2);
    // Found by the full text with its number. Had the pane wrapped the title, its label would be
    // taller than oneLine.
    engine::CCLabelBMFont* header = findLabel(list, wide);
    ASSERT_NE(header, nullptr);
    EXPECT_FLOAT_EQ(header->getContentSize().height, oneLine) << "one line";
}

}  // namespace
