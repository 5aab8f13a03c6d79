// The salvage missions (types 440 to 446), asked for about a planet rumor of
// a wreck: segments, steps, knows, the opponents, the site zone on the
// rumor's planet and the way home, the wreck's words, the Zudor clan's
// faction, the runs to make, and a salvage type asked for without a rumor.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVGameTypes.h"
#include "models/KVXGameDataModel.h"
#include "tests/support/world/TemplateMissionFixture.h"

namespace {

struct SalvageCase {
    int type;
    const char* title;
    const char* segments;
    const char* actions;
    const char* knows;  // stored negated while offered
    const char* altCounts;
    const char* pays;  // per step: 0 passed on, + paid
    int siteSteps;     // the steps at the site; the rest lie at the start zone
};

const SalvageCase kSalvageCases[] = {
    {440, "Competitive Scavs", "9,1", "22,8", "-2,-1", "-1,3", "0+", 2},
    {441, "Salvage Run", "8", "22", "-2", "-1", "+", 1},
    {442, "Salvage Seekers", "2,3", "22,105", "-2,-1", "-1,-1", "0+", 1},
    {443, "Undercover Military Interference", "9,1,9,1", "22,8,22,8", "-2,-1,0,0", "-1,1,-1,5", "0+0+", 4},
    {444, "Pirate Clan", "9,1,9,1", "22,8,22,8", "-2,-1,0,0", "-1,6,-1,5", "0+0+", 4},
    {445, "Outlaw Wreckage", "9,4,5", "22,8,200", "-2,0,0", "-1,5,-1", "0++", 2},
    {446, "Extended Salvage", "8,1", "22,1", "-2,-1", "-1,-1", "++", 1},
};

class SalvageTemplatesTest : public TemplateMissionFixture {
protected:
    // A rumor of the type on a planet of the region away from home that has
    // zones; the request is made about it.
    void rumorOnAPlanet(int rumorType) {
        const int home = civilZone()->getPlanetId();
        engine::CCDictElement* element = nullptr;
        CCDICT_FOREACH(map->getRegionPlanets(), element) {
            auto* candidate = static_cast<KVEMapPlanetModel*>(element->getObject());
            engine::CCArray* zones = map->getGameDb()->readMapZonesByPlanet(candidate->getId());
            if (candidate->getId() != home && zones != nullptr && zones->count() > 0) planet = candidate->getId();
        }
        ASSERT_NE(planet, 0);
        changeSave("DELETE FROM RumorPlanet;");
        changeSave(
            "INSERT INTO RumorPlanet (mapPlanetId, rumorType, turnStarted, turnEnding, characterKnows, "
            "characterIgnored, gameContactId) VALUES (" +
            std::to_string(planet) + ", " + std::to_string(rumorType) + ", 0, 99999, 1, 0, 0);");
        rumorId = number("SELECT MAX(_id) FROM RumorPlanet;");
        requestKind = KVMissionRequestPlanetRumor;
        requestId = planet;
    }
    // The planet's last zone that has a faction, else its first.
    int siteZone() {
        engine::CCArray* zones = map->getGameDb()->readMapZonesByPlanet(planet);
        int site = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(0))->getId();
        for (unsigned i = 0; i < zones->count(); ++i) {
            auto* zone = static_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
            if (zone->getFactionId() != 0) site = zone->getId();
        }
        return site;
    }

    int planet = 0;
    int rumorId = 0;
};

// A wreck rumoured on a planet that has lost its zones has no site to go
// to: no salvage is offered about it, whatever the draws.
TEST_F(SalvageTemplatesTest, AWreckOnAPlanetWithoutZonesIsNeverOffered) {
    rumorOnAPlanet(10);
    changeGalaxy("DELETE FROM MapZone WHERE planetId = " + std::to_string(planet) + ";");
    for (int seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        setRandomSeed(spreadSeed(seed));
        EXPECT_EQ(generate(broker, KVMissionRequestPlanetRumor, planet), 0);
        EXPECT_EQ(count("GameMission"), 0);
        EXPECT_EQ(count("GameMissionStep"), 0);
    }
}

TEST_F(SalvageTemplatesTest, EachSalvageBuildsItsSegmentsStepsAndPlacesAtTheWreck) {
    rumorOnAPlanet(10);
    const int site = siteZone();
    for (const SalvageCase& c : kSalvageCases) {
        SCOPED_TRACE(c.type);
        const int id = buildTemplate(c.type, 23);
        EXPECT_EQ(missionNumber("missionType", id), c.type);
        EXPECT_EQ(missionText("missionTitle", id), c.title);
        EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), c.segments);
        EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), c.actions);
        EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), c.knows);
        EXPECT_EQ(joined("altCount", "GameMissionStep", id), c.altCounts);
        EXPECT_EQ(payMarks(id), c.pays);
        const std::vector<int> zones = stepZones(id);
        for (size_t i = 0; i < zones.size(); ++i) {
            EXPECT_EQ(zones[i], static_cast<int>(i) < c.siteSteps ? site : missionNumber("mapZoneStartId", id)) << i;
        }
        const std::string against = joined("againstFactionId", "GameMissionStep", id);
        if (c.type == 444) {
            EXPECT_EQ(against, "11,11,11,11");
        } else {
            EXPECT_EQ(against.substr(0, against.find(',')), std::to_string(zoneFaction(site)));
        }
        EXPECT_EQ(count("GameMissionItem WHERE missionId = " + std::to_string(id)), 0);
    }
}

// The wreck's words go by the rumor's type and id: a military orbital whose
// rumor id leaves 1 over 3 and over 5 is the destroyed military base, and
// abandoned; the site is named as the rumor names it.
TEST_F(SalvageTemplatesTest, TheWrecksWordsFollowTheRumorsTypeAndId) {
    rumorOnAPlanet(10);
    while (rumorId % 15 != 1) {
        changeSave("UPDATE RumorPlanet SET _id = _id + 1;");
        rumorId = number("SELECT MAX(_id) FROM RumorPlanet;");
    }
    const int run = buildTemplate(441, 5);
    EXPECT_NE(missionText("missionDesc", run).find("the Abandoned Military Orbital might find"), std::string::npos)
        << missionText("missionDesc", run);
    EXPECT_NE(texts("SELECT stepTitle FROM GameMissionStep WHERE missionId = " + std::to_string(run) + ";")
                  .at(0)
                  .find("2 salvage runs into the destroyed military base"),
              std::string::npos);
    const int scavs = buildTemplate(440, 5);
    EXPECT_NE(missionText("missionDesc", scavs).find("destroyed military base abandoned over"), std::string::npos)
        << missionText("missionDesc", scavs);
}

TEST_F(SalvageTemplatesTest, TheLongHaulMakesThreeOrFourRunsAndTheSalvageRunTwo) {
    rumorOnAPlanet(8);
    bool seen[5] = {false, false, false, false, false};
    for (int seed = 1; seed <= 8; ++seed) {
        const int haul = buildTemplate(446, spreadSeed(seed));
        const int runs = number("SELECT counterMax FROM GameMissionSegment WHERE segmentTypeId = 8 AND missionId = " +
                                std::to_string(haul) + ";");
        ASSERT_GE(runs, 3);
        ASSERT_LE(runs, 4);
        seen[runs] = true;
        EXPECT_EQ(joined("counter", "GameMissionSegment", haul), "0,0");
        const int run = buildTemplate(441, spreadSeed(seed));
        EXPECT_EQ(joined("counterMax", "GameMissionSegment", run), "2");
    }
    EXPECT_TRUE(seen[3]);
    EXPECT_TRUE(seen[4]);
}

// A broker asked about the rumored wreck offers a salvage mission there,
// generated as a player's request is: stored, offered and placed at the site.
TEST_F(SalvageTemplatesTest, ABrokerAskedAboutAWreckOffersASalvageThere) {
    rumorOnAPlanet(9);
    const int site = siteZone();
    for (int seed = 1; seed <= 4; ++seed) {
        SCOPED_TRACE(seed);
        setRandomSeed(spreadSeed(seed));
        const int id = generate(broker, KVMissionRequestPlanetRumor, planet);
        ASSERT_GT(id, 0);
        const int type = missionNumber("missionType", id);
        EXPECT_GE(type, 440);
        EXPECT_LE(type, 446);
        EXPECT_EQ(missionNumber("acceptState", id), KVMissionOffered);
        EXPECT_EQ(stepZones(id).at(0), site);
        EXPECT_LT(missionNumber("endTurn", id), 99999);
        EXPECT_GT(missionNumber("endTurn", id), map->getGameData()->getTurn());
        for (const std::string& text : playerTexts(id)) EXPECT_EQ(text.find('%'), std::string::npos) << text;
    }
}

// A wreck over a planet that has lost its zones: the build reads nothing
// past the empty list and its steps fall on the start zone, as the route's
// last zone is then the start (the factory offers no such mission).
TEST_F(SalvageTemplatesTest, AWreckOverAPlanetWithoutZonesIsWorkedFromTheStartZone) {
    rumorOnAPlanet(11);
    changeGalaxy("DELETE FROM MapZone WHERE planetId = " + std::to_string(planet) + ";");
    for (int type : {441, 445}) {
        const int id = buildTemplate(type, 3);
        for (int zone : stepZones(id)) EXPECT_EQ(zone, missionNumber("mapZoneStartId", id)) << type;
    }
}

// Only a forced type reaches a salvage template without a rumor: with no
// wreck to send anyone to, the contact's mission is the secret message.
TEST_F(SalvageTemplatesTest, ASalvageTypeWithoutARumorBecomesTheSecretMessage) {
    for (const SalvageCase& c : kSalvageCases) {
        SCOPED_TRACE(c.type);
        const int id = buildTemplate(c.type, 7);
        EXPECT_EQ(missionNumber("missionType", id), 1);
        EXPECT_EQ(missionText("missionTitle", id), "Secret Message");
        EXPECT_GE(count("GameMissionStep WHERE mapZoneId > 0 AND missionId = " + std::to_string(id)), 1);
    }
}

TEST_F(SalvageTemplatesTest, EverySalvageOverSeveralSeedsAndSitesHasStepsAndNoPlaceholderLeft) {
    for (int rumorType : {8, 10, 12}) {
        rumorOnAPlanet(rumorType);
        for (const SalvageCase& c : kSalvageCases) {
            const std::string actions = c.actions;
            expectWholeOverSeeds(c.type, static_cast<int>(std::count(actions.begin(), actions.end(), ',')) + 1);
        }
    }
}

}  // namespace
