// The rows of a ship fight as the combat tests write them into a launched
// captain's save, staged or not: an enemy ship fitted out like ours and
// manned by a copy of our crew, and a pending fight row; the crew trained
// at its stations; crew rows, talents and small craft.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class CCArray;
}  // namespace engine

class KVEGameCombatPendingModel;
class KVFightCraft;
class KVRegionMap;

// Piloting and ship operations of a crew trained at its stations.
constexpr int kFightingSkill = 10;

// Runs a change on the save beside the running game.
using SaveChange = std::function<void(const std::string&)>;
// A number the committed save answers to a query.
using SaveQuery = std::function<int(const std::string&)>;

// A new enemy ship row fitted out like ours; withCrew, a copy of our crew
// mans it, its captain able to fly it. Its id.
int addEnemyTwin(KVRegionMap* map, const SaveChange& changeSave, int factionId, bool withCrew);
// A fight's pending row of a type (1 ship, 2 crew) in a state against a
// ship (0 none) captained as aiType, at range 5, not yet written.
KVEGameCombatPendingModel* fightPendingRow(int type, int state, int shipId, int aiType, int hostility);
// A new pending row at range 5, committed; its id.
int addFightPending(KVRegionMap* map, int type, int state, int shipId, int aiType, int hostility);
// Our ship's stations manned by a trained crew.
void trainShipCrew(KVRegionMap* map);
// A ship's crew rows: (row id, crew member id), by row id.
std::vector<std::pair<int, int>> shipCrewIds(const SaveQuery& committed, int shipId);
// A talent of a level held by a crew row.
void giveFightTalent(const SaveChange& changeSave, int memberRowId, int talentType, int level);
// A craft of a kind in a ship's hangar (or out, at a slot) with a pilot.
void addFightCraft(const SaveChange& changeSave, int shipId, int craftType, int pilot, bool launched, int slot,
                   int side);
// A ship's hands, doubled: each but the captain gets a twin of its own.
void doubleShipCrew(const SaveChange& changeSave, int shipId);
// Our ship gets a working launch bay and its craft rows are read again.
void readOurCraft(KVRegionMap* map);
// A craft out in space on a side of the fight (KVFightCraft, added to
// `side`): its row's id and kind, the position it flies at (-1 near the
// enemy ship, 1 near its own), its action points and its flight plan's
// talent type.
KVFightCraft* addCraftOut(engine::CCArray* side, int id, int craftType, int position, int points, int plan);
