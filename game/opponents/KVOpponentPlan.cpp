/*
 * Turns an AI type number into a filled plan through one switch, with no stored state and no
 * random draw, so a given type yields the same plan on each call. Types 1 to 8, 50 and 51 set both
 * captain and crew through the two helpers, while other numbers keep the struct's default captain.
 * The two predicates then answer questions about a finished plan or a bare type number.
 */
#include "game/opponents/KVOpponentPlan.h"

namespace {

// A craft type's quota sits one index lower than its number, so craft type 3 is read from
// craftQuota[2].
void setCrewPlan(KVOpponentPlan& plan, std::vector<int> officers, bool extras, int q1, int q2, int q3) {
    plan.officerJobs = std::move(officers);
    plan.extraSpecialists = extras;
    plan.craftQuota[0] = q1;
    plan.craftQuota[1] = q2;
    plan.craftQuota[2] = q3;
}

void setCaptain(KVOpponentPlan& plan, const char* title, int mark, int firstJob, int secondJob) {
    plan.title = title;
    plan.captainMark = mark;
    plan.firstJob = firstJob;
    plan.secondJob = secondJob;
}

}  // namespace

KVOpponentPlan KVOpponentPlan::forAiType(int aiType) {
    KVOpponentPlan plan;
    switch (aiType) {
    case 1:
        setCaptain(plan, "Hunter", 1, 29, 23);
        setCrewPlan(plan, {30, 12, 33, 23, 28}, true, 2, 0, 3);
        break;
    case 2:
        setCaptain(plan, "Smuggler", 2, 27, 24);
        plan.traderCargo = true;
        setCrewPlan(plan, {2, 12, 33, 34}, false, 4, 0, 0);
        break;
    case 3:
        setCaptain(plan, "Pirate", 1, 28, 23);
        setCrewPlan(plan, {30, 12, 33, 23, 28}, true, 2, 0, 3);
        break;
    case 4:
        setCaptain(plan, "Commander", 1, 30, 23);
        setCrewPlan(plan, {2, 12, 33, 23}, true, 2, 3, 0);
        break;
    case 5:
        setCaptain(plan, "Merchant", 2, 26, 33);
        plan.traderCargo = true;
        setCrewPlan(plan, {30, 12, 33, 23}, false, 5, 0, 0);
        break;
    case 6:
        setCaptain(plan, "Explorer", 2, 31, 23);
        plan.traderCargo = true;
        setCrewPlan(plan, {12, 33, 23, 28}, false, 5, 0, 0);
        break;
    case 7:
        setCaptain(plan, "Spy", 1, 32, 30);
        setCrewPlan(plan, {12, 33, 23, 34}, false, 3, 2, 0);
        break;
    case 8:
        setCaptain(plan, "Zealot", 1, 23, 30);
        setCrewPlan(plan, {30, 12, 33, 23, 34}, true, 0, 4, 2);
        break;
    case 50:
    case 51:
        setCaptain(plan, aiType == 50 ? "Xeno" : "Roviru", 1, 23, 28);
        // The AI type doubles as the faction id here: type 51 flies for faction 51.
        plan.forcedFaction = aiType;
        setCrewPlan(plan, {2, 12, 33, 34, 28}, true, 0, 2, 3);
        break;
    default:
        // An unlisted type still gets one officer with job 12; title "Captain", mark 0 and jobs 0
        // come from the struct.
        setCrewPlan(plan, {12}, false, 0, 0, 0);
        break;
    }
    return plan;
}

// Only the first officer counts, which makes this true for types 1, 3, 5 and 8. The empty test
// must come first, because front() on an empty vector is undefined.
bool KVOpponentPlan::leadsWithJob30() const {
    return !officerJobs.empty() && officerJobs.front() == 30;
}

bool KVOpponentPlan::isXenoType(int aiType) {
    return aiType == 50 || aiType == 51;
}
