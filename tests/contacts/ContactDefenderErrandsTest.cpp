// The defender's errands of a contact where the Vozezeri raid: which
// contacts offer them on their story tile, and the escorts, then the hunt
// for the queen's champion, played as the block player plays a contact's
// block: each leaves the contact's offer with its worlds in the raided
// quadrant, its title and the defence's end turn.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCInteger.h"
#include "game/contacts/KVContactStoryHooks.h"
#include "game/map/KVRegionMap.h"
#include "game/missions/KVMissionFactory.h"
#include "game/story/KVBlockMissionRequest.h"
#include "game/story/KVBlockRules.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVStoryGoals.h"
#include "models/KVStoryIds.h"
#include "tests/support/world/StoryMissionFixture.h"

namespace {

constexpr int kRaidRumor = KVStoryGoals::kVozezeriRumorType;
constexpr int kEscortsBlock = 2341;
constexpr int kChampionBlock = 2342;
constexpr int kSightingBlock = 2343;
constexpr int kSightingDelay = 150;

class ContactDefenderErrandsTest : public StoryMissionFixture {
protected:
    void SetUp() override {
        StoryMissionFixture::SetUp();
        KVBlockMissionRequest::installMissionMaker(&makeBlockMission);
        defenceEnd = now() + 3000;
        changeSave("INSERT INTO GameState (stateType, stateStatus) VALUES (2321, " + std::to_string(defenceEnd) + ");");
        region = map->getCurrentQuadrant()->getRegionId();
    }
    void TearDown() override {
        KVBlockMissionRequest::installMissionMaker(nullptr);
        StoryMissionFixture::TearDown();
    }

    KVContactStoryHooks hooks(KVEGameContactModel* contact, int era, int rumorType) {
        KVContactStoryContext context;
        context.contact = contact;
        context.rank = map->getCharacterRank(contact->getFactionId());
        context.game = map->gameContext();
        context.blockEngine = map.get();
        context.era = era;
        context.quadrantRumorType = rumorType;
        return KVContactStoryHooks(context);
    }
    // The broker as the contact screen reads it, in the raided quadrant.
    KVEGameContactModel* brokerRow() { return map->getGameDb()->readGameContact(broker); }
    // The block the broker's story tile offers on a visit now; -1 for none.
    int brokerTile() {
        KVContactStoryHooks visit = hooks(brokerRow(), 0, kRaidRumor);
        return visit.storyTile(visit.runEntryTriggers().forcedBlockId).blockId;
    }
    // The block played for the broker as the block player plays it: its
    // mission event, then its effects.
    void playForBroker(int blockId) {
        KVEBlock2Model* block = map->getDataDb()->readBlock2(blockId);
        KVEGameContactModel* contact = brokerRow();
        KVBlockMissionRequest::requestFixedMission(map.get(), nullptr, contact, block->getEventId());
        applyBlockPostEffects(block, map->gameContext(), map.get(), map->getCharacterRank(own), contact);
    }
    // The broker's one mission of the type; 0 when there is not exactly one.
    int brokerMission(int type) {
        const std::string where =
            "GameMission WHERE missionType = " + std::to_string(type) + " AND contactId = " + std::to_string(broker);
        return count(where) == 1 ? number("SELECT _id FROM " + where + ";") : 0;
    }
    // Whether the zone is a world of the faction in the raided region.
    bool raidedWorld(int zoneId, int faction) {
        KVEMapZoneModel* zone = map->getGameDb()->readMapZone(zoneId);
        return zone->getId() > 0 && zone->getFactionId() == faction &&
               map->getGameDb()->readMapPlanetById(zone->getPlanetId())->getRegionId() == region;
    }
    // Takes the errand the broker's story tile offers, which must be the
    // block: it plays, and leaves the broker's one offer of the mission type
    // with the title, the defence's end turn and whole texts. The offer's
    // step zones; none when the tile or the offer was not there.
    std::vector<int> takeErrand(int blockId, int missionType, const std::string& title) {
        const int offered = brokerTile();
        EXPECT_EQ(offered, blockId);
        if (offered != blockId) return {};
        playForBroker(blockId);
        const int missionId = brokerMission(missionType);
        EXPECT_GT(missionId, 0) << missionType;
        if (missionId == 0) return {};
        EXPECT_EQ(missionText("missionTitle", missionId), title);
        EXPECT_EQ(missionNumber("acceptState", missionId), KVMissionOffered);
        EXPECT_EQ(missionNumber("endTurn", missionId), defenceEnd);
        for (const std::string& text : playerTexts(missionId)) {
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(text.find('%'), std::string::npos) << text;
        }
        return numbers("mapZoneId", "GameMissionStep", missionId);
    }

    int defenceEnd = 0;
    int region = 0;
};

}  // namespace

TEST_F(ContactDefenderErrandsTest, OnlyAContactAskingForHelpWhereTheVozezeriRaidOffersTheErrands) {
    struct Visit {
        const char* what;
        int contactType;
        int goal;  // the story goal the contact carries already; 0 none
        int era;
        int rumorType;  // over the quadrant on screen
        int offered;
    };
    const Visit visits[] = {
        {"a contact without a goal in the raided quadrant", 1, 0, 0, kRaidRumor, KVStoryIds::kVozezeriDefenderBlock},
        {"a contact whose era 10 asks for help there", 40, 0, 10, kRaidRumor, KVStoryIds::kVozezeriDefenderBlock},
        {"a contact carrying the raid's goal there", 1, 2311, 0, kRaidRumor, KVStoryIds::kVozezeriDefenderBlock},
        {"a contact of era 10 away from the raid", 40, 0, 10, 0, -1},
        {"a contact without a goal away from the raid", 1, 0, 0, 0, -1},
        {"a contact with a story goal of its own", 1, 8014, 0, kRaidRumor, -1},
    };
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.what);
        KVEGameContactModel* contact = brokerRow();
        contact->setContactId(visit.contactType);
        contact->setMissionGoalId(visit.goal);
        contact->setMissionGoalType(visit.goal != 0 ? 4 : 0);
        EXPECT_EQ(hooks(contact, visit.era, visit.rumorType).runEntryTriggers().forcedBlockId, visit.offered);
    }
}

TEST_F(ContactDefenderErrandsTest, TheContactAsksForTheEscortsThenForTheChampionsHunt) {
    // The broker defends its own faction, which rules its world here.
    ASSERT_TRUE(own >= 1 && own <= 9) << own;
    ASSERT_TRUE(raidedWorld(homeZone, own));
    const std::vector<int> escortZones = takeErrand(kEscortsBlock, 665, "Mobile Defender");
    ASSERT_EQ(escortZones.size(), 3u);
    for (int zone : escortZones) EXPECT_TRUE(raidedWorld(zone, own)) << zone;

    // The champion is heard of some turns later, on the map.
    EXPECT_EQ(brokerTile(), -1);
    const std::string sighting = "GameBlock WHERE blockId = " + std::to_string(kSightingBlock);
    ASSERT_EQ(count(sighting + " AND turn = " + std::to_string(now() + kSightingDelay)), 1);
    applyBlockPostEffects(map->getDataDb()->readBlock2(kSightingBlock), map->gameContext(), map.get(), nullptr,
                          nullptr);
    EXPECT_EQ(count(sighting), 0);

    const std::vector<int> huntZones = takeErrand(kChampionBlock, 666, "Corsair Champion");
    ASSERT_EQ(huntZones.size(), 3u);
    // The haunt and the capture in the raided quadrant; the execution wherever the route goes.
    EXPECT_TRUE(raidedWorld(huntZones[0], own)) << huntZones[0];
    EXPECT_EQ(huntZones[1], huntZones[0]);
    EXPECT_GT(huntZones[2], 0);

    EXPECT_EQ(brokerTile(), -1);
    EXPECT_GT(brokerMission(665), 0);
}

// A contact of a faction that rules no world of the raided region still
// gets its escorts: they stand watch at the contact's own world, which lies
// in the raided quadrant, and the story goes on to the champion.
TEST_F(ContactDefenderErrandsTest, EscortsForAFactionWithoutAWorldThereWatchTheContactsOwnWorld) {
    engine::CCArray* rulers = map->getGameDb()->readMapZoneFactionsByRegion(region);
    int stranger = 0;
    for (int faction = 1; faction <= 9 && stranger == 0; ++faction) {
        bool rules = false;
        for (unsigned i = 0; i < rulers->count(); ++i) {
            rules = rules || static_cast<engine::CCInteger*>(rulers->objectAtIndex(i))->getValue() == faction;
        }
        if (!rules) stranger = faction;
    }
    ASSERT_NE(stranger, 0) << "every faction rules a world of the region";
    changeSave("UPDATE GameContact SET factionId = " + std::to_string(stranger) +
               " WHERE _id = " + std::to_string(broker) + ";");

    EXPECT_EQ(takeErrand(kEscortsBlock, 665, "Mobile Defender"), std::vector<int>(3, homeZone));
    EXPECT_EQ(flag(kEscortsBlock), 1);
}
