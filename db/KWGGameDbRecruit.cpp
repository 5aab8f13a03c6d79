// Recruits: the Character row of a new crew member, its completion once its
// rows are stored, and its starting personal skills. Shared by every way a
// member joins (the recruit screen, contacts, templates, story characters).

#include "db/KWGGameDb.h"

#include "db/KWGDataDb.h"
#include "engine/CCArray.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVECharacterModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/GameRandom.h"
#include "models/KVEWeightedRoller.h"

namespace {

const int kRecruitBodyKind = 2;
const int kFreshHealth = 100;
const int kFreshSpirit = 100;

// Personal skill ids of the pool, in the order they enter the roller.
const int kSkillPool[] = {14, 16, 15, 13, 6, 4, 1, 2, 3, 5, 17, 10};
// Starting weight of each skill in the pool. The weights in reweightForJob are handed over as they
// stand, not added to this one, so a change here shifts the odds of the skills a job does not
// list.
const int kPoolWeight = 10;
// Below this a member stops at one skill.
const int kSecondSkillChance = 35;

struct Reweight {
    int skill;
    int weight;
};

void reweight(KVEWeightedRoller* roller, std::initializer_list<Reweight> changes) {
    for (const Reweight& change : changes) {
        roller->setWeight(change.skill, change.weight);
    }
}

// Jobs lean toward the skills their work needs; 0 removes a skill.
void reweightForJob(KVEWeightedRoller* roller, int jobType) {
    // Worked for job type 5: twelve pool skills at 10 make 120; skills 1 and 3 drop to 0 while 2
    // and 4 rise to 20, so the total is 120 again and skill 2 holds 20 of it. A job type not
    // listed keeps the even pool.
    switch (jobType) {
    case 5:
    case 7:
    case 18:
    case 20:
    case 29:
    case 39:
        reweight(roller, {{1, 0}, {3, 0}, {2, 20}, {4, 20}});
        break;
    case 6:
    case 11:
    case 19:
    case 30:
    case 32:
        reweight(roller, {{2, 0}, {3, 0}, {1, 20}, {4, 20}});
        break;
    case 8:
    case 10:
    case 15:
        reweight(roller, {{2, 0}, {1, 0}, {4, 30}, {6, 20}});
        break;
    case 9:
    case 38:
        reweight(roller, {{2, 0}});
        break;
    case 14:
        reweight(roller, {{4, 50}, {6, 20}});
        break;
    case 1012:
    case 1013:
        reweight(roller, {{2, 0}, {1, 0}, {4, 20}, {6, 10}, {5, 20}});
        break;
    default:
        break;
    }
}

bool isWeaponSkill(int skill) {
    return skill >= 1 && skill <= 3;
}

}  // namespace

// The experience is stored one above the xp of the level's row: an xp of 500 is written as 501.
// Answers the id of the new Character row; storing the GameCharacter row is left to the caller.
int KWGGameDb::insertRecruitCharacter(KWGDataDb& dataDb, int level, int levelType, int status) {
    KVECharacterModel* character = KVECharacterModel::create();
    character->setCharacterId(kRecruitBodyKind);
    character->setHealth(kFreshHealth);
    character->setSpirit(kFreshSpirit);
    character->setStatus(status);
    character->setLevel(level);
    character->setExperience(dataDb.readCharacterLevel(level, levelType)->getXp() + 1);
    return static_cast<int>(insertCharacter(character));
}

void KWGGameDb::completeRecruit(KVEGameCharacterModel* member, KWGDataDb& dataDb, int jobType, int job2Type) {
    const int id = member->getId();
    member->setTraits(readGameCharacterTraits(member->getGameCharacterId()));
    member->setCharacterType(dataDb.readCharacterType(member->getCharacterId()));
    member->setJobBonus(readGameJobSkillBonus(id));
    member->setJobType(jobType);
    member->setJobTitle(dataDb.readJobConfigName(jobType, true));
    if (job2Type != -1) {
        member->setJob2Type(job2Type);
    }
    member->loadDataModels(dataDb);
    member->rebuildEffects(dataDb);
    member->setTalentCount(countGameTalents(id));
    member->setJobLevelTotal(sumGameJobLevels(id));
    engine::CCArray* effects = readTraitEffects(id);
    for (unsigned int i = 0; i < effects->count(); ++i) {
        auto* effect = dynamic_cast<KVEEffectModel*>(effects->objectAtIndex(i));
        if (effect == nullptr) {
            break;
        }
        member->addEffect(effect);
    }
    // The maxima are read after the trait effects are added, so that those can count in them. They
    // replace the starting 100s of insertRecruitCharacter, and the call below stores both.
    member->setHealth(member->getMaxHealth());
    member->setSpirit(member->getMaxSpirit());
    updateCharacterHealthSpirit(member);
}

// Rolls one or two skills, not a job, and needs the job type set beforehand because the weights
// follow it. The skills are set on the member; no row is written here.
void KWGGameDb::rollCrewJobType(KVEGameCharacterModel* member) {
    KVEWeightedRoller* roller = KVEWeightedRoller::create();
    for (int skill : kSkillPool) {
        roller->setWeight(skill, kPoolWeight);
    }
    reweightForJob(roller, member->getJobType());

    for (int pick = 0; pick < 2; ++pick) {
        const int skill = roller->roll();
        roller->setWeight(skill, 0);
        // At most one of skills 1 to 3 is given: when the first pick is 2, skills 1 and 3 also go
        // to 0 before the second roll.
        if (isWeaponSkill(skill)) {
            for (int other = 1; other <= 3; ++other) {
                roller->setWeight(other, 0);
            }
        }
        const int chance = randomFrom1(100);
        member->setStoredSkill(skill, randomBelow(7));
        if (chance < kSecondSkillChance) {
            break;
        }
    }
}
