// The region map's marks after the refresh a turn makes show the save as it
// is at that turn: a contact met, moved or forgotten and a rumor heard show
// (or stop showing) their marks at their worlds at once, though the marks
// of every other world stay as they were.
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RegionMapStage.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCLayer.h"
#include "engine/CCSpriteBatchNode.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVERumorZoneModel.h"
#include "models/KVXGameDataModel.h"

using engine::CCPoint;

namespace {

// Where a world's marks stand from the world's middle.
const CCPoint kContactMark(-38, 84);
const CCPoint kRumorMark(0, 88);

// A world of the quadrant: its first zone and its middle on the map.
struct World {
    int zoneId;
    CCPoint pos;
};

// What the save holds at a turn's refresh and at the next one, and where
// each refresh must show the mark: at the first world, at the second.
struct MarkCase {
    const char* name;
    // Given the save, a contact of it, and the two worlds.
    std::function<void(KWGGameDb&, KVEGameContactModel*, const World&, const World&)> before;
    std::function<void(KWGGameDb&, KVEGameContactModel*, const World&, const World&)> after;
    CCPoint mark;
    bool firstBefore, secondBefore;
    bool firstAfter, secondAfter;
};

void PrintTo(const MarkCase& mark, std::ostream* out) {
    *out << mark.name;
}

void placeContact(KWGGameDb& save, KVEGameContactModel* contact, const World& at, int knows) {
    contact->setMapZoneId(at.zoneId);
    contact->setCharacterKnows(knows);
    save.updateGameContact(contact);
}

void hearRumor(KWGGameDb& save, const World& at) {
    KVERumorZoneModel* rumor = KVERumorZoneModel::create();
    rumor->setMapZoneId(at.zoneId);
    rumor->setRumorType(1);
    rumor->setTurnEnding(1000000);
    rumor->setCharacterKnows(1);
    save.insertRumorZone(rumor);
}

const MarkCase kCases[] = {
    {"ContactMet", [](KWGGameDb& s, KVEGameContactModel* c, const World& a, const World&) { placeContact(s, c, a, 0); },
     [](KWGGameDb& s, KVEGameContactModel* c, const World& a, const World&) { placeContact(s, c, a, 1); }, kContactMark,
     false, false, true, false},
    {"ContactMoved",
     [](KWGGameDb& s, KVEGameContactModel* c, const World& a, const World&) { placeContact(s, c, a, 1); },
     [](KWGGameDb& s, KVEGameContactModel* c, const World&, const World& b) { placeContact(s, c, b, 1); }, kContactMark,
     true, false, false, true},
    {"ContactForgotten",
     [](KWGGameDb& s, KVEGameContactModel* c, const World& a, const World&) { placeContact(s, c, a, 1); },
     [](KWGGameDb& s, KVEGameContactModel* c, const World& a, const World&) { placeContact(s, c, a, 0); }, kContactMark,
     true, false, false, false},
    {"RumorHeard", [](KWGGameDb&, KVEGameContactModel*, const World&, const World&) {},
     [](KWGGameDb& s, KVEGameContactModel*, const World&, const World& b) { hearRumor(s, b); }, kRumorMark, false,
     false, false, true},
};

class RegionMapMarksTest : public RegionMapStage, public ::testing::WithParamInterface<MarkCase> {
protected:
    // The quadrant's worlds with a zone, none of them showing a mark where
    // the case looks.
    std::vector<World> unmarkedWorlds(const CCPoint& mark) {
        std::vector<World> found;
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(map->getRegionPlanets(), element) {
            auto* planet = static_cast<KVEMapPlanetModel*>(element->getObject());
            engine::CCArray* zones = map->getGameDb()->readMapZonesByPlanet(planet->getId());
            const CCPoint pos = map->tileToPosition(
                CCPoint(static_cast<float>(planet->getTileX()), static_cast<float>(planet->getTileY())));
            if (zones->count() > 0 && !markAt(pos, mark)) {
                found.push_back({static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId(), pos});
            }
        }
        return found;
    }
    // A mark of the batch or the marks layer stands there from the world.
    bool markAt(const CCPoint& world, const CCPoint& mark) {
        for (engine::CCNode* layer :
             {static_cast<engine::CCNode*>(map->getMapBatch()), static_cast<engine::CCNode*>(map->getMarksLayer())}) {
            engine::CCArray* children = layer->getChildren();
            for (unsigned int i = 0; children != nullptr && i < children->count(); ++i) {
                const CCPoint at = static_cast<engine::CCNode*>(children->objectAtIndex(i))->getPosition();
                if (std::fabs(at.x - world.x - mark.x) < 0.5f && std::fabs(at.y - world.y - mark.y) < 0.5f) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_P(RegionMapMarksTest, ATurnsRefreshShowsTheMarksOfTheSaveAsItIsThen) {
    const MarkCase& mark = GetParam();
    ASSERT_NO_FATAL_FAILURE(openMap());
    KWGGameDb& save = *map->getGameDb();
    const std::vector<World> worlds = unmarkedWorlds(mark.mark);
    ASSERT_GE(worlds.size(), 2u);
    engine::CCArray* contacts = save.readGameContactsByQuadrant(map->getCurrentQuadrant()->getId(), 0);
    ASSERT_GT(contacts->count(), 0u);
    auto* contact = static_cast<KVEGameContactModel*>(contacts->objectAtIndex(0));
    mark.before(save, contact, worlds[0], worlds[1]);
    map->refreshHud();
    EXPECT_EQ(markAt(worlds[0].pos, mark.mark), mark.firstBefore) << "the first world, at the first turn";
    EXPECT_EQ(markAt(worlds[1].pos, mark.mark), mark.secondBefore) << "the second world, at the first turn";
    mark.after(save, contact, worlds[0], worlds[1]);
    map->getGameData()->setTurn(map->getGameData()->getTurn() + 2);
    map->refreshHud();
    EXPECT_EQ(markAt(worlds[0].pos, mark.mark), mark.firstAfter) << "the first world, a turn later";
    EXPECT_EQ(markAt(worlds[1].pos, mark.mark), mark.secondAfter) << "the second world, a turn later";
}

std::string caseName(const ::testing::TestParamInfo<MarkCase>& info) {
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Changes, RegionMapMarksTest, ::testing::ValuesIn(kCases), caseName);

}  // namespace
