#include "game/missions/templates/KVMissionTemplateTable.h"

#include "game/missions/KVMissionFactory.h"
#include "game/missions/templates/KVBlockadeTemplates.h"
#include "game/missions/templates/KVBountyTemplates.h"
#include "game/missions/templates/KVCargoRunTemplates.h"
#include "game/missions/templates/KVDiplomacyTemplates.h"
#include "game/missions/templates/KVEspionageTemplates.h"
#include "game/missions/templates/KVHuntTemplates.h"
#include "game/missions/templates/KVIntelTemplates.h"
#include "game/missions/templates/KVPassengerTemplates.h"
#include "game/missions/templates/KVPrisonerTemplates.h"
#include "game/missions/templates/KVStockpileTemplates.h"
#include "game/missions/templates/KVTradeDeliveryTemplates.h"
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

// By type range, one family a line; the gaps (502, 605, 612-619, 707-709,
// 713) get the default template.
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
    {600, 604, KVStockpileTemplates::build},
    {606, 611, KVStockpileTemplates::build},
    {620, 629, KVTradeDeliveryTemplates::build},
    {640, 640, KVStockpileTemplates::build},
    {641, 642, KVTradeDeliveryTemplates::build},
    {700, 706, KVIntelTemplates::build},
    {710, 712, KVIntelTemplates::build},
    {714, 718, KVIntelTemplates::build},
};
// clang-format on

}  // namespace

KVMissionTemplateTable::Builder KVMissionTemplateTable::builderFor(int missionType) {
    for (const TemplateFamily& family : kTemplateFamilies) {
        if (missionType >= family.firstType && missionType <= family.lastType) return family.builder;
    }
    return nullptr;
}
