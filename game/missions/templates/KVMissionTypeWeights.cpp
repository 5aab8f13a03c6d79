/*
 * Turns a type number into a raw weight by finding its row in a static table and evaluating that
 * row's formula against the working profile. The gate supplies the starting value, so a gate of 0
 * rules the type out whatever the profile holds. The factors are then multiplied in, and the sum,
 * if the row has one, multiplies the result last. The code keeps no state besides the table, so
 * equal inputs give equal weights. Truncation is left to the caller.
 */
#include "game/missions/templates/KVMissionTypeWeights.h"

#include <algorithm>

namespace {

// Short names that keep each table row on one line. Most rows are kPlain, which a planet rumor's
// request sets to 0.
constexpr KVMissionTypeWeights::Gate kPlain = KVMissionTypeWeights::Gate::NotPlanetRumor;
constexpr KVMissionTypeWeights::Gate kPlanet = KVMissionTypeWeights::Gate::PlanetRumor;
constexpr KVMissionTypeWeights::Gate kConflictGate = KVMissionTypeWeights::Gate::Conflict;
constexpr KVMissionTypeWeights::Gate kEra = KVMissionTypeWeights::Gate::EraBonus;

// Conflict and era rows are also multiplied by notPlanetRumor, so a planet rumor leaves only the
// PlanetRumor rows above 0. In the third era a plain request gives EraBonus rows 1 * 2 = 2.
float gateValue(KVMissionTypeWeights::Gate gate, const KVMissionWeightScale& scale) {
    switch (gate) {
    case KVMissionTypeWeights::Gate::PlanetRumor:
        return scale.planetRumor;
    case KVMissionTypeWeights::Gate::Conflict:
        return scale.conflict * scale.notPlanetRumor;
    case KVMissionTypeWeights::Gate::EraBonus:
        return scale.notPlanetRumor * scale.eraBonus;
    // Covers NotPlanetRumor; a gate added to the enum without its own case would be treated as
    // plain.
    default:
        return scale.notPlanetRumor;
    }
}

float termValue(const KVMissionTypeWeights::Term& term, const float* values) {
    // Slot 0 has to be tested first: it holds no profile value, and in the roll's array it stays
    // 0, so reading it would wipe out constant factors such as {0, 2}.
    return term.slot == 0 ? term.times : term.times * values[term.slot];
}

}  // namespace

// The table is built on the first call and shared afterwards, so the returned reference stays
// valid for later callers.
const std::vector<KVMissionTypeWeights::Row>& KVMissionTypeWeights::rows() {
    using namespace KVMissionSlot;
    // Each row reads: types, gate, factors, sum. A term with one number has times 1; {Espionage,
    // 2} counts the slot twice, while {0, 2} is a plain factor of 2. For type 710 with Illicit 3
    // and Espionage 2 the weight is 1 * 3 * 2 * 2 = 12. For type 716 with Violence 2, Illicit 3,
    // Political 1, Espionage 2 and Prisoner 1 it is 2 * 3 * (1 + 4 + 1) = 36. A type belongs in
    // one row only, because the lookup stops at the first match.
    static const std::vector<Row> kRows = {
        {{611}, kPlain, {{Research}}, {{Stockpile}, {Exploration}}},
        {{340}, kPlain, {{Xeno}}, {{Military}, {Hunt}, {Trade}}},
        {{341}, kPlain, {{Xeno}}, {{Military}, {Trade}, {Exploration}}},
        {{320}, kPlain, {{Trade}, {Illicit}, {Insurgency}}, {}},
        {{620, 621, 622, 623, 625, 626, 627, 628}, kPlain, {{Lawful}, {Trade}}, {}},
        {{609, 610}, kPlain, {{Illicit}}, {{Contraband}, {Stockpile}}},
        {{700}, kPlain, {{Xeno}, {ScienceFactor}}, {{Political}, {Exploration}}},
        {{706}, kPlain, {{Lawful}, {Xeno}, {ScienceFactor}}, {{Political}, {Exploration}}},
        {{701}, kPlain, {{Illicit}, {Xeno}, {ScienceFactor}}, {{Passenger}, {Exploration}}},
        {{704}, kPlain, {{Lawful}, {Xeno}, {ScienceFactor}}, {{Passenger}, {Exploration}}},
        {{441, 446}, kPlanet, {}, {{Contraband}, {Exploration}}},
        {{442}, kPlanet, {{Illicit}}, {{Cargo}, {Exploration}, {Contraband}}},
        {{440, 443, 444}, kPlanet, {{Violence}}, {{Military}, {Exploration}}},
        {{445}, kPlanet, {{Violence}}, {{Prisoner}, {Exploration}, {Outlaw}}},
        {{710, 711, 718}, kPlain, {{Illicit}, {0, 2}, {Espionage}}, {}},
        {{714}, kPlain, {{Lawful}, {0, 2}, {Espionage}}, {}},
        {{716}, kPlain, {{Violence}, {Illicit}}, {{Political}, {Espionage, 2}, {Prisoner}}},
        {{712}, kConflictGate, {{Illicit}, {0, 2}, {Espionage}}, {}},
        {{100, 103}, kPlain, {{Lawful}, {Violence}}, {{Hunt}, {Military}}},
        {{101, 105}, kPlain, {{Lawful}, {Violence}, {Hunt}}, {}},
        {{104}, kPlain, {{Lawful}, {Violence}}, {{Hunt}, {Outlaw}}},
        {{106}, kPlain, {{Lawful}, {Violence}, {Illicit}}, {{Hunt}, {Outlaw}}},
        {{205}, kPlain, {{Custody}, {Violence}}, {{Outlaw}, {Espionage}, {Prisoner}}},
        {{206}, kPlain, {{Violence}, {Illicit}}, {{Military}, {Espionage}, {Cargo}}},
        {{302, 303}, kPlain, {{Violence}}, {{Raid}, {Prisoner}, {Outlaw}}},
        {{304}, kPlain, {{Violence}, {Illicit}}, {{Raid}, {Prisoner}, {Outlaw}}},
        {{300}, kPlain, {{Violence}}, {{Raid}, {Military}}},
        {{307}, kPlain, {{Violence}, {Illicit}}, {{Raid}, {Passenger}, {Military}}},
        {{580, 581}, kPlain, {{Custody}, {Violence}}, {{Military}, {Outlaw}, {Prisoner}}},
        {{507, 508}, kPlain, {{Lawful}}, {{Diplomacy}, {Political}, {Passenger}}},
        {{1}, kPlain, {{Lawful}, {Political}}, {}},
        {{7}, kPlain, {{Illicit}, {Smuggling}}, {{Contraband}, {Cargo}}},
        {{8, 9}, kPlain, {{Lawful}, {Cargo}}, {}},
        {{10, 12}, kPlain, {{Illicit}}, {{Contraband}, {Cargo}}},
        {{11}, kPlain, {{Lawful}, {Illicit}, {Smuggling}}, {{Contraband}, {Cargo}}},
        {{13, 14}, kPlain, {}, {{Political}, {Cargo}}},
        {{20}, kPlain, {{Lawful}, {Passenger}}, {}},
        {{21}, kPlain, {{Passenger}}, {}},
        {{22, 23, 24, 25}, kPlain, {{Illicit}}, {{Contraband}, {Passenger}}},
        {{26, 27}, kPlain, {}, {{Political}, {Passenger}}},
        {{40, 405, 406, 407}, kPlain, {{Exploration}}, {}},
        {{200, 207}, kPlain, {{Illicit}}, {{Espionage}, {Cargo}}},
        {{201, 204}, kPlain, {{Illicit}}, {{Espionage}, {Passenger}}},
        {{202}, kPlain, {{Violence}}, {{Military}, {Espionage}, {Passenger}}},
        {{203}, kPlain, {{Illicit}, {Espionage}}, {}},
        {{301, 305}, kPlain, {{Violence}, {Raid}}, {}},
        {{306}, kPlain, {{Violence}}, {{Raid}, {Cargo}}},
        {{400}, kPlain, {}, {{Cargo}, {Exploration}}},
        {{401}, kPlain, {{Illicit}}, {{Cargo}, {Exploration}}},
        {{402, 409}, kPlain, {{Illicit}}, {{Passenger}, {Exploration}, {Contraband}}},
        {{403}, kPlain, {{Violence}}, {{Prisoner}, {Exploration}, {Outlaw}}},
        {{404}, kPlain, {{Illicit}}, {{Cargo}, {Exploration}, {Contraband}}},
        {{408}, kPlain, {{Violence}}, {{Military}, {Exploration}}},
        {{410}, kPlain, {}, {{Political}, {Exploration}}},
        {{411}, kPlain, {{Lawful}}, {{Science, 2}, {Cargo}, {Exploration}}},
        {{412}, kPlain, {{Lawful}}, {{Science, 2}, {Exploration}}},
        {{413}, kPlain, {{Lawful}}, {{Exploration}, {Science}}},
        {{414}, kPlain, {{Lawful}}, {{Passenger}, {Exploration}, {Science}}},
        {{124, 503, 504, 505}, kPlain, {}, {{Diplomacy}, {Passenger}}},
        {{500, 501}, kPlain, {{Diplomacy}}, {}},
        {{506}, kPlain, {}, {{Diplomacy}, {Cargo}}},
        {{550, 551}, kPlain, {{Custody}, {Lawful}, {Prisoner}}, {}},
        {{552}, kPlain, {{Custody}}, {{Political}, {Prisoner}}},
        {{553}, kPlain, {{Illicit}}, {{Contraband}, {Espionage}, {Prisoner}}},
        {{600, 601}, kPlain, {{Violence}, {Illicit}}, {{Contraband}, {Stockpile}}},
        {{602, 608}, kPlain, {}, {{Stockpile}, {Exploration}}},
        {{603, 604, 606, 607}, kPlain, {{Illicit}}, {{Contraband}, {Stockpile}}},
        {{640}, kEra, {{Lawful}, {Illicit}}, {{Contraband}, {Medicine}, {Stockpile, 3}, {Science}}},
        {{641, 642}, kEra, {{Lawful}}, {{Medicine}, {Trade, 3}, {Science}}},

    };
    return kRows;
}

// The values array must reach up to slot 26, as the terms index it directly without a range check.
float KVMissionTypeWeights::weightOf(int type, const float* values, const KVMissionWeightScale& scale) {
    const std::vector<Row>& table = rows();
    // A linear search through the rows and their type lists; the order of the rows affects the
    // result only if a type is listed twice.
    const auto row = std::find_if(table.begin(), table.end(), [type](const Row& r) {
        return std::find(r.types.begin(), r.types.end(), type) != r.types.end();
    });
    // A type entered in a roll block but missing from the table ends here and gets weight 0, with
    // no error raised. A new type therefore needs both a block entry and a row.
    if (row == table.end()) {
        return 0;
    }
    float weight = gateValue(row->gate, scale);
    // A row without factors, such as the one for 13 and 14, keeps the bare gate value and depends
    // on its sum alone.
    for (const Term& factor : row->factors) {
        weight *= termValue(factor, values);
    }
    // An empty sum has to be skipped, not counted as 0, or product-only types such as 8 and 9
    // would lose their weight. A sum that is present but adds up to 0 does make the weight 0.
    if (!row->sum.empty()) {
        float sum = termValue(row->sum.front(), values);
        for (size_t i = 1; i < row->sum.size(); ++i) {
            sum += termValue(row->sum[i], values);
        }
        weight *= sum;
    }
    return weight;
}
