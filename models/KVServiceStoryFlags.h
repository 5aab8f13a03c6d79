// The story flags the services, the missions and the fights read as they
// play, outside the story's ports: the crimson pox spreading (the clinic's
// list, the orbit's cards), the Coalition's era opened and the story under
// way (the Arbiter's seat on the Coalition, a mission type rolled), the
// faction of the ex-mercenary story contact, the current era (what a story
// ship's hold carries), the Coalition standing, the Zucho mines and the
// Pinned Smuggler seen (the orbit's cards), the plague's and the brood's
// scores and the brood's milestones (what a mission, a sale or a won fight
// adds to them). The contacts' screens, the mission factory and its type
// roll, the mission run, the orbit's operations, the opponents' cargo, the
// outcomes of a won fight and the sale read them by these names; the story
// check reads the table, and each flag of it must be set by something a new
// game reaches.
#pragma once

#include "models/KVStoryIds.h"

namespace KVServiceStoryFlags {

constexpr int kCurrentEra = KVStoryIds::kCurrentEraFlag;
constexpr int kCoalitionEraOpened = KVStoryIds::kCoalitionRatifiedFlag;
constexpr int kStoryUnderWay = 26;
constexpr int kCoalitionStands = KVStoryIds::kCoalitionStandsFlag;
constexpr int kZuchoMines = KVStoryIds::kZuchoMinesFlag;
constexpr int kPinnedSmugglerSeen = 4220;
constexpr int kExMercenaryFaction = 8011;
constexpr int kPoxSpreading = 8019;
constexpr int kPlagueScore = KVStoryIds::kPlagueScoreFlag;
constexpr int kBroodScore = KVStoryIds::kBroodScoreFlag;
constexpr int kBroodQuarter = 9050;
constexpr int kBroodHalf = 9051;
constexpr int kBroodThreeQuarters = 9052;
constexpr int kBroodLast = 9053;
constexpr int kBroodLostShip = 9082;

// A flag read and what reads it.
struct Read {
    int flag;
    const char* reader;
};

constexpr Read kReads[] = {
    {kCurrentEra, "the opponents' story cargo"},
    {kCoalitionEraOpened, "the Arbiter's seat and the mission types rolled"},
    {kStoryUnderWay, "the Arbiter's first goal"},
    {kCoalitionStands, "the orbit's operations"},
    {kZuchoMines, "the orbit's cards"},
    {kPinnedSmugglerSeen, "the orbit's cards"},
    {kExMercenaryFaction, "the ex-mercenary story contact's faction"},
    {kPoxSpreading, "the clinic's list and the orbit's cards"},
    {kPlagueScore, "the plague score of a mission or a sale"},
    {kBroodScore, "the brood score of a mission or a won fight"},
    {kBroodQuarter, "the brood score's first milestone"},
    {kBroodHalf, "the brood score's second milestone"},
    {kBroodThreeQuarters, "the brood score's third milestone"},
    {kBroodLast, "the brood score's last milestone"},
    {kBroodLostShip, "the brood's lost ship"},
};

}  // namespace KVServiceStoryFlags
