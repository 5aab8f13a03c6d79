// The crew screens the map opens: the crew manifest, from the HUD's crew
// button and its shortcut.
#include "game/crew/KVStatusCrewList.h"
#include "game/scene/KVRegionMapScene.h"
#include "ui/base/SceneFade.h"

void KVRegionMapScene::openCrewManifest() {
    if (KVStatusCrewList* manifest = KVStatusCrewList::create(nullptr, this)) {
        pushScreenWithFade(manifest);
    }
}
