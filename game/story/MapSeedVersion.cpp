/*
 * Cuts the seed string at its dashes and compares the first two pieces, upper and lower case told
 * apart, to tell the version.
 */
#include "game/story/MapSeedVersion.h"

#include <string>

#include "models/KVEMapModel.h"

namespace {

const std::string::size_type kMapSeedLongest = 24;

// The next dash-separated piece from at, skipping empty pieces; empty when
// none is left.
std::string mapSeedNextPiece(const std::string& seed, std::string::size_type& at) {
    at = seed.find_first_not_of('-', at);
    if (at == std::string::npos) return {};
    const std::string::size_type end = seed.find('-', at);
    std::string piece = seed.substr(at, end == std::string::npos ? std::string::npos : end - at);
    at = end;
    return piece;
}

}  // namespace

int mapSeedVersion(KVEMapModel* map) {
    const std::string seed = map->getMapSeed();
    if (seed.size() > kMapSeedLongest) return 0;
    // Both calls share this position: for "kv-v02-9" the first leaves it at 2, on the dash, and
    // the second skips to 3 and returns "v02".
    std::string::size_type at = 0;
    const std::string prefix = mapSeedNextPiece(seed, at);
    if (!prefix.empty() && prefix != "kv") return 0;
    return mapSeedNextPiece(seed, at) == "v02" ? 1 : 0;
}
