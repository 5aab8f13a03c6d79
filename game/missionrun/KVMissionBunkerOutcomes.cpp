#include "game/missionrun/KVMissionBunkerOutcomes.h"

#include <string>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/map/KVMapShipSprite.h"
#include "game/map/KVRegionMap.h"
#include "game/missionrun/KVMissionCaseSteps.h"
#include "game/missionrun/KVZoneMissionRun.h"
#include "game/opponents/KVOpponentCrew.h"
#include "models/GameRandom.h"
#include "models/KVEBlockCrewCombatModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCombatPendingModel.h"
#include "models/KVEGameMissionStepModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVETalentModel.h"
#include "models/KVMissionIds.h"
#include "models/KVXGameDataModel.h"
#include "models/RowText.h"
#include "platform/base/CCLog.h"
#include "rules/GameFormat.h"
#include "rules/GameValues.h"

namespace {

using BunkerSteps = KVMissionCaseSteps;

constexpr int kBunkerMedicAction = 49;  // talents and traits of the medic's rescue
constexpr int kBunkerCrewCombatScore = 19;
const char* const kBunkerGold = BunkerSteps::GoldFont;
const char* const kBunkerMissions = "icon_prop_missions.png";
const char* const kBunkerDanger = "icon_prop_danger.png";
const char* const kBunkerWarning = "icon_event_warning.png";

// The traps, each the tail of a phrase after "A".
const char* const kBunkerTraps[] = {
    " hundred tiny poisoned needles fired into the corridor",
    "n explosive release of electricity into the walls and floors",
    " sudden release of some nerve toxin in the corridor",
};

const char* const kBunkerFailedPanel =
    "A failed connection attempt to connect to the security system leaves the team at "
    "risk!";

class BunkerCase {
public:
    BunkerCase(KVZoneMissionRun& run) : run(run), ship(run.getMissionMap()->getShipSprite()) {}

    void interrogated();
    void interrogate();
    void trapRun(bool electronics);
    void guardedTrapRun(bool electronics);
    void betrayal(bool escaped);
    void crewCombat(int blockId);

private:
    void line(const std::string& text, const char* icon, const char* font = kBunkerGold) {
        run.addResultLine(text, icon, font);
    }
    bool rollPanel(bool electronics);
    bool medicRescue();
    void trapRoll(const char* trap);
    std::string jobName(const KVEGameCharacterModel* member) {
        return run.getDataDb()->readJobConfigName(member->getJobType(), false);
    }

    KVZoneMissionRun& run;
    KVMapShipSprite* ship;
};

// Lines A and B: the prisoner has talked.
void BunkerCase::interrogated() {
    line("Ambrose Rusk's resistance was impressive, but in the end he cracked under the interrogators' techniques.",
         "icon_event_good.png");
    line("We are ready to proceed to the system where the evidence has been stashed.", kBunkerMissions);
}

void BunkerCase::interrogate() {
    const int opposition = halfPlusRandomHalf(20);
    if (run.rollSkillSave(BunkerSteps::Intimidate, BunkerSteps::Resilience, -opposition, 0)) {
        KVEGameMissionStepModel* step = run.getMissionStep();
        const int bonus = static_cast<int>(static_cast<float>(step->getPayment()) * 0.1f);
        step->setPayment(step->getPayment() + bonus);
        line(rowFormat("The prison warden rewards our efforts with a %s bonus.", formatMoney(bonus)),
             "icon_prop_credits.png");
    } else {
        line(
            "After a few days of trying to help, the interrogators pushed us back into an observation position to "
            "finish their work.",
            "icon_prop_influence_bad.png");
    }
    interrogated();
}

bool BunkerCase::rollPanel(bool electronics) {
    const int opposition = halfPlusRandomHalf(20);
    return electronics ? run.rollSkillSave(BunkerSteps::Electronics, BunkerSteps::Wisdom, -opposition, 0)
                       : run.rollSkillSave(BunkerSteps::Repair, BunkerSteps::Quickness, -opposition, 0);
}

void BunkerCase::trapRun(bool electronics) {
    int victims = 3;
    if (rollPanel(electronics)) {
        line("A successful connection to the security system through a weakened external panel prevents one death.",
             "icon_prop_electronics.png");
        victims = 2;
    } else {
        line(kBunkerFailedPanel, kBunkerDanger);
    }
    if (medicRescue()) {
        --victims;
    }
    for (int i = 0; i < victims; ++i) {
        trapRoll(kBunkerTraps[i]);
    }
    line(
        "Castellan Dray's defences are formidable and they are taking their toll, but we have breached the outer "
        "defences and are now inside the bunker.",
        kBunkerMissions);
}

void BunkerCase::guardedTrapRun(bool electronics) {
    const bool passed = rollPanel(electronics);
    if (passed) {
        line(
            "A successful connection to the security system through a weakened external panel prevents any traps "
            "from firing.",
            "icon_prop_electronics.png");
    } else {
        line(kBunkerFailedPanel, kBunkerDanger);
    }
    if (!medicRescue() && !passed) {
        trapRoll(kBunkerTraps[0]);
    }
    line(
        "Castellan Dray's defences are formidable, but with Ambrose Rusk's help we have breached the outer defences "
        "and are now inside the bunker.",
        kBunkerMissions);
}

// A medic whose talent is ready saves a crew member from the nerve toxin;
// false when no such talent is ready.
bool BunkerCase::medicRescue() {
    KWGGameDb* gameDb = run.getGameDb();
    const int turn = run.getGameData()->getTurn();
    KVETalentModel* talent = gameDb->readTalentUsableRandom(turn, kBunkerMedicAction, ship->getShip()->getId());
    if (talent == nullptr || talent->getId() == -1) {
        return false;
    }
    KVEGameCharacterModel* victim = ship->pickRandomCrew(true);
    KVEGameCharacterModel* medic = ship->findCrewMember(talent->getGameCharacterId());
    const std::string medicName = medic != nullptr ? medic->getDisplayName() : std::string();
    if (victim != nullptr) {
        const int doctor = medic != nullptr ? medic->getSkillByKey("SKILLS_DOCTOR") : 0;
        int damage = victim->getHealth() - 3 * ship->getComponentSummary()->getMedicalRating() - doctor - 20;
        if (damage < 0) {
            damage = 1;
        }
        run.getMissionMap()->damageCrewHealth(victim->getGameCharacterId(), damage);
    }
    line(rowFormat("A sudden release of some nerve toxin within the corridor catches the team off guard. Without the "
                   "life-saving talents of %s, the gas would have been deadly.",
                   medicName.c_str()),
         "icon_prop_health.png", BunkerSteps::ItalicFont);
    line(rowFormat("%s's %s Talent saved %s %s's life.", medicName.c_str(), talent->getTalentName().c_str(),
                   victim != nullptr ? jobName(victim).c_str() : "",
                   victim != nullptr ? victim->getDisplayName().c_str() : ""),
         talent->iconPath().c_str(), BunkerSteps::RedFont);
    gameDb->updateTalentUsedTurn(turn, talent->getGameTalentId());
    return true;
}

void BunkerCase::trapRoll(const char* trap) {
    KVEGameCharacterModel* member = ship->pickRandomCrew(true);
    if (member == nullptr) {
        return;
    }
    // Noted first: a member who dies leaves the crew.
    const std::string name = member->getDisplayName();
    const int level = member->getLevel();
    const std::string job = jobName(member);
    KVRegionMap* map = run.getMissionMap();
    const int deathSave = shownChance(map->crewTraitBonus(member->getGameCharacterId()));
    const bool died = map->resolveCrewFatality(member) != 0;
    map->rebuildShipJobs();
    if (died) {
        line(rowFormat("This bunker is a cursed pit of traps. A%s claimed one of our forward team's lives.", trap),
             kBunkerWarning, BunkerSteps::ItalicFont);
        line(rowFormat("%s, a level %d %s, died in Castellan Dray's trap, failing a Death Save of %d%%.", name.c_str(),
                       level, job.c_str(), deathSave),
             kBunkerWarning, BunkerSteps::RedFont);
        return;
    }
    map->checkCrewTraits(nullptr, kBunkerMedicAction, true);
    line(rowFormat("%s, a level %d %s, nearly died from a%s.", name.c_str(), level, job.c_str(), trap), kBunkerWarning,
         BunkerSteps::RedFont);
    line(rowFormat("%s's Death Save of %d%% prevented the imminent fatality within Castellan Dray's death trap.",
                   name.c_str(), deathSave),
         kBunkerWarning, BunkerSteps::ItalicFont);
}

// At the vault the prisoner slips away (2037) or is held at the door (2038).
void BunkerCase::betrayal(bool escaped) {
    line(escaped ? "Ambrose Rusk convinced us the security systems were live, caused a distraction, opened the vault "
                   "door and simply walked through before we could stop him. Curse his silver tongue and his missing "
                   "restraints!"
                 : "Ambrose Rusk convinced us the security systems were live, caused a distraction, opened the vault "
                   "door and hurled himself through. Curse his silver tongue and his missing restraints!",
         kBunkerMissions);
    line("He lied to us about how much he knew about this bunker ...", kBunkerDanger);
    line(escaped ? "Thinking quickly, my crew jammed the door but he has turned this place's pit-cursed autonomous "
                   "security droids against us to cover his escape!"
                 : "Thinking quickly, my crew jammed the door and he hasn't escaped us. But he is free of his "
                   "restraints and is backed by this place's pit-cursed autonomous security droids!",
         "icon_prop_battle.png");
    crewCombat(escaped ? 39 : 40);
}

// A fight of the bunker written here: not linked to the step, which keeps
// its action and the screen.
void BunkerCase::crewCombat(int blockId) {
    KWGGameDb* gameDb = run.getGameDb();
    KVEBlockCrewCombatModel* block = run.getDataDb()->readBlockCrewCombat(blockId);
    KVOpponentCrew::Party party;
    party.crewType = block->getCrewTypeId();
    party.factionId = block->getFactionId();
    party.storyId = block->getStoryId();
    int bonus = block->getChallengeLevelBonus();
    KVEGameCombatPendingModel* pending = KVEGameCombatPendingModel::create();
    if (block->getId() == -1) {
        // Without its story row the bunker's droids are the step's enemy.
        engine::CCLog("Mission run: bunker crew combat block %d is missing; the step's enemy fights instead", blockId);
        party.crewType = 2;
        party.factionId = run.getMissionStep()->getAgainstFactionId();
        party.storyId = 0;
        bonus = 0;
    } else {
        pending->setPreBlockId(block->getPreBlockId());
        pending->setWinBlockId(block->getWinBlockId());
        pending->setLossBlockId(block->getLossBlockId());
    }
    pending->setCombatType(2);
    pending->setCombatFactionId(normalizeFactionId(party.factionId));
    pending->setCombatTurn(1);
    pending->setAiType(party.crewType);
    party.combatPendingId = static_cast<int>(gameDb->insertGameCombatPending(pending));
    run.markCombatLaunched();
    KVRegionMap* map = run.getMissionMap();
    party.challengeLevel =
        static_cast<int>((static_cast<float>(bonus) / 100.0f + 1.0f) * static_cast<float>(map->getEncounterLevel()));
    std::string leaderName;
    KVOpponentCrew::createCombatCrew(run.getDataDb(), gameDb, party, leaderName, 0);
    KVEGameScoreModel* score = gameDb->readGameScore(kBunkerCrewCombatScore);
    score->setScoreValue(score->getScoreValue() + 1);
    gameDb->updateGameScore(score);
    map->checkAwards(score);
}

}  // namespace

bool KVMissionBunkerOutcomes::resolve(KVZoneMissionRun& run, int optionId) {
    BunkerCase bunker(run);
    switch (optionId) {
    case 2026:
        bunker.interrogated();
        break;
    case 2030:
        bunker.crewCombat(39);
        break;
    case 2032:
        bunker.interrogate();
        break;
    case KVMissionIds::kBunkerTrapRunByPanel:
    case 2034:
        bunker.trapRun(optionId == KVMissionIds::kBunkerTrapRunByPanel);
        break;
    case KVMissionIds::kBunkerGuardedTrapRunByPanel:
    case 2036:
        bunker.guardedTrapRun(optionId == KVMissionIds::kBunkerGuardedTrapRunByPanel);
        break;
    case KVMissionIds::kBunkerBetrayalEscaped:
    case 2038:
        bunker.betrayal(optionId == KVMissionIds::kBunkerBetrayalEscaped);
        break;
    case 2039:
        run.editOutcome().forFactionRepGain = 0;
        run.editOutcome().againstFactionRepChange = 0;
        break;
    default:
        break;
    }
    KVMissionCaseSteps::handOver(run.editOutcome(), false, false, false);
    return true;
}
