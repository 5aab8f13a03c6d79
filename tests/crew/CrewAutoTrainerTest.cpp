// The crew auto-trainer's passes over a launched captain's crew, with the
// ship's talents cleared first: the variety pass takes talents of the action
// kinds the ship holds fewer than three of (one of kind 24), the rarity pass
// then talents nobody aboard has, and the random pass whatever is left; a
// member who has learned all it may no longer waits for training.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewStage.h"
#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/crew/KVCrewAutoTrainer.h"
#include "game/crew/KVCrewListRules.h"
#include "game/map/KVMapShipSprite.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVETalentModel.h"

namespace {

const int kTrainerVarietyKinds[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 24};

bool isVarietyKind(int actionType) {
    for (int kind : kTrainerVarietyKinds) {
        if (kind == actionType) return true;
    }
    return false;
}

class CrewAutoTrainerTest : public CrewStage {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(openAt(1742, 980));
        changeSave("DELETE FROM GameTalent;");
        other = crew().front();
    }

    // The first member but the other whose available talents fit; it
    // becomes the learner.
    template <class Fits>
    void chooseLearner(Fits fits) {
        for (KVEGameCharacterModel* member : crew()) {
            if (member == other || member->getCurrentLevel() == nullptr) continue;
            const std::vector<KVETalentModel*> talents = available(member);
            if (fits(talents)) {
                learner = member;
                before = talents;
                return;
            }
        }
    }

    int shipId() { return map->getShipSprite()->getShip()->getId(); }

    std::vector<KVETalentModel*> available(KVEGameCharacterModel* member) {
        std::vector<KVETalentModel*> talents;
        engine::CCArray* rows = map->getGameDb()->readTalentsAvailable(member->getId());
        for (unsigned int i = 0; i < rows->count(); ++i) {
            talents.push_back(static_cast<KVETalentModel*>(rows->objectAtIndex(i)));
        }
        return talents;
    }

    // Gives the other member a talent of this type, as the save keeps it.
    void giveOther(int talentType) {
        changeSave("INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn) VALUES (" +
                   std::to_string(other->getId()) + ", " + std::to_string(talentType) + ", 1, -1000);");
    }

    // Fills the ship's counters of every variety kind but one (0: all).
    void fillVarietyKindsBut(int openKind) {
        engine::CCArray* catalogue = map->getDataDb()->readTalents();
        for (int kind : kTrainerVarietyKinds) {
            if (kind == openKind) continue;
            for (unsigned int i = 0; i < catalogue->count(); ++i) {
                auto* talent = static_cast<KVETalentModel*>(catalogue->objectAtIndex(i));
                if (talent->getActionType() != kind) continue;
                for (int copy = 0; copy < 3; ++copy) giveOther(talent->getTalentType());
                break;
            }
        }
    }

    // The learner waits for n talents and nothing else.
    void owe(int n) {
        learner->setTalentCount(learner->getCurrentLevel()->getTalent() - n);
        learner->setJobLevelTotal(learner->getCurrentLevel()->getJob());
    }

    int train() {
        KVCrewAutoTrainer trainer(*map->getGameDb(), map->getDataDb(), shipId());
        engine::CCArray* shown = engine::CCArray::create();
        shown->addObject(learner);
        return trainer.train(shown);
    }

    // The talent types the learner holds in the save.
    std::multiset<int> learned() {
        std::multiset<int> types;
        engine::CCArray* rows = map->getGameDb()->readGameTalents(learner->getId());
        for (unsigned int i = 0; i < rows->count(); ++i) {
            types.insert(static_cast<KVETalentModel*>(rows->objectAtIndex(i))->getTalentType());
        }
        return types;
    }

    KVEGameCharacterModel* learner = nullptr;
    KVEGameCharacterModel* other = nullptr;
    std::vector<KVETalentModel*> before;  // the learner's available talents before training
};

TEST_F(CrewAutoTrainerTest, TheVarietyPassTakesTheFirstTalentOfAKindTheShipHasFewOf) {
    chooseLearner([](const std::vector<KVETalentModel*>& talents) {
        for (KVETalentModel* talent : talents) {
            if (isVarietyKind(talent->getActionType())) return true;
        }
        return false;
    });
    ASSERT_NE(learner, nullptr);
    int openKind = 0;
    for (KVETalentModel* talent : before) {
        if (isVarietyKind(talent->getActionType())) openKind = talent->getActionType();
    }
    ASSERT_NE(openKind, 0) << "the learner has a talent of a variety kind to learn";
    fillVarietyKindsBut(openKind);
    int expected = -1;
    for (KVETalentModel* talent : before) {
        if (talent->getActionType() == openKind) {
            expected = talent->getTalentType();
            break;
        }
    }
    owe(1);
    EXPECT_EQ(train(), 1);
    EXPECT_EQ(learned(), std::multiset<int>{expected});
    EXPECT_EQ(learner->getTalentCount(), learner->getCurrentLevel()->getTalent());
}

TEST_F(CrewAutoTrainerTest, TheRarityPassTakesTheFirstTalentNobodyAboardHas) {
    chooseLearner([](const std::vector<KVETalentModel*>& talents) {
        for (size_t i = 1; i < talents.size(); ++i) {
            if (!isVarietyKind(talents[i]->getActionType())) return true;
        }
        return false;
    });
    ASSERT_NE(learner, nullptr);
    fillVarietyKindsBut(0);
    // The first talent on the list is one the other member already has.
    giveOther(before[0]->getTalentType());
    int expected = -1;
    for (KVETalentModel* talent : before) {
        if (map->getGameDb()->countGameTalentByTypeOnShip(talent->getTalentType(), shipId()) == 0) {
            expected = talent->getTalentType();
            break;
        }
    }
    ASSERT_NE(expected, -1) << "some talent of the learner is new to the ship";
    owe(1);
    EXPECT_EQ(train(), 1);
    EXPECT_EQ(learned(), std::multiset<int>{expected});
}

TEST_F(CrewAutoTrainerTest, TheRandomPassLearnsWhatIsLeftAndStopsWhenTheListRunsOut) {
    chooseLearner([](const std::vector<KVETalentModel*>& talents) { return talents.size() >= 2; });
    ASSERT_NE(learner, nullptr);
    fillVarietyKindsBut(0);
    std::set<int> offered;
    for (KVETalentModel* talent : before) {
        offered.insert(talent->getTalentType());
        giveOther(talent->getTalentType());
    }
    owe(2);
    EXPECT_EQ(train(), 1);
    const std::multiset<int> two = learned();
    ASSERT_EQ(two.size(), 2u);
    for (int type : two) EXPECT_EQ(offered.count(type), 1u) << type;

    // Owing more than is left: everything left is learned and the member
    // still waits for training.
    const int left = static_cast<int>(before.size()) - 2;
    owe(left + 1);
    EXPECT_EQ(train(), 0);
    EXPECT_EQ(learned().size(), before.size());
    EXPECT_TRUE(available(learner).empty());
    EXPECT_TRUE(KVCrewListRules::isTrainingPending(learner));
}

}  // namespace
