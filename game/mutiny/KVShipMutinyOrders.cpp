// The mutiny screen's orders and the outcomes of its crew talents.
#include <algorithm>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "game/combat/KVCombatDelegate.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/mutiny/KVShipMutiny.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVERegionModel.h"
#include "models/KVETalentModel.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "rules/GameFormat.h"
#include "ui/lists/KVEGenericTableItem.h"

namespace {

constexpr int kMutinyOverState = 2;
// These two are matched against a talent's result type, while kExecutionTalent below is matched
// against its talent type; the two numberings are separate and must not be mixed.
constexpr int kCalmResult = 18;
constexpr int kExampleResult = 8;
constexpr int kExecutionTalent = 326;
constexpr int kQuartermasterJob = 34;
constexpr int kExamplesScore = 5;
// The crew type and the log entry types are unrelated numberings: 2 marks an officer here, but as
// a log entry type it goes with everyone who is not an officer, and officers get 3.
constexpr int kOfficerType = 2;
constexpr int kOfficerLogEntry = 3;
constexpr int kCrewLogEntry = 2;
constexpr int kTalentRowKind = 2;

// The crew in crew order, as a list that stays whole while members change.
std::vector<KVEGameCharacterModel*> crewMembers(engine::CCDictionary* crew) {
    std::vector<KVEGameCharacterModel*> members;
    engine::CCDictElement* element = nullptr;
    CCDICT_FOREACH(crew, element) {
        // Only the pointers are copied and nothing is retained, so a member stays usable only
        // while the crew or another owner still holds it.
        members.push_back(static_cast<KVEGameCharacterModel*>(element->getObject()));
    }
    return members;
}

}  // namespace

void KVShipMutiny::chooseCommand(int row) {
    // The row is an index into the command list as last built; the item's type, not its position,
    // picks the order, so rows can be moved without touching this switch.
    auto* item = static_cast<KVEGenericTableItem*>(getCommands()->objectAtIndex(static_cast<unsigned int>(row)));
    switch (item->getType()) {
    case KVMutinyEnd:
        endMutiny();
        break;
    case KVMutinyFight:
        fightMutineers();
        break;
    case KVMutinyPayReparations:
        payReparations();
        break;
    case KVMutinyRaisePaySmall:
        // The first number is credits per member, the second morale per member: a crew of 12 adds
        // 24 credits to the total of the pay rates here, against 60 for the large raise.
        raisePay(2, 20);
        break;
    case KVMutinyRaisePayLarge:
        raisePay(5, 50);
        break;
    default:
        break;
    }
}

void KVShipMutiny::endMutiny() {
    // The id is taken from the pending row before the row goes, and the deletion is committed
    // before the screen is left.
    getGameDb()->deleteGameCombatPending(pending()->getId());
    regionMap->commitGame();
    navigateBack(false);
}

void KVShipMutiny::closeMutiny() {
    // The flag serves this screen, the state the stored row. The row is kept here, since endMutiny
    // still needs its id to delete it. Nothing is committed here: the orders that call this do so
    // afterwards, once their own changes are in.
    mutinyOpen = false;
    pending()->setCombatState(kMutinyOverState);
    getGameDb()->updateGameCombatPending(pending());
}

void KVShipMutiny::raiseEveryone(int amount) {
    // The crew is read afresh on each call, so a member punishVictim has just removed gets no
    // raise.
    for (KVEGameCharacterModel* member : crewMembers(ourShip()->getCrew())) {
        regionMap->raiseCrewSpirit(member->getGameCharacterId(), amount, false);
    }
}

void KVShipMutiny::payReparations() {
    KVXGameDataModel* game = getGameData();
    if (game->getMoney() > demand) {
        // With 500 credits and a demand of 120, 380 remain, and each crew member then gains 20
        // morale.
        game->setMoney(std::max(game->getMoney() - demand, 0));
        getGameDb()->updateGameDataPosition(game);
        raiseEveryone(20);
    }
    closeMutiny();
    regionMap->commitGame();
    addResult(kKVPlainCommand, "Bonus Paid",
              rowFormat("To end the mutiny, we negotiated a payment of %s to the crew.", formatMoney(demand)),
              "clist_result_tribute.png");
    buildCommands();
}

void KVShipMutiny::raisePay(int raise, int spirit) {
    int changed = 0;
    for (KVEGameCharacterModel* member : crewMembers(ourShip()->getCrew())) {
        member->setPayRate(member->getPayRate() + raise);
        // The rate is read back from the member just changed, so the stored rate and the one in
        // memory agree: 10 with a raise of 5 is written as 15.
        getGameDb()->updateCharacterPayRate(member->getGameCharacterId(), member->getPayRate());
        regionMap->raiseCrewSpirit(member->getGameCharacterId(), spirit, false);
        ++changed;
    }
    closeMutiny();
    regionMap->commitGame();
    addResult(kKVPlainCommand, "Crew Salary Increased",
              rowFormat("To end the rebellion, we negotiated an increase of an extra $%d in salary payments for %d of "
                        "the crew.",
                        raise, changed),
              "clist_result_bribe.png");
    buildCommands();
}

void KVShipMutiny::fightMutineers() {
    closeMutiny();
    int dead = 0;
    int survivors = 0;
    // The loop runs over the mutineer list rather than the crew, so a death that changes the crew
    // cannot upset the iteration. Any nonzero answer counts as a death: 7 mutineers with 2 deaths
    // are reported as 5 surrendered and 2 died.
    engine::CCArray* fighters = getMutineers();
    for (unsigned int i = 0; i < fighters->count(); ++i) {
        auto* member = static_cast<KVEGameCharacterModel*>(fighters->objectAtIndex(i));
        if (regionMap->resolveCrewFatality(member) != 0) {
            ++dead;
        } else {
            ++survivors;
        }
    }
    regionMap->commitGame();
    addResult(kKVPlainCommand, "Crew Killed",
              rowFormat("To end the rebellion, those loyal to the captain took up arms against the mutineers. In the "
                        "end, %d surrendered without harm and %d died.",
                        survivors, dead),
              "clist_result_death.png");
    buildCommands();
}

// ---- The talents

void KVShipMutiny::useTalent(int row, KVETalentModel* talent) {
    // Input stays off until the commands are rebuilt, so a second tap cannot spend another talent
    // against the old rows.
    setInputEnabled(false);
    getGameDb()->updateTalentUsedTurn(getGameData()->getTurn(), talent->getGameTalentId());
    // The row number fits only the present list, so the icon is taken before buildCommands
    // replaces it.
    auto* item = static_cast<KVEGenericTableItem*>(getCommands()->objectAtIndex(static_cast<unsigned int>(row)));
    const std::string icon = item->getImageName();
    if (talent->getResultType() == kCalmResult) {
        calmMutiny(talent, icon);
    } else if (talent->getResultType() == kExampleResult) {
        makeExample(talent, icon);
    }
    buildCommands();
    setInputEnabled(true);
}

void KVShipMutiny::calmMutiny(KVETalentModel* talent, const std::string& icon) {
    mutinyOpen = false;
    KVEGameCharacterModel* holder = ourShip()->findCrewMember(talent->getGameCharacterId());
    const int skill = holder != nullptr ? holder->getSkillByKey(talent->getSkillType()) : 0;
    // The bonus depends on the talent's job type, not the holder's: skill 4 gives 34 for a
    // quartermaster talent and 24 for others. Without a holder the skill counts as 0.
    const int raise = skill + (talent->getJobType() == kQuartermasterJob ? 30 : 20);
    raiseEveryone(raise);
    addResult(
        kTalentRowKind, talent->getTalentName(),
        rowFormat("%s's %s Talent has helped us calm the mutiny, for now. The crew's Morale has been raised by "
                  "%d.",
                  holder != nullptr ? holder->getDisplayName().c_str() : "", talent->getTalentName().c_str(), raise),
        icon);
}

void KVShipMutiny::makeExample(KVETalentModel* talent, const std::string& icon) {
    mutinyOpen = false;
    // The holder may be the one made an example of: what the raise needs of
    // the holder is read before the victim is gone.
    KVEGameCharacterModel* holder = ourShip()->findCrewMember(talent->getGameCharacterId());
    // A holder with skill 6 gives 46; with no holder the raise is the bare 40.
    const int raise = (holder != nullptr ? holder->getSkillByKey(talent->getSkillType()) : 0) + 40;
    const std::string holderName = holder != nullptr ? holder->getDisplayName() : "";
    // With no one to punish, this block is skipped, but the morale raise and the talent's own
    // result row still follow.
    if (KVEGameCharacterModel* victim = exampleVictim()) {
        const bool executed = talent->getTalentType() == kExecutionTalent;
        const std::string job = getDataDb()->readJobConfigName(victim->getJobType(), false);
        if (executed) {
            addResult(kTalentRowKind, "Execution without Trial",
                      rowFormat("We have executed the %s %s without trial or question to set to an example for all "
                                "mutineers.",
                                job.c_str(), victim->getDisplayName().c_str()),
                      "clist_result_death.png");
        } else {
            addResult(kTalentRowKind, "Set an Example",
                      rowFormat("We have murdered the %s %s to set an example for anyone considering a mutiny.",
                                job.c_str(), victim->getDisplayName().c_str()),
                      "clist_result_death.png");
        }
        // This comes after the result row, whose text still reads the victim's name and job.
        punishVictim(victim, executed);
    }
    raiseEveryone(raise);
    addResult(kTalentRowKind, talent->getTalentName(),
              rowFormat("%s's %s Talent has shut down the mutiny, for now. The crew's Morale has been raised by %d.",
                        holderName.c_str(), talent->getTalentName().c_str(), raise),
              icon);
}

void KVShipMutiny::punishVictim(KVEGameCharacterModel* victim, bool executed) {
    // Taking the victim out of the crew may drop the last other reference, so one is held until
    // the release at the end; an early return in between would leak it.
    victim->retain();
    KWGGameDb* gameDb = getGameDb();
    const int victimId = victim->getGameCharacterId();
    // Gear is recovered by character id, so this runs while the character's row still exists.
    regionMap->recoverCrewGear(victimId);
    KVEGameScoreModel* score = gameDb->readGameScore(kExamplesScore);
    score->setScoreValue(score->getScoreValue() + 1);
    gameDb->updateGameScore(score);
    // The awards are checked once the raised count is stored; executions and murders add to the
    // same count.
    regionMap->checkAwards(score);

    const std::string job = getDataDb()->readJobConfigName(victim->getJobType(), false);
    const std::string text = rowFormat(
        "%s, a level %d %s, was %s to set an example for the other mutineers in the crew crew.",
        victim->getDisplayName().c_str(), victim->getLevel(), job.c_str(), executed ? "executed" : "murdered");
    const bool officer = victim->getCrewTypeId() == kOfficerType;
    KVECaptainsLogModel* log = KVECaptainsLogModel::create();
    log->setGameTurn(getGameData()->getTurn());
    log->setRegionId(regionMap->getCurrentRegion() != nullptr ? regionMap->getCurrentRegion()->getId() : 0);
    log->setEntryTypeId(officer ? kOfficerLogEntry : kCrewLogEntry);
    log->setLogEntry(officer ? rowFormat("Officer %s", text.c_str()) : text);
    gameDb->insertCaptainsLog(log);

    if (victim->getStoryCharacterId() > 0) {
        // This needs the whole victim model, so it precedes the deletion.
        regionMap->applyBlockCode(victim);
    }
    gameDb->deleteGameCharacter(victimId);
    // The stored row and the crew entry go together; leaving the entry would let raiseEveryone
    // address a character that no longer has a row.
    ourShip()->getCrew()->removeObjectForIntKey(victimId);
    victim->release();
}
