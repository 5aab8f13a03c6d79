// The weights of the generic mission types in the type roll: each type's
// weight is a product of the requesting contact's mission profile slots,
// times a sum of interest slots for most types, scaled by what the request
// is about (a planet rumor or not, a conflict, the era's bonus). The roll
// truncates each weight to an int before drawing. Pure arithmetic over the
// working profile: no database, engine or screen.
#pragma once

#include <vector>

// The slots of a contact's mission profile, as
// KVEGameContactModel::missionWeight numbers them (1 to 26).
namespace KVMissionSlot {
enum : int {
    Illicit = 1,
    Violence,
    Smuggling,
    Lawful,
    DataMission,
    Custody,
    Cargo,
    Passenger,
    Prisoner,
    Trade,
    Stockpile,
    Raid,
    Espionage,
    Exploration,
    Hunt,
    Diplomacy,
    Political,
    Medicine,
    Contraband,
    Outlaw,
    Military,
    Science,
    Insurgency,
    Xeno,
    Research,
    ScienceFactor,
    Count = 27,  // the profile's array size (slot 0 unused)
};
}  // namespace KVMissionSlot

// What scales the weights besides the profile.
struct KVMissionWeightScale {
    float notPlanetRumor = 1;  // 0 for a planet rumor's request
    float planetRumor = 0;     // 1 for a planet rumor's request
    float conflict = 0;        // 1 for a request about a conflict
    float eraBonus = 0;        // 2 in the third era
};

class KVMissionTypeWeights {
public:
    // One factor or summand: times * the slot's value, or times alone for slot 0.
    struct Term {
        int slot = 0;
        float times = 1;
    };
    // What a row's product starts from.
    enum class Gate { NotPlanetRumor, PlanetRumor, Conflict, EraBonus };
    // The types sharing one formula: gate * factors... * (sum...), in that
    // order (the float products round as the game's always have); no sum
    // when it is empty.
    struct Row {
        std::vector<int> types;
        Gate gate;
        std::vector<Term> factors;
        std::vector<Term> sum;
    };

    // The weight of a type before truncation, from the working profile
    // (values[slot], KVMissionSlot::Count of them); 0 for a type no row
    // names (102, 122, 123 and 125 are never drawn).
    static float weightOf(int type, const float* values, const KVMissionWeightScale& scale);
    // The rows, for the checks.
    static const std::vector<Row>& rows();
};
