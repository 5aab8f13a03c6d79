/*
 * Checks the facts read from a save one after another and answers with the first that fails, so
 * one clause is reported even when several things are wrong.
 */
#include "models/KVESaveSoundness.h"

std::string KVESaveSoundness::contradiction(const Facts& facts) {
    if (!facts.versionFitsTables) {
        return "its schema version " + std::to_string(facts.version) + " does not fit its tables";
    }
    if (!facts.hasGameData) {
        return "it holds no game row";
    }
    if (!facts.hasActiveShip) {
        return "it holds no active ship";
    }
    if (!facts.hasCaptain) {
        return "it holds no captain";
    }
    // Both ends are allowed: turn 0 and turn 100000000 pass, -1 and 100000001 do not.
    if (facts.turn < 0 || facts.turn > kHighestTurn) {
        return "its turn " + std::to_string(facts.turn) + " is out of range";
    }
    // Testing the lowest level against 0 and the highest against the limit covers every level
    // between them.
    if (facts.lowestLevel < 0 || facts.highestLevel > kHighestLevel) {
        return "a crew level is out of range";
    }
    return std::string();
}
