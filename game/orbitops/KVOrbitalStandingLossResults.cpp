/*
 * Applies the cards that cost the captain standing, either with local Contacts or with a faction.
 * Three handlers are registered by card code, and each adds its result lines, makes its change and
 * closes the draw as its last step. Major Setback walks the orbital zones and lowers Contact
 * influence in the database. The other two work on the faction of the orbited zone and do nothing
 * but close when that zone or the planet has faction 0.
 */
#include "game/orbitops/KVOrbitalStandingLossResults.h"

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalCardProcedures.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitDelegate.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEExplorerResultModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kStandingLossItalic = kKVFontBodyItalics;

}  // namespace

void KVOrbitalStandingLossResults::install() {
    KVOrbitalCardHandlers::setHandler(105, &majorSetback);
    KVOrbitalCardHandlers::setHandler(106, &unjustAccusations);
    KVOrbitalCardHandlers::setHandler(123, &reputationLoss);
}

// Shows the disaster line first, then lowers influence zone by zone, with a further line for each
// zone where the update took effect.
void KVOrbitalStandingLossResults::majorSetback(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    screen.addResultLine(
        rowFormat("Disaster strikes! Our %s actions have crippled %s Contact's plans and devastated "
                  "their Faction standing.",
                  screen.opActionWord(), factionName(screen.getOrbitDelegate()->getPlanet()->getFactionId())),
        "icon_event_good.png", kStandingLossItalic);
    engine::CCArray* zones = screen.getOrbitalZones();
    // A null zone list is handled by the loop condition: the body is skipped and the card still
    // closes normally.
    for (unsigned i = 0; zones != nullptr && i < zones->count(); ++i) {
        auto* zone = dynamic_cast<KVEMapZoneModel*>(zones->objectAtIndex(i));
        // An entry that is not a zone ends the walk, so zones after it are left unchanged.
        if (zone == nullptr) {
            break;
        }
        // Rolled anew for each zone, so losses differ between them. A draw of 5 gives 34, which is
        // passed to the database as -34 but shown as 34.
        const int loss = 29 + randomFrom1(20);
        // A result of 0 or less adds no line, so the player hears only of zones where the update
        // reported a change.
        if (screen.getGameDb()->updateGameContactInfluenceByZone(zone->getId(), -loss) > 0) {
            screen.addResultLine(rowFormat("%s local Contacts on %s have lost %d Influence as a result of the orbital "
                                           "disaster.",
                                           factionShortName(zone->getFactionId()), zone->getName().c_str(), loss),
                                 "icon_prop_rep.png", kKVFontBodyRed);
        }
    }
    screen.getDraw()->closeStandard();
}

void KVOrbitalStandingLossResults::unjustAccusations(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    const int faction = screen.getOrbitZone()->getFactionId();
    // Both the planet and the zone need a non-zero faction. Otherwise no line is shown and no
    // reputation is lost, but the crew experience close below still runs.
    if (screen.getOrbitDelegate()->getPlanet()->getFactionId() != 0 && faction != 0) {
        screen.addResultLine(rowFormat("Our %s action has destabilized this sector and severely damaged our Reputation "
                                       "with the %s Faction.",
                                       screen.opActionWord(), factionName(faction)),
                             "icon_event_good.png", kStandingLossItalic);
        KVOrbitalCardProcedures::loseFactionRep(screen, faction, halfPlusRandomHalf(60));
    }
    screen.getDraw()->closeWithCrewXp();
}

// Changes the rank model directly, where unjustAccusations leaves its loss to loseFactionRep. The
// one rolled loss is used for both the model and the closing line.
void KVOrbitalStandingLossResults::reputationLoss(KVWorldOrbitOps& screen, KVEExplorerResultModel* /*card*/) {
    const int faction = screen.getOrbitZone()->getFactionId();
    if (screen.getOrbitDelegate()->getPlanet()->getFactionId() == 0 || faction == 0) {
        screen.getDraw()->closeWithCrewXp();
        return;
    }
    screen.addResultLine(rowFormat("Our %s action has been tracked by local forces and our standing with the %s "
                                   "Faction has fallen.",
                                   screen.opActionWord(), factionName(faction)),
                         "icon_event_good.png", kStandingLossItalic);
    const int loss = halfPlusRandomHalf(12);
    KVECharacterRankModel* rank = screen.getOpsMap()->getCharacterRank(faction);
    // The loss has to be applied before the next call, because that call hands this same model to
    // the database. In the reverse order the old standing would be written.
    rank->applyReputationLoss(loss);
    screen.getGameDb()->updateCharacterRank(rank);
    KVOrbitalCardProcedures::lossLine(screen, faction, loss);
    screen.getDraw()->closeWithCrewXp();
}
