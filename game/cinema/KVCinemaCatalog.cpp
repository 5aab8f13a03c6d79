#include "game/cinema/KVCinemaCatalog.h"

#include "game/cinema/KVCinema10001.h"
#include "game/cinema/KVCinema2022.h"
#include "game/cinema/KVCinema4000.h"
#include "game/cinema/KVCinema4008.h"
#include "game/cinema/KVCinema4100.h"
#include "game/cinema/KVCinema4102.h"
#include "game/cinema/KVCinema4103.h"
#include "game/cinema/KVCinema4104.h"
#include "game/cinema/KVCinema4105.h"
#include "game/cinema/KVCinema4106.h"
#include "game/cinema/KVCinema4107.h"
#include "game/cinema/KVCinema4108.h"
#include "game/cinema/KVCinema4109.h"
#include "game/cinema/KVCinema5000Intro.h"
#include "game/cinema/KVCinema5419.h"
#include "game/cinema/KVCinema5422.h"
#include "game/cinema/KVCinema5423.h"
#include "game/cinema/KVCinema6000.h"
#include "game/cinema/KVCinema8000.h"
#include "game/cinema/KVCinema9000.h"
#include "game/cinema/KVCinema9001.h"
#include "game/story/KVCinemaFactory.h"

namespace {

using CinemaCreate = KVCinemaBase* (*)(int blockId, KVRegionMapBase* regionMap);

template <class Scene>
KVCinemaBase* createCinemaScene(int blockId, KVRegionMapBase* regionMap) {
    return Scene::create(blockId, regionMap);
}

const struct {
    int eventId;
    CinemaCreate create;
} kCinemaScenes[] = {
    {4100, &createCinemaScene<KVCinema4100>},   {4104, &createCinemaScene<KVCinema4104>},
    {4106, &createCinemaScene<KVCinema4106>},   {4107, &createCinemaScene<KVCinema4107>},
    {4109, &createCinemaScene<KVCinema4109>},   {5001, &createCinemaScene<KVCinema5000Intro>},
    {9000, &createCinemaScene<KVCinema9000>},   {4102, &createCinemaScene<KVCinema4102>},
    {4105, &createCinemaScene<KVCinema4105>},   {4108, &createCinemaScene<KVCinema4108>},
    {10001, &createCinemaScene<KVCinema10001>}, {5419, &createCinemaScene<KVCinema5419>},
    {5422, &createCinemaScene<KVCinema5422>},   {5423, &createCinemaScene<KVCinema5423>},
    {2022, &createCinemaScene<KVCinema2022>},   {8000, &createCinemaScene<KVCinema8000>},
    {4103, &createCinemaScene<KVCinema4103>},   {6000, &createCinemaScene<KVCinema6000>},
    {4000, &createCinemaScene<KVCinema4000>},   {4008, &createCinemaScene<KVCinema4008>},
    {9001, &createCinemaScene<KVCinema9001>},
};

}  // namespace

KVCinemaBase* KVCinemaCatalog::make(int eventId, int blockId, KVRegionMapBase* regionMap) {
    for (const auto& scene : kCinemaScenes) {
        if (scene.eventId == eventId) return scene.create(blockId, regionMap);
    }
    return nullptr;
}

bool KVCinemaCatalog::has(int eventId) {
    for (const auto& scene : kCinemaScenes) {
        if (scene.eventId == eventId) return true;
    }
    return false;
}

void KVCinemaCatalog::install() {
    KVCinemaFactory::install(&KVCinemaCatalog::make, &KVCinemaCatalog::has);
}
