// The two builders that generateMission hands a mission to: the generic
// template of a rolled type, and the fixed definition of a story mission.
#include "db/KWGDataDb.h"
#include "game/missions/KVMissionFactory.h"
#include "game/missions/story/KVStoryMissionTable.h"
#include "game/missions/templates/KVMissionTemplateTable.h"
#include "game/missions/templates/KVMissionTypeRoll.h"
#include "models/KVEGameMissionModel.h"
#include "models/KVEMissionConfigModel.h"

namespace {

constexpr int kGenericConfigHead = 2;
constexpr int kStoryConfigHead = 1;

}  // namespace

void KVMissionFactory::buildTemplateMission() {
    const int type = KVMissionTypeRoll(*this).roll();
    m_mission->setMissionType(type);
    if (getDataDb()->readMissionConfig(type, kGenericConfigHead)->getId() != -1) {
        buildConfigMission(type, kGenericConfigHead);
        return;
    }
    if (KVMissionTemplateTable::Builder builder = KVMissionTemplateTable::builderFor(type)) {
        builder(*this, type);
        return;
    }
    buildSecretMessage();
}

void KVMissionFactory::buildStoryMission() {
    if (m_configId != -1) {
        buildConfigMission(m_configId, kStoryConfigHead);
        return;
    }
    if (KVStoryMissionTable::Definition definition = KVStoryMissionTable::definitionFor(m_missionId)) {
        definition(*this);
    }
}
