// The roll of a generic mission's type: every generic type competes in one
// weighted draw whose weights come from the requesting contact's mission
// profile, scaled by the request, the conflict it is about, the era and the
// mission tier; MissionConfig rows with option1 3 join the draw in tiers 3
// and 4 and may force a type in any tier. Used by the mission factory's
// template builder.
#pragma once

#include "game/missions/templates/KVMissionTypeWeights.h"

class KVMissionFactory;
class KVEWeightedRoller;

class KVMissionTypeRoll {
public:
    explicit KVMissionTypeRoll(KVMissionFactory& factory) : m_factory(factory) {}

    // The rolled (or forced) type; 9 when nothing could be drawn.
    int roll();

private:
    void readProfile();
    void applyRequest();
    void applyConflict(int conflictType);
    void applyEra(int era);
    void enterBlockT(KVEWeightedRoller* roller);
    void enterBlockA(KVEWeightedRoller* roller);
    void enterConfigRows(KVEWeightedRoller* roller, bool weighted);
    float weightOf(int type) const;
    float value(int slot) const { return m_values[slot]; }
    float& at(int slot) { return m_values[slot]; }

    KVMissionFactory& m_factory;
    float m_values[KVMissionSlot::Count] = {};  // working profile, slots 1 to 26
    float m_notPlanetRumor = 1;                 // N
    float m_planetRumor = 0;                    // P
    float m_conflict = 0;
    float m_eraBonus = 0;
    int m_forcedType = 0;  // 0 none
};
