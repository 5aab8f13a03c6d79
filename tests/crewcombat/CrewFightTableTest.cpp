// A seeded two-against-two crew fight played by the computer on both
// sides, served action by action, against its table: for every resolved
// action the turn, the fighter, the action's code, the health and morale it
// cost and the fighters taken off the field.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CrewFightStage.h"
#include "engine/CCArray.h"
#include "game/crewcombat/KVCombatCharacterSprite.h"
#include "game/crewcombat/KVCombatCrew.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/RowText.h"

namespace {

class CrewFightTableTest : public CrewFightStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openCrewGame(1742, 980, nullptr)); }

    struct Standing {
        int health = 0;
        int spirit = 0;
    };

    static std::map<KVCombatCharacterSprite*, Standing> standings(KVCombatCrew* screen) {
        std::map<KVCombatCharacterSprite*, Standing> now;
        engine::CCArray* fighters = screen->getFighters();
        for (unsigned int i = 0; i < fighters->count(); ++i) {
            auto* figure = static_cast<KVCombatCharacterSprite*>(fighters->objectAtIndex(i));
            now[figure] = {figure->getMember()->getHealth(), figure->getMember()->getSpirit()};
        }
        return now;
    }

    // Serves the fight by hand to its declared end; one row per resolved
    // action: "turn fighter code -health -morale deaths".
    std::vector<std::string> playTable(int seed, int& endCode) {
        std::vector<std::string> rows;
        addCrewFight(2, 2, 1);
        setRandomSeed(seed);
        std::srand(static_cast<unsigned>(seed));
        map->setCrewCombatFast(true);
        KVCombatCrew* screen = openCrewFight();
        if (screen == nullptr) {
            return {"no screen"};
        }
        screen->toggleAutoCombat(nullptr);
        KVCrewCombatAction entry;
        endCode = 0;
        for (int served = 0; served < 4000 && endCode == 0 && screen->getQueues().popAction(entry); ++served) {
            if (entry.type == KVCrewActionVictory || entry.type == KVCrewActionDefeat) {
                endCode = entry.type;
                break;
            }
            const bool resolves = entry.type == KVCrewActionResolveAttack ||
                                  entry.type == KVCrewActionResolveFriendlyTalent ||
                                  entry.type == KVCrewActionResolveMoraleTalent ||
                                  entry.type == KVCrewActionFinishMove || entry.type == KVCrewActionFallenFighter;
            const std::string who = entry.actor != nullptr    ? entry.actor->getDisplayName()
                                    : entry.target != nullptr ? entry.target->getDisplayName()
                                                              : std::string("-");
            const auto before = standings(screen);
            screen->dispatchAction(entry);
            if (!resolves) {
                continue;
            }
            const auto after = standings(screen);
            int health = 0;
            int morale = 0;
            for (const auto& [figure, was] : before) {
                const auto now = after.find(figure);
                if (now != after.end()) {
                    health += was.health - now->second.health;
                    morale += was.spirit - now->second.spirit;
                }
            }
            const int deaths = static_cast<int>(before.size() - after.size());
            rows.push_back(
                rowFormat("%d %s %d %d %d %d", combatTurn(), who.c_str(), entry.type, health, morale, deaths));
        }
        return rows;
    }

    int combatTurn() {
        return committed(rowFormat("SELECT combatTurn FROM GameCombatPending WHERE _id = %d;", pendingId));
    }
};

TEST_F(CrewFightTableTest, ASeededFightFollowsItsTable) {
    int endCode = 0;
    const std::vector<std::string> rows = playTable(7, endCode);
    // The first three turns, and the last blows of the twenty-second.
    const std::vector<std::string> opening = {
        "1 Grace Marquette 6 4 0 0", "1 Grace Marquette 6 3 0 0", "1 Raider 2 6 0 0 0",
        "1 Grace Marquette 6 3 0 0", "1 Raider 2 6 0 0 0",        "1 Wren Calder 8 0 0 0",
        "1 Grace Marquette 8 0 0 0", "1 Raider 1 8 -9 0 0",       "1 Raider 2 6 2 0 0",
        "1 Raider 2 8 0 3 0",        "2 Raider 2 6 0 0 0",        "2 Grace Marquette 8 0 0 0",
        "2 Raider 2 6 0 0 0",        "2 Wren Calder 6 5 0 0",     "2 Raider 2 6 2 0 0",
        "2 Raider 1 6 4 0 0",        "2 Grace Marquette 8 0 0 0", "2 Wren Calder 6 5 0 0",
        "2 Raider 2 6 5 0 0",        "2 Raider 1 6 0 0 0",        "2 Grace Marquette 6 0 0 0",
        "2 Wren Calder 6 0 0 0",     "2 Raider 2 6 0 0 0",        "2 Raider 1 6 0 0 0",
        "3 Grace Marquette 8 0 0 0", "3 Raider 2 6 3 0 0",        "3 Raider 2 8 -11 0 0",
        "3 Grace Marquette 8 0 0 0", "3 Raider 1 8 0 0 0",        "3 Wren Calder 6 4 0 0",
        "3 Wren Calder 8 -7 0 0",    "3 Grace Marquette 6 3 0 0", "3 Raider 2 6 0 0 0",
        "3 Raider 1 6 0 0 0"};
    const std::vector<std::string> ending = {"22 Raider 2 6 0 0 0", "22 Grace Marquette 8 0 0 0", "22 Raider 2 6 0 0 0",
                                             "22 Grace Marquette 6 3 0 0", "22 Raider 2 14 0 0 1"};
    ASSERT_EQ(rows.size(), 233u);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + static_cast<long>(opening.size())), opening);
    EXPECT_EQ(std::vector<std::string>(rows.end() - static_cast<long>(ending.size()), rows.end()), ending);
    EXPECT_EQ(endCode, KVCrewActionVictory);
}

}  // namespace
