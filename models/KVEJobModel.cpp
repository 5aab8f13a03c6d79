/*
 * Creates job rows and maps skill numbers to the bonus columns. The text builder walks the same
 * numbers through skillBonus, so both depend on one numbering.
 */
#include "models/KVEJobModel.h"

#include "models/RowText.h"

KVEJobModel* KVEJobModel::create() {
    return createRow<KVEJobModel>();
}

KVEJobModel::~KVEJobModel() = default;

int KVEJobModel::skillBonus(int skill) const {
    switch (skill) {
    case 1:
        return getSkLightFirearms();
    case 2:
        return getSkHeavyFirearms();
    case 3:
        return getSkMelee();
    case 4:
        return getSkEvasion();
    case 5:
        return getSkTactics();
    case 6:
        return getSkStealth();
    case 7:
        return getSkPilot();
    case 8:
        return getSkShipOps();
    case 9:
        return getSkGunnery();
    case 10:
        return getSkRepair();
    case 11:
        return getSkElectronics();
    case 12:
        return getSkNavigation();
    case 13:
        return getSkDoctor();
    case 14:
        return getSkCommand();
    case 15:
        return getSkNegotiate();
    case 16:
        return getSkIntimidate();
    case 17:
        return getSkExplorer();
    default:
        return 0;
    }
}

std::string KVEJobModel::skillBonusText(const char* (*skillWord)(int skill)) const {
    std::string text;
    // The upper bound must match the last case in skillBonus; a skill added there alone would
    // never be listed.
    for (int skill = 1; skill <= 17; ++skill) {
        const int bonus = skillBonus(skill);
        // Zero and negative bonuses are left out, and skillWord is not called for them. Each
        // clause ends in a comma and space, so the last one needs trimming below.
        if (bonus > 0) text += rowFormat("+%d %s, ", bonus, skillWord(skill));
    }
    return trimClauseList(text);
}
