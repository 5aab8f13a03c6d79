// The story's flags and quest timers in the captain's save: a flag is a
// GameState row of a type (present while a row of it exists, its status the
// row's stateStatus), a quest timer the QuestState rows of a type with the
// turn they hold from. The galaxy's current era is the status of flag 23 and
// a flag per era records that it has happened. The era events, the story
// director, the era transition, the contact step and the map's story-block
// callbacks read and write them through this class.
#pragma once

#include "models/KVStoryIds.h"

class KWGGameDb;

// The flag holding the current era.
constexpr int kCurrentEraFlag = KVStoryIds::kCurrentEraFlag;
// Set while the story director's next era stage offers only data rows.
constexpr int kEraPauseFlag = 8034;

class KVStoryFlags {
public:
    explicit KVStoryFlags(KWGGameDb& gameDb) : gameDb(gameDb) {}

    // ---- Queries
    bool isSet(int type);
    // The flag's status; -1 when absent.
    int status(int type);
    // The status of flag 23; 0 before the first era.
    int currentEra();
    bool hasEraOccurred(int era);
    // The flag that records that an era happened; -1 for any other era.
    static int eraOccurredFlag(int era);

    // ---- Changes
    // Deletes the rows of the type, then inserts (type, value).
    void set(int type, int value = 1);
    // Inserts (type, value) beside any row of the type.
    void add(int type, int value = 1);
    void remove(int type);
    // The quest timer holds from the turn (one row of its type).
    void startQuestTimer(int type, int turn);
    void clearQuestTimer(int type);
    void delayQuestTimer(int type, int turns);

private:
    KWGGameDb& gameDb;
};
