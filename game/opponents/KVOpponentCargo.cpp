/*
 * Counts are drawn before goods: load sizes the batches from the ship's holds, rollTypes picks a
 * goods type for each by AI type, and coins may swap in a story good. Once the types are final,
 * assignFactions labels them and store writes the rows, skipping a batch that has no type or no
 * count. One local array, indexed from 1, carries the batches through these steps. A rumored
 * encounter adds a last batch from the room the first three counts leave.
 */
#include "game/opponents/KVOpponentCargo.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "models/GameRandom.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEShipCargoModel.h"
#include "models/KVServiceStoryFlags.h"
#include "rules/GameValues.h"

namespace {

constexpr int kStoryCargoState = KVServiceStoryFlags::kCurrentEra;
// Types above this one take the ship's faction in assignFactions, before its second pass adjusts
// those from 51 up.
constexpr int kLastPlainGood = 17;
constexpr int kDaruruArtifacts = 51;
constexpr int kRoviruArtifacts = 61;

struct Batch {
    int type = 0;
    int count = 0;
    int faction = 0;
};

// One coin: when it gives 1 the batch becomes the type.
void coinType(Batch& batch, int type) {
    const bool coin = randomCoin();
    if (coin) {
        batch.type = type;
    }
}

// The story's cargo mark (status 3, 4, 11 or 12 of game state 23), or 0.
int storyMark(KWGGameDb* gameDb) {
    KVEGameStateModel* state = gameDb->readGameState(kStoryCargoState);
    // An id of -1 is read as no story state, which leaves the goods free of story swaps.
    if (state->getId() == -1) {
        return 0;
    }
    const int status = state->getStateStatus();
    return status == 3 || status == 4 || status == 11 || status == 12 ? status : 0;
}

// The third batch of the smugglers and zealots: a coin, then the goods when
// the coin or the rumor says so.
void coinOrRumorBatch(Batch& batch, bool rumor) {
    const bool coin = randomCoin();
    if (coin || rumor) {
        batch.type = randomFrom1(59);
    }
}

void smugglerTypes(Batch* b, int mark, bool rumor) {
    b[2].type = randomFrom1(3) + 35;
    b[1].type = randomFrom1(3) + 41;
    coinOrRumorBatch(b[3], rumor);
    // The story coins come after the ordinary draws and overwrite them; when a coin fails, the
    // batch keeps its ordinary goods.
    if (mark == 3) {
        coinType(b[1], 27);
        coinType(b[2], 43);
    } else if (mark == 12 || mark == 4) {
        coinType(b[1], 45);
        coinType(b[2], mark == 12 ? 38 : 61);
    } else if (mark == 11) {
        coinType(b[1], 44);
        coinType(b[2], 37);
    }
}

void pirateTypes(Batch* b, int mark, bool rumor) {
    b[2].type = randomFrom1(22) + 18;
    b[1].type = randomFrom1(22) + 18;
    coinOrRumorBatch(b[3], rumor);
    if (mark == 3) {
        coinType(b[1], 27);
    } else if (mark == 11 || mark == 12) {
        coinType(b[2], 38);
    } else if (mark == 4) {
        coinType(b[1], 45);
        coinType(b[2], 61);
    }
}

void commanderTypes(Batch* b, int mark) {
    b[2].type = randomFrom1(4) + 36;
    if (mark != 11) {
        // Without mark 11 batch 1 gets a type from 2 to 5; with it the type stays 0 and store
        // drops the batch.
        b[1].type = randomBelow(4) + 2;
        return;
    }
    coinType(b[3], 45);
    coinType(b[2], 38);
}

void merchantTypes(Batch* b, int mark, bool rumor) {
    b[2].type = randomFrom1(22) + 18;
    b[1].type = randomFrom1(22) + 18;
    if (mark == 3) {
        coinType(b[1], 27);
        coinType(b[2], 43);
    } else if (mark == 12) {
        coinType(b[1], 45);
        coinType(b[2], 38);
    } else if (mark == 11) {
        coinType(b[1], 44);
        coinType(b[2], 37);
    } else if (mark == 4 && rumor) {
        coinType(b[3], 61);
    }
}

// The goods of batches 1 to 3 (b[1]..b[3]) by AI type, drawn in the order
// the rules give.
void rollTypes(Batch* b, int aiType, int mark, bool rumor) {
    switch (aiType) {
    case 1:
    case 7:
        b[2].type = randomFrom1(3) + 2;
        b[1].type = randomFrom1(5) + 33;
        if (aiType == 7 && rumor) {
            coinType(b[3], 61);
        }
        break;
    case 2:
        smugglerTypes(b, mark, rumor);
        break;
    case 3:
        pirateTypes(b, mark, rumor);
        break;
    case 4:
        commanderTypes(b, mark);
        break;
    case 5:
        merchantTypes(b, mark, rumor);
        break;
    case 6:
        b[2].type = randomFrom1(40) + 10;
        b[1].type = randomFrom1(40) + 10;
        b[3].type = randomFrom1(59);
        break;
    case 8:
        b[2].type = randomFrom1(22) + 18;
        b[1].type = randomFrom1(22) + 18;
        coinOrRumorBatch(b[3], rumor);
        break;
    case 50:
    case 51: {
        b[2].type = 1;
        const bool coin = randomCoin();
        b[1].type = coin ? 2 : (aiType == 50 ? kDaruruArtifacts : kRoviruArtifacts);
        break;
    }
    default:
        break;
    }
}

void artifactFaction(Batch& batch) {
    if (batch.type == kDaruruArtifacts) {
        batch.faction = 50;
    }
    if (batch.type == kRoviruArtifacts) {
        batch.faction = 51;
    }
}

void assignFactions(Batch* b, int shipFaction) {
    for (int i = 3; i >= 1; --i) {
        if (b[i].type > kLastPlainGood) {
            b[i].faction = shipFaction;
        }
    }
    // This pass needs the first one's result: type 61 on a ship of faction 7 has 7 by now, is
    // cleared to 0 for being above 51, then gets 51 from artifactFaction. Type 45 keeps 7.
    for (int i = 1; i <= 3; ++i) {
        if (b[i].type > kDaruruArtifacts) {
            b[i].faction = 0;
        }
        artifactFaction(b[i]);
    }
}

void store(KWGGameDb* gameDb, int shipId, const Batch& batch) {
    // A type of 0 means rollTypes chose nothing, a count of 0 that the draw came out empty;
    // neither becomes a row.
    if (batch.type <= 0 || batch.count <= 0) {
        return;
    }
    KVEShipCargoModel* cargo = KVEShipCargoModel::create();
    cargo->setGameShipId(shipId);
    cargo->setCargoTypeId(batch.type);
    cargo->setCargoFactionId(batch.faction);
    cargo->setCargoCount(batch.count);
    cargo->setCargoCost(0);
    gameDb->addShipCargo(cargo);
}

void rumorBatch(KWGGameDb* gameDb, const KVOpponentCargo::Hold& hold, const Batch* b) {
    // With 40 holds and counts of 11, 14 and 5, free is 10 and the rumor batch has at most 10
    // units; with more than 15 free it is held to 15.
    const int free = hold.holds - (b[1].count + b[2].count + b[3].count);
    if (free <= 0) {
        return;
    }
    Batch rumor;
    rumor.count = randomFrom1(std::min(free, 15));
    if (rumor.count <= 0) {
        return;
    }
    rumor.faction = hold.factionId;
    if (isXenoFaction(hold.factionId)) {
        // Xeno factions draw types 52 to 59 and the others 42 to 51, so only the others can meet
        // type 51 and the change of faction below.
        rumor.type = randomBelow(8) + 52;
    } else {
        rumor.type = randomBelow(10) + 42;
    }
    if (rumor.type == kDaruruArtifacts) {
        rumor.faction = 50;
    }
    store(gameDb, hold.shipId, rumor);
}

}  // namespace

void KVOpponentCargo::load(KWGGameDb* gameDb, const Hold& hold) {
    Batch b[4];
    // With 40 holds, draws of 12 and 15 give counts of 11 and 14. The third count is then drawn
    // below 40 - 27 + 2 = 15, so the total stays under 40; the + 2 gives back what the two - 1
    // steps took off.
    const int a = randomFrom1(hold.holds / 2);
    const int c = randomFrom1(hold.holds / 2);
    b[1].count = a - 1;
    b[2].count = c - 1;
    if (hold.traderCargo) {
        b[3].count = randomBelow(hold.holds - (a + c) + 2);
    }
    const int mark = storyMark(gameDb);
    rollTypes(b, hold.aiType, mark, hold.rumorEncounter);
    assignFactions(b, hold.factionId);
    store(gameDb, hold.shipId, b[2]);
    store(gameDb, hold.shipId, b[1]);
    store(gameDb, hold.shipId, b[3]);
    if (hold.rumorEncounter) {
        rumorBatch(gameDb, hold, b);
    }
}
