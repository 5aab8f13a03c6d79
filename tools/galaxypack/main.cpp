// galaxypack: makes a ready-made galaxy of the application package by running
// the game's own galaxy generator on its seed, so that "map_1.mp3" and
// "map_2.mp3" are exactly the galaxies a player regenerates from the seeds
// the map list shows. It runs in a scratch player home over the freshly
// packed game data and map templates of the resource folder.
//
//   galaxypack <resource folder> <scratch home> <output.mp3> <seed>
//
// The generated map file is copied to the output under a temporary name and
// renamed into place, so a failed run never leaves half a galaxy behind.

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "db/storage/CppSQLite3Exception.h"
#include "db/KVXCoreDb.h"
#include "db/KWGDataDb.h"
#include "engine/CCFileUtils.h"
#include "engine/CCPoolManager.h"
#include "game/galaxy/KVGalaxyGenerator.h"
#include "platform/base/PlatformPaths.h"

namespace fs = std::filesystem;

namespace {

int generate(const std::string& seed, const fs::path& output) {
    KVXCoreDb core;
    KWGDataDb data;
    core.open();
    data.open(true);
    KVGalaxyGenerator generator(core, data);
    std::string problem;
    const int mapId = generator.generateGalaxyFromSeed("Ready-made galaxy", seed, problem);
    data.close();
    core.close();
    if (mapId < 0) {
        std::cerr << "galaxypack: seed \"" << seed << "\" refused: " << problem << "\n";
        return 1;
    }
    const fs::path made = platform::PlatformPaths::documentsPath() + "map_" + std::to_string(mapId) + ".db";
    const fs::path partial = output.string() + ".partial";
    std::error_code error;
    fs::copy_file(made, partial, fs::copy_options::overwrite_existing, error);
    if (!error) {
        fs::rename(partial, output, error);
    }
    if (error) {
        std::cerr << "galaxypack: cannot write " << output << ": " << error.message() << "\n";
        fs::remove(partial, error);
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: galaxypack <resource folder> <scratch home> <output.mp3> <seed>\n";
        return 2;
    }
    const fs::path home = argv[2];
    std::error_code ignored;
    fs::remove_all(home, ignored);  // a galaxy always starts from a new player
    setenv("KELVARI_RESOURCES", argv[1], 1);
    setenv("KELVARI_HOME", home.c_str(), 1);
    int result = 1;
    try {
        result = generate(argv[4], fs::absolute(argv[3]));
    } catch (const CppSQLite3Exception& e) {
        std::cerr << "galaxypack: " << e.errorMessage() << "\n";
    }
    engine::CCPoolManager::purgePoolManager();
    fs::remove_all(home, ignored);
    return result;
}
