// The state rows the game keeps a screen's setting or a record of its own
// in, none of them a story flag: the repair screen's refuelling, the tasks
// bar's size, the zone landed at, the world orbited, the talent list's and
// the recruit screen's choices, the arrival's advice once shown, the sale's
// lowest demand, and the start's world and second zone every new game's
// launch writes (the opening cinematic names them). The screens and the
// launch name their rows here; the story check reads the table and takes a
// tested flag of it as set, as the captain's play (or every launch) writes
// it and no story does.
#pragma once

namespace KVRecordStates {

constexpr int kRepairAutoRefuel = 34;
constexpr int kTasksShrunk = 47;
constexpr int kZoneLanded = 48;
constexpr int kStartWorld = 21;  // a MapPlanet id
constexpr int kOrbitedWorld = 60;
constexpr int kTalentListTrainableOnly = 140;
constexpr int kRecruitReview = 141;
constexpr int kArrivalDesertionAdvice = 3019;
constexpr int kSecondZone = 5040;
constexpr int kMinimumDemand = 20003;

// A record's row and who keeps it.
struct Record {
    int stateType;
    const char* keeper;
};

constexpr Record kRecords[] = {
    {kRepairAutoRefuel, "the repair screen's refuelling"},
    {kTasksShrunk, "the tasks bar's size"},
    {kZoneLanded, "the zone landed at"},
    {kStartWorld, "the launch's start world"},
    {kOrbitedWorld, "the world orbited"},
    {kTalentListTrainableOnly, "the talent list's filter"},
    {kRecruitReview, "the recruit screen's review"},
    {kArrivalDesertionAdvice, "the arrival's desertion advice"},
    {kSecondZone, "the launch's second zone"},
    {kMinimumDemand, "the sale's lowest demand"},
};

}  // namespace KVRecordStates
