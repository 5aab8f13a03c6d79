// The rules of a won crew fight as its victory screen opens, apart from the
// screen: our fighters' experience for the fight's length (up to three times
// as much against the xeno, one draw each) and the morale floor, one crew
// trait check, the score counters, the reward the fight carried (where a
// pirate stash or a xeno spore lies, with its draws) and the Roviru brood
// pushed back in the brood's era. Each step writes the save and reports its
// rows through KVOutcomeReports; what it asks of the running game goes
// through KVOutcomeGame. It includes no engine node and no UI header, so it
// runs on a launched game without a stage.
#pragma once

#include <string>
#include <vector>

namespace engine {
class CCArray;
}  // namespace engine

class KVEGameCombatPendingModel;
class KVOutcomeGame;
class KVOutcomeReports;
class KVXGameDataModel;
class KWGGameDb;

// What the fighters were paid; the screen keeps it and tells it.
struct KVCrewVictoryPay {
    int survivorCount = 0;        // our fighters paid
    int totalXp = 0;              // experience they gained in total
    int fighterXp = 0;            // the last paid fighter's amount
    std::vector<int> fighterXps;  // each paid fighter's amount, in order
};

// What the rules work on; none of it is owned.
struct KVCrewVictorySetup {
    KWGGameDb* gameDb = nullptr;
    KVXGameDataModel* gameData = nullptr;
    KVEGameCombatPendingModel* pending = nullptr;  // the won fight's row
    engine::CCArray* fighters = nullptr;           // every fighter of the fight (KVEGameCharacterModel)
    KVOutcomeGame* game = nullptr;
    KVOutcomeReports* reports = nullptr;
    KVCrewVictoryPay* pay = nullptr;
};

class KVCrewVictoryOutcome {
public:
    explicit KVCrewVictoryOutcome(const KVCrewVictorySetup& setup) : setup(setup) {}

    // Everything the victory pays as it opens, in the order it always came.
    void payVictory();
    // A score counter raised by one, with the awards it earns.
    void countScore(int scoreType);

private:
    void payFighters();
    void grantReward(int code);
    void addStashBatch(int zoneId, int count, int faction, int type);
    bool broodMayBeGutted();
    void advanceBroodProgress();
    void logBroodProgress(int before, int after);
    void report(const std::string& title, const std::string& text, const std::string& icon);

    KVCrewVictorySetup setup;
};
