// The crew screens over a launched captain's crew: the manifest shows the
// whole crew, keeps its filter and sort in the save and reopens with them,
// refuses a fifth filter, writes stars to the member's own row; the trait
// list shares the stored filter; the craft pilot screen assigns, refuses and
// removes pilots and writes each change to the save.
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewStage.h"
#include "db/KWGGameDb.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "engine/CCArray.h"
#include "engine/CCDirector.h"
#include "engine/CCTouchDispatcher.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "ui/widgets/KVELinearLayerColumns.h"
#include "game/crew/KVCrewListRules.h"
#include "game/crew/KVStatusCraftCrewSelect.h"
#include "game/crew/KVStatusCrewBlobList.h"
#include "game/crew/KVStatusCrewList.h"
#include "game/crew/KVStatusCrewStudio.h"
#include "game/crew/KVStatusTalentSummary.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVScreens.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameSmallCraftModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVXGameDataModel.h"

namespace {

// A node standing in for a tapped button: it carries the value.
engine::CCNode* carrying(int value) {
    // The handlers under test read their argument from the tapped item's user object, so one bare
    // node can carry a filter id, a sort kind, a row, a craft or a section index.
    engine::CCNode* item = engine::CCNode::create();
    item->setUserObject(engine::CCInteger::create(value));
    return item;
}

// Gives each test a freshly opened game. Screens are built on the inherited map, and what they
// leave behind is read back through the game's database or from the save.
class CrewScreensTest : public CrewStage {
protected:
    // A fatal assertion inside openAt only returns from openAt. The wrapper makes SetUp stop as
    // well, and GoogleTest then skips the test body, which would otherwise use a map that was
    // never set up.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openAt(1742, 980)); }

    // A state type without a row comes back as a model with id -1, so -1 from here means that
    // nothing is stored. It reads through the game's own database object, so a change need not be
    // committed to be seen.
    int storedState(int stateType) {
        KVEGameStateModel* row = map->getGameDb()->readGameState(stateType);
        return row->getId() == -1 ? -1 : row->getStateStatus();
    }
};

TEST_F(CrewScreensTest, TheManifestShowsTheWholeCrewSortedByJob) {
    // Built before any filter or sort is chosen, so the expectations below describe the defaults:
    // no filter and sort kind 4.
    KVStatusCrewList* manifest = KVStatusCrewList::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(manifest));
    const auto members = crew();
    // With a single member the paging checks further down would hold trivially, since the first
    // and the last would be the same object.
    ASSERT_GE(members.size(), 2u);
    EXPECT_EQ(manifest->getCrewCount(), static_cast<int>(members.size()));
    EXPECT_EQ(manifest->getSortKind(), 4);
    engine::CCArray* shown = manifest->getShownCrew();
    // Compares neighbours from index 1 on. Equal crew types may follow each other, so only the
    // grouping is checked here, not the order inside a group.
    for (unsigned int i = 1; i < shown->count(); ++i) {
        auto* before = static_cast<KVEGameCharacterModel*>(shown->objectAtIndex(i - 1));
        auto* after = static_cast<KVEGameCharacterModel*>(shown->objectAtIndex(i));
        EXPECT_LE(before->getCrewTypeId(), after->getCrewTypeId());
    }
    // Paging wraps around the list.
    auto* first = static_cast<KVEGameCharacterModel*>(shown->objectAtIndex(0));
    // Paging goes by member id in the shown order: the one after the last is the first, and the
    // one before the first is the last.
    auto* last = static_cast<KVEGameCharacterModel*>(shown->lastObject());
    EXPECT_EQ(manifest->crewMemberAfter(last->getId()), first);
    EXPECT_EQ(manifest->crewMemberBefore(first->getId()), last);
    // An id that is not in the list has no position to step from, and the answer falls back to the
    // first member.
    EXPECT_EQ(manifest->crewMemberAfter(-7), first);
}

TEST_F(CrewScreensTest, FiltersAndSortAreKeptInTheSaveAndReopenTheScreen) {
    KVStatusCrewList* manifest = KVStatusCrewList::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(manifest));
    // The handler filters the open screen and stores the new selection in the same tap, so no
    // separate save step follows.
    manifest->onFilterItem(carrying(KVCrewFilterOfficers));
    for (int i = 0; i < manifest->getCrewCount(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(manifest->getShownCrew()->objectAtIndex(i));
        // Crew type 3 is the one that this filter drops. The list rules keep types 1 and 2, so the
        // captain counts as an officer.
        EXPECT_NE(member->getCrewTypeId(), 3) << member->getDisplayName();
    }
    // The stored code starts at 1 and takes two decimal digits for each filter, so the single id 5
    // gives 1 * 100 + 5 = 105.
    EXPECT_EQ(storedState(KVCrewListRules::kFilterStateType), 105);
    manifest->onSortItem(carrying(2));
    // The sort needs no code of its own: the kind is stored as it is, in a state row separate from
    // the filter's.
    EXPECT_EQ(storedState(KVCrewListRules::kSortStateType), 2);

    // A second screen over the same map starts with nothing handed over from the first, so its
    // filter and sort can only come from the stored rows.
    KVStatusCrewList* reopened = KVStatusCrewList::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(reopened));
    EXPECT_EQ(reopened->getSortKind(), 2);
    EXPECT_NE(reopened->getFilterSet()->objectForIntKey(KVCrewFilterOfficers), nullptr);
    // The first manifest still holds its filtered list and serves as the measure for the reopened
    // one and for the trait list.
    EXPECT_EQ(reopened->getCrewCount(), manifest->getCrewCount());

    // The trait list reads the same stored filter.
    KVStatusCrewBlobList* traits = KVStatusCrewBlobList::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(traits));
    EXPECT_EQ(traits->getCrewCount(), manifest->getCrewCount());
    EXPECT_EQ(traits->getSortKind(), 2);
    // The lines run parallel to the shown members, one for each, so a member without traits must
    // still have an entry or later lines would belong to the wrong member.
    EXPECT_EQ(traits->getTraitLines()->count(), static_cast<unsigned int>(traits->getCrewCount()));

    // "All" clears the selection and deletes the row.
    reopened->onFilterItem(carrying(KVCrewFilterAll));
    // An empty set would encode to 1, yet no such code is stored: the row goes away, and the check
    // below therefore expects -1.
    EXPECT_EQ(reopened->getFilterSet()->count(), 0u);
    EXPECT_EQ(storedState(KVCrewListRules::kFilterStateType), -1);
    EXPECT_EQ(reopened->getCrewCount(), static_cast<int>(crew().size()));
}

// Each tab asks the registry for the next screen in this one's place: the
// lists with the filter and sort of the list it leaves, the talent summary's
// with their own (-1).
TEST_F(CrewScreensTest, TheTabsAskTheRegistryAndHandOnTheFilterAndSort) {
    // One recorded request. The registry's arguments carry the filter code in id and the sort kind
    // in mode.
    struct Asked {
        KVScreenId id;
        int filter;
        int sort;
    };
    // The installed factories hold a reference to this local vector, so they must be uninstalled
    // before the test ends.
    std::vector<Asked> asked;
    const KVScreenId tabs[] = {KVScreenId::CrewListTab, KVScreenId::CrewTraitsTab, KVScreenId::TalentsTab};
    for (KVScreenId id : tabs) {
        // The factory only notes what it was asked for and builds nothing, so the same manifest
        // can be used for the next tab as well.
        KVScreens::install(id, [&asked, id](const KVScreenArgs& args) -> engine::CCNode* {
            asked.push_back({id, args.id, args.mode});
            return nullptr;
        });
    }
    KVStatusCrewList* manifest = KVStatusCrewList::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(manifest));
    // Both taps come before the tabs are opened, because the values handed on are those the
    // manifest holds at that moment: code 105 and kind 2.
    manifest->onFilterItem(carrying(KVCrewFilterOfficers));
    manifest->onSortItem(carrying(2));
    manifest->openTraitList(nullptr);
    manifest->openCrewManifest(nullptr);
    manifest->openTalentManifest(nullptr);
    // On the running scene, as the game shows it: the toast that says a tab
    // could not be built goes with the screen.
    KVStatusTalentSummary* summary = KVStatusTalentSummary::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(summary));
    summary->openCrewManifest(nullptr);
    summary->openTraitList(nullptr);
    // The registry outlives this test, so the recording factories are taken out before the results
    // are checked. A failed check then cannot leave them behind.
    for (KVScreenId id : tabs) {
        KVScreens::uninstall(id);
    }
    // In the order of the calls above: three requests from the manifest, then two from the talent
    // summary, which has no crew filter or sort to pass on.
    const Asked expected[] = {{KVScreenId::CrewTraitsTab, 105, 2},
                              {KVScreenId::CrewListTab, 105, 2},
                              {KVScreenId::TalentsTab, 105, 2},
                              {KVScreenId::CrewListTab, -1, -1},
                              {KVScreenId::CrewTraitsTab, -1, -1}};
    // Fatal on purpose: the loop indexes expected by the size of asked, and a surplus request
    // would read past the end of the array.
    ASSERT_EQ(asked.size(), std::size(expected));
    for (size_t i = 0; i < asked.size(); ++i) {
        EXPECT_EQ(asked[i].id, expected[i].id) << i;
        EXPECT_EQ(asked[i].filter, expected[i].filter) << i;
        EXPECT_EQ(asked[i].sort, expected[i].sort) << i;
    }
}

TEST_F(CrewScreensTest, TwoStarFiltersKeepEitherStarOnBothScreens) {
    const auto members = crew();
    ASSERT_GE(members.size(), 3u);
    // Clears every star first, so that the count of 2 below depends only on the two members marked
    // here. The stars are set on the ship's models in memory.
    for (KVEGameCharacterModel* member : members) member->setIsStarred(0);
    members[0]->setIsStarred(1);
    members[1]->setIsStarred(2);
    KVStatusCrewList* manifest = KVStatusCrewList::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(manifest));
    // Filter 10 keeps star 1 and filter 11 keeps star 2. A member has just one star value, so
    // requiring both would leave nobody; star filters must be joined by "or" to give 2.
    manifest->onFilterItem(carrying(10));
    manifest->onFilterItem(carrying(11));
    EXPECT_EQ(manifest->getCrewCount(), 2);
    // No filter is tapped on this screen. It picks up the pair that the manifest stored and has to
    // read it by the same rule.
    KVStatusCrewBlobList* traits = KVStatusCrewBlobList::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(traits));
    EXPECT_EQ(traits->getCrewCount(), 2);
}

TEST_F(CrewScreensTest, AFifthFilterIsRefusedAndTheStoredCodeStaysReadable) {
    KVStatusCrewList* manifest = KVStatusCrewList::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(manifest));
    // The ids are tapped in order, so 10 to 13 fill the four places and 14 is the one turned away.
    for (int id : {10, 11, 12, 13, 14}) manifest->onFilterItem(carrying(id));
    EXPECT_EQ(manifest->getFilterSet()->count(), 4u);
    EXPECT_EQ(manifest->getFilterSet()->objectForIntKey(14), nullptr);
    const int code = storedState(KVCrewListRules::kFilterStateType);
    // Four ids make a leading 1 and eight digits, 110111213 if they are taken in this order, so a
    // full selection is always above 100000000.
    EXPECT_GT(code, 100000000);
    KVStatusCrewList* reopened = KVStatusCrewList::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(reopened));
    // Decoding must bring back all four. Had the refused tap spoiled the stored code, the count
    // would differ here.
    EXPECT_EQ(reopened->getFilterSet()->count(), 4u);
}

TEST_F(CrewScreensTest, AStarTapWritesTheTappedMembersOwnRow) {
    KVStatusCrewList* manifest = KVStatusCrewList::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(manifest));
    engine::CCArray* shown = manifest->getShownCrew();
    ASSERT_GE(shown->count(), 2u);
    // Takes the second row rather than the first, so a handler that ignores the carried index and
    // writes to the first member fails.
    auto* member = static_cast<KVEGameCharacterModel*>(shown->objectAtIndex(1));
    // Read before the tap, because the tap changes this same model in place.
    const int before = member->getIsStarred();
    manifest->onZoreTapped(carrying(1));
    // The star steps through 0 to 4 and then starts again: 0 becomes 1, 3 becomes 4, and 4 goes
    // back to 0.
    const int expected = before >= 4 ? 0 : before + 1;
    EXPECT_EQ(member->getIsStarred(), expected);
    EXPECT_EQ(committed("SELECT isStarred FROM GameCharacter WHERE _id = " + std::to_string(member->getId())),
              expected);
    // Counts the rows that hold the new value. An update without the member's id would mark the
    // whole crew and give the crew's size instead of 1.
    EXPECT_EQ(saved("SELECT count(*) FROM GameCharacter WHERE isStarred = " + std::to_string(expected)),
              expected == 0 ? static_cast<int>(crew().size()) : 1);
}

TEST_F(CrewScreensTest, AutoTrainingWithNobodyEligibleStillCommits) {
    for (KVEGameCharacterModel* member : crew()) {
        // Auto-training needs a talent count below what the level allows. At 99 nobody is below
        // it, so the run finds no one to train.
        member->setTalentCount(99);
    }
    KVStatusCrewList* manifest = KVStatusCrewList::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(manifest));
    const int talents = saved("SELECT count(*) FROM GameTalent");
    // A change still in the open transaction: the training's commit keeps it.
    const int starred = crew().front()->getId();
    // Written through the game's database but not committed. This pending change is the marker
    // that shows later whether a commit took place.
    map->getGameDb()->updateCharacterStarred(starred, 3);
    const std::string star = "SELECT isStarred FROM GameCharacter WHERE _id = " + std::to_string(starred);
    // Proves the premise: the save does not show the star yet. Without this check a star that was
    // already 3 would make the later one pass for nothing.
    ASSERT_NE(saved(star), 3);
    // Hands the answer straight to the dialog handler. Result 1 is the one that starts the
    // training, so the question itself need not be opened.
    manifest->onDialogResult(kKVCrewListAutoTrainDialog, 1);
    EXPECT_EQ(saved(star), 3) << "auto-training ends with a commit";
    // The commit must bring no new talents with it, since nobody was eligible.
    EXPECT_EQ(saved("SELECT count(*) FROM GameTalent"), talents);
    EXPECT_EQ(manifest->getCrewCount(), static_cast<int>(crew().size()));
}

// The back key over the auto-train question answers No: the question
// closes, nobody is trained, and the manifest stays and keeps its input.
TEST_F(CrewScreensTest, TheBackKeyOnTheAutoTrainQuestionKeepsTheManifest) {
    KVStatusCrewList* manifest = KVStatusCrewList::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(manifest));
    const int talents = saved("SELECT count(*) FROM GameTalent");
    manifest->onAutoTrain(nullptr);
    // Fatal, because without an open question the back key would act on the manifest itself and
    // the checks below would describe another case.
    ASSERT_EQ(manifest->getDialogId(), kKVCrewListAutoTrainDialog);
    manifest->keyBackClicked();
    // Both the id and the node have to be cleared: 0 stands for no open question, and a node left
    // behind would still be on the screen.
    EXPECT_EQ(manifest->getDialogId(), 0);
    EXPECT_EQ(manifest->getDialogNode(), nullptr);
    EXPECT_TRUE(manifest->isKeypadEnabled()) << "the manifest went back to the map";
    // Touches must still be dispatched after the question is gone, or the manifest would be
    // visible but deaf to taps.
    EXPECT_TRUE(engine::CCDirector::sharedDirector()->getTouchDispatcher()->isDispatchEvents());
    EXPECT_EQ(saved("SELECT count(*) FROM GameTalent"), talents);
}

TEST_F(CrewScreensTest, TheTalentManifestOpensCollapsedAndTogglesASection) {
    KVStatusTalentSummary* summary = KVStatusTalentSummary::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(summary));
    // State 0 is a collapsed section and 1 an open one. All fifteen start collapsed.
    for (int s = 0; s < 15; ++s) EXPECT_EQ(summary->getSectionState(s), 0);
    // The height with everything closed is the baseline for both comparisons below.
    const int collapsed = summary->getContentLayout()->getTotalHeight();
    summary->toggleSection(carrying(0));
    frame();
    EXPECT_EQ(summary->getSectionState(0), 1);
    EXPECT_GT(summary->getContentLayout()->getTotalHeight(), collapsed);
    summary->toggleSection(carrying(0));
    // Closing must give back exactly the height that opening added, and the layout has to be right
    // at once, with no frame run in between.
    EXPECT_EQ(summary->getContentLayout()->getTotalHeight(), collapsed);
}

// The captain renamed in the studio, opened on the captain as the crew
// screens read it (a row of its own, not the ship's): the save's title and
// the ship's captain, whose name the map's bar shows, take the new name.
TEST_F(CrewScreensTest, ARenamedCaptainNamesTheSaveAndTheShipsCaptain) {
    engine::CCArray* captains = map->getGameDb()->readGameCharactersByShip(map->getShipSprite()->getShip()->getId(), 1);
    ASSERT_EQ(captains->count(), 1u);
    auto* captain = static_cast<KVEGameCharacterModel*>(captains->objectAtIndex(0));
    // The premise of the test. If both were one object, renaming it would change the ship's
    // captain by itself, and the check below would show nothing about the studio passing the name
    // on.
    ASSERT_NE(captain, map->getShipSprite()->getCaptain());
    KVStatusCrewStudio* studio = KVStatusCrewStudio::create(captain, map.get());
    ASSERT_NE(studio, nullptr);
    show(studio);
    studio->onTextEntered("Ilse Varro");
    EXPECT_EQ(map->getShipSprite()->getCaptain()->getDisplayName(), "Ilse Varro");
    EXPECT_EQ(map->getGameData()->getGameTitle(), "Ilse Varro");
    // The rename is still part of the open transaction. The save is opened below through a
    // connection of its own, which sees only what has been committed.
    map->commitGame();
    CppSQLite3DB save;
    openLaunchedSave(save, gameId);
    CppSQLite3Query title = save.query("SELECT gameTitle FROM GameData;");
    // Stops if the table has no row, since there would be no title to read.
    ASSERT_FALSE(title.atEnd());
    EXPECT_EQ(std::string(title.getStringAt(0, "")), "Ilse Varro");
}

// Adds the steps for the craft pilot screen: putting craft on the ship, choosing a crew row and
// reading a craft's pilot from the database.
class CraftPilotTest : public CrewScreensTest {
protected:
    // Adds craft, not pilots. The rows go in before the screen is created, as it builds its craft
    // list then; type 1 comes before type 6, so with one of each, index 0 is the interdictor and
    // index 1 the bomber.
    KVStatusCraftCrewSelect* openWithPilots(int interdictors, int bombers) {
        for (int i = 0; i < interdictors; ++i) addCraft(1);
        for (int i = 0; i < bombers; ++i) addCraft(6);
        KVStatusCraftCrewSelect* screen = KVStatusCraftCrewSelect::create(nullptr, map.get());
        // A null screen fails inside show, but that only ends show. Null is still returned, so
        // callers check the result before they use it.
        show(screen);
        return screen;
    }
    // Selects the row of the member.
    void select(KVStatusCraftCrewSelect* screen, KVEGameCharacterModel* member) {
        // Finds the row by pointer, so the member must be the model that the screen lists, as
        // those from crew() are. If the member is not listed, the earlier selection stays.
        engine::CCArray* rows = screen->getRows();
        for (unsigned int i = 0; i < rows->count(); ++i) {
            if (rows->objectAtIndex(i) == member) screen->setSelectedRow(static_cast<int>(i));
        }
    }
    // Takes the craft's id from the screen's list but the pilot from the database, so a change
    // made only in memory does not count. 0 means no pilot.
    int pilotOf(int craftIndex, KVStatusCraftCrewSelect* screen) {
        auto* craft = static_cast<KVEGameSmallCraftModel*>(screen->getSmallCrafts()->objectAtIndex(craftIndex));
        return committed("SELECT gameCharacterId FROM GameSmallCraft WHERE _id = " + std::to_string(craft->getId()));
    }
};

TEST_F(CraftPilotTest, OnlyWingQualifiedCrewIsListed) {
    const auto members = crew();
    ASSERT_GE(members.size(), 3u);
    // Job 36 is the wing leader and 35 the bomber pilot. The jobs are set before the screen opens,
    // because it picks its crew from them.
    makeWingPilot(members[1], 36);
    makeWingPilot(members[2], 35);
    KVStatusCraftCrewSelect* screen = openWithPilots(1, 1);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getSmallCrafts()->count(), 2u);
    engine::CCArray* wing = screen->getWingCrew();
    EXPECT_TRUE(wing->containsObject(members[1]));
    EXPECT_TRUE(wing->containsObject(members[2]));
    // With no filter active, the rows are the whole wing crew.
    EXPECT_EQ(screen->getRowCount(), static_cast<int>(wing->count()));
    ASSERT_NE(screen->getCraftPanel(), nullptr);
}

TEST_F(CraftPilotTest, PilotsAreAssignedRefusedAndRemovedAndTheSaveFollows) {
    const auto members = crew();
    ASSERT_GE(members.size(), 3u);
    KVEGameCharacterModel* leader = members[1];
    KVEGameCharacterModel* bomber = members[2];
    makeWingPilot(leader, 36);
    makeWingPilot(bomber, 35);
    KVStatusCraftCrewSelect* screen = openWithPilots(1, 1);
    ASSERT_NE(screen, nullptr);

    // A bomber pilot cannot fly the interdictor.
    select(screen, bomber);
    // This one button does both jobs: on a craft without a pilot it tries to assign the selected
    // member, and on a piloted craft it removes the pilot.
    screen->assignOrRemovePilot(carrying(0));
    // A refusal leaves the column at 0, so nothing of the failed attempt reaches the save.
    EXPECT_EQ(pilotOf(0, screen), 0);
    // The wing leader can.
    select(screen, leader);
    screen->assignOrRemovePilot(carrying(0));
    // Assigning stores the member's game character id on the craft's row.
    EXPECT_EQ(pilotOf(0, screen), leader->getGameCharacterId());
    // ... but not a second craft, whatever its type.
    screen->assignFromActionMenu(carrying(1));
    // The leader already flies craft 0, and one member can hold one craft only, so craft 1 stays
    // empty even though a leader is not tied to a type.
    EXPECT_EQ(pilotOf(1, screen), 0);
    // The bomber takes the bomber.
    select(screen, bomber);
    screen->assignFromActionMenu(carrying(1));
    EXPECT_EQ(pilotOf(1, screen), bomber->getGameCharacterId());
    // Remove Pilot clears the craft whoever is selected.
    screen->assignOrRemovePilot(carrying(0));
    // The bomber pilot is still the selected member. Craft 0 loses its leader all the same, since
    // removal looks at the craft and not at the selection.
    EXPECT_EQ(pilotOf(0, screen), 0);
    // The ship on the map sees the new pilots.
    engine::CCArray* shipCraft = map->getShipSprite()->getSmallCraft();
    // Exactly the two craft added above, so the count of piloted ones below has a known total.
    ASSERT_EQ(shipCraft->count(), 2u);
    int piloted = 0;
    for (unsigned int i = 0; i < shipCraft->count(); ++i) {
        // The comparison adds 1 for a craft with a pilot and 0 for one without.
        piloted += static_cast<KVEGameSmallCraftModel*>(shipCraft->objectAtIndex(i))->getGameCharacterId() != 0;
    }
    // The leader was removed from craft 0 and the bomber pilot kept craft 1, which leaves one.
    EXPECT_EQ(piloted, 1);
}

TEST_F(CraftPilotTest, ACraftWhosePilotLeftTheCrewShowsUnpiloted) {
    const int craftId = addCraft(1);
    // Points the craft at a character id that stands for someone no longer aboard. It must happen
    // before the screen is created, because the stale id is resolved when the craft are read.
    changeSave("UPDATE GameSmallCraft SET gameCharacterId = 987654 WHERE _id = " + std::to_string(craftId));
    KVStatusCraftCrewSelect* screen = KVStatusCraftCrewSelect::create(nullptr, map.get());
    ASSERT_NO_FATAL_FAILURE(show(screen));
    auto* craft = static_cast<KVEGameSmallCraftModel*>(screen->getSmallCrafts()->objectAtIndex(0));
    // The screen's model shows 0, which makes the craft free to assign, while the row keeps its
    // old id.
    EXPECT_EQ(craft->getGameCharacterId(), 0);
    // Nothing is written until the craft is assigned or cleared here.
    EXPECT_EQ(saved("SELECT gameCharacterId FROM GameSmallCraft WHERE _id = " + std::to_string(craftId)), 987654);
}

}  // namespace

namespace {

TEST_F(CraftPilotTest, ItsFiltersToggleTheirOwnRules) {
    const auto members = crew();
    ASSERT_GE(members.size(), 3u);
    makeWingPilot(members[1], 36);
    makeWingPilot(members[2], 35);
    // One qualified member on each side of the status rule, so the filter has someone to keep and
    // someone to drop.
    members[1]->setStatus(2);
    members[2]->setStatus(0);
    KVStatusCraftCrewSelect* screen = openWithPilots(1, 0);
    ASSERT_NE(screen, nullptr);
    // The unfiltered count is what each lifted filter has to bring back.
    const int all = screen->getRowCount();
    ASSERT_GE(all, 2);
    // Filter 1 keeps the members whose status is 2, and a second tap lifts it.
    screen->onFilterItem(carrying(1));
    // Strictly fewer, because the member with status 0 must go.
    EXPECT_LT(screen->getRowCount(), all);
    for (unsigned int i = 0; i < screen->getRows()->count(); ++i) {
        EXPECT_EQ(static_cast<KVEGameCharacterModel*>(screen->getRows()->objectAtIndex(i))->getStatus(), 2);
    }
    screen->onFilterItem(carrying(1));
    EXPECT_EQ(screen->getRowCount(), all);
    // Tapping filter 2 twice has to cancel out whatever it keeps in between, so only the state
    // after the second tap is checked.
    screen->onFilterItem(carrying(2));
    screen->onFilterItem(carrying(2));
    EXPECT_EQ(screen->getRowCount(), all);
    // A lifted filter is taken out of the set, not left there as switched off.
    EXPECT_EQ(screen->getActiveFilters()->count(), 0u);
}

}  // namespace
