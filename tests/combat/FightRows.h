// The rows of a ship fight as the combat tests write them into a launched
// captain's save, staged or not: an enemy ship fitted out like ours and
// manned by a copy of our crew, and a pending fight row; and the crew
// trained at its stations.
#pragma once

#include <functional>
#include <string>

class KVRegionMap;

// Piloting and ship operations of a crew trained at its stations.
constexpr int kFightingSkill = 10;

// Runs a change on the save beside the running game.
using SaveChange = std::function<void(const std::string&)>;

// A new enemy ship row fitted out like ours; withCrew, a copy of our crew
// mans it, its captain able to fly it. Its id.
int addEnemyTwin(KVRegionMap* map, const SaveChange& changeSave, int factionId, bool withCrew);
// A new pending row at range 5, committed; its id.
int addFightPending(KVRegionMap* map, int type, int state, int shipId, int aiType, int hostility);
// Our ship's stations manned by a trained crew.
void trainShipCrew(KVRegionMap* map);
