// What the first main menu of a run checks before it lists any captain, so
// that no captain is lost or listed half made:
// - restore leftovers ("game_<id>.db.restoring" beside a save) are put back
//   or removed, whichever leaves the save as the player last had it;
// - a launch that a kill interrupted ("game_<id>.db.launching") is finished
//   when its save is whole and removed when it is not (it was never listed);
// - a save whose captain has no row in the core database (the core database
//   was lost, emptied or replaced) is listed again from its own summary;
// - a core database that does not read is never deleted or renamed on its
//   own: the run works on a stand-in list rebuilt from the saves in the
//   caches folder, and the menu asks the player whether to set it aside;
// - a documents folder that cannot be written leaves the menu without the
//   screens that need it, with a sentence that says why.
// Nothing here removes a file the player made whole.
#pragma once

#include <string>
#include <vector>

namespace engine {
class CCArray;
}
class KVECoreDataModel;
class KVXCoreDb;

class KVStartupCheck {
public:
    enum class CoreState {
        Usable,     // the player's core.db
        StandIn,    // core.db is damaged: the run works on a rebuilt stand-in
        Unwritable  // no core database can be opened or written at all
    };

    struct Report {
        CoreState core = CoreState::Usable;
        std::vector<std::string> notices;  // sentences for the player, in order
        bool askAboutDamagedCore = false;  // the first report of a stand-in run
    };

    // The whole check. runOncePerHome runs it for the first menu of a run
    // (and again when the player's home changes, as tests do); later menus
    // get the state with no notices.
    static Report run();
    static Report runOncePerHome();
    // The player's yes: the damaged core.db (file or folder) is renamed to
    // "core.db.damaged-<n>", a new one is made and the captains are listed
    // again from their saves. False, with the stand-in kept, when it fails.
    static bool setDamagedCoreAside(Report& report);

    // Steps of the check, each safe to run on its own.
    static void settleRestoreLeftovers();
    // Answers how many interrupted launches were cleared away.
    static int settleInterruptedLaunches(KVXCoreDb& core);
    // Lists again every readable save without a Games row; a save that does
    // not read is named in notices and left as it is. Answers how many
    // captains were listed again.
    static int recoverLostCaptains(KVXCoreDb& core, std::vector<std::string>& notices);
    // The summary a save gives of its captain (the rows a captain list
    // shows); null when the file is not a whole save.
    static KVECoreDataModel* readSaveSummary(const std::string& savePath, int gameId);

    // The built-in galaxy whose file a captain's launch lays from the
    // package when it was never laid, and the seed its captains carry.
    static constexpr int kDefaultGalaxy = 2;
    static constexpr const char* kDefaultGalaxySeed = "kv-v01-32-4-190827144";
    // Whether the captain's galaxy can be played: its file holds a galaxy,
    // or it is the default galaxy and the launch lays its file.
    static bool isGalaxyPlayable(KVECoreDataModel* captain);

private:
    static CoreState openPlayerCore(KVXCoreDb& core);
    static bool openStandIn(KVXCoreDb& core);
    static void listCaptainsAgain(KVXCoreDb& core, Report& report);
    static void reportDamagedSaves(KVXCoreDb& core, std::vector<std::string>& notices);
    static void reportDamagedGalaxies(engine::CCArray* games, std::vector<std::string>& notices);
    static void followTheSave(KVXCoreDb& core, KVECoreDataModel* listed, KVECoreDataModel* saved);
};
