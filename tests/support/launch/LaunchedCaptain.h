// Launching a captain for tests: the first built-in captain template on the
// first packaged galaxy, launched the way the captain profile launches it,
// with the shared generator seeded so the new save is the same every run.
// The caller holds a temporary home with the core and game-data databases
// open; the new captain is then the active one. The form that opens the
// home's databases itself launches each captain once per binary and copies
// it into later fresh homes (KeptLaunch).
#pragma once

#include <string>
#include <vector>

#include "game/newgame/KVNewGameDelegate.h"
#include "game/newgame/KVNewGameLaunch.h"

class CppSQLite3DB;
class KVRegionMap;
class KVXCoreDb;
class KWGDataDb;

// The wizard a template is read into; it keeps the draft captain.
class LaunchWizard : public KVNewGameDelegate {
public:
    void refreshTemplates(int) override {}
};

// The difficulty preset a launched captain plays at unless a run picks
// another the new game screen offers.
constexpr int kLaunchDifficulty = 4;

// The seed every random source is given before a launch.
constexpr int kLaunchSeed = 20261214;

// Sets the portrait parts the game deals looks from, as its
// graphicsConfig.json gives them: every outfit and head drawn has its picture.
void dealLaunchLooks();

// Fills choices for the first template (or the one at templateIndex among
// the built-in templates; faction 1, the difficulty preset given) on a
// packaged galaxy (1, the first, unless another is named); false when the
// template or the galaxy cannot be read.
bool firstTemplateChoices(KVXCoreDb& core, KWGDataDb& data, LaunchWizard& wizard, KVNewGameLaunchChoices& choices,
                          const std::string& captainName, int mapId = 1, int templateIndex = 0,
                          int difficulty = kLaunchDifficulty);

// Launches that captain; the new game's id, or -1 when the launch failed.
int launchFirstTemplateCaptain(KVXCoreDb& core, KWGDataDb& data, const std::string& captainName, int mapId = 1,
                               int templateIndex = 0, int difficulty = kLaunchDifficulty);
// The same with the home's own core and game-data databases, opened for the
// launch and closed again; into a fresh home, a copy of the captain's first
// launch in this binary, with the random sources where that launch left them.
int launchFirstTemplateCaptain(const std::string& captainName, int mapId = 1, int templateIndex = 0,
                               int difficulty = kLaunchDifficulty);
// The same, always launched: for the tests of the launch itself.
int launchFreshCaptain(const std::string& captainName, int mapId = 1, int templateIndex = 0,
                       int difficulty = kLaunchDifficulty);

// Opens the save of a launched game (its id) on a connection of its own,
// with the save key, to read or change it as another program would.
void openLaunchedSave(CppSQLite3DB& db, int gameId);
// Column 0 of the first row of a query on the running game's save as another
// connection reads it (-99 when no row), once the game has committed. Both
// these let go of the locks the game keeps on its save through a fight.
int committedSaveValue(KVRegionMap* map, const std::string& sql);
// Column 0 of the first row of a query on a launched game's save (its id),
// read now by a connection of its own that does not wait for locks: -1
// while the running game keeps the save locked (as through a fight), -99
// when no row. It lets go of nothing.
int saveValueSeenNow(int gameId, const std::string& sql);
// Runs a change on the running game's save from another connection, between
// two of the game's transactions.
void changeRunningSave(KVRegionMap* map, const std::string& sql);
// Every row of every table of a launched game's save, as text: the table's
// name and the row's fields joined by "|", tables by name, rows by rowid.
std::vector<std::string> launchedSaveRows(int gameId);
// The first row where two such dumps part (both rows, or the row one has
// beyond the other's end); empty when they are the same.
std::string firstDifferingRow(const std::vector<std::string>& first, const std::vector<std::string>& second);
