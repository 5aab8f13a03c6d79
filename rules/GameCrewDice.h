// The crew member model's dice backed by the game's one seeded generator;
// crew combat and the voyage rules pass it to the damage, morale, initiative
// and critical-hit operations of KVEGameCharacterModel.
#pragma once

#include "models/KVECrewDice.h"

class GameCrewDice : public KVECrewDice {
public:
    // The shared instance; it holds no state of its own.
    static GameCrewDice& shared();

    int from1(int n) override;
    bool coin() override;
    int halfPlusRandomHalf(int x) override;
};
