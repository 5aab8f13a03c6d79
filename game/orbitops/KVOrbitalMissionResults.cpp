/*
 * Turns a successful orbital operation into progress on the mission step whose id the screen
 * holds. The handler announces the success, reads the step and its segment, and gives a crew
 * talent the chance to find a contact. It then rewrites the step's action where the segment allows
 * it and passes the step's id and zone back to the screen before closing the draw. The talent is a
 * side bonus: its failure does not hold up the mission.
 */
#include "game/orbitops/KVOrbitalMissionResults.h"

#include <string>

#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/orbitops/KVOrbitalCardAmounts.h"
#include "game/orbitops/KVOrbitalCardCatalogue.h"
#include "game/orbitops/KVOrbitalCardHandlers.h"
#include "game/orbitops/KVOrbitalDraw.h"
#include "game/orbitops/KVWorldOrbitOps.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameMissionSegmentModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameLabels.h"
#include "ui/base/KVStyle.h"

namespace {

constexpr const char* kMissionGold = kKVFontBodySmallGold;
constexpr const char* kMissionWhite = kKVFontBodySmallWhite;
constexpr const char* kMissionIcon = "icon_contact_mission.png";
constexpr int kMissionContactAction = 119;
// A segment of this type keeps its step's own action.
constexpr int kMissionFixedSegment = 9;

}  // namespace

void KVOrbitalMissionResults::install() {
    KVOrbitalCardHandlers::setHandler(KVOrbitalCardCatalogue::kMissionSuccessCode, &missionSuccess);
}

// The table is indexed by opType - 1 and is not in ascending order: type 2 gives 21 and type 3
// gives 20. Types 4 and 5 hold -1, and the range check gives the same answer for 0 or 7, so no
// index leaves the table.
int KVOrbitalMissionResults::orbitalActionFor(int opType) {
    static const int kActions[] = {19, 21, 20, -1, -1, 23};
    return opType >= 1 && opType <= 6 ? kActions[opType - 1] : -1;
}

void KVOrbitalMissionResults::missionSuccess(KVWorldOrbitOps& screen, KVEExplorerResultModel* card) {
    screen.addResultLine(rowFormat("Our %s action has yielded results, and we have taken another step forward in "
                                   "completing our assigned mission.",
                                   screen.opActionWord()),
                         kMissionIcon, kMissionGold);
    screen.addResultLine("Tap on the Mission button to continue.", kMissionIcon, kMissionGold);
    KWGGameDb* gameDb = screen.getGameDb();
    KVEGameMissionStepModel* step = gameDb->readGameMissionStep(screen.getMissionStepId());
    KVEGameMissionSegmentModel* segment = gameDb->readGameMissionSegment(step->getMissionSegmentId());
    // Runs before the step's id is checked, and takes from the step just the faction the new
    // contact should belong to.
    contactTalent(screen, step->getForFactionId());
    // An id of -1 means no stored step; then no turns are spent and nothing is written or passed
    // on.
    if (step->getId() != -1) {
        KVOrbitalCardAmounts::add(card, KVOrbitalCardAmounts::TurnsSpent, randomFrom1(4));
        if (segment->getSegmentTypeId() != kMissionFixedSegment) {
            // Operation type 6, for example, stores action 23. A segment of the fixed type skips
            // both this change and the database write.
            step->setMissionActionId(orbitalActionFor(screen.getOpType()));
            gameDb->updateGameMissionStep(step);
        }
        // Set for fixed segments too, since the screen needs the step and its zone whichever
        // action the step carries.
        screen.setCompletedStepId(step->getId());
        screen.setMissionZoneId(step->getMapZoneId());
    }
    screen.getDraw()->closeStandard();
}

// A usable talent, a charisma roll and an available contact are needed in turn. If one is lacking,
// the method returns without a line and without marking the talent as used.
void KVOrbitalMissionResults::contactTalent(KVWorldOrbitOps& screen, int factionId) {
    KVMapShipSprite* ship = screen.getOpsMap()->getShipSprite();
    const int turn = screen.getGameData()->getTurn();
    KVETalentModel* talent =
        screen.getGameDb()->readTalentUsableRandom(turn, kMissionContactAction, ship->getShip()->getId());
    if (talent == nullptr || talent->getId() == -1) {
        return;
    }
    KVEGameCharacterModel* member = ship->findCrewMember(talent->getGameCharacterId());
    const int charisma = member != nullptr ? member->getAttribute(5) : 0;
    // With charisma 40 a draw of 39 succeeds and 40 fails. A missing crew member counts as 0,
    // which no draw can beat, so member is not null once this check is passed.
    if (randomFrom1(100) >= charisma) {
        return;
    }
    KVEGameContactModel* contact = screen.introduceContact(factionId, -1, false);
    if (contact == nullptr) {
        return;
    }
    screen.addResultLine(
        rowFormat("%s' %s Talent helped us learn of a %s %s.", member->getDisplayName().c_str(),
                  talent->getTalentName().c_str(), factionShortName(contact->getFactionId()), contact->title().c_str()),
        talent->iconPath(), kMissionWhite);
    screen.addResultLine(
        rowFormat("%s %s resides on %s in the %s.", contact->title().c_str(), contact->getDisplayName().c_str(),
                  contact->getZoneName().c_str(), contact->getQuadName().c_str()),
        "icon_prop_icon_contact_intro.png", kMissionWhite);
    // Marked last, so that the talent is spent for this turn only when it really produced a
    // contact.
    screen.getGameDb()->updateTalentUsedTurn(turn, talent->getGameTalentId());
}
