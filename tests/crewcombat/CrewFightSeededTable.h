// The table of the seeded two-against-two crew fight (seed 7, the computer
// on both sides), played on the crew combat screen and on the fight's model
// alone: a fight served step by step to its declared end gives one row per
// resolved action, "turn fighter code -health -morale deaths", and the
// seed's fight gives the same rows either way. Header only.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/crewcombat/KVCrewCombatAction.h"
#include "game/crewcombat/KVCrewCombatQueues.h"
#include "models/KVEGameCharacterModel.h"
#include "models/RowText.h"

namespace crewtable {

constexpr int kSeed = 7;
constexpr size_t kRows = 233;

// The first three turns, and the last blows of the twenty-second.
inline std::vector<std::string> opening() {
    return {"1 Grace Marquette 6 4 0 0", "1 Grace Marquette 6 3 0 0", "1 Raider 2 6 0 0 0",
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
}

inline std::vector<std::string> ending() {
    return {"22 Raider 2 6 0 0 0", "22 Grace Marquette 8 0 0 0", "22 Raider 2 6 0 0 0", "22 Grace Marquette 6 3 0 0",
            "22 Raider 2 14 0 0 1"};
}

struct Standing {
    int health = 0;
    int spirit = 0;
};

template <class Fighters>
std::map<KVEGameCharacterModel*, Standing> standings(Fighters fighters) {
    std::map<KVEGameCharacterModel*, Standing> now;
    for (KVEGameCharacterModel* fighter : fighters()) {
        now[fighter] = {fighter->getHealth(), fighter->getSpirit()};
    }
    return now;
}

// Serves the queues to the fight's declared end (endCode its code, 0 none):
// serve(entry) takes a step, fighters() lists those on the field and turn()
// reads the fight's turn.
template <class Serve, class Fighters, class Turn>
std::vector<std::string> play(KVCrewCombatQueues& queues, Serve serve, Fighters fighters, Turn turn, int& endCode) {
    std::vector<std::string> rows;
    KVCrewCombatAction entry;
    endCode = 0;
    for (int served = 0; served < 4000 && endCode == 0 && queues.popAction(entry); ++served) {
        if (entry.type == KVCrewActionVictory || entry.type == KVCrewActionDefeat) {
            endCode = entry.type;
            break;
        }
        const bool resolves = entry.type == KVCrewActionResolveAttack ||
                              entry.type == KVCrewActionResolveFriendlyTalent ||
                              entry.type == KVCrewActionResolveMoraleTalent || entry.type == KVCrewActionFinishMove ||
                              entry.type == KVCrewActionFallenFighter;
        const std::string who = entry.actor != nullptr    ? entry.actor->getDisplayName()
                                : entry.target != nullptr ? entry.target->getDisplayName()
                                                          : std::string("-");
        const auto before = standings(fighters);
        serve(entry);
        if (!resolves) {
            continue;
        }
        const auto after = standings(fighters);
        int health = 0;
        int morale = 0;
        for (const auto& [fighter, was] : before) {
            const auto now = after.find(fighter);
            if (now != after.end()) {
                health += was.health - now->second.health;
                morale += was.spirit - now->second.spirit;
            }
        }
        const int deaths = static_cast<int>(before.size() - after.size());
        rows.push_back(rowFormat("%d %s %d %d %d %d", turn(), who.c_str(), entry.type, health, morale, deaths));
    }
    return rows;
}

// The seed's fight gave its table's rows and was won.
inline void expectSeededFight(const std::vector<std::string>& rows, int endCode) {
    const std::vector<std::string> first = opening();
    const std::vector<std::string> last = ending();
    ASSERT_EQ(rows.size(), kRows);
    EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + static_cast<long>(first.size())), first);
    EXPECT_EQ(std::vector<std::string>(rows.end() - static_cast<long>(last.size()), rows.end()), last);
    EXPECT_EQ(endCode, KVCrewActionVictory);
}

}  // namespace crewtable
