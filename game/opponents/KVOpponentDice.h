// The few numbers every generated opponent shares: the level of a new member
// for a challenge level, and the level and job-level caps the game data sets
// for generated characters. Used by the ship and party generators.
#pragma once

class KVOpponentDice {
public:
    // 1 for c <= 0, c for 1 and 2, else c / 2 + randomFrom1(c / 2), capped.
    static int rollCrewLevel(int challenge, int cap);
    // The caps of generated characters (game-data config values 1 and 2);
    // a cap the main menu has not read yet (below 1) caps nothing.
    static int levelCap();
    static int jobLevelCap();
    // A job level held to the job-level cap.
    static int cappedJobLevel(int jobLevel);
};
