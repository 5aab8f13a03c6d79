// The crew screens the map opens: the crew manifest, from the HUD's crew
// button and its shortcut.
#include "game/map/KVScreens.h"
#include "game/scene/KVRegionMapScene.h"

void KVRegionMapScene::openCrewManifest() {
    KVScreens::open(KVScreenId::CrewManifest, screenArgs(nullptr));
}
