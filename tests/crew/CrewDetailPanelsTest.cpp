// The child panels of a crew member's detail over a launched captain's crew:
// a talent learned, retrained and the show-all choice, a job trained (the
// member's own job row, found by its type), armor equipped from the locker
// and the stash and put back to automatic, each checked in the committed
// save; the crew counts of the talent pane; the appearance studio's choices
// stored and read back, and a studio without pictures to choose from.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewStage.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCLabelBMFont.h"
#include "engine/CCNode.h"
#include "game/crew/KVCrewLooks.h"
#include "game/crew/KVCrewTalentCounts.h"
#include "game/crew/KVStatusCrewArmorList.h"
#include "game/crew/KVStatusCrewDetail.h"
#include "game/crew/KVStatusCrewEquip.h"
#include "game/crew/KVStatusCrewStudio.h"
#include "game/crew/KVStatusJobList.h"
#include "game/crew/KVStatusTalentList.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVEArmorModel.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameJobModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEGameTalentModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEJobModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/PortraitParts.h"
#include "rules/GameValues.h"
#include "engine/layoutcheck/LayoutCheck.h"
#include "ui/base/KVELayer.h"

namespace {

// A node standing in for a tapped arrow: it carries the piece number.
engine::CCNode* carryingPiece(int piece) {
    // The studio's piece and accessory handlers learn which piece to change from the node that
    // sent the tap, so a test calling them directly passes one of these. Handlers such as nextFace
    // need no piece and are given nullptr.
    engine::CCNode* item = engine::CCNode::create();
    item->setUserObject(engine::CCInteger::create(piece));
    return item;
}

// Whether a label under node reads text.
bool panelsShowText(engine::CCNode* node, const std::string& text) {
    // The whole label text has to match: a sentence with another count, or one that is part of a
    // longer label, does not pass.
    for (const layoutcheck::PlacedLabel& placed : layoutcheck::placedLabels(node, engine::CCSize(1e5f, 1e5f))) {
        if (placed.text == text) return true;
    }
    return false;
}

// The portrait counts a studio steps through, restored after each test.
struct PanelsPortraitCounts {
    // The initializers copy the globals at the moment the object is built, so a test must declare
    // it before it changes any count. The destructor then puts them back even when an ASSERT
    // leaves the test early; otherwise the changed counts would reach later tests in the same
    // process.
    int maleOutfits = MaleOutfits, femaleOutfits = FemaleOutfits, maleHeads = MaleHeads, femaleHeads = FemaleHeads;
    int64_t hats = hatCount, glasses = glassesCount, armbands = armbandCount, gloves = gloveCount;
    ~PanelsPortraitCounts() {
        MaleOutfits = maleOutfits;
        FemaleOutfits = femaleOutfits;
        MaleHeads = maleHeads;
        FemaleHeads = femaleHeads;
        hatCount = hats;
        glassesCount = glasses;
        armbandCount = armbands;
        gloveCount = gloves;
    }
    // Both sexes get the same outfit and head counts, so the result does not hang on the captain's
    // sex. Hats, glasses and armbands share one count, while gloves have their own.
    void set(int outfits, int heads, int accessories, int glovePictures) {
        MaleOutfits = FemaleOutfits = outfits;
        MaleHeads = FemaleHeads = heads;
        hatCount = glassesCount = armbandCount = accessories;
        gloveCount = glovePictures;
    }
};

// The tests call a panel's handlers directly instead of sending touches, then compare the
// in-memory member, the panel and the rows in the save, since a handler has to keep the three in
// step.
class CrewDetailPanelsTest : public CrewStage {
protected:
    // A fatal failure inside openAt would merely return from openAt. The wrapper ends SetUp as
    // well, and the framework then skips the test body, which would otherwise run without a map.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openAt(1742, 980)); }

    // Looked up through the ship on each call rather than kept in the fixture, because
    // readyPlayerSprite replaces the captain's model with a new object.
    KVEGameCharacterModel* captain() { return map->getShipSprite()->getCaptain(); }
    int shipId() { return map->getShipSprite()->getShip()->getId(); }
    std::string id(int value) { return std::to_string(value); }

    // Frees every talent point of the member (its talents forgotten).
    void freeTalentPoints(KVEGameCharacterModel* member) {
        // Both steps are needed. Free points are the level's talent allowance less the member's
        // talent count, so deleting the rows alone would leave the model with its points still
        // spent.
        map->getGameDb()->deleteGameCharacterTalents(member->getId());
        member->setTalentCount(0);
    }
    int jobTypeOfRow(KVStatusJobList* list, int row) {
        return static_cast<KVEJobModel*>(list->getRows()->objectAtIndex(static_cast<unsigned int>(row)))->getJobType();
    }
    // The first job the member does not hold yet, other than its base job.
    int firstOpenJobRow(KVStatusJobList* list, int base) {
        // An owner of -1 marks a job the member does not hold. The base job is passed over because
        // it takes no slot, and the slot test needs a job that does. The result is -1 when no row
        // fits, which callers must check before using it as an index.
        for (int row = 0; row < list->getRowCount(); ++row) {
            auto* job = static_cast<KVEJobModel*>(list->getRows()->objectAtIndex(static_cast<unsigned int>(row)));
            if (job->getGameCharacterId() == -1 && job->getJobType() != base) return row;
        }
        return -1;
    }
    // Gives -1 when nothing can be trained. The retraining test relies on that to end its loop,
    // and the others assert on it before indexing the rows.
    int firstTrainableRow(KVStatusTalentList* list) {
        for (int row = 0; row < list->getRowCount(); ++row) {
            if (list->isTrainable(row)) return row;
        }
        return -1;
    }
};

TEST_F(CrewDetailPanelsTest, TrainingATalentWritesItsRowAndCommits) {
    KVEGameCharacterModel* member = captain();
    freeTalentPoints(member);
    KVStatusTalentList* list = KVStatusTalentList::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(list));
    const int row = firstTrainableRow(list);
    ASSERT_GE(row, 0) << "the captain's jobs offer no talent to train";
    auto* talent = static_cast<KVETalentModel*>(list->getRows()->objectAtIndex(static_cast<unsigned int>(row)));
    // This is the level's whole allowance, not what is left. The two are equal here because the
    // points were freed before the list was made.
    const int points = member->getCurrentLevel()->getTalent();
    EXPECT_NE(list->titleText().find("Pt to Spend"), std::string::npos);
    list->selectRow(row);
    list->onTrainTapped(nullptr);
    EXPECT_EQ(saved("SELECT count(*) FROM GameTalent WHERE gameCharacterId = " + id(member->getId()) +
                    " AND talentType = " + id(talent->getTalentType())),
              1);
    EXPECT_EQ(member->getTalentCount(), 1);
    // The list updates the row's own model, so the pointer taken before the tap shows the new
    // owner. An unlearned row carries -1 there.
    EXPECT_EQ(talent->getGameCharacterId(), member->getId());
    EXPECT_FALSE(list->isTrainable(row));
    // The title loses its text when the last point is spent. With an allowance of 1, one training
    // leaves 1 - 1 = 0 points; with a larger one points remain, and the title is not checked.
    if (points == 1) {
        EXPECT_EQ(list->titleText().find("Pt to Spend"), std::string::npos);
    }
}

TEST_F(CrewDetailPanelsTest, RetrainingForgetsEveryTalentAndPaysTheCost) {
    KVEGameCharacterModel* member = captain();
    freeTalentPoints(member);
    KVStatusTalentList* list = KVStatusTalentList::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(list));
    const int row = firstTrainableRow(list);
    ASSERT_GE(row, 0);
    // One talent is trained first so that retraining has a row to delete and a count to bring from
    // 1 back to 0.
    list->selectRow(row);
    list->onTrainTapped(nullptr);
    const int cost = talentRetrainCost(map->getGameData()->getDifficult(), member->getLevel());
    // The captain gets exactly the price, so a balance of 0 afterwards shows both that the cost
    // was taken and that it was the amount talentRetrainCost gives for this difficulty and level.
    map->getGameData()->setMoney(cost);
    list->onRetrainTapped(nullptr);
    // The answer is handed to the list directly under the retrain dialog's id; result 1 is the one
    // that goes ahead with the retraining.
    list->onDialogResult(kKVTalentListRetrainDialog, 1);
    EXPECT_EQ(saved("SELECT count(*) FROM GameTalent WHERE gameCharacterId = " + id(member->getId())), 0);
    EXPECT_EQ(saved("SELECT money FROM GameData"), 0);
    EXPECT_EQ(member->getTalentCount(), 0);
    for (int i = 0; i < list->getRowCount(); ++i) {
        // Every row must return to -1, not just the trained one, because the list would otherwise
        // go on showing a forgotten talent as known.
        EXPECT_EQ(static_cast<KVETalentModel*>(list->getRows()->objectAtIndex(i))->getGameCharacterId(), -1);
    }
}

TEST_F(CrewDetailPanelsTest, RetrainingAFullyTrainedMemberCountsThemAmongTheCrewToTrain) {
    KVEGameCharacterModel* member = captain();
    KVECharacterLevelModel* level = member->getCurrentLevel();
    // With an allowance of 0, retraining would free no points and the crew count could not rise.
    ASSERT_GT(level->getTalent(), 0);
    // Setting both totals to the level's allowance leaves the member nothing to spend, so it
    // starts outside the count. The job total stays full throughout, which leaves talents as the
    // one thing that can move the member in or out.
    member->setJobLevelTotal(level->getJob());
    member->setTalentCount(level->getTalent());
    KVMapShipSprite* ship = map->getShipSprite();
    // What a reload would count: members with job ranks or talents to spend.
    auto recount = [&] {
        int members = 0;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(ship->getCrew(), element) {
            auto* aboard = static_cast<KVEGameCharacterModel*>(element->getObject());
            KVECharacterLevelModel* at = aboard->getCurrentLevel();
            // A member without a level is not counted. One with both job ranks and talents to
            // spend counts once, since the number is of members and not of points.
            if (at != nullptr &&
                (at->getJob() > aboard->getJobLevelTotal() || at->getTalent() > aboard->getTalentCount())) {
                ++members;
            }
        }
        return members;
    };
    // The totals were changed on the model by hand, so the ship's stored count may no longer fit
    // them. It is set from a recount first, to make the later difference come from the retraining
    // alone.
    ship->setCrewWithUnspentPoints(recount());
    const int before = ship->getCrewWithUnspentPoints();
    KVStatusTalentList* list = KVStatusTalentList::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(list));
    map->getGameData()->setMoney(talentRetrainCost(map->getGameData()->getDifficult(), member->getLevel()));
    list->onDialogResult(kKVTalentListRetrainDialog, 1);
    // The member goes from full to owing talents, so the count rises by one: 3 waiting members
    // would become 4. The recount on the next line checks the same number against the crew itself.
    EXPECT_EQ(ship->getCrewWithUnspentPoints(), before + 1);
    EXPECT_EQ(ship->getCrewWithUnspentPoints(), recount());

    // Training the points again keeps the count true, and takes the member
    // off it once every point is spent.
    for (int row = firstTrainableRow(list); row >= 0 && member->getTalentCount() < level->getTalent();
         row = firstTrainableRow(list)) {
        // The row is searched for again after each training, because learning a talent can change
        // which rows are trainable.
        list->selectRow(row);
        list->onTrainTapped(nullptr);
        EXPECT_EQ(ship->getCrewWithUnspentPoints(), recount()) << member->getTalentCount() << " trained";
    }
    // The list may run out of trainable talents before the points do. The member then still waits
    // and rightly stays in the count, so the old number is expected only when every point was
    // spent.
    if (member->getTalentCount() == level->getTalent()) {
        EXPECT_EQ(ship->getCrewWithUnspentPoints(), before);
    }
}

TEST_F(CrewDetailPanelsTest, TheShowAllChoiceIsKeptAsGameStateOneHundredForty) {
    KVStatusTalentList* list = KVStatusTalentList::create(captain(), map.get());
    ASSERT_NO_FATAL_FAILURE(show(list));
    // The list starts out showing all, with no state row needed for that. The first tap turns it
    // off and stores the row with status 1; the second turns it on again and removes the row, so a
    // missing row means the default.
    ASSERT_TRUE(list->isShowAll());
    list->onShowAllTapped(nullptr);
    EXPECT_EQ(committed("SELECT stateStatus FROM GameState WHERE stateType = 140"), 1);
    list->onShowAllTapped(nullptr);
    EXPECT_EQ(committed("SELECT count(*) FROM GameState WHERE stateType = 140"), 0);
}

TEST_F(CrewDetailPanelsTest, TheCrewCountsCountMembersAndTalentsAsTheirSentencesSay) {
    KVEGameCharacterModel* member = captain();
    freeTalentPoints(member);
    KVStatusTalentList* list = KVStatusTalentList::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(list));
    const int row = firstTrainableRow(list);
    ASSERT_GE(row, 0);
    auto* talent = static_cast<KVETalentModel*>(list->getRows()->objectAtIndex(static_cast<unsigned int>(row)));
    list->selectRow(row);
    list->onTrainTapped(nullptr);
    // The same talent written twice for one member is still one member.
    KVEGameTalentModel* again = KVEGameTalentModel::create();
    // The copy is written straight to the save, past the list, which would not train a talent the
    // member already holds.
    again->setGameCharacterId(member->getId());
    again->setTalentType(talent->getTalentType());
    again->setTalentLevel(talent->getTalentLevel());
    map->getGameDb()->insertGameTalent(again);
    KVCrewTalentCounts counts(*map->getGameDb(), shipId());
    // Members are counted once however many rows they have: two rows of one captain give 1. A type
    // nobody has gives 0.
    EXPECT_EQ(counts.membersKnowing(talent->getTalentType()), 1);
    EXPECT_EQ(counts.membersKnowing(-5), 0);
    // This count is of talent rows, so the duplicate does add to it. It is a lower bound because
    // others aboard may hold talents of the same action kind.
    EXPECT_GE(counts.talentsOfAction(talent->getActionType()), 2);
    // The pane was filled before the duplicate was written. Selecting a selected row clears the
    // selection, so it takes two calls to have the row selected and its pane filled again.
    list->selectRow(row);  // deselect
    list->selectRow(row);
    EXPECT_TRUE(panelsShowText(list->getPaneContent(), "1 member of the crew knows this exact Talent."));
}

TEST_F(CrewDetailPanelsTest, TrainingAJobRaisesThatJobOfThatMember) {
    KVEGameCharacterModel* member = captain();
    KWGGameDb* gameDb = map->getGameDb();
    // Two held jobs; the list's own copy of the member's job rows is then put
    // in the other order: training must still raise the job that was chosen.
    for (int jobType : {18, 114}) {
        // A job already held is left alone, as a second row of the same type would make the level
        // queries below ambiguous.
        if (member->hasJob(jobType)) continue;
        KVEGameJobModel* job = KVEGameJobModel::create();
        job->setGameCharacterId(member->getId());
        job->setJobType(jobType);
        job->setJobLevel(1);
        gameDb->insertGameJob(job);
    }
    // One rank less than the level allows leaves exactly one point to spend, which is why
    // pointsLeft must be 0 after a single training.
    member->setJobLevelTotal(member->getCurrentLevel()->getJob() - 1);
    const std::string where = " FROM GameJob WHERE gameCharacterId = " + id(member->getId()) + " AND jobType = ";
    KVStatusJobList* list = KVStatusJobList::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(list));
    engine::CCArray* gameJobs = list->getGameJobs();
    ASSERT_GE(gameJobs->count(), 2u);
    // The array is the list's own, so reversing it in place changes what the list works with. Code
    // that paired a shown row with a job by position, not by type, would now raise the wrong job.
    gameJobs->reverseObjects();
    int row = -1;
    for (int i = 0; i < list->getRowCount(); ++i) {
        if (static_cast<KVEJobModel*>(list->getRows()->objectAtIndex(i))->getJobType() == 18) row = i;
    }
    ASSERT_GE(row, 0);
    // The list may open with this row already selected, and selectRow on a selected row would
    // deselect it, so the call is made only when needed.
    if (list->getSelectedIndex() != row) list->selectRow(row);
    ASSERT_TRUE(list->offersTraining(row));
    // The sum over everyone else's jobs catches an update that matches on job type and forgets the
    // member, which would raise the same job across the crew.
    const std::string others = "SELECT sum(jobLevel) FROM GameJob WHERE gameCharacterId <> " + id(member->getId());
    const int othersBefore = committed(others);
    const int before18 = saved("SELECT jobLevel" + where + "18");
    const int before114 = saved("SELECT jobLevel" + where + "114");
    list->trainJob(nullptr);
    // Job 18 rises by exactly one, from 1 to 2 if the loop above added it, while job 114 and the
    // rest of the crew's ranks stay put.
    EXPECT_EQ(committed("SELECT jobLevel" + where + "18"), before18 + 1);
    EXPECT_EQ(saved("SELECT jobLevel" + where + "114"), before114);
    EXPECT_EQ(saved(others), othersBefore);
    EXPECT_EQ(list->pointsLeft(), 0);
    EXPECT_EQ(list->titleText().find("Pt to Spend"), std::string::npos);
    EXPECT_FALSE(list->offersTraining(row));
}

TEST_F(CrewDetailPanelsTest, ANewJobTakesTheFirstFreeSlotAndTheSaveContinuesWithTheSameSlots) {
    KVEGameCharacterModel* member = captain();
    // The captain's profession builds on the crew job it holds: that job
    // is its base and fills no slot.
    ASSERT_GT(member->getJobType(), 100);
    // Option 3 of a profession's config names the crew job it builds on. The next check makes sure
    // that is a different job, so the base and the profession cannot be confused below.
    const int base = map->getDataDb()->readJobConfig(member->getJobType())->getOption3();
    ASSERT_NE(base, member->getJobType());
    EXPECT_EQ(member->getJobBaseType(), base);
    // A slot value of 0 means the slot is empty, so the next new job is expected in slot 2.
    EXPECT_EQ(member->getJob2Type(), 0);
    EXPECT_EQ(member->getJob3Type(), 0);

    member->setJobLevelTotal(member->getCurrentLevel()->getJob() - 1);
    KVStatusJobList* list = KVStatusJobList::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(list));
    const int row = firstOpenJobRow(list, base);
    ASSERT_GE(row, 0);
    const int newJob = jobTypeOfRow(list, row);
    if (list->getSelectedIndex() != row) list->selectRow(row);
    ASSERT_TRUE(list->offersTraining(row));
    list->trainJob(nullptr);
    EXPECT_EQ(member->getJob2Type(), newJob);
    EXPECT_EQ(member->getJob3Type(), 0);

    // Loads the player's ship and crew again. The captain must be a different object afterwards,
    // or the slot checks would just read back the values set in memory by trainJob.
    map->readyPlayerSprite(false);
    KVEGameCharacterModel* continued = captain();
    ASSERT_NE(continued, member);
    EXPECT_EQ(continued->getJobBaseType(), base);
    // The slots are worked out anew on loading and must agree with what training set: the base is
    // still the base, and the new job is in slot 2 rather than moved to slot 3.
    EXPECT_EQ(continued->getJob2Type(), newJob);
    EXPECT_EQ(continued->getJob3Type(), 0);
}

TEST_F(CrewDetailPanelsTest, TakingUpTheCrewJobAProfessionBuildsOnFillsNoSlot) {
    KVEGameCharacterModel* member = captain();
    // A profession whose base job the captain does not hold yet.
    KVEJobConfigModel* profession = nullptr;
    engine::CCArray* professions = map->getDataDb()->getGroup2JobConfigs();
    for (unsigned int i = 0; i < professions->count() && profession == nullptr; ++i) {
        auto* candidate = static_cast<KVEJobConfigModel*>(professions->objectAtIndex(i));
        // The search stops at the first profession whose base job is missing, so training that
        // base is a real new job and not a rank on one already held.
        if (!member->hasJob(candidate->getOption3())) profession = candidate;
    }
    ASSERT_NE(profession, nullptr);
    // The profession has to be set before the list is created, so that the list is built for a
    // member whose base job is still to be learned.
    member->setJobType(profession->getId());
    member->setJobLevelTotal(member->getCurrentLevel()->getJob() - 1);
    KVStatusJobList* list = KVStatusJobList::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(list));
    int row = -1;
    for (int i = 0; i < list->getRowCount(); ++i) {
        if (jobTypeOfRow(list, i) == profession->getOption3()) row = i;
    }
    ASSERT_GE(row, 0);
    if (list->getSelectedIndex() != row) list->selectRow(row);
    ASSERT_TRUE(list->offersTraining(row));
    list->trainJob(nullptr);
    EXPECT_EQ(committed("SELECT count(*) FROM GameJob WHERE gameCharacterId = " + id(member->getId()) +
                        " AND jobType = " + id(profession->getOption3())),
              1);
    // Unlike the ordinary new job in the test before, which fills slot 2, this one is written to
    // the save and both slots stay empty.
    EXPECT_EQ(member->getJob2Type(), 0);
    EXPECT_EQ(member->getJob3Type(), 0);
}

TEST_F(CrewDetailPanelsTest, EquippingArmorFromTheLockerWritesItAndAutoPutsItBack) {
    KVEGameCharacterModel* member = captain();
    KVStatusCrewDetail* detail = KVStatusCrewDetail::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(detail));
    detail->toggleEquipmentPanel(nullptr);
    // The cast checks that the toggle opened the equipment panel and not some other child; the
    // assertion stops the test before a null panel is used.
    auto* panel = dynamic_cast<KVStatusCrewEquip*>(detail->getSubPanel());
    ASSERT_NE(panel, nullptr);
    panel->changeArmor(nullptr);
    auto* list = dynamic_cast<KVStatusCrewArmorList*>(panel->getOpenList());
    ASSERT_NE(list, nullptr);
    int pick = -1;
    for (int i = 0; i < list->getItemCount(); ++i) {
        auto* armor = static_cast<KVEArmorModel*>(list->getItems()->objectAtIndex(i));
        // Takes the last locker entry that is not of armor type 2. Stash entries are left out
        // because taking one also changes the stash, which the next test covers.
        if (!list->isFromStash(i) && armor->getArmorType() != 2) pick = i;
    }
    ASSERT_GE(pick, 0) << "the locker holds no light armor";
    // The id is read before the touch, since touching an item closes the list that holds the armor
    // models.
    const int armorId = static_cast<KVEArmorModel*>(list->getItems()->objectAtIndex(pick))->getId();
    list->touchItem(pick);
    EXPECT_FALSE(panel->isListOpen());
    // Armor is kept in the Character table under the member's game character id, not in
    // GameCharacter under its own id, where the looks are stored.
    EXPECT_EQ(committed("SELECT armorId FROM Character WHERE _id = " + id(member->getGameCharacterId())), armorId);
    EXPECT_EQ(member->getArmorId(), armorId);
    panel->autoEquipArmor(nullptr);
    // An armor id of 0 stands for automatic choice, so no piece is recorded for the member.
    EXPECT_EQ(committed("SELECT armorId FROM Character WHERE _id = " + id(member->getGameCharacterId())), 0);
}

TEST_F(CrewDetailPanelsTest, OnlyArmorTakenFromTheStashLeavesTheStash) {
    KVEGameCharacterModel* member = captain();
    // This list is never shown; it serves to find an armor the locker offers, so that the same
    // piece can also be put in the stash.
    KVStatusCrewArmorList* probe = KVStatusCrewArmorList::create(member, kKVEquipListEquip, 0, map.get());
    ASSERT_NE(probe, nullptr);
    int lockerArmor = -1;
    for (int i = 0; i < probe->getItemCount(); ++i) {
        auto* armor = static_cast<KVEArmorModel*>(probe->getItems()->objectAtIndex(i));
        if (armor->getArmorType() != 2) lockerArmor = armor->getId();
    }
    ASSERT_GT(lockerArmor, 0);
    // Owner 0 marks the row as lying in the stash. The same armor is now offered twice, from the
    // locker and from the stash, with nothing but isFromStash to tell the entries apart.
    changeSave("INSERT INTO GameArmor (itemId, itemQty, gameCharacterId, optionId) VALUES (" + id(lockerArmor) +
               ", 1, 0, 0)");
    const std::string stash =
        "SELECT count(*) FROM GameArmor WHERE gameCharacterId = 0 AND itemId = " + id(lockerArmor);
    // The order matters. The locker pick comes first and must leave the stash count at 1; the
    // stash pick then takes that piece and brings it to 0. The other way round there would be no
    // stash piece left to keep.
    for (bool fromStash : {false, true}) {
        KVStatusCrewArmorList* list = KVStatusCrewArmorList::create(member, kKVEquipListEquip, 0, map.get());
        ASSERT_NO_FATAL_FAILURE(show(list));
        int pick = -1;
        for (int i = 0; i < list->getItemCount(); ++i) {
            auto* armor = static_cast<KVEArmorModel*>(list->getItems()->objectAtIndex(i));
            if (armor->getId() == lockerArmor && list->isFromStash(i) == fromStash) pick = i;
        }
        ASSERT_GE(pick, 0);
        list->touchItem(pick);
        EXPECT_EQ(committed(stash), fromStash ? 0 : 1) << (fromStash ? "from the stash" : "from the locker");
    }
}

TEST_F(CrewDetailPanelsTest, TheStudiosChoicesRoundTripThroughTheStoredAppearance) {
    PanelsPortraitCounts counts;
    // Six outfits, five heads, four of each accessory and five glove pictures leave room for the
    // steps below, and make the wrap-around predictable.
    counts.set(6, 5, 4, 5);
    KVEGameCharacterModel* member = captain();
    member->setFaceId(2);
    member->setCrewSkinId(3);
    member->setSkinAccessoryId(0);
    KVStatusCrewDetail* detail = KVStatusCrewDetail::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(detail));
    detail->toggleStudioPanel(nullptr);
    auto* studio = dynamic_cast<KVStatusCrewStudio*>(detail->getSubPanel());
    ASSERT_NE(studio, nullptr);
    // Traced from face 2, outfit 3 and no accessories: the face goes to 3, accessory piece 2 goes
    // from 0 to 1, and piece 3 stepped back from 0 wraps to 4. After the outfit is unlocked,
    // stepping piece 2 forward gives lower part 4 while the upper stays 3.
    studio->nextFace(nullptr);
    studio->nextAccessory(carryingPiece(2));
    studio->previousAccessory(carryingPiece(3));
    studio->toggleOutfitLock(nullptr);
    studio->nextPiece(carryingPiece(2));
    studio->previousPiece(carryingPiece(3));
    const int skin = member->getCrewSkinId();
    EXPECT_EQ(KVCrewLooks::upperOf(skin), 3);
    EXPECT_EQ(KVCrewLooks::lowerOf(skin), 4);
    EXPECT_EQ(member->getFaceId(), 3);
    EXPECT_EQ(member->getSkinAccessoryId(), KVCrewLooks::packAccessories(0, 1, 4));
    // The studio is closed before the rows are read, so the checks see what a player leaving by
    // the back key would have stored.
    studio->keyBackClicked();
    const std::string row = " FROM GameCharacter WHERE _id = " + id(member->getId());
    EXPECT_EQ(saved("SELECT crewSkinId" + row), skin);
    EXPECT_EQ(saved("SELECT faceId" + row), 3);
    EXPECT_EQ(saved("SELECT skinAccessoryId" + row), KVCrewLooks::packAccessories(0, 1, 4));
    // A studio opened on the stored row starts where this one left off.
    KVEGameCharacterModel* stored = map->getGameDb()->readGameCharacter(member->getId());
    // The model comes fresh from the save, so the studio has to find its starting position from
    // the stored ids and not from the member edited above.
    KVStatusCrewStudio* reopened = KVStatusCrewStudio::create(stored, map.get());
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->isPiecesMode());
    // Indexes count from 0 and stored ids from 1: upper 3 gives index 2, lower 4 gives 3 and face
    // 3 gives 2. The last check makes sure that merely opening the studio leaves the skin id
    // unchanged.
    EXPECT_EQ(reopened->getOutfitIndex(), 2);
    EXPECT_EQ(reopened->getLowerIndex(), 3);
    EXPECT_EQ(reopened->getFaceIndex(), 2);
    EXPECT_EQ(stored->getCrewSkinId(), skin);
}

// "All Crew" dresses the plain crew of the member's sex; "By Job" only those
// of the member's job too. The captain, officers, story characters and the
// other sex keep their looks.
TEST_F(CrewDetailPanelsTest, AssignedUniformsDressOnlyThePlainCrewTheyName) {
    std::vector<KVEGameCharacterModel*> hands;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(map->getShipSprite()->getCrew(), element) {
        auto* member = static_cast<KVEGameCharacterModel*>(element->getObject());
        // Crew type 1 is left out so that the roles below are not written over the captain, whose
        // skin is checked separately.
        if (member->getCrewTypeId() != 1) hands.push_back(member);
    }
    ASSERT_GE(hands.size(), 5u) << "the launched ship carries a crew";
    struct Role {
        int crewType, storyId, face, job;
    };
    // The source, a mate of its job, one of another job, a woman of its job,
    // an officer and a story character of its job.
    const Role roles[] = {{3, 0, 10, 5}, {3, 0, 11, 5}, {3, 0, 12, 6}, {3, 0, 120, 5}, {2, 0, 13, 5}, {3, 7, 14, 5}};
    // Five hands are enough for the test; the story character in the sixth role is covered when
    // the ship has a sixth hand.
    const size_t count = std::min(hands.size(), sizeof roles / sizeof roles[0]);
    // Yes is the "All Crew" answer and No is "By Job". Each round resets the roles and looks
    // first, so uniforms given in the first cannot pass for the second's.
    for (int result : {kKVEDialogYes, kKVEDialogNo}) {
        for (size_t i = 0; i < count; ++i) {
            hands[i]->setCrewTypeId(roles[i].crewType);
            hands[i]->setStoryCharacterId(roles[i].storyId);
            hands[i]->setFaceId(roles[i].face);
            hands[i]->setJobType(roles[i].job);
            // The source wears skin 9 and accessory 3, the others 1 and 0, so a dressed member is
            // told from an untouched one by either value.
            hands[i]->setCrewSkinId(i == 0 ? 9 : 1);
            hands[i]->setSkinAccessoryId(i == 0 ? 3 : 0);
            // The looks go to the save as well, because the checks read the rows: a member who is
            // passed over must have a known 1 and 0 there.
            map->getGameDb()->updateCharacterSkinFields(hands[i]);
        }
        const int captainSkin = captain()->getCrewSkinId();
        KVStatusCrewDetail* detail = KVStatusCrewDetail::create(hands[0], map.get());
        ASSERT_NE(detail, nullptr);
        detail->askAssignUniforms();
        detail->onDialogResult(11, result);
        const bool allCrew = result == kKVEDialogYes;
        // One entry for each role, in the same order. Only the hand with job 6 depends on the
        // answer; the source at index 0 is skipped by the loop.
        const bool dressed[] = {true, true, allCrew, false, false, false};
        for (size_t i = 1; i < count; ++i) {
            const std::string row = " FROM GameCharacter WHERE _id = " + id(hands[i]->getId());
            EXPECT_EQ(saved("SELECT crewSkinId" + row), dressed[i] ? 9 : 1) << "member " << i << ", result " << result;
            EXPECT_EQ(saved("SELECT skinAccessoryId" + row), dressed[i] ? 3 : 0) << "member " << i;
        }
        EXPECT_EQ(captain()->getCrewSkinId(), captainSkin);
    }
}

TEST_F(CrewDetailPanelsTest, AStudioWithoutPicturesKeepsTheLooksItHas) {
    PanelsPortraitCounts counts;
    // With every count at 0 there is no picture to step to, so the handlers must neither wrap
    // around an empty range nor store an invalid choice.
    counts.set(0, 0, 0, 0);
    KVEGameCharacterModel* member = captain();
    const int skin = member->getCrewSkinId();
    const int face = member->getFaceId();
    KVStatusCrewStudio* studio = KVStatusCrewStudio::create(member, map.get());
    ASSERT_NO_FATAL_FAILURE(show(studio));
    studio->nextFace(nullptr);
    studio->previousOutfit(nullptr);
    // The lock is toggled twice, so pieces are stepped while unlocked and the studio then returns
    // to whole outfits, all without a picture to pick.
    studio->toggleOutfitLock(nullptr);
    studio->nextPiece(carryingPiece(1));
    studio->previousPiece(carryingPiece(2));
    studio->toggleOutfitLock(nullptr);
    EXPECT_EQ(member->getFaceId(), face);
    EXPECT_EQ(KVCrewLooks::upperOf(member->getCrewSkinId()), KVCrewLooks::upperOf(skin));
}

TEST_F(CrewDetailPanelsTest, ClosingAPanelReturnsTheDetailToItsStats) {
    KVStatusCrewDetail* detail = KVStatusCrewDetail::create(captain(), map.get());
    ASSERT_NO_FATAL_FAILURE(show(detail));
    detail->toggleTalentsPanel(nullptr);
    ASSERT_NE(dynamic_cast<KVStatusTalentList*>(detail->getSubPanel()), nullptr);
    EXPECT_FALSE(detail->getStatsNode()->isVisible());
    // The panel closes itself here, and the detail must notice: it drops the child, goes back to
    // the stats value and shows the stats node hidden while the panel was open.
    static_cast<KVStatusTalentList*>(detail->getSubPanel())->keyBackClicked();
    EXPECT_EQ(detail->getSubPanel(), nullptr);
    EXPECT_EQ(detail->getOpenPanel(), kKVCrewDetailStats);
    EXPECT_TRUE(detail->getStatsNode()->isVisible());
    detail->toggleJobsPanel(nullptr);
    EXPECT_NE(dynamic_cast<KVStatusJobList*>(detail->getSubPanel()), nullptr);
    // The same toggle that opened the jobs panel closes it, the second way back to the stats.
    detail->toggleJobsPanel(nullptr);
    EXPECT_EQ(detail->getSubPanel(), nullptr);
}

}  // namespace
