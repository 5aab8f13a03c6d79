// Captains launched once per test binary: the first launch of a captain (its
// name, galaxy, template and difficulty) into a fresh home is kept, its home's
// files copied aside with the random sources where the launch left them
// (LaunchRandomSources). Every later launch of the same captain into a fresh
// home copies those files in and sets the sources back, so the case starts
// from the very save, core rows and next draws a launch of its own would
// give it, without paying for the launch. A home that already holds a file,
// or a core database kept elsewhere, gets a launch of its own.
// launchFirstTemplateCaptain (LaunchedCaptain) launches through it.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "tests/support/TempFolder.h"
#include "tests/support/launch/LaunchRandomSources.h"

class KeptLaunch {
public:
    // The captain asked for: name, galaxy, template and difficulty.
    using Key = std::tuple<std::string, int, int, int>;
    // A launch of the captain into the home as it is; its game id, or -1.
    using Launch = std::function<int()>;

    // The game id of the captain launched or copied into the home now
    // (KELVARI_HOME), or -1 when the launch failed (nothing is kept then).
    static int into(const Key& key, const Launch& launch);

private:
    struct Kept {
        TempFolder files{"kept-launch"};
        int gameId = -1;
        LaunchRandomSources sources;
    };

    static bool homeIsFresh();
    static void markPlayedNow(int gameId);
    static void copyHome(const std::string& from, const std::string& to);
    static std::map<Key, std::unique_ptr<Kept>>& kept();
};
