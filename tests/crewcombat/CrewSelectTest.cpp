// The choice of the combat team on a launched captain's game: the combat
// router opens it for a crew fight with none of our fighters yet; the
// team chosen goes into the fight as our fighter rows, an understaffed one
// filled at random and only the chosen remembered; the last team comes
// back; the Dadirer never stands down; unarmed fighters against an enemy
// of AI 8 are noted; a star tapped on a row stays on its member; and a
// crew too small to fill four places, or with no one at all, never holds
// the screen.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewSelectStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCMenuItem.h"
#include "engine/extensions/CCTableView.h"
#include "engine/extensions/CCTableViewCell.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/combat/KVCombatRouter.h"
#include "game/crew/KVCrewGridCell.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "game/crewcombat/KVCombatCrewSelect.h"
#include "game/crewcombat/KVCrewSelectRules.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVScreens.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameShipModel.h"
#include "models/RowText.h"
#include "tests/support/AdvanceUntil.h"
#include "ui/lists/KVEGridViewDataSource.h"
#include "ui/base/KVLayer.h"

namespace {

class CrewSelectTest : public CrewSelectStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openSelectGame(1742, 980, nullptr)); }
    // A finger on the star button of the member's shown row.
    static void tapStar(KVCombatCrewSelect* screen, KVEGameCharacterModel* member) {
        const int row = static_cast<int>(screen->getRows()->indexOfObject(member));
        ASSERT_GE(row, 0) << member->getDisplayName() << " has a row";
        engine::extension::CCTableViewCell* cell = screen->getTableView()->cellAtIndex(static_cast<unsigned int>(row));
        ASSERT_NE(cell, nullptr) << member->getDisplayName() << "'s row is on the screen";
        engine::CCNode* card = cell->getChildByTag(kKVEGridItemTagBase);
        engine::CCNode* menu = card != nullptr ? card->getChildByTag(KVCrewCellStarMenu) : nullptr;
        auto* star =
            menu != nullptr ? dynamic_cast<engine::CCMenuItem*>(menu->getChildByTag(KVCrewCellStarItem)) : nullptr;
        ASSERT_NE(star, nullptr) << "the row has a star";
        star->activate();
    }
};

TEST_F(CrewSelectTest, TheChosenTeamGoesIntoTheFightAndIsRemembered) {
    KVCombatCrewSelect* screen = openSelection(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->getRowCount(), 3);
    std::vector<int> chosen;
    for (int row = 0; row < 3; ++row) {
        screen->toggleRowMember(row);
    }
    for (int slot = 0; slot < 4; ++slot) {
        if (KVEGameCharacterModel* member = screen->memberInSlot(slot)) {
            chosen.push_back(member->getGameCharacterId());
            EXPECT_EQ(member->getSlot(), slot);
        }
    }
    ASSERT_EQ(chosen.size(), 3u);
    const unsigned int fighters = std::min(4u, crew()->count());
    ASSERT_TRUE(screen->startCombat());
    advance(1.5f);
    EXPECT_EQ(ourFighterRows(), static_cast<int>(fighters));
    // Only the chosen three are remembered, each under its slot.
    int remembered = 0;
    for (int slot = 0; slot < 4; ++slot) {
        KVEGameCharacterModel* member = nullptr;
        for (KVEGameCharacterModel* m : crewMembers()) {
            if (m->getSlot() == slot) member = m;
        }
        const int state = rememberedSlot(slot);
        if (state != -99) {
            ++remembered;
            ASSERT_NE(member, nullptr);
            EXPECT_EQ(state, member->getGameCharacterId());
        }
    }
    EXPECT_EQ(remembered, 3);
    // The router found our fighters and opened the fight.
    EXPECT_NE(dynamic_cast<KVCombatCrew*>(topScreen()), nullptr);
}

TEST_F(CrewSelectTest, TheLastTeamComesBackForMembersStillAboard) {
    std::vector<KVEGameCharacterModel*> members = crewMembers();
    ASSERT_GE(members.size(), 2u);
    changeSave(rowFormat("INSERT INTO GameState (stateType, stateStatus) VALUES (80, %d), (82, 99999), (83, %d);",
                         members[1]->getGameCharacterId(), members[0]->getGameCharacterId()));
    KVCombatCrewSelect* screen = openSelection(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->memberInSlot(0), nullptr);
    EXPECT_EQ(screen->memberInSlot(0)->getGameCharacterId(), members[1]->getGameCharacterId());
    EXPECT_EQ(screen->memberInSlot(1), nullptr);
    EXPECT_EQ(screen->memberInSlot(2), nullptr);  // left the crew
    ASSERT_NE(screen->memberInSlot(3), nullptr);
    EXPECT_EQ(screen->memberInSlot(3)->getGameCharacterId(), members[0]->getGameCharacterId());
}

TEST_F(CrewSelectTest, TheDadirerStartsInFrontAndNeverStandsDown) {
    std::vector<KVEGameCharacterModel*> members = crewMembers();
    ASSERT_GE(members.size(), 2u);
    members[1]->setCharacterId(7);
    // The restore puts someone else in slot 1 first; the Dadirer displaces him.
    changeSave(
        rowFormat("INSERT INTO GameState (stateType, stateStatus) VALUES (80, %d);", members[0]->getGameCharacterId()));
    KVCombatCrewSelect* screen = openSelection(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->memberInSlot(0), members[1]);
    EXPECT_EQ(members[0]->getSlot(), -1);
    // A card tap and an assignment over it change nothing.
    screen->clearSlot(0);
    EXPECT_EQ(screen->memberInSlot(0), members[1]);
    EXPECT_EQ(members[1]->getSlot(), 0);
    // The arrows still move him.
    screen->moveMember(0, 1);
    EXPECT_EQ(screen->memberInSlot(1), members[1]);
    EXPECT_EQ(screen->memberInSlot(0), nullptr);
    EXPECT_EQ(members[1]->getSlot(), 1);
}

TEST_F(CrewSelectTest, TheArrowsSwapNeighboursAndStopAtTheEnds) {
    KVCombatCrewSelect* screen = openSelection(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->getRowCount(), 2);
    screen->toggleRowMember(0);
    screen->toggleRowMember(1);
    std::vector<int> taken;
    for (int slot = 0; slot < 4; ++slot) {
        if (screen->memberInSlot(slot) != nullptr) taken.push_back(slot);
    }
    ASSERT_EQ(taken.size(), 2u);
    KVEGameCharacterModel* first = screen->memberInSlot(taken[0]);
    KVEGameCharacterModel* second = screen->memberInSlot(taken[1]);
    // Walk the first to the front, then past it: nothing more happens.
    for (int i = 0; i < 5; ++i) {
        screen->moveMember(first->getSlot(), -1);
    }
    EXPECT_EQ(first->getSlot(), 0);
    EXPECT_EQ(screen->memberInSlot(0), first);
    // Swapping with a neighbour moves both.
    if (second->getSlot() != 1) {
        screen->moveMember(second->getSlot(), -(second->getSlot() - 1));
    }
    const int secondSlot = second->getSlot();
    ASSERT_GE(secondSlot, 1);
    screen->moveMember(secondSlot, -1);
    if (secondSlot == 1) {
        EXPECT_EQ(screen->memberInSlot(0), second);
        EXPECT_EQ(screen->memberInSlot(1), first);
        EXPECT_EQ(first->getSlot(), 1);
    }
    screen->moveMember(3, 1);  // past the back: nothing
    EXPECT_EQ(screen->getCombatTeam()->count(), 2u);
}

struct UnarmedCase {
    int aiType;
    int flag;  // GameState 2232 afterwards; -99 absent
};

TEST_F(CrewSelectTest, UnarmedFightersAgainstAnAiEightEnemyAreNoted) {
    const UnarmedCase cases[] = {{8, 1}, {1, -99}};
    for (const UnarmedCase& c : cases) {
        changeSave(
            "DELETE FROM GameState WHERE stateType = 2232; DELETE FROM GameCombatCharacter;"
            "DELETE FROM GameCombatPending;");
        for (KVEGameCharacterModel* member : crewMembers()) {
            for (int skill : {1, 2, 3}) {
                member->setStoredSkill(skill, 0);
            }
        }
        KVCombatCrewSelect* screen = openSelection(c.aiType);
        ASSERT_NE(screen, nullptr) << "AI " << c.aiType;
        screen->toggleRowMember(0);
        ASSERT_TRUE(screen->startCombat());
        EXPECT_EQ(committed("SELECT stateStatus FROM GameState WHERE stateType = 2232;"), c.flag) << "AI " << c.aiType;
        // The selection fades out and the router opens the fight before
        // the next case starts over from the map.
        advance(1.5f);
        engine::CCDirector::sharedDirector()->popToRootScene();
        advance(0.5f);
    }
}

TEST_F(CrewSelectTest, ACrewOfTwoSendsTwoAndTheRandomFillEnds) {
    ASSERT_GE(crew()->count(), 2u);
    keepCrew(2);
    KVCombatCrewSelect* screen = openSelection(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->startCombat());
    EXPECT_EQ(ourFighterRows(), 2);
    // Nobody chosen, so nobody is remembered.
    EXPECT_EQ(committed("SELECT COUNT(*) FROM GameState WHERE stateType BETWEEN 80 AND 83;"), 0);
}

TEST_F(CrewSelectTest, NoOneAboardStartsNothing) {
    KVCombatCrewSelect* screen = openSelection(1);
    ASSERT_NE(screen, nullptr);
    // Everyone leaves the crew while the screen is up.
    screen->retain();
    crew()->removeAllObjects();
    EXPECT_FALSE(screen->startCombat());
    EXPECT_EQ(ourFighterRows(), 0);
    advance(0.5f);
    EXPECT_EQ(topScreen(), screen);
    // With nobody to send the back key leaves: the fight is lost unopposed.
    screen->keyBackClicked();
    EXPECT_TRUE(test_support::advanceUntil(
        *this, [this, screen] { return topScreen() != screen && test_support::sceneChangeOver(); }, 5.0f,
        "the selection to leave"));
    EXPECT_EQ(committed(rowFormat("SELECT combatState FROM GameCombatPending WHERE _id = %d;", pendingId)), 1);
    EXPECT_EQ(ourFighterRows(), 0);
    screen->release();
}

// With someone to send, the back key stays and says why: the way on is the
// fight.
TEST_F(CrewSelectTest, TheBackKeyStaysWhileAnyoneCanBeSent) {
    KVCombatCrewSelect* screen = openSelection(1);
    ASSERT_NE(screen, nullptr);
    screen->keyBackClicked();
    advance(0.5f);
    EXPECT_EQ(topScreen(), screen);
    EXPECT_NE(screen->getChildByTag(kKVToastTag), nullptr) << "the back key is answered";
    EXPECT_EQ(committed(rowFormat("SELECT combatState FROM GameCombatPending WHERE _id = %d;", pendingId)), 0);
}

// A member out flying a launched craft of the ship stays at the controls:
// the craft rows name the pilot by the member's character id.
TEST_F(CrewSelectTest, APilotInFlightIsNotOffered) {
    KVEGameCharacterModel* pilot = nullptr;
    for (KVEGameCharacterModel* member : crewMembers()) {
        if (KVCrewSelectRules::isCandidate(member, 0) && !KVCrewSelectRules::isCandidate(member, 1)) {
            pilot = member;
            break;
        }
    }
    ASSERT_NE(pilot, nullptr) << "a crew member who would stay in a launched craft";
    // The member's row id and character id part, as in a game whose crew came and went.
    changeSave(rowFormat("UPDATE GameCharacter SET _id = _id + 5000 WHERE _id = %d;", pilot->getId()));
    pilot->setId(pilot->getId() + 5000);
    const int shipId = map->getShipSprite()->getShip()->getId();
    changeSave(
        rowFormat("INSERT INTO GameSmallCraft (shipCompartmentId, smallCraftTypeId, craftLaunched, "
                  "craftDamage, actionPoints, gameShipId, gameCharacterId, combatRange, craftMaintenance, "
                  "craftZoneId, craftSlot, craftSide, combatTalentId) VALUES (0, 1, 1, 0, 0, %d, %d, 1, 0, 0, "
                  "0, 0, 0);",
                  shipId, pilot->getGameCharacterId()));
    KVCombatCrewSelect* screen = openSelection(1);
    ASSERT_NE(screen, nullptr);
    engine::CCArray* offered = screen->getCandidates();
    EXPECT_FALSE(offered->containsObject(pilot)) << pilot->getDisplayName() << " is flying";
    EXPECT_GT(offered->count(), 0u);
}

// A star tapped on a member's row goes to that member's crew row, through
// its colours, and no other member's star moves.
TEST_F(CrewSelectTest, ATappedStarStaysOnItsMember) {
    KVCombatCrewSelect* screen = openSelection(1);
    ASSERT_NE(screen, nullptr);
    ASSERT_GE(screen->getRowCount(), 1);
    auto* member = static_cast<KVEGameCharacterModel*>(screen->getRows()->objectAtIndex(0));
    // The member's row id and character id part, as in a game whose crew came and went.
    changeSave(rowFormat("UPDATE GameCharacter SET _id = _id + 5000 WHERE _id = %d;", member->getId()));
    member->setId(member->getId() + 5000);
    const std::string starredElsewhere =
        rowFormat("SELECT COUNT(*) FROM GameCharacter WHERE isStarred != 0 AND _id != %d;", member->getId());
    const int othersBefore = committed(starredElsewhere);
    for (int expected : {1, 2, 3, 4, 0, 1}) {
        ASSERT_NO_FATAL_FAILURE(tapStar(screen, member));
        EXPECT_EQ(member->getIsStarred(), expected);
        EXPECT_EQ(committed(rowFormat("SELECT isStarred FROM GameCharacter WHERE _id = %d;", member->getId())),
                  expected);
        EXPECT_EQ(committed(starredElsewhere), othersBefore) << "no other member's star moved";
    }
}

}  // namespace
