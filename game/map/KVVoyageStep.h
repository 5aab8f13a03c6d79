// What one step of a voyage has gathered so far: the values its preparation
// computed (danger, crew count, the region's level) and the outcome
// registers that the travel event fills (hull damage, wounds, spirit loss,
// experience, extra fuel and turns, whether the ship stops), with the step's
// ship's-log entry. The ship-operations check fills it and settles it at
// the end of the step; the ship-operation tests fill their part. Header only.
#pragma once

class KVEShipsLogModel;

struct KVVoyageStep {
    // Preparation
    double danger = 0;                  // the danger factor of the step
    int crewCount = 0;                  // members aboard
    int minLevel = 0;                   // the region's minimum level
    int turns = 0;                      // turns the step takes so far
    KVEShipsLogModel* entry = nullptr;  // the step's log entry (autoreleased)

    // Outcome registers
    bool hullFlag = false;
    int hullDamage = 0;
    bool woundFlag = false;
    int woundCount = 0;
    int woundAmount = 0;
    bool heavierWounds = false;  // wounds 60 points heavier
    bool spiritFlag = false;
    int spiritCount = 0;  // starts at the step's default count
    int spiritAmount = 8;
    bool experience = false;
    bool stop = false;  // the event stops the voyage
    int extraFuel = 0;
    int extraTurns = 0;
};
