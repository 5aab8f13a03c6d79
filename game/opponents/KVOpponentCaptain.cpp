/*
 * Rolls a ship captain and writes it to the game database as a chain of linked rows. A character
 * row with health and level goes in first, because its id is stored in the captain row, and the id
 * returned for the captain row then keys the job, trait and talent rows. The rolled level also
 * selects the catalogue row whose job and talent figures set how strong those later rows are.
 * Faction, ship, kind and job plan all come from the shared ship context, and the caller gets the
 * level back.
 */
#include "game/opponents/KVOpponentCaptain.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "game/opponents/KVOpponentCatalogue.h"
#include "game/opponents/KVOpponentDice.h"
#include "game/opponents/KVOpponentShipContext.h"
#include "game/opponents/KVOpponentTalents.h"
#include "models/GameRandom.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVECharacterModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameJobModel.h"
#include "rules/PortraitParts.h"

namespace {

constexpr int kCaptainLevelType = 1;
constexpr int kCaptainCrewType = 1;
constexpr int kCaptainLookJob = 2;

// Kinds 50 and 51 override the caller's value with 3 and 6; other kinds keep plainKind, which is 1
// for a captain.
int characterKind(int aiType, int plainKind) {
    if (aiType == 50) return 3;
    if (aiType == 51) return 6;
    return plainKind;
}

// Returns the new row's id and hands the rolled level back through the reference, since the caller
// needs both.
int insertCaptainCharacter(KVOpponentShipContext& context, int& level) {
    KVECharacterModel* character = KVECharacterModel::create();
    character->setCharacterId(characterKind(context.aiType, 1));
    const int wounds = randomBelow(12);
    // Health starts at 100 and rises in steps of two: a draw of 5 gives 110, and the highest draw,
    // 11, gives 122.
    character->setHealth(100 + 2 * wounds);
    character->setSpirit(100);
    character->setStatus(1);
    character->setExperience(1);
    level = KVOpponentDice::rollCrewLevel(context.challengeLevel, KVOpponentDice::levelCap());
    character->setLevel(level);
    return static_cast<int>(context.gameDb->insertCharacter(character));
}

void rollAttributes(KVEGameCharacterModel* captain) {
    void (KVEGameCharacterModel::*setters[])(int) = {
        &KVEGameCharacterModel::setAttQuickness, &KVEGameCharacterModel::setAttStrength,
        &KVEGameCharacterModel::setAttFortitude, &KVEGameCharacterModel::setAttWisdom,
        &KVEGameCharacterModel::setAttCharisma,  &KVEGameCharacterModel::setAttResilience};
    for (auto setter : setters) {
        // Each attribute takes its own draw on top of a base of 12, so a roll of 5 stores 17. The
        // order of the table decides which draw goes to which attribute.
        const int roll = randomFrom1(18);
        (captain->*setter)(12 + roll);
    }
}

// Four groups of skills, each granted on its own coin, each skill 0 to 6.
void rollSkillGroups(KVEGameCharacterModel* captain) {
    using Setter = void (KVEGameCharacterModel::*)(int);
    const std::vector<std::vector<Setter>> groups = {
        {&KVEGameCharacterModel::setSkLightFirearms, &KVEGameCharacterModel::setSkHeavyFirearms,
         &KVEGameCharacterModel::setSkMelee, &KVEGameCharacterModel::setSkEvasion},
        {&KVEGameCharacterModel::setSkTactics, &KVEGameCharacterModel::setSkStealth,
         &KVEGameCharacterModel::setSkGunnery, &KVEGameCharacterModel::setSkPilot},
        {&KVEGameCharacterModel::setSkShipOps, &KVEGameCharacterModel::setSkRepair,
         &KVEGameCharacterModel::setSkElectronics, &KVEGameCharacterModel::setSkNavigation},
        {&KVEGameCharacterModel::setSkDoctor, &KVEGameCharacterModel::setSkCommand,
         &KVEGameCharacterModel::setSkNegotiate, &KVEGameCharacterModel::setSkIntimidate,
         &KVEGameCharacterModel::setSkExplorer}};
    for (const auto& group : groups) {
        // A refused group draws no skill values and leaves its setters uncalled, so the number of
        // random draws varies from captain to captain.
        const bool granted = randomCoin();
        if (!granted) {
            continue;
        }
        for (Setter setter : group) {
            // Zero is a possible draw, so a granted group can still contain a skill of 0.
            const int value = randomBelow(7);
            (captain->*setter)(value);
        }
    }
}

void insertJob(KWGGameDb* gameDb, int memberId, int jobType, int jobLevel) {
    KVEGameJobModel* job = KVEGameJobModel::create();
    job->setGameCharacterId(memberId);
    job->setJobType(jobType);
    job->setJobLevel(jobLevel);
    job->setExperience(0);
    gameDb->insertGameJob(job);
}

// Below 9 the first job takes nearly the whole figure and the second stays at 1; from 9 on both
// get half, rounded down. Before the cap, 8 gives 7 and 1, while 9 gives 4 and 4.
void insertCaptainJobs(KVOpponentShipContext& context, int captainId, int levelJob) {
    int first = 1;
    int second = 1;
    if (levelJob < 9) {
        // The floor of 1 keeps a figure of 0 or 1 from asking for a job level below 1.
        first = KVOpponentDice::cappedJobLevel(std::max(levelJob - 1, 1));
    } else {
        first = KVOpponentDice::cappedJobLevel(levelJob / 2);
        second = first;
    }
    insertJob(context.gameDb, captainId, context.plan.firstJob, first);
    if (second > 0) {
        insertJob(context.gameDb, captainId, context.plan.secondJob, second);
    }
}

}  // namespace

int KVOpponentCaptain::make(KVOpponentShipContext& context, int gender, const std::string& name, int storyId,
                            const Looks& looks) {
    int level = 1;
    // Must run before the catalogue lookup, which uses the level it fills in.
    const int characterId = insertCaptainCharacter(context, level);
    KVECharacterLevelModel* levelRow = context.catalogue->levelRow(level, kCaptainLevelType);
    KVEGameCharacterModel* captain = KVEGameCharacterModel::create();
    rollAttributes(captain);
    rollSkillGroups(captain);
    captain->setGameCharacterId(characterId);
    // Without a story id the looks are drawn at random and the looks argument is ignored; with
    // one, the given looks are used and gender plays no part.
    if (storyId < 1) {
        const int outfit = randomOutfitId(kCaptainLookJob, gender == 1, -1);
        captain->setCrewSkinId(outfit);
        const int face = randomHeadId(kCaptainLookJob, gender == 1, -1);
        captain->setFaceId(face);
        captain->setStoryCharacterId(0);
    } else {
        captain->setCrewSkinId(looks.outfit);
        captain->setFaceId(looks.face);
        captain->setSkinAccessoryId(looks.accessory);
        captain->setStoryCharacterId(storyId);
    }
    captain->setCreatedTurn(1);
    captain->setDisplayName(name);
    captain->setFactionId(context.factionId);
    captain->setGameShipId(context.shipId);
    captain->setCrewTypeId(kCaptainCrewType);
    captain->setJobType(context.aiType + 100);
    // The captain row must be complete by now, as nothing is set on it after the insert.
    const int captainId = static_cast<int>(context.gameDb->insertGameCharacter(captain));
    insertCaptainJobs(context, captainId, levelRow->getJob());
    if (context.aiType == 51) {
        KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
        trait->setGameCharacterId(captainId);
        trait->setTraitId(KVOpponentPlan::kRoviruTrait);
        trait->setCharacterKnows(0);
        context.gameDb->insertGameCharacterTrait(trait);
    }
    KVOpponentTalents::grantCaptainTalents(context.gameDb, captainId, levelRow->getTalent());
    return level;
}
