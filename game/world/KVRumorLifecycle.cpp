#include "game/world/KVRumorLifecycle.h"

#include <initializer_list>
#include <utility>
#include <vector>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVRegionMap.h"
#include "game/world/KVContactLife.h"
#include "game/world/KVFactionConflicts.h"
#include "game/world/KVGalaxyNews.h"
#include "models/GameRandom.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEResourcesByResourceModel.h"
#include "models/KVERumorPlanetModel.h"
#include "models/KVERumorQuadrantModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVEWeightedRoller.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "rules/GameLabels.h"
#include "rules/RumorTexts.h"
#include "rules/TableRow.h"

namespace {

constexpr int kWildZone = 9;
constexpr int kOrbitalStation = 10;
constexpr int kFirstInfections = 15;
constexpr int kPlagueEra = 3;
constexpr int kBroodEra = 4;
constexpr int kGestaltPlagueEra = 8;

using KVRumorWeights = std::initializer_list<std::pair<int, int>>;

void setRumorWeights(KVEWeightedRoller* roller, KVRumorWeights weights) {
    for (const auto& weight : weights) {
        roller->setWeight(weight.first, weight.second);
    }
}

// The rumor weights that a kind of place or an era sets, in the order they
// are set (a new type joins the roller at its end, and that order is part of
// the roll), for the keys that share them.
struct RumorWeightsRow {
    std::vector<int> keys;
    std::vector<std::pair<int, int>> weights;
};

// The first row naming the key sets its weights; a key no row names (0: no
// era yet) changes nothing.
template <size_t N>
void setRumorWeightsOf(KVEWeightedRoller* roller, int key, const RumorWeightsRow (&rows)[N]) {
    if (const RumorWeightsRow* row = rowNaming(rows, &RumorWeightsRow::keys, key)) {
        for (const auto& weight : row->weights) {
            roller->setWeight(weight.first, weight.second);
        }
    }
}

// A wilderness zone's rumors by the era.
const RumorWeightsRow kWildZoneEraRumors[] = {
    {{2}, {{11, 40}}},
    {{kPlagueEra, kGestaltPlagueEra}, {{12, 60}}},
    {{kBroodEra}, {{13, 20}, {22, 80}, {10, 0}, {14, 0}}},
};
// A civil zone's rumors by its type.
const RumorWeightsRow kZoneTypeRumors[] = {
    {{1, 7}, {{2, 0}, {1, 30}}},
    {{2}, {{2, 30}}},
    {{3}, {{7, 30}}},
    {{5}, {{9, 30}}},
    {{6}, {{8, 30}, {19, 12}}},
    {{8}, {{2, 30}, {6, 5}}},
    {{kOrbitalStation}, {{1, 30}, {18, 30}, {19, 12}}},
};
// A civil zone's rumors by the era; in the plagues a zone whose goods call
// for medicine adds the medical shortage (17) after them.
const RumorWeightsRow kZoneEraRumors[] = {
    {{1}, {{5, 30}, {6, 0}, {4, 30}, {7, 30}, {1, 40}}},
    {{2}, {{8, 30}, {4, 30}, {7, 0}}},
    {{kPlagueEra, kGestaltPlagueEra}, {{15, 60}, {16, 60}, {7, 0}, {1, 40}, {18, 0}, {19, 0}}},
    {{kBroodEra}, {{7, 80}, {1, 80}, {18, 0}, {19, 0}}},
    {{9}, {{8, 40}, {2, 40}, {9, 30}}},
    {{11}, {{8, 30}, {20, 60}, {21, 60}, {9, 30}, {4, 20}, {7, 0}, {18, 0}}},
    {{12}, {{20, 40}, {8, 30}, {4, 30}, {1, 40}, {3, 30}, {7, 0}, {18, 0}}},
};
constexpr int kMedicalShortage = 17;
// A planet's own rumors by its type, while four orbital rumors are under way.
const RumorWeightsRow kPlanetTypeRumors[] = {
    {{2, 3}, {{3, 30}}}, {{4, 5}, {{1, 30}}}, {{6, 7}, {{6, 30}}}, {{10, 11}, {{4, 30}, {5, 30}}}, {{12}, {{2, 20}}},
};
// A system's rumors by the era.
const RumorWeightsRow kSystemEraRumors[] = {
    {{1}, {{5, 0}, {8, 20}}},
    {{2}, {{3, 30}, {1, 0}, {12, 20}}},
    {{kPlagueEra}, {{3, 30}, {1, 0}, {5, 0}, {7, 60}, {9, 20}}},
    {{kBroodEra}, {{6, 40}, {13, 80}, {8, 40}, {12, 0}, {4, 0}}},
    {{kGestaltPlagueEra}, {{5, 60}, {11, 20}}},
    {{11}, {{12, 10}, {3, 30}}},
    {{12}, {{11, 10}, {1, 30}}},
};
// A quadrant's rumors by the era.
const RumorWeightsRow kQuadrantEraRumors[] = {
    {{1}, {{4, 0}}},           {{2}, {{4, 30}, {1, 30}}},
    {{kPlagueEra}, {{2, 40}}}, {{kBroodEra}, {{3, 0}, {9, 50}, {6, 20}, {4, 0}, {5, 0}}},
    {{9}, {{6, 30}, {3, 30}}}, {{11}, {{1, 30}}},
    {{12}, {{2, 30}}},
};

// A zone rumor's influence shift when it ends, by the types that share it:
// the factor times one draw of halfPlusRandomHalf(half), and the sentence.
struct ZoneInfluenceShift {
    std::vector<int> types;
    int factor;
    int half;
    const char* pattern;
};
const ZoneInfluenceShift kZoneInfluenceShifts[] = {
    {{2, 17}, 1, 21, "%s Contacts on %s have gained Influence from the %s Rumor."},
    {{3, 4}, -1, 15, "%s Contacts on %s have lost Influence from the %s Rumor."},
    {{5, 6}, -1, 20, "%s Contacts on %s have lost Influence from the %s Rumor."},
    {{15, 16}, -1, 25, "%s Contacts on %s have lost Influence from the %s Rumor."},
    {{7, 20}, -2, 15, "%s Contacts on %s have lost much Influence from the %s Rumor."},
    {{9, 18, 19, 21}, 2, 25, "%s Contacts on %s have gained a lot of Influence from the %s Rumor."},
};

// The shift of the type (the delta drawn) and its sentence; no sentence for
// a type without one.
const char* zoneInfluenceShift(int type, int& delta) {
    const ZoneInfluenceShift* shift = rowNaming(kZoneInfluenceShifts, &ZoneInfluenceShift::types, type);
    if (shift == nullptr) {
        return nullptr;
    }
    delta = shift->factor * halfPlusRandomHalf(shift->half);
    return shift->pattern;
}

}  // namespace

int KVRumorLifecycle::now() {
    return map.getGameData()->getTurn();
}

void KVRumorLifecycle::run(int activeQuadrants) {
    switch (randomFrom1(5)) {
    case 1:
        runZoneStep();
        break;
    case 2:
        runSystemStep();
        break;
    case 3:
        runQuadrantStep(activeQuadrants);
        break;
    case 4:
        KVFactionConflicts(map).runConflictStep();
        break;
    default:
        KVContactLife(map).runContactStep();
        break;
    }
}

// ---- Zone rumors

void KVRumorLifecycle::runZoneStep() {
    KVERumorZoneModel* expired = map.getGameDb()->readRumorZoneExpiredRandom(now());
    if (expired->getId() == -1) {
        startZoneRumor();
        return;
    }
    endZoneRumor(expired);
    shiftZoneInfluence(expired);
}

void KVRumorLifecycle::endZoneRumor(KVERumorZoneModel* rumor) {
    KWGGameDb* gameDb = map.getGameDb();
    KVGalaxyNews news(map);
    const int zoneId = rumor->getMapZoneId();
    const char* typeName = zoneRumorName(rumor->getRumorType());
    gameDb->deleteRumorZone(rumor->getId());
    if (rumor->getRumorType() == kFirstInfections && map.getCurrentEra() == kPlagueEra) {
        news.write(KVGalaxyNews::format("The %s on %s has exploded into a full-blown Crimson Pox Outbreak.", typeName,
                                        rumor->getName().c_str()),
                   KVNewsContactAct, rumor->getRegionId());
        int ending = now() + randomFrom1(200);
        ending += randomFrom1(500);
        KVERumorZoneModel* outbreak = KVERumorZoneModel::create();
        outbreak->setMapZoneId(zoneId);
        outbreak->setRumorType(kZoneRumorCrimsonPoxOutbreak);
        outbreak->setTurnStarted(now());
        outbreak->setTurnEnding(ending + 500);
        outbreak->setCharacterKnows(1);
        gameDb->insertRumorZone(outbreak);
        gameDb->deleteGameZoneEconByMapZone(zoneId);
        return;
    }
    gameDb->deleteGameZoneEconByMapZone(zoneId);
    news.write(KVGalaxyNews::format("The %s Rumor at %s has ended.", typeName, rumor->getName().c_str()), KVNewsRumor,
               rumor->getRegionId());
}

void KVRumorLifecycle::shiftZoneInfluence(KVERumorZoneModel* rumor) {
    int delta = 0;
    const char* pattern = zoneInfluenceShift(rumor->getRumorType(), delta);
    if (pattern == nullptr) {
        return;
    }
    if (map.getGameDb()->updateGameContactInfluenceByZone(rumor->getMapZoneId(), delta) < 1) {
        return;
    }
    KVGalaxyNews(map).write(KVGalaxyNews::format(pattern, factionShortName(rumor->getFactionId()),
                                                 rumor->getName().c_str(), zoneRumorName(rumor->getRumorType())),
                            KVNewsRumor, rumor->getRegionId());
}

void KVRumorLifecycle::startZoneRumor() {
    KWGGameDb* gameDb = map.getGameDb();
    if (gameDb->countRumorZones() >= gameDb->countMapZones() / 2) {
        return;
    }
    KVEMapZoneModel* zone = gameDb->readMapZoneRandom();
    if (zone->getId() == -1 || gameDb->countRumorZoneByZone(zone->getId()) > 0) {
        return;
    }
    const int type = rollZoneRumorType(zone);
    int ending = now() + randomFrom1(200);
    ending += halfPlusRandomHalf(500);
    KVERumorZoneModel* rumor = KVERumorZoneModel::create();
    rumor->setMapZoneId(zone->getId());
    rumor->setRumorType(type);
    rumor->setTurnStarted(now());
    rumor->setTurnEnding(ending + 300);
    gameDb->insertRumorZone(rumor);
    gameDb->deleteGameZoneEconByMapZone(zone->getId());
}

int KVRumorLifecycle::rollZoneRumorType(KVEMapZoneModel* zone) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    const int turn = now();
    const int era = map.getCurrentEra();
    if (zone->getZoneType() == kWildZone) {
        setRumorWeights(roller, {{10, 20}, {11, 20}, {12, 20}, {13, 20}});
        if (turn >= 2636) {
            roller->setWeight(14, 20);
        }
        if (map.hasEraOccurred(kBroodEra)) {
            roller->setWeight(22, 10);
        }
        setRumorWeightsOf(roller, era, kWildZoneEraRumors);
        return roller->roll();
    }
    for (int type = 1; type <= 9; ++type) {
        roller->setWeight(type, 20);
    }
    setRumorWeights(roller, {{18, 15}, {19, 6}});
    setRumorWeightsOf(roller, zone->getZoneType(), kZoneTypeRumors);
    if (turn <= 899) {
        setRumorWeights(roller, {{5, 0}, {6, 0}, {7, 0}, {2, 40}});
    }
    setRumorWeightsOf(roller, era, kZoneEraRumors);
    if ((era == kPlagueEra || era == kGestaltPlagueEra) && zoneNeedsMedicine(zone->getZoneType())) {
        roller->setWeight(kMedicalShortage, 80);
    }
    if (turn >= 900 && turn <= 2999) {
        roller->setWeight(7, 5);
    } else if (turn <= 899) {
        roller->setWeight(7, 0);
    }
    if (zone->getStarportRating() <= 2) {
        roller->setWeight(9, 0);
    }
    if (!zone->hasSpiceHall()) {
        roller->setWeight(18, 0);
    }
    if (zone->getFactionId() == 10) {
        setRumorWeights(roller, {{21, 0}, {8, 0}, {18, 0}});
    }
    return roller->roll();
}

bool KVRumorLifecycle::zoneNeedsMedicine(int zoneType) {
    engine::CCArray* goods = map.getGameDb()->readResourcesByResources(zoneType);
    for (unsigned int position : {27u, 43u}) {
        if (goods->count() >= position &&
            static_cast<KVEResourcesByResourceModel*>(goods->objectAtIndex(position - 1))->getEconWeight() > 0) {
            return true;
        }
    }
    return false;
}

// ---- System rumors

void KVRumorLifecycle::runSystemStep() {
    KVERumorPlanetModel* expired = map.getGameDb()->readRumorPlanetExpiredRandom(now());
    if (expired->getId() == -1) {
        startSystemRumor();
        return;
    }
    endSystemRumor(expired);
}

void KVRumorLifecycle::endSystemRumor(KVERumorPlanetModel* rumor) {
    KWGGameDb* gameDb = map.getGameDb();
    KVGalaxyNews news(map);
    const int type = rumor->getRumorType();
    gameDb->deleteRumorPlanet(rumor->getId());
    news.write(KVGalaxyNews::format("The %s on %s Rumor has ended.", systemRumorName(type), rumor->getName().c_str()),
               KVNewsRumor, rumor->getRegionId());
    int delta = 0;
    const char* pattern = nullptr;
    if ((type >= 1 && type <= 7) || type == 11 || type == 13) {
        delta = -halfPlusRandomHalf(20);
        pattern = "Contacts on %s have lost Influence due to the %s.";
    } else if (type == 8 || type == 9 || type == 10 || type == 12) {
        delta = halfPlusRandomHalf(25);
        pattern = "Contacts on %s have gained Influence due to the %s.";
    } else {
        return;
    }
    if (gameDb->updateGameContactInfluenceByPlanet(rumor->getMapPlanetId(), delta) > 0) {
        news.write(KVGalaxyNews::format(pattern, rumor->getName().c_str(), systemRumorName(type)), KVNewsRumor,
                   rumor->getRegionId());
    }
}

void KVRumorLifecycle::startSystemRumor() {
    KWGGameDb* gameDb = map.getGameDb();
    if (gameDb->countRumorPlanets() >= gameDb->countMapPlanet() / 2) {
        return;
    }
    KVEMapPlanetModel* planet = gameDb->readMapPlanetRandom();
    if (planet->getId() == -1 || gameDb->countRumorPlanet(planet->getId()) > 0) {
        return;
    }
    int type = rollSystemRumorType(planet);
    if ((type == 11 || type == 12) && gameDb->countMapZonesByPlanetType(planet->getId(), kOrbitalStation) == 0) {
        static const int kAbandoned[] = {9, 8, 10};
        type = kAbandoned[randomFrom1(3) - 1];
    }
    int ending = now() + randomFrom1(200);
    ending += halfPlusRandomHalf(500);
    KVERumorPlanetModel* rumor = KVERumorPlanetModel::create();
    rumor->setMapPlanetId(planet->getId());
    rumor->setRumorType(type);
    rumor->setTurnStarted(now());
    rumor->setTurnEnding(ending + 300);
    gameDb->insertRumorPlanet(rumor);
}

int KVRumorLifecycle::rollSystemRumorType(KVEMapPlanetModel* planet) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    const int turn = now();
    if (map.getGameDb()->countRumorPlanetsOrbital() >= 4) {
        for (int type = 1; type <= 6; ++type) {
            roller->setWeight(type, 20);
        }
        setRumorWeightsOf(roller, planet->getType(), kPlanetTypeRumors);
    }
    setRumorWeights(roller, {{12, 5}, {8, 5}, {9, 5}, {10, 5}, {11, 5}});
    if (map.hasEraOccurred(kBroodEra)) {
        roller->setWeight(13, 12);
    }
    setRumorWeightsOf(roller, map.getCurrentEra(), kSystemEraRumors);
    if (turn >= 900 && turn <= 5199) {
        roller->setWeight(5, 10);
    } else if (turn <= 899) {
        setRumorWeights(roller, {{5, 0}, {2, 0}, {6, 0}});
    }
    return roller->roll();
}

// ---- Quadrant rumors

void KVRumorLifecycle::runQuadrantStep(int activeQuadrants) {
    KVERumorQuadrantModel* expired = map.getGameDb()->readRumorQuadrantExpiredRandom(now());
    if (expired->getId() == -1) {
        startQuadrantRumor(activeQuadrants);
        return;
    }
    endQuadrantRumor(expired);
}

void KVRumorLifecycle::endQuadrantRumor(KVERumorQuadrantModel* rumor) {
    KWGGameDb* gameDb = map.getGameDb();
    const int type = rumor->getRumorType();
    gameDb->deleteRumorQuadrant(rumor->getId());
    KVGalaxyNews(map).write(
        KVGalaxyNews::format("The %s on %s Rumor has ended.", quadrantRumorName(type), rumor->getName().c_str()),
        KVNewsRumor, rumor->getRegionId());
    int delta = 0;
    if (type == 1 || type == 3 || type == 6 || type == 9) {
        delta = -randomFrom1(12);
    } else if (type == 2 || type == 4 || type == 5) {
        delta = randomFrom1(12);
    } else if (type == 8) {
        delta = -halfPlusRandomHalf(16);
    } else {
        return;
    }
    gameDb->updateGameContactInfluenceByRegion(rumor->getRegionId(), delta);
}

void KVRumorLifecycle::startQuadrantRumor(int activeQuadrants) {
    KWGGameDb* gameDb = map.getGameDb();
    if (gameDb->countRumorQuadrants() >= activeQuadrants / 2) {
        return;
    }
    KVEMapQuadrantModel* quadrant = gameDb->readMapQuadrantRandomActive();
    if (quadrant->getId() == -1 || gameDb->countRumorQuadrant(quadrant->getRegionId()) > 0) {
        return;
    }
    const int type = rollQuadrantRumorType();
    const int turn = now();
    int shortPart = 250;
    int longPart = 500;
    if (turn >= 4001 && randomFrom1(21) >= 19) {
        shortPart = 2500;
        longPart = 2500 + 500 * randomFrom1(5);
    }
    int ending = turn + randomFrom1(shortPart);
    ending += randomFrom1(longPart);
    KVERumorQuadrantModel* rumor = KVERumorQuadrantModel::create();
    rumor->setRegionId(quadrant->getRegionId());
    rumor->setRumorType(type);
    rumor->setTurnStarted(turn);
    rumor->setTurnEnding(ending + 200);
    gameDb->insertRumorQuadrant(rumor);
}

int KVRumorLifecycle::rollQuadrantRumorType() {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    const int turn = now();
    setRumorWeights(roller, {{1, 20}, {2, 20}, {4, 20}, {5, 20}, {3, 20}, {6, 20}});
    if (turn <= 2999) {
        setRumorWeights(roller, {{3, 10}, {6, 10}, {5, 30}});
    }
    if (map.hasEraOccurred(kBroodEra)) {
        roller->setWeight(9, 8);
    }
    setRumorWeightsOf(roller, map.getCurrentEra(), kQuadrantEraRumors);
    if (turn <= 899) {
        setRumorWeights(roller, {{3, 0}, {6, 0}});
    }
    return roller->roll();
}
