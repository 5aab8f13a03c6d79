// Awards and earned unlocks: when a score tally of the save reaches one of
// the fixed thresholds, the captain receives an award (a CharacterAward
// row), and for some awards also an earned unlock, a row of the core
// database that outlives the game, with its platform achievement. The
// award or unlock is announced in the HUD's event list. The region map
// scene forwards its award check here.
#pragma once

class KVEGameScoreModel;
class KVRegionMap;

class KVAwards {
public:
    explicit KVAwards(KVRegionMap& map) : map(map) {}

    // The row was just raised and written: 1 when it earned an award of a
    // counted deed (score types 1 to 43), else 0.
    int checkAwards(KVEGameScoreModel* score);

private:
    struct Row;
    static const Row* findRow(int scoreType, int scoreValue);
    bool unlockEarned(const Row& row);

    KVRegionMap& map;
};
