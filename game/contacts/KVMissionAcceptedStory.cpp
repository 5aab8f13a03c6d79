#include "game/contacts/KVMissionAcceptedStory.h"

#include <algorithm>
#include <vector>

#include "db/KWGGameDb.h"
#include "game/map/KVRegionMap.h"
#include "models/KVEGameBlockPlanetModel.h"
#include "models/KVEGameBlockZoneModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEGameStateModel.h"
#include "models/KVEMapZoneModel.h"

namespace {

// What a row works on: the save, the running game and the accepted mission.
struct MissionAcceptedStory {
    KWGGameDb* db;
    KVRegionMap* map;
    KVEGameMissionModel* mission;

    // The state set afresh.
    void replaceState(int stateType) {
        db->deleteGameState(stateType);
        db->insertGameState(stateType, 1);
    }
    bool stateSet(int stateType) {
        KVEGameStateModel* state = db->readGameState(stateType);
        return state != nullptr && state->getId() != -1;
    }
    // The court's legs, and the blocks they planted, withdrawn.
    void courtCleanUp() {
        for (int type : {5312, 5313, 5311, 5310}) db->deleteGameMissionByType(type);
        for (int block : {5318, 5337, 5339}) db->deleteGameBlockAll(block);
    }
    // The story contact of that story id; null when the save has none.
    KVEGameContactModel* storyContact(int storyId) {
        KVEGameContactModel* contact = db->readGameContactByStoryId(storyId);
        return contact != nullptr && contact->getId() != -1 ? contact : nullptr;
    }
};

struct MissionAcceptedRow {
    std::vector<int> missionTypes;
    void (*apply)(MissionAcceptedStory& s);
};

const MissionAcceptedRow kMissionAcceptedRows[] = {
    {{1101}, [](MissionAcceptedStory& s) { s.map->runEraEvent(21, 109); }},
    {{2022},
     [](MissionAcceptedStory& s) {
         s.replaceState(2033);
         s.db->removeQuestState(2022);
         s.db->deleteGameBlockAll(2034);
         s.db->updateGameBlockZoneTurn(2031, 2600);
         s.replaceState(10109);
     }},
    {{2023, 2024},
     [](MissionAcceptedStory& s) {
         s.db->updateGameBlockZoneTurn(2031, 2600);
         s.db->deleteGameBlockAll(2034);
     }},
    {{3201}, [](MissionAcceptedStory& s) { s.db->deleteGameBlockAll(3227); }},
    {{5000},
     [](MissionAcceptedStory& s) {
         KVEGameBlockZoneModel* block = KVEGameBlockZoneModel::create();
         block->setMapZoneId(-1);
         block->setBlockId(5021);
         block->setTurn(-1);
         s.db->insertGameBlockZone(block);
         if (KVEGameContactModel* storyContact = s.storyContact(5001)) {
             s.map->planRouteToZone(storyContact->getMapZoneId());
             s.map->navigateToWaypoint(false);
         }
     }},
    {{5001},
     [](MissionAcceptedStory& s) {
         if (KVEGameContactModel* storyContact = s.storyContact(5001)) {
             KVEGameBlockZoneModel* block = KVEGameBlockZoneModel::create();
             block->setMapZoneId(-storyContact->getMapZoneId());
             block->setBlockId(5072);
             block->setTurn(s.mission->getEndTurn());
             s.db->insertGameBlockZone(block);
         }
         s.db->insertGameState(5010, 1);
         s.db->deleteQuestState(5003);
         KVEGameStateModel* state = s.db->readGameState(5030);
         KVEMapZoneModel* zone =
             state != nullptr && state->getId() != -1 ? s.db->readMapZone(state->getStateStatus()) : nullptr;
         if (zone != nullptr && zone->getId() != -1) {
             KVEGameBlockPlanetModel* block = KVEGameBlockPlanetModel::create();
             block->setMapPlanetId(zone->getPlanetId());
             block->setBlockId(5056);
             block->setTurn(-1);
             s.db->insertGameBlockPlanet(block);
         }
     }},
    {{5101}, [](MissionAcceptedStory& s) { s.replaceState(5115); }},
    {{5110},
     [](MissionAcceptedStory& s) {
         s.db->deleteGameState(5143);
         s.db->insertGameState(5112, 1);
         if (!s.stateSet(5138)) s.db->deleteGameState(5101);
         s.db->insertGameState(s.stateSet(5322) ? 5321 : 5324, 1);
         s.db->insertGameState(s.stateSet(5414) ? 5410 : 5411, 1);
         s.db->deleteGameMissionByType(5120);
         s.db->deleteGameMissionByType(5402);
         s.courtCleanUp();
     }},
    {{5120}, [](MissionAcceptedStory& s) { s.replaceState(5166); }},
    {{5310}, [](MissionAcceptedStory& s) { s.replaceState(5322); }},
    {{5311},
     [](MissionAcceptedStory& s) {
         s.db->deleteGameState(5307);
         s.db->insertGameBlock(5339, -1, 50);
     }},
    {{5312, 5314, 5315, 5316}, [](MissionAcceptedStory& s) { s.db->deleteGameState(5307); }},
    {{5313},
     [](MissionAcceptedStory& s) {
         s.replaceState(5323);
         s.db->deleteGameState(5307);
         s.db->insertGameState(s.stateSet(5115) ? 5168 : 5170, 1);
         s.db->insertGameState(s.stateSet(5414) ? 5410 : 5411, 1);
         for (int type : {5120, 5402, 5101, 5110}) s.db->deleteGameMissionByType(type);
     }},
    {{5402},
     [](MissionAcceptedStory& s) {
         s.replaceState(5167);
         s.db->deleteGameState(5138);
         if (!s.stateSet(5143) && !s.stateSet(5345)) s.db->deleteGameState(5101);
         s.db->insertGameState(s.stateSet(5322) ? 5321 : 5324, 1);
         s.db->insertGameState(s.stateSet(5115) ? 5168 : 5170, 1);
         s.db->deleteGameMissionByType(5101);
         s.db->deleteGameMissionByType(5110);
         s.courtCleanUp();
     }},
    {{6026},
     [](MissionAcceptedStory& s) {
         if (KVEGameContactModel* storyContact = s.storyContact(6000)) {
             s.db->insertGameState(10051, storyContact->getContactRep());
             s.db->deleteGameContact(storyContact->getId());
         }
     }},
    {{6602}, [](MissionAcceptedStory& s) { s.replaceState(6603); }},
};

}  // namespace

void KVMissionAcceptedStory::apply(KVRegionMap& map, KVEGameMissionModel* mission) {
    const int type = mission->getMissionType();
    for (const MissionAcceptedRow& row : kMissionAcceptedRows) {
        if (std::find(row.missionTypes.begin(), row.missionTypes.end(), type) != row.missionTypes.end()) {
            MissionAcceptedStory story{map.getGameDb(), &map, mission};
            row.apply(story);
            return;
        }
    }
}
