/*
 * Applies what a xeno encounter does to the crew and marks the encounter's row so that it happens
 * once. applyOnce leads: applyTraits shifts single crew members and returns a note, two draws set
 * the crew's loss, then the talents are tried in random order through talentResult. The members
 * loss and affected carry the draws into that method, and moraleHandled, taught and recorded let
 * one talent of each kind act. If no talent took over the morale loss, applyOnce applies it and
 * reports it itself.
 */
#include "game/combat/KVXenoArrival.h"

#include <algorithm>
#include <string>

#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "game/combat/KVRunningGame.h"
#include "game/combat/KVOutcomeReports.h"
#include "models/GameRandom.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameRecordModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVETalentModel.h"
#include "models/KVTraitIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameValues.h"

namespace {

// resAltTypeId2 of an unresolved encounter whose arrival has been applied.
constexpr int kArrivalNoted = 1;
constexpr int kXenoFaction = 50;
// The notes in applyTraits spell this number out as "6 Morale", so the two must change together.
constexpr int kSpiritShift = 6;
// The talents' result types that act on a xeno's arrival.
constexpr int kSteadiesTheCrew = 1;
constexpr int kTeachesTheCrew = 8;
constexpr int kRecordsIntel = 22;

// Both texts are formats that take the count, so the caller still passes it to rowFormat.
const char* countedNote(int count, const char* one, const char* many) {
    return count == 1 ? one : many;
}

}  // namespace

// The second test is what keeps the arrival to one run: the mark is stored in the row, while the
// flags in this object last only as long as the object.
bool KVXenoArrival::isDue() const {
    return isXenoFactionAlt(setup.pending->getAiType()) && setup.pending->getResAltTypeId2() != kArrivalNoted;
}

bool KVXenoArrival::applyOnce() {
    if (!isDue()) {
        return false;
    }
    // The traits come first because their note is printed in the row of the steadying talent or in
    // the morale row below.
    const std::string note = applyTraits();
    // The loss and the number affected must be set before the talent loop, since a steadying
    // talent reads both.
    loss = halfPlusRandomHalf(20);
    const int crewCount = setup.game->crewCount();
    const int drawn = halfPlusRandomHalf(12);
    // No more crew can be shaken than are aboard: a draw of 9 with a crew of 4 gives 4.
    affected = std::min(crewCount, drawn);
    const int turn = setup.context.gameData->getTurn();
    engine::CCArray* talents = setup.context.gameDb->readTalentsUsableRandomOrder(turn, KVTraitIds::kXenoArrivalAction,
                                                                                  setup.game->ourShipId());
    for (unsigned int i = 0; i < talents->count(); ++i) {
        auto* talent = static_cast<KVETalentModel*>(talents->objectAtIndex(i));
        KVEGameCharacterModel* member = setup.game->findCrewMember(talent->getGameCharacterId());
        if (talent->getId() == -1 || member == nullptr) {
            continue;  // a talent whose holder has left acts for nobody
        }
        const std::string text = talentResult(talent, member, note);
        // An empty text means the talent did nothing, so it gets no row and its used turn is not
        // written.
        if (text.empty()) {
            continue;
        }
        setup.reports->addReport(talent->getTalentName(), text, talent->iconPath());
        setup.context.gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    }
    // A steadying talent has already settled the loss and printed the note; without this test the
    // crew would lose morale twice.
    if (!moraleHandled) {
        const int lost = setup.game->loseCrewMorale(loss, affected);
        setup.reports->addReport("Crew Morale",
                                 rowFormat("Encountering terrifying xeno in the void shakes any spacer to the core. "
                                           "%d crew lost Morale, %d in all. %s",
                                           affected, lost, note.c_str()),
                                 "clist_morale.png");
    }
    // The mark is set after all effects and then written, which makes isDue false from here on.
    setup.pending->setResAltTypeId2(kArrivalNoted);
    setup.context.gameDb->updateGameCombatPending(setup.pending);
    return true;
}

// Changes each marked crew member at once and counts them by trait; the note stays empty when
// neither count rises.
std::string KVXenoArrival::applyTraits() {
    int frightened = 0;
    int fascinated = 0;
    engine::CCArray* traits =
        setup.context.gameDb->readGameCharacterTraitsByAction(KVTraitIds::kXenoArrivalAction, setup.game->ourShipId());
    for (unsigned int i = 0; i < traits->count(); ++i) {
        auto* trait = static_cast<KVEGameCharacterTraitModel*>(traits->objectAtIndex(i));
        if (trait->getTraitId() == KVTraitIds::kXenophobic) {
            setup.game->loseCrewSpirit(trait->getGameCharacterId(), kSpiritShift);
            ++frightened;
        } else if (trait->getTraitId() == KVTraitIds::kXenoFascinated) {
            setup.game->raiseCrewSpirit(trait->getGameCharacterId(), kSpiritShift, false);
            ++fascinated;
        }
    }
    std::string note;
    if (frightened > 0) {
        note += rowFormat(countedNote(frightened, "%d Xenophobic crew has lost 6 Morale. ",
                                      "%d Xenophobic crew have lost 6 Morale. "),
                          frightened);
    }
    if (fascinated > 0) {
        note += rowFormat(countedNote(fascinated, "%d Other Fascinated crew has gained 6 Morale.",
                                      "%d Other Fascinated crew have gained 6 Morale."),
                          fascinated);
    }
    return note;
}

std::string KVXenoArrival::talentResult(KVETalentModel* talent, KVEGameCharacterModel* member,
                                        const std::string& note) {
    const std::string name = member->getDisplayName();
    const std::string talentName = talent->getTalentName();
    // A second talent of a kind already used falls through to the empty result, so it is not
    // spent.
    if (talent->getResultType() == kSteadiesTheCrew && !moraleHandled) {
        moraleHandled = true;
        const int steadied = randomFrom1(member->getSkillByKey(talent->getSkillType()));
        affected -= steadied;
        // With 8 affected and 3 steadied, 5 still lose morale; with 8 and 7 the remaining 1 is let
        // off, as is a result of zero or less.
        if (affected < 2) {
            return rowFormat(
                "%s's %s Talent has galvanized the crew into action against the xeno. The crew has not lost "
                "Morale in facing the feared alien. %s",
                name.c_str(), talentName.c_str(), note.c_str());
        }
        const int lost = setup.game->loseCrewMorale(loss, affected);
        return rowFormat(
            "%s's %s Talent has helped the crew stand together against the xeno. Only %d crew lost Morale, %d in "
            "all. %s",
            name.c_str(), talentName.c_str(), affected, lost, note.c_str());
    }
    if (talent->getResultType() == kTeachesTheCrew && !taught) {
        taught = true;
        const int given = halfPlusRandomHalf(24);
        // The row reports the amount this call returns, not the amount drawn.
        const int xp = setup.game->giveXpToRandomCrew(given, 10);
        return rowFormat(
            "%s's %s Talent has increased crew Experience by %d as more is learned about the xenoform enemy.",
            name.c_str(), talentName.c_str(), xp);
    }
    if (talent->getResultType() == kRecordsIntel && !recorded) {
        recorded = true;
        const int intel = randomFrom1(member->getSkillByKey(talent->getSkillType()));
        recordIntel(intel);
        return rowFormat("%s's %s Talent has recorded %d Scientific Intel as more is learned about the xeno.",
                         name.c_str(), talentName.c_str(), intel);
    }
    return "";
}

void KVXenoArrival::recordIntel(int intel) {
    KVEGameRecordModel* record = KVEGameRecordModel::create();
    record->setFactionId(kXenoFaction);
    // The record is tied to a planet read at random, not to the place of the encounter.
    record->setPlanetId(setup.context.gameDb->readMapPlanetRandom()->getId());
    record->setConflictId(0);
    record->setRecordCount(intel);
    record->setTurnCreated(setup.context.gameData->getTurn());
    setup.context.gameDb->insertGameRecord(record);
}
