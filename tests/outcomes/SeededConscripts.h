// The conscript screen's pressings from a seeded generator: each case beats
// a ship crewed like ours of a faction and captain kind, with or without
// the press gang's talent in our crew, seeds the generator just before the
// pressings and presses members by name, and records what they leave: each
// member's morale, pay and the traits rolled for a conscript, the pressing
// score, the reputation over every faction (and weighted by faction), the
// result rows and captain's log entries added, and the next number the
// generator gives, which tells whether the pressings drew as many numbers
// as before. The three traits of a conscript's home zone are left out: the
// zone is picked by the save's own RANDOM(), not by the game's generator
// (the numbers drawn for them are the same count whatever the zone). The
// conscript screen (ConscriptSeededTest) plays the table over a launched
// captain's game to these figures; the conscripts' rules alone
// (ConscriptOutcomeTest) play its cases on a small save, to figures of
// their own.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "models/KVECaptainsLogModel.h"
#include "models/RowText.h"
#include "tests/support/combat/FightRows.h"

constexpr int kSeededConscriptSeed = 3301;
constexpr int kPressGangTalentType = 740;
constexpr int kPressedLogEntryType = 14;

struct SeededConscripts {
    const char* name;
    int faction;                       // the beaten ship's faction
    int aiType;                        // the beaten captain's kind
    bool pressTalent;                  // our captain holds the press gang's talent
    int berths;                        // our free crew berths
    std::vector<std::string> members;  // pressed in this order
    // What the pressings leave.
    const char* pressed;  // "name: morale M, pay P, traits T..." a line
    int pressedScore;
    int reputation;
    int weightedReputation;
    int nextDraw;
    const char* rows;  // the result rows added, "title: text" a line
    const char* log;   // the captain's log entries added, a line each
};

inline const std::vector<SeededConscripts>& seededConscripts() {
    static const std::vector<SeededConscripts> table = {
        {"a pirate's crewman pressed",
         2,
         3,
         false,
         3,
         {"Blair Thompson"},
         "Blair Thompson: morale 25, pay 20, traits 108 105\n",
         1,
         -3,
         -6,
         9483,
         "Crew Pressed: We have pressed a level 1 Deckhand into service in our Crew.\n"
         "Reputation Lost: We lost 3 Reputation with Rezaz.\n",
         "Pressed Blair Thompson, a level 1 Deckhand, into service from the Rezaz Pirate.\n"},
        {"the press gang's charisma rolls no traits",
         2,
         5,
         true,
         3,
         {"Petricia Yun"},
         "Petricia Yun: morale 74, pay 20, traits\n",
         1,
         -4,
         -8,
         6745,
         "Crew Pressed: We have pressed a level 1 Crewman into service in our Crew.\n"
         "Reputation Lost: We lost 4 Reputation with Rezaz.\n",
         "Pressed Petricia Yun, a level 1 Crewman, into service from the Rezaz Merchant.\n"},
        {"two pressed from a trader, each charged",
         2,
         5,
         false,
         3,
         {"Petricia Yun", "Blair Thompson"},
         "Petricia Yun: morale 25, pay 20, traits 108 105\n"
         "Blair Thompson: morale 25, pay 20, traits 196 105\n",
         2,
         -5,
         -10,
         22118,
         "Crew Pressed: We have pressed a level 1 Crewman into service in our Crew.\n"
         "Reputation Lost: We lost 3 Reputation with Rezaz.\n"
         "Crew Pressed: We have pressed a level 1 Deckhand into service in our Crew.\n"
         "Reputation Lost: We lost 2 Reputation with Rezaz.\n",
         "Pressed Petricia Yun, a level 1 Crewman, into service from the Rezaz Merchant.\n"
         "Pressed Blair Thompson, a level 1 Deckhand, into service from the Rezaz Merchant.\n"},
        {"an independent's crewman: a draw, no reputation",
         0,
         5,
         false,
         3,
         {"Petricia Yun"},
         "Petricia Yun: morale 25, pay 20, traits 108 105\n",
         1,
         0,
         0,
         9483,
         "Crew Pressed: We have pressed a level 1 Crewman into service in our Crew.\n",
         "Pressed Petricia Yun, a level 1 Crewman, into service from the Indie Merchant.\n"},
    };
    return table;
}

// What a pressed member carries after the pressing, read from the save:
// morale, pay and the traits written since traitsBefore, without the home
// zone's three when she has a home.
inline std::string pressedFigures(const SaveQuery& committed, const std::string& name, int gameCharacterId,
                                  int lastTraitBefore) {
    const int morale = committed(rowFormat("SELECT spirit FROM Character WHERE _id = %d;", gameCharacterId));
    const int pay =
        committed(rowFormat("SELECT payRate FROM GameCharacter WHERE gameCharacterId = %d;", gameCharacterId));
    const int homed = committed(
        rowFormat("SELECT homeMapZoneId > 0 FROM GameCharacter WHERE gameCharacterId = %d;", gameCharacterId));
    const int added =
        committed(rowFormat("SELECT COUNT(*) FROM GameCharacterTrait WHERE gameCharacterId = %d AND _id > %d;",
                            gameCharacterId, lastTraitBefore));
    std::string figures = rowFormat("%s: morale %d, pay %d, traits", name.c_str(), morale, pay);
    for (int i = 0; i < added - (homed == 1 ? 3 : 0); ++i) {
        figures +=
            rowFormat(" %d", committed(rowFormat("SELECT traitId FROM GameCharacterTrait WHERE gameCharacterId = "
                                                 "%d AND _id > %d ORDER BY _id LIMIT 1 OFFSET %d;",
                                                 gameCharacterId, lastTraitBefore, i)));
    }
    return figures + "\n";
}

inline int lastTraitRow(const SaveQuery& committed) {
    return committed("SELECT COALESCE(MAX(_id), 0) FROM GameCharacterTrait;");
}
inline int pressedScore(const SaveQuery& committed) {
    return committed("SELECT COALESCE(SUM(scoreValue), 0) FROM GameScore WHERE scoreType = 23;");
}
// The captain's log entries of pressings this turn after a row id, a line
// each.
inline std::string pressedLog(KWGGameDb* gameDb, int turn, int lastLogBefore) {
    std::string entries;
    engine::CCArray* logs = gameDb->readCaptainsLogs(turn);
    for (unsigned int i = 0; i < logs->count(); ++i) {
        auto* log = static_cast<KVECaptainsLogModel*>(logs->objectAtIndex(i));
        if (log->getEntryTypeId() == kPressedLogEntryType && log->getId() > lastLogBefore) {
            entries += log->getLogEntry() + "\n";
        }
    }
    return entries;
}
inline int lastLogRow(const SaveQuery& committed) {
    return committed("SELECT COALESCE(MAX(_id), 0) FROM CaptainsLog;");
}

struct SeededConscriptFigures {
    std::string pressed;
    int pressedScore;
    int reputation;
    int weightedReputation;
    int nextDraw;
    std::string rows;
    std::string log;
};

inline void expectConscriptFigures(const SeededConscripts& c, const SeededConscriptFigures& got) {
    EXPECT_EQ(got.pressed, c.pressed);
    EXPECT_EQ(got.pressedScore, c.pressedScore);
    EXPECT_EQ(got.reputation, c.reputation);
    EXPECT_EQ(got.weightedReputation, c.weightedReputation);
    EXPECT_EQ(got.nextDraw, c.nextDraw) << "the pressings drew a different count of numbers";
    EXPECT_EQ(got.rows, c.rows);
    EXPECT_EQ(got.log, c.log);
    if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "figures:\n"
                      << got.pressed << "|" << got.pressedScore << ", " << got.reputation << ", "
                      << got.weightedReputation << ", " << got.nextDraw << "\n"
                      << got.rows << "|\n"
                      << got.log;
    }
}
