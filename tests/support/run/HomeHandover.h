// A captain staged in this process (on the region map of a LaunchedStageRun)
// handed over to a run of the real binary, which continues it from the main
// menu: the fights set to play fast, as a player sets them in the options,
// the game committed and the whole home copied into the run's folder.
#pragma once

#include <string>

class GameRun;
class KVRegionMapScene;

// Whether the home (KELVARI_HOME of this process) was handed over; a
// failure is written when the copy failed.
bool handOverHome(KVRegionMapScene* map, const std::string& home, const GameRun& game);
