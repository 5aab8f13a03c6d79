#include "tests/support/run/HomeHandover.h"

#include "game/scene/KVRegionMapScene.h"
#include "tests/support/run/GameRun.h"

namespace {

// The options of fast crew and ship fights, in the options' own group.
constexpr int kFastCrewFightOption = 19;
constexpr int kFastShipFightOption = 20;
constexpr int kGameOptionGroup = 0;

}  // namespace

bool handOverHome(KVRegionMapScene* map, const std::string& home, const GameRun& game) {
    map->setOption(map->getCoreDb(), kFastCrewFightOption, 1, kGameOptionGroup);
    map->setOption(map->getCoreDb(), kFastShipFightOption, 1, kGameOptionGroup);
    map->commitGame();
    return game.takeHome(home);
}
