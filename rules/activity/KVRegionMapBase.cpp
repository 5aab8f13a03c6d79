/*
 * Plans routes for the running game and takes story recruits aboard, from a template group of
 * configuration rows or from the fixed character table below. Both recruiting paths keep one
 * order: rank and pay, the recruit score, the character row, the job and trait rows, and last
 * welcomeRecruit. That order matters because welcomeRecruit reads the member back from the save
 * instead of using the model the caller filled, then puts it in the ship's crew and logs it.
 * Random draws come in a fixed sequence, so adding, removing or moving one changes the results
 * after it.
 */
#include "rules/activity/KVRegionMapBase.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "models/KVECaptainsLogModel.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameJobModel.h"
#include "models/KVEGameScoreModel.h"
#include "models/KVEGameShipModel.h"
#include "models/KVEMapPlanetModel.h"
#include "models/KVEMapQuadrantModel.h"
#include "models/KVEMapZoneModel.h"
#include "models/KVEMissionConfigModel.h"
#include "models/KVERegionModel.h"
#include "models/KVXGameDataModel.h"
#include "rules/CharacterNames.h"
#include "rules/GameLabels.h"
#include "models/GameRandom.h"
#include "rules/activity/KVMapShipSpriteBase.h"
#include "rules/path/KVEQuadrantRoute.h"

// Fills in the defaults and leaves the search to KVEQuadrantRoute. A start of 0 or -1 becomes the
// quadrant on screen; without a ship sprite the planner gets a null ship, which it accepts.
int KVRegionMapBase::planRoute(int targetQuadrantId, int worldId, int startQuadrantId) {
    if (startQuadrantId < 1) {
        startQuadrantId = getCurrentQuadrant()->getId();
    }
    KVMapShipSpriteBase* ship = getShipSprite();
    return KVEQuadrantRoute::plan(getGameDb(), ship != nullptr ? ship->getShip() : nullptr, targetQuadrantId, worldId,
                                  startQuadrantId);
}

// ---- Recruits of the story

namespace {

// Officers and crew: level table, kind and pay.
struct Rank {
    int crewKind;
    int payRate;
};

// The planet is read for ordinary crew only, where danger lowers the pay. With an economy rating
// of 40 and a danger of 10, an officer gets 40 + 30 = 70 and a crew member 40 - 10 + 15 = 45.
Rank rankOf(bool officer, KVEMapZoneModel* zone, KVEMapPlanetModel* planet) {
    if (officer) {
        return {2, zone->getEconRating() + 30};
    }
    return {3, zone->getEconRating() - planet->getDanger() + 15};
}

// A number outside 1 to 6 is dropped silently. The template loop and kStoryAttributeOrder both
// depend on this numbering, so change them together.
void setAttribute(KVEGameCharacterModel* member, int attribute, int value) {
    switch (attribute) {
    case 1:
        member->setAttStrength(value);
        break;
    case 2:
        member->setAttQuickness(value);
        break;
    case 3:
        member->setAttFortitude(value);
        break;
    case 4:
        member->setAttWisdom(value);
        break;
    case 5:
        member->setAttCharisma(value);
        break;
    case 6:
        member->setAttResilience(value);
        break;
    default:
        break;
    }
}

// Favoured attributes first; each draws a spread on top when it has one.
void rollTemplateAttributes(KVEGameCharacterModel* member, KVEMissionConfigModel* row) {
    for (int attribute = 1; attribute <= 6; ++attribute) {
        // Drawn even when a favoured base replaces it below, so a favoured attribute uses one more
        // random number than a plain one. Making this draw conditional would shift all later
        // draws.
        const int plain = randomBelow(3);
        int base = plain + 14;
        // The tests run from the highest base down, so an attribute named twice keeps the higher
        // one: named in options 2 and 4, it starts from 25, not 20. An option of 0 matches
        // nothing, as attributes start at 1.
        if (attribute == row->getOption2()) {
            base = randomBelow(3) + 25;
        } else if (attribute == row->getOption3()) {
            base = randomBelow(3) + 23;
        } else if (attribute == row->getOption4()) {
            base = randomBelow(3) + 20;
        } else if (attribute == row->getOption5()) {
            base = randomBelow(3) + 18;
        }
        // Option 6 is a single spread shared by all six attributes, favoured or not.
        setAttribute(member, attribute, base + randomFrom1(row->getOption6()));
    }
}

// Here option 6 names a skill, unlike in the attribute row, where it is the spread. With option 2
// = 4 and option 3 = 9, skill 4 gets 9 plus randomBelow(4) and skill 9 gets 6 plus randomBelow(4).
void rollTemplateSkills(KVEGameCharacterModel* member, KVEMissionConfigModel* row) {
    for (int skill = 1; skill <= 17; ++skill) {
        int base = 0;
        if (skill == row->getOption2()) {
            base = 9;
        } else if (skill == row->getOption3() || skill == row->getOption4()) {
            base = 6;
        } else if (skill == row->getOption5() || skill == row->getOption6()) {
            base = 3;
        } else {
            // A skill the row does not name is left unwritten and uses no random draw.
            continue;
        }
        member->setStoredSkill(skill, base + randomBelow(4));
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

void insertKnownTrait(KWGGameDb* gameDb, int characterId, int traitId) {
    KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
    trait->setGameCharacterId(characterId);
    trait->setTraitId(traitId);
    trait->setCharacterKnows(1);
    trait->setOptionId(0);
    gameDb->insertGameCharacterTrait(trait);
}

// A story character's fixed make: jobs, traits, looks, attribute bases and
// spreads (Quickness to Resilience) and skills (column, base, spread).
struct StorySkill {
    int skill;
    int base;
    int spread;
};

struct StoryCharacter {
    int id;
    const char* name;
    int primaryJob;
    int secondJob;  // -1 none
    std::array<int, 3> traits;
    int faceId;
    int crewSkinId;
    std::array<std::pair<int, int>, 6> attributes;  // spread, base
    std::array<StorySkill, 3> skills;
};

// The ids listed here are the ones recruitStoryCharacter accepts. Attribute pairs put the spread
// first, skill triples the base first: in the first entry {6, 16} is Quickness, 16 plus
// randomFrom1(6), while {10, 6, 3} is skill 10, 6 plus randomFrom1(3).
const StoryCharacter kStoryCharacters[] = {
    {102,
     "Brisa Varn",
     26,
     2,
     {107, 52, 97},
     31,
     4,
     {{{6, 16}, {3, 12}, {3, 18}, {3, 24}, {3, 28}, {3, 22}}},
     {{{10, 6, 3}, {15, 9, 3}, {1, 3, 3}}}},
    {202,
     "Oren Kade",
     31,
     18,
     {12, 48, 104},
     126,
     102,
     {{{6, 16}, {3, 15}, {6, 24}, {6, 22}, {2, 28}, {3, 18}}},
     {{{6, 9, 3}, {17, 6, 3}, {4, 3, 3}}}},
    {5000,
     "Alaric Hale",
     8,
     -1,
     {101, 76, 2},
     199,
     108,
     {{{3, 26}, {3, 24}, {3, 18}, {3, 18}, {3, 26}, {3, 20}}},
     {{{14, 6, 3}, {3, 9, 3}, {4, 6, 3}}}},
    {6201,
     "Iska Morrow",
     23,
     -1,
     {47, 44, 9},
     7,
     4,
     {{{3, 12}, {6, 22}, {6, 22}, {3, 12}, {3, 16}, {3, 22}}},
     {{{14, 3, 3}, {5, 3, 3}, {7, 2, 0}}}},
    // The Rezaz shock trooper freed from the Redi Diri prison (code 317).
    {300,
     "Wendel Harrowgate",
     25,
     5,
     {40, 72, 91},
     44,
     8,
     {{{3, 20}, {6, 24}, {6, 24}, {3, 14}, {3, 14}, {3, 24}}},
     {{{2, 9, 3}, {3, 6, 3}, {5, 3, 3}}}},
    // The Zudor Collective's rebel who signs on (code 4033).
    {4034,
     "Ressa Quill",
     9,
     19,
     {6, 15, 54},
     72,
     12,
     {{{6, 18}, {3, 16}, {3, 18}, {3, 18}, {3, 20}, {3, 18}}},
     {{{6, 9, 3}, {1, 6, 3}, {4, 3, 3}}}},
    // The Dadirer Order's brood-hunting commander (code 9036).
    {9037,
     "Tal Veradun",
     29,
     34,
     {43, 42, 72},
     151,
     112,
     {{{3, 26}, {3, 24}, {3, 24}, {3, 22}, {3, 22}, {3, 24}}},
     {{{14, 9, 3}, {2, 9, 3}, {5, 6, 3}}}},
};

// The pointer leads into the constant table, so it stays valid and is not the caller's to free.
// Null means the id has no entry.
const StoryCharacter* findStoryCharacter(int storyCharacterId) {
    for (const StoryCharacter& story : kStoryCharacters) {
        if (story.id == storyCharacterId) {
            return &story;
        }
    }
    return nullptr;
}

// Quickness, Strength, Fortitude, Wisdom, Charisma, Resilience in the
// numbering of setAttribute.
const int kStoryAttributeOrder[] = {2, 1, 3, 4, 5, 6};

// The raised score is stored before checkAwards sees it, so the award check and the save agree.
// Both callers run this before the character row is written, so an award check cannot expect the
// recruit to be aboard yet.
void countRecruit(KVRegionMapBase* map, KWGGameDb* gameDb) {
    KVEGameScoreModel* score = gameDb->readGameScore(4);
    score->setScoreValue(score->getScoreValue() + 1);
    gameDb->updateGameScore(score);
    map->checkAwards(score);
}

}  // namespace

// The character's rows must be in the save before this is called. logFormat has to take two
// strings, a number and two more strings, in this order: role, name, level, primary job, zone. A
// format that differs in type or order is undefined behaviour in snprintf.
int KVRegionMapBase::welcomeRecruit(int characterId, int jobType, int job2Type, const char* logFormat,
                                    const std::string& zoneName) {
    KWGGameDb* gameDb = getGameDb();
    KVEGameCharacterModel* member = gameDb->readGameCharacter(characterId);
    gameDb->completeRecruit(member, *getDataDb(), jobType, job2Type);
    // The member joins the crew before the jobs are rebuilt, so that the rebuild can take it into
    // account.
    getShipSprite()->getCrew()->setObjectForIntKey(member, member->getGameCharacterId());
    rebuildShipJobs();

    char text[512];
    // Text past 511 characters is cut and still terminated, so long names shorten the log entry
    // instead of overrunning the buffer.
    std::snprintf(text, sizeof(text), logFormat, roleName(member->getCrewTypeId()), member->getDisplayName().c_str(),
                  member->getLevel(), getDataDb()->readJobConfigName(jobType, false).c_str(), zoneName.c_str());
    KVECaptainsLogModel* entry = KVECaptainsLogModel::create();
    entry->setRegionId(getCurrentRegion()->getId());
    entry->setEntryTypeId(8);
    entry->setGameTurn(getGameData()->getTurn());
    entry->setLogEntry(text);
    gameDb->insertCaptainsLog(entry);
    return member->getGameCharacterId();
}

// Rows 30 to 34 of the group give basics, attributes, skills, traits and looks; the meaning of an
// option number differs from row to row. The group must hold all five, and the zone and its planet
// must exist, because they are dereferenced directly.
int KVRegionMapBase::recruitFromTemplate(int groupId, int mapZoneId) {
    KWGGameDb* gameDb = getGameDb();
    KWGDataDb* dataDb = getDataDb();
    KVMapShipSpriteBase* ship = getShipSprite();
    const int turn = getGameData()->getTurn();
    KVEMissionConfigModel* basics = dataDb->readMissionConfig(groupId, 30);
    KVEMissionConfigModel* attributes = dataDb->readMissionConfig(groupId, 31);
    KVEMissionConfigModel* skills = dataDb->readMissionConfig(groupId, 32);
    KVEMissionConfigModel* traits = dataDb->readMissionConfig(groupId, 33);
    KVEMissionConfigModel* looks = dataDb->readMissionConfig(groupId, 34);
    KVEMapZoneModel* zone = gameDb->readMapZone(mapZoneId);
    KVEMapPlanetModel* planet = gameDb->readMapPlanetById(zone->getPlanetId());

    // The recruit is one level below the captain, but at least level 4: a captain of level 2 gives
    // 4, one of level 12 gives 11.
    const int level = std::max(ship->getCaptain()->getLevel(), 5) - 1;
    const Rank rank = rankOf(basics->getOption3() == 1, zone, planet);
    countRecruit(this, gameDb);
    const int characterId = gameDb->insertRecruitCharacter(*dataDb, level, rank.crewKind, 2);

    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setGameCharacterId(characterId);
    member->setStoryCharacterId(basics->getOption2());
    member->setCrewSkinId(looks->getOption2());
    member->setFaceId(looks->getOption3());
    member->setSkinAccessoryId(looks->getOption4());
    member->setHomeMapZoneId(zone->getId());
    member->setCreatedTurn(turn);
    member->setDisplayName(basics->getName());
    member->setFactionId(basics->getOption4());
    member->setGameShipId(ship->getShip()->getId());
    rollTemplateAttributes(member, attributes);
    rollTemplateSkills(member, skills);
    const int primaryJob = basics->getOption5() < 1 ? -1 : basics->getOption5();
    // A value of 0 or less means no second job; the resulting -1 skips the job row below and is
    // passed on to welcomeRecruit.
    const int secondJob = basics->getOption6() < 1 ? -1 : basics->getOption6();
    member->setJobType(primaryJob);
    member->setCrewTypeId(rank.crewKind);
    member->setPayRate(rank.payRate);
    member->setPayTurn(turn);
    const int memberId = static_cast<int>(gameDb->insertGameCharacter(member));

    if (secondJob >= 1) {
        insertJob(gameDb, memberId, secondJob, 1);
    }
    insertJob(gameDb, memberId, primaryJob, 1);
    for (int traitId : {traits->getOption2(), traits->getOption3(), traits->getOption4(), traits->getOption5()}) {
        // Slots of 0 or less are skipped, so a template may name fewer than four traits.
        if (traitId >= 1) {
            insertKnownTrait(gameDb, characterId, traitId);
        }
    }
    return welcomeRecruit(characterId, primaryJob, secondJob, "Recruited %s %s (level %d %s) from %s.",
                          zone->getName());
}

int KVRegionMapBase::recruitStoryCharacter(int storyCharacterId, int level, int factionId, bool isOfficer,
                                           KVEMapPlanetModel* planet, KVEMapZoneModel* zone) {
    const StoryCharacter* story = findStoryCharacter(storyCharacterId);
    // Checked before anything is written or drawn, so an unknown id leaves the score, the save and
    // the random sequence untouched.
    if (story == nullptr) {
        return -1;
    }
    KWGGameDb* gameDb = getGameDb();
    KWGDataDb* dataDb = getDataDb();
    KVMapShipSpriteBase* ship = getShipSprite();
    const int turn = getGameData()->getTurn();
    const Rank rank = rankOf(isOfficer, zone, planet);
    countRecruit(this, gameDb);

    // The generated name is drawn and then replaced by the character's own,
    // so the draws after it stay where the game has them.
    const bool male = randomCoin();
    randomFirstName(male ? 1 : 0);
    randomFamilyName(factionId);
    const int characterId = gameDb->insertRecruitCharacter(*dataDb, level, rank.crewKind, 2);

    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    member->setGameCharacterId(characterId);
    member->setStoryCharacterId(storyCharacterId);
    member->setSkinAccessoryId(0);
    member->setHomeMapZoneId(zone->getId());
    member->setCreatedTurn(turn);
    member->setDisplayName(story->name);
    member->setFactionId(factionId);
    member->setGameShipId(ship->getShip()->getId());
    for (int i = 0; i < 6; ++i) {
        // Pairs are rolled in table order, Quickness before Strength, and kStoryAttributeOrder
        // turns the position into the number setAttribute expects: position 0 is attribute 2.
        const int draw = randomFrom1(story->attributes[i].first);
        setAttribute(member, kStoryAttributeOrder[i], draw + story->attributes[i].second);
    }
    for (const StorySkill& skill : story->skills) {
        member->setStoredSkill(skill.skill, skill.base + randomFrom1(skill.spread));
    }
    member->setFaceId(story->faceId);
    member->setCrewSkinId(story->crewSkinId);
    member->setJobType(story->primaryJob);
    member->setCrewTypeId(rank.crewKind);
    member->setPayRate(rank.payRate);
    member->setPayTurn(turn);
    const int memberId = static_cast<int>(gameDb->insertGameCharacter(member));

    // The level table gives the job levels to share out. A second job needs at least two and takes
    // one; the primary job gets the rest, capped at 3. So 3 gives primary 2 and second 1, 6 gives
    // 3 and 1, and 1 gives the primary job alone. A character without a second job puts the whole
    // number into the primary, with no cap.
    const int jobs = dataDb->readCharacterLevel(level, rank.crewKind)->getJob();
    int primaryLevel = jobs;
    int secondJob = -1;
    if (story->secondJob != -1 && jobs > 1) {
        secondJob = story->secondJob;
        insertJob(gameDb, memberId, secondJob, 1);
        primaryLevel = std::min(jobs - 1, 3);
    }
    insertJob(gameDb, memberId, story->primaryJob, primaryLevel);
    for (int traitId : story->traits) {
        insertKnownTrait(gameDb, characterId, traitId);
    }
    // secondJob is still -1 here when the level was too low to grant it, so the table's value must
    // not be passed in its place.
    return welcomeRecruit(characterId, story->primaryJob, secondJob, "Recruited %s %s (level %d %s) in %s.",
                          zone->getName());
}

// The fields are filled once per call, so a context kept by a screen does not follow a getter that
// later returns something else.
KVGameContext KVRegionMapBase::gameContext() {
    KVGameContext game;
    game.gameDb = getGameDb();
    game.coreDb = getCoreDb();
    game.dataDb = getDataDb();
    game.coreData = getCoreData();
    game.gameData = getGameData();
    return game;
}
