// The twelve personal skills a crew roll can set, read off a member by the
// roll's pool id (ids 7 to 9, 11 and 12 stay 0): what the roll tests compare.
#pragma once

#include <array>
#include <initializer_list>

#include "models/KVEGameCharacterModel.h"

using PersonalSkills = std::array<int, 18>;

inline PersonalSkills skillsOf(KVEGameCharacterModel* member) {
    PersonalSkills skills{};
    for (int skill : {1, 2, 3, 4, 5, 6, 10, 13, 14, 15, 16, 17}) {
        skills[skill] = member->getStoredSkill(skill);
    }
    return skills;
}
