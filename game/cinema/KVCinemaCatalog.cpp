/*
 * Keeps the scenes in one constant table that answers each question about them: make and has
 * search it by event id, stories copies out its ids and rules, and install passes the first two to
 * the factory as function pointers. Because they share the table, a new scene needs only its
 * include and its row, provided that its class has a static create with the usual two parameters
 * and a playStory rule.
 */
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

// Each scene's create returns a pointer to its own class, and a function pointer of that type does
// not convert to CinemaCreate. This wrapper converts the result instead, giving the rows one
// common type.
template <class Scene>
KVCinemaBase* createCinemaScene(int blockId, KVRegionMapBase* regionMap) {
    return Scene::create(blockId, regionMap);
}

struct CinemaRow {
    int eventId;
    CinemaCreate create;
    KVCinemaStories::Rule story;
};

// A scene's row: its class makes it and names its story rule.
template <class Scene>
constexpr CinemaRow cinemaRow(int eventId) {
    return {eventId, &createCinemaScene<Scene>, Scene::playStory};
}

// Ids are written by hand and need not match the class name: KVCinema5000Intro answers to 5001.
// They must be unique, since the search stops at the first match and a later duplicate would never
// be made.
const CinemaRow kCinemaScenes[] = {
    cinemaRow<KVCinema4100>(4100), cinemaRow<KVCinema4104>(4104),   cinemaRow<KVCinema4106>(4106),
    cinemaRow<KVCinema4107>(4107), cinemaRow<KVCinema4109>(4109),   cinemaRow<KVCinema5000Intro>(5001),
    cinemaRow<KVCinema9000>(9000), cinemaRow<KVCinema4102>(4102),   cinemaRow<KVCinema4105>(4105),
    cinemaRow<KVCinema4108>(4108), cinemaRow<KVCinema10001>(10001), cinemaRow<KVCinema5419>(5419),
    cinemaRow<KVCinema5422>(5422), cinemaRow<KVCinema5423>(5423),   cinemaRow<KVCinema2022>(2022),
    cinemaRow<KVCinema8000>(8000), cinemaRow<KVCinema4103>(4103),   cinemaRow<KVCinema6000>(6000),
    cinemaRow<KVCinema4000>(4000), cinemaRow<KVCinema4008>(4008),   cinemaRow<KVCinema9001>(9001),
};

}  // namespace

KVCinemaBase* KVCinemaCatalog::make(int eventId, int blockId, KVRegionMapBase* regionMap) {
    for (const auto& scene : kCinemaScenes) {
        if (scene.eventId == eventId) return scene.create(blockId, regionMap);
    }
    return nullptr;
}

// True means only that a row exists; make can still return null for that id if the scene's create
// does.
bool KVCinemaCatalog::has(int eventId) {
    for (const auto& scene : kCinemaScenes) {
        if (scene.eventId == eventId) return true;
    }
    return false;
}

std::vector<KVCinemaStoryRow> KVCinemaCatalog::stories() {
    std::vector<KVCinemaStoryRow> rows;
    for (const auto& scene : kCinemaScenes) rows.push_back({scene.eventId, scene.story});
    return rows;
}

void KVCinemaCatalog::install() {
    KVCinemaFactory::install(&KVCinemaCatalog::make, &KVCinemaCatalog::has);
}
