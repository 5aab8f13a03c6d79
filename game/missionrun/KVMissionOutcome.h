// What one resolution of a mission step decides, shared by the approach that
// was chosen and the common outcome that follows it (payment, Rep,
// progression, the ship's log). The mission run resets it at the start of
// every resolution; an approach changes it and the outcome reads it.
#pragma once

#include <string>

struct KVMissionOutcome {
    // ---- Rolled or set at the start of a resolution
    int influenceGain = 0;            // influence the step's contacts gain or lose
    int forFactionRepGain = 0;        // Rep change with the step's for-faction
    int againstFactionRepChange = 0;  // Rep change with the step's against-faction
    int contactRepBonus = 0;          // extra Rep with the step's for-contact
    bool missionFailed = false;       // the attempt failed the whole mission
    bool stepCompleted = true;        // the step's segment is done
    int elapsedTurns = 0;             // turns the attempt takes
    int moneyDelta = 0;               // money bonus, or (negative) a cost, of the approach
    bool startCrewCombat = false;     // the outcome is a crew combat
    bool crewCombatCreated = false;   // the approach created that crew combat itself
    int crewEnemyType = 0;            // the enemy party type of a crew combat the outcome creates
    int crewEnemyFactionId = 0;       // its faction

    // ---- Flags of the approach
    bool usedIntimidate = false;      // the approach rolled Intimidate
    bool usedNegotiate = false;       // the approach rolled Negotiate
    bool usedStealth = false;         // the approach rolled Stealth
    bool counterAdvanced = false;     // the approach advanced the segment's counter itself
    bool shipCombatLaunched = false;  // a ship combat decides the step
    bool closeAfterCombat = false;    // the screen closes once the crew combat exists

    // ---- Written by the outcome
    int crewXpGained = 0;       // experience figure of the ship's-log entry
    int paymentTotal = 0;       // money paid for the step
    std::string crewEnemyName;  // leader name of a crew combat the outcome creates; empty = rolled
};
