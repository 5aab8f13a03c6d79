// A captain's game as the screen registry opens it: the loading scene in the
// running scene's place, and after its steps the region map in the loading
// scene's. The app installs these makers, and so do the tests of the loading
// scene, so a game opens one way.
#pragma once

#include "game/map/KVScreenArgs.h"

namespace engine {
class CCNode;
}  // namespace engine

class KVGameLoadScreens {
public:
    // The loading scene of the game args.id (KVScreenId::LoadingScene; mode 0
    // leads to the region map, 1 to its game-over screen), shown with its
    // half-second fade; null when it cannot be built.
    static engine::CCNode* makeLoadingScene(const KVScreenArgs& args);
    // The running game's region map scene (KVScreenId::RegionMap) in the
    // running scene's place, fading over args.fadeSeconds; null when the
    // captain's map cannot be opened.
    static engine::CCNode* makeRegionMap(const KVScreenArgs& args);
    // Installs both makers (each shows its screen).
    static void install();
    static void uninstall();
};
