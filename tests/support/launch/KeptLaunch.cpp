/*
 * Looks a captain up in a map that lives as long as the process, and either puts back the stored
 * home and random state or launches and stores both. A home that is not fresh goes straight to a
 * launch and leaves the map untouched.
 */
#include "tests/support/launch/KeptLaunch.h"

#include <filesystem>
#include <system_error>

#include "db/KVECoreDb.h"
#include "db/KVXCoreDb.h"
#include "platform/base/PlatformPaths.h"
#include "tests/support/launch/LaunchedCaptain.h"

int KeptLaunch::into(const Key& key, const Launch& launch) {
    if (!homeIsFresh()) {
        return launch();
    }
    const std::string home = platform::PlatformPaths::homeRoot();
    auto found = kept().find(key);
    if (found != kept().end()) {
        // The order matters: the files must be in before the core database is opened to mark the
        // game, and the random sources are set after that, so whatever this work draws from them
        // is undone.
        copyHome(found->second->files.path(), home);
        markPlayedNow(found->second->gameId);
        found->second->sources.restore();
        dealLaunchLooks();
        return found->second->gameId;
    }
    const int gameId = launch();
    if (gameId <= 0) {
        return gameId;
    }
    auto made = std::make_unique<Kept>();
    made->gameId = gameId;
    made->sources = LaunchRandomSources::read(kLaunchSeed);
    // Without a valid reading the launch still counts, but it is not kept, and the next one for
    // this key launches again.
    if (made->sources.valid()) {
        copyHome(home, made->files.path());
        kept().emplace(key, std::move(made));
    }
    return gameId;
}

// Fresh: no file in the home yet (folders the paths make on asking count
// for nothing), and the core database in it.
bool KeptLaunch::homeIsFresh() {
    if (KVECoreDb::usesStandIn()) {
        return false;
    }
    std::error_code error;
    const std::filesystem::path home = platform::PlatformPaths::homeRoot();
    if (!std::filesystem::exists(home, error)) {
        return !error;
    }
    // An error ends the walk and makes the answer false, so a home that cannot be read gets a
    // launch of its own.
    for (std::filesystem::recursive_directory_iterator it(home, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_directory(error)) {
            return false;
        }
    }
    return !error;
}

// The launch writes when the captain was last played: now, not when the
// kept launch ran.
void KeptLaunch::markPlayedNow(int gameId) {
    KVXCoreDb core;
    core.open();
    core.activateGame(gameId);
    core.close();
}

void KeptLaunch::copyHome(const std::string& from, const std::string& to) {
    std::filesystem::create_directories(to);
    std::filesystem::copy(from, to,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
}

std::map<KeptLaunch::Key, std::unique_ptr<KeptLaunch::Kept>>& KeptLaunch::kept() {
    static std::map<Key, std::unique_ptr<Kept>> launches;
    return launches;
}
