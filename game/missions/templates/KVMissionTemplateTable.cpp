#include "game/missions/templates/KVMissionTemplateTable.h"

#include "game/missions/KVMissionFactory.h"
#include "game/missions/templates/KVBlockadeTemplates.h"
#include "game/missions/templates/KVBountyTemplates.h"
#include "game/missions/templates/KVCargoRunTemplates.h"
#include "game/missions/templates/KVDiplomacyTemplates.h"
#include "game/missions/templates/KVEspionageTemplates.h"
#include "game/missions/templates/KVHuntTemplates.h"
#include "game/missions/templates/KVPassengerTemplates.h"
#include "game/missions/templates/KVPrisonerTemplates.h"
#include "game/missions/templates/KVRebelSupplyTemplates.h"
#include "game/missions/templates/KVSalvageTemplates.h"
#include "game/missions/templates/KVSurfaceExplorationTemplates.h"
#include "game/missions/templates/KVXenoHuntTemplates.h"

namespace {

struct TemplateFamily {
    int firstType;
    int lastType;
    KVMissionTemplateTable::Builder builder;
};

void buildWildernessConspiracy(KVMissionFactory& factory, int) {
    factory.addWildernessConspiracy();
}

void buildDiplomaticTour(KVMissionFactory& factory, int) {
    factory.buildDiplomaticTour();
}

// By type range, one family a line. The families of blockades (300-307),
// rebel supply (320), surface exploration (400-414), salvage (440-446),
// diplomacy (500-508), stockpiles (600-611, 640), trade deliveries (620-629,
// 641, 642) and intelligence (700-718) join this table with their builders.
// clang-format off
const TemplateFamily kTemplateFamilies[] = {
    {7, 14, KVCargoRunTemplates::build},
    {20, 27, KVPassengerTemplates::build},
    {40, 40, buildWildernessConspiracy},
    {100, 106, KVHuntTemplates::build},
    {124, 124, buildDiplomaticTour},
    {200, 207, KVEspionageTemplates::build},
    {300, 307, KVBlockadeTemplates::build},
    {320, 320, KVRebelSupplyTemplates::build},
    {340, 341, KVXenoHuntTemplates::build},
    {400, 414, KVSurfaceExplorationTemplates::build},
    {440, 446, KVSalvageTemplates::build},
    {500, 501, KVDiplomacyTemplates::build},
    {503, 508, KVDiplomacyTemplates::build},
    {550, 553, KVPrisonerTemplates::build},
    {580, 585, KVBountyTemplates::build},
};
// clang-format on

}  // namespace

KVMissionTemplateTable::Builder KVMissionTemplateTable::builderFor(int missionType) {
    for (const TemplateFamily& family : kTemplateFamilies) {
        if (missionType >= family.firstType && missionType <= family.lastType) return family.builder;
    }
    return nullptr;
}
