// The last step of every cinematic's create: builds the new scene for the
// block over the region map and hands it back autoreleased, or frees it and
// answers null when it cannot be built.
#pragma once

class KVRegionMapBase;

template <class Scene>
Scene* makeCinema(Scene* scene, int blockId, KVRegionMapBase* regionMap) {
    if (!scene->init(blockId, regionMap)) {
        // Actions started while building hold the scene.
        scene->cleanup();
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}
