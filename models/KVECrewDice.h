// The random draws a crew member's own rules make (morale lost to a wound,
// morale codes, initiative rolls, critical hits). The rules kit hands in the
// game's seeded generator through this interface (GameCrewDice) and tests
// hand in scripted ones.
#pragma once

class KVECrewDice {
public:
    virtual ~KVECrewDice() = default;

    // One draw from 1 to n, equally likely.
    virtual int from1(int n) = 0;
    // One fair coin.
    virtual bool coin() = 0;
    // x / 2 plus a random part of the other half (the initiative roll).
    virtual int halfPlusRandomHalf(int x) = 0;
};
