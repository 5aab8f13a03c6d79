// The twelve personal skills a crew roll can set, read off a member by the
// roll's pool id (ids 7 to 9, 11 and 12 stay 0): what the roll tests compare.
#pragma once

#include <array>

#include "models/KVEGameCharacterModel.h"

using PersonalSkills = std::array<int, 18>;

inline PersonalSkills skillsOf(KVEGameCharacterModel* member)
{
    PersonalSkills skills{};
    skills[1] = member->getSkLightFirearms();
    skills[2] = member->getSkHeavyFirearms();
    skills[3] = member->getSkMelee();
    skills[4] = member->getSkEvasion();
    skills[5] = member->getSkTactics();
    skills[6] = member->getSkStealth();
    skills[10] = member->getSkRepair();
    skills[13] = member->getSkDoctor();
    skills[14] = member->getSkCommand();
    skills[15] = member->getSkNegotiate();
    skills[16] = member->getSkIntimidate();
    skills[17] = member->getSkExplorer();
    return skills;
}
