/*
 * Maps a mission id to the static function that builds that mission, through one constant array
 * searched from the top. The lookup hands back a plain function pointer and builds nothing itself;
 * the caller runs it with its factory. The list of ids is read from the same array under the same
 * null test, so the two views agree: an id that is listed has a definition to call. Adding a
 * mission takes one row here and the include of the class that holds its builder.
 */
#include "game/missions/story/KVStoryMissionTable.h"

#include "game/missions/story/KVArbiterCourtMissions.h"
#include "game/missions/story/KVCadonyaMissions.h"
#include "game/missions/story/KVCourtEvidenceMissions.h"
#include "game/missions/story/KVDefenderMissions.h"
#include "game/missions/story/KVEvidenceStockpileMissions.h"
#include "game/missions/story/KVGolthaRezazMissions.h"
#include "game/missions/story/KVCoalitionMissions.h"
#include "game/missions/story/KVDeathCourtMissions.h"
#include "game/missions/story/KVDefenderMissions.h"
#include "game/missions/story/KVEvidenceStockpileMissions.h"
#include "game/missions/story/KVHiddenLabMissions.h"
#include "game/missions/story/KVOrbitalDeliveryMissions.h"
#include "game/missions/story/KVPirateClientMissions.h"
#include "game/missions/story/KVPitFightMissions.h"
#include "game/missions/story/KVPlagueStoryMissions.h"
#include "game/missions/story/KVSmugglerCorsairMissions.h"
#include "game/missions/story/KVStoryArcMissions.h"
#include "game/missions/story/KVUnderworldMissions.h"
#include "game/missions/story/KVXenoCultHuntMissions.h"

namespace {

// One row of the table. Rows hold addresses of static member functions, which are constants, so
// the array is filled before any code runs and can be read during start-up. Several ids may share
// a builder: 703 and 704 both point to buildShipHunt, which asks the factory for the mission id to
// tell them apart.
struct StoryDefinition {
    // The id that is asked for, which need not be the type the builder stores: the row for 901
    // leads to a builder that stores type 900.
    int missionId;
    // May be null; both functions below then treat the row as if it were absent, so an id can be
    // reserved in the table without being offered.
    KVStoryMissionTable::Definition definition;
};

// The arcs' definitions, by mission id (orbital deliveries 630 and 631, the
// plague arc 643-651, defenders 660-671, xeno and cult hunts 701-706, the
// underworld 900-902, the story arcs 1100-2001, and so on).
const StoryDefinition kStoryDefinitions[] = {
    {630, &KVOrbitalDeliveryMissions::buildHighYield},
    {631, &KVOrbitalDeliveryMissions::buildDisasterRelief},
    {643, &KVPlagueStoryMissions::buildPrisonImmunity},
    {644, &KVPlagueStoryMissions::buildPoxJumper},
    {645, &KVPlagueStoryMissions::buildPlagueCorpse},
    {646, &KVPlagueStoryMissions::buildSeekingFlora},
    {647, &KVPlagueStoryMissions::buildMedicalMarauder},
    {648, &KVPlagueStoryMissions::buildExpeditionAstray},
    {649, &KVPlagueStoryMissions::buildHuntingStrains},
    {650, &KVPlagueStoryMissions::buildIronicImmunity},
    {651, &KVPlagueStoryMissions::buildMedicalDrop},
    {660, &KVDefenderMissions::buildReserved},
    {661, &KVDefenderMissions::buildOrbitalWatchdog},
    {662, &KVDefenderMissions::buildReserved},
    {663, &KVDefenderMissions::buildReserved},
    {664, &KVDefenderMissions::buildReserved},
    {665, &KVDefenderMissions::buildMobileDefender},
    {666, &KVDefenderMissions::buildCorsairChampion},
    {667, &KVDefenderMissions::buildReserved},
    {668, &KVDefenderMissions::buildReserved},
    {669, &KVDefenderMissions::buildReserved},
    {670, &KVDefenderMissions::buildReserved},
    {671, &KVDefenderMissions::buildReserved},
    {701, &KVXenoCultHuntMissions::buildSporeHunt},
    {702, &KVXenoCultHuntMissions::buildExterminationSweep},
    {703, &KVXenoCultHuntMissions::buildShipHunt},
    {704, &KVXenoCultHuntMissions::buildShipHunt},
    {705, &KVXenoCultHuntMissions::buildWildsHideaway},
    {706, &KVXenoCultHuntMissions::buildUncoverTheCell},
    {900, &KVUnderworldMissions::buildEconomicOrchestration},
    {901, &KVUnderworldMissions::buildRivalSnuff},
    {902, &KVUnderworldMissions::buildMountainOfSpice},
    {1100, &KVStoryArcMissions::buildHunterChallenge},
    {1101, &KVStoryArcMissions::buildLifeBargain},
    {1200, &KVStoryArcMissions::buildPirateHunt},
    {1201, &KVStoryArcMissions::buildExplorerHeritage},
    {1300, &KVStoryArcMissions::buildPrisonerHandOver},
    {1301, &KVStoryArcMissions::buildPrisonerHandOver},
    {1304, &KVStoryArcMissions::buildCaughtAndReleased},
    {1305, &KVStoryArcMissions::buildPrisonerHandOver},
    {1306, &KVStoryArcMissions::buildFreedMan},
    {1307, &KVStoryArcMissions::buildBloodySecrets},
    {2001, &KVStoryArcMissions::buildRabbleCrusher},
    {2022, &KVEvidenceStockpileMissions::buildPrisonCampPlea},
    {2023, &KVEvidenceStockpileMissions::buildBunkerRaid},
    {2024, &KVEvidenceStockpileMissions::buildBunkerRaid},
    {2082, &KVEvidenceStockpileMissions::buildOceanOfVudka},
    {2210, &KVPitFightMissions::build},
    {2211, &KVPitFightMissions::build},
    {2212, &KVPitFightMissions::build},
    {2213, &KVPitFightMissions::build},
    {3101, &KVGolthaRezazMissions::buildRatInTheTech},
    {3102, &KVGolthaRezazMissions::buildLovedOnesLost},
    {3103, &KVGolthaRezazMissions::buildSecurityCompromised},
    {3153, &KVGolthaRezazMissions::buildLastWords},
    {3156, &KVGolthaRezazMissions::buildUltrawraithOrbital},
    {3201, &KVCadonyaMissions::buildColonyRuins},
    {3202, &KVCadonyaMissions::buildTrackingTheSpirit},
    {3203, &KVCadonyaMissions::buildExpeditionInterrupted},
    {4036, &KVSmugglerCorsairMissions::buildSmugglersFlight},
    {4041, &KVSmugglerCorsairMissions::buildVengefulCorsair},
    {4045, &KVSmugglerCorsairMissions::buildVengeanceBait},
    {4200, &KVSmugglerCorsairMissions::buildPirateDig},
    {5000, &KVArbiterCourtMissions::buildArbiterEscort},
    {5001, &KVArbiterCourtMissions::buildArbiterNeutrality},
    {5101, &KVArbiterCourtMissions::buildChasingSuspicion},
    {5110, &KVArbiterCourtMissions::buildCrimsonSummit},
    {5112, &KVArbiterCourtMissions::buildEmbassy},
    {5113, &KVArbiterCourtMissions::buildEmbassy},
    {5114, &KVCourtEvidenceMissions::buildAdmissibleEvidence},
    {5115, &KVCourtEvidenceMissions::buildMountingPressure},
    {5120, &KVCourtEvidenceMissions::buildConspiracyInMotion},
    {5201, &KVCourtEvidenceMissions::buildRunningGuns},
    {5310, &KVDeathCourtMissions::buildDelayedSettlement},
    {5311, &KVDeathCourtMissions::buildMoreThanMeetsTheEye},
    {5312, &KVDeathCourtMissions::buildWitnessProtection},
    {5313, &KVDeathCourtMissions::buildUnderGuard},
    {5314, &KVDeathCourtMissions::buildDeathCourtPetition},
    {5315, &KVDeathCourtMissions::buildWarrantAmbush},
    {5316, &KVDeathCourtMissions::buildVanishingAct},
    {5317, &KVDeathCourtMissions::buildWarrantAmbush},
    {5402, &KVHiddenLabMissions::buildPullingTheThread},
    {5403, &KVHiddenLabMissions::buildUndisclosedLocation},
    {5404, &KVHiddenLabMissions::buildUndisclosedLocation},
    {6020, &KVCoalitionMissions::buildSeatingTour},
    {6021, &KVCoalitionMissions::buildSeatingTour},
    {6025, &KVCoalitionMissions::buildDadirerMissive},
    {6026, &KVCoalitionMissions::buildFalseTrail},
    {6105, &KVCoalitionMissions::buildDuduzGuidance},
    {6602, &KVPirateClientMissions::buildPiratesBehindEveryZore},
    {8009, &KVPirateClientMissions::buildClientFlight},
    {9004, &KVPirateClientMissions::buildClientFlight},
    {9008, &KVPirateClientMissions::buildStockpiledForRiches},
    {9010, &KVPirateClientMissions::buildXenoSearch},
    {9013, &KVPirateClientMissions::buildXenoSearch},
    {9031, &KVPirateClientMissions::buildVuvedozeDown},
    {10021, &KVCoalitionMissions::buildNegotiatorTour},
    {10022, &KVCoalitionMissions::buildNegotiatorTour},
    {10023, &KVCoalitionMissions::buildSeatingTour},
};

}  // namespace

// Returns a pointer and leaves the call to the caller, who must test it first, since calling a
// null function pointer is undefined. Asking for 902 walks down to its row and returns
// buildMountainOfSpice; asking for 903 matches no row and gives null.
KVStoryMissionTable::Definition KVStoryMissionTable::definitionFor(int missionId) {
    // A plain walk from the first row. The rows happen to ascend by id, but nothing here relies on
    // it, so a new row may go wherever it reads best. The cost grows with the table, which is
    // small enough for a lookup made once per build.
    for (const StoryDefinition& entry : kStoryDefinitions) {
        // The first matching row wins, so a second row with the same id would never be reached by
        // this lookup. A row with a null definition does not end the search: a later row with the
        // same id could still answer.
        if (entry.definition != nullptr && entry.missionId == missionId) return entry.definition;
    }
    // An unknown id is an ordinary result, not an error, so nothing is logged or thrown.
    return nullptr;
}

// Builds a fresh vector on each call, which the caller owns and may sort or cut without touching
// the table.
std::vector<int> KVStoryMissionTable::missionIds() {
    std::vector<int> ids;
    for (const StoryDefinition& entry : kStoryDefinitions) {
        // This must stay the same test as in definitionFor; otherwise an id could be listed whose
        // lookup returns null. Ids are not made unique: one entered on two rows with definitions
        // would appear twice here, though the lookup would use just the first of them.
        if (entry.definition != nullptr) ids.push_back(entry.missionId);
    }
    return ids;
}
