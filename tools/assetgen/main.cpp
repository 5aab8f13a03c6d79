// assetgen: writes the game's resource folder from assets/manifest.json.
// Usage: assetgen <manifest> <asset dir> <resource dir> <font dir> [stamp file]
#include "tools/assetgen/AssetGenerator.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s <manifest> <asset dir> <resource dir> <font dir> [stamp file]\n", argv[0]);
        return 2;
    }
    assetgen::AssetGenerator::Paths paths{argv[1], argv[2], argv[3], argv[4]};
    std::string stamp = argc > 5 ? argv[5] : "";
    if (!stamp.empty()) std::remove(stamp.c_str());
    int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    std::string errors;
    bool ok;
    {
        assetgen::AssetGenerator generator;
        ok = generator.run(paths, threads, errors);
    }
    if (!ok) {
        std::fprintf(stderr, "assetgen: the assets were not written:\n%s", errors.c_str());
        return 1;
    }
    if (!stamp.empty()) std::ofstream(stamp) << "assets written\n";
    return 0;
}
