/*
 * Writes the enemy side of a crew combat into the save. createCombatCrew settles what the party
 * shares, then takes slots 0 to 3 in turn through chooseKind, insertFighterCharacter, chooseJob,
 * fighterRecord and storeFighterRows. The slots depend on each other: the officer budget and the
 * pending leader name in PartyState are used up along the way, so an earlier slot decides what is
 * left for a later one. Within a slot the order matters as well, because later steps read the
 * grade, job and row ids that earlier ones put into Fighter.
 */
#include "game/opponents/KVOpponentCrew.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "db/KWGDataDb.h"
#include "db/KWGGameDb.h"
#include "game/opponents/KVOpponentDice.h"
#include "game/opponents/KVOpponentFighterJobs.h"
#include "game/opponents/KVOpponentPlan.h"
#include "game/opponents/KVOpponentTalents.h"
#include "models/GameRandom.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVECharacterModel.h"
#include "models/KVECharacterTypeModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameCombatCharacterModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameJobModel.h"
#include "models/KVStoryIds.h"
#include "platform/base/CCLog.h"
#include "rules/CharacterNames.h"
#include "rules/PortraitParts.h"
#include "rules/TableRow.h"

namespace {

constexpr int kEnemySide = 1;
constexpr int kCrewCombatType = 2;
constexpr int kVatgrownKind = 4;
constexpr int kStrikedroidKind = 5;

using CrewTypeRow = KVOpponentCrew::TypeRow;

// The crew types that share a row.
struct CrewTypes {
    std::vector<int> crewTypes;
    CrewTypeRow row;
};
// The values fill TypeRow by position. Types 5 and 8, for example, get range 10, minimum 16, two
// officers, kind 2, w30 = 10 and w10 = 40.
const CrewTypes kCrewTypeRows[] = {
    {{1}, {10, 16, 1, 2, 20, 5}}, {{2}, {10, 14, 1, 2, 10, 5}},     {{3}, {8, 12, 1, 2, 10, 5}},
    {{4}, {10, 15, 1, 3, 10, 5}}, {{5, 8}, {10, 16, 2, 2, 10, 40}}, {{6}, {10, 15, 2, 2, 10, 5}},
    {{7}, {10, 16, 2, 2, 10, 5}}, {{9}, {10, 16, 1, 2, 10, 5}},     {{10}, {10, 15, 1, 6, 10, 5}},
};
const CrewTypeRow kPlainCrewRow = {10, 10, 1, 2, 10, 5};

// The challenge level's factor by crew type, truncated after the product.
struct CrewLevelScale {
    std::vector<int> crewTypes;
    double factor;
};
const CrewLevelScale kCrewLevelScales[] = {
    {{1}, 1.25}, {{2}, 0.75}, {{3}, 0.5}, {{4, 10}, 1.5}, {{5, 8}, 1.3}, {{6, 7, 9}, 1.2},
};

// One fighter while it is made.
struct Fighter {
    int slot = 0;
    int kind = 2;
    int crewTypeId = 3;
    // The grade picks the level row, the attribute bonus and the job weights. It is separate from
    // crewTypeId: in crew types 4 and 10 an officer still carries crewTypeId 3.
    bool officer = false;
    int job = 0;
    // Id of the inserted Character row. The record's gameCharacterId, the talents and the combat
    // enrolment refer to the fighter by this one.
    int characterId = -1;
    // Id of the GameCharacter row, known only after storeFighterRows inserts it. The job and trait
    // rows use this id, so the two must not be swapped.
    int gameCharacterId = -1;
    const KVOpponentFighterJobs::StorySlot* story = nullptr;
};

// Everything the party shares.
struct PartyState {
    KWGDataDb* dataDb = nullptr;
    KWGGameDb* gameDb = nullptr;
    KVOpponentCrew::Party party;
    CrewTypeRow row{};
    // Points at the caller's string. An empty string means that no name is pending.
    std::string* leaderName = nullptr;
    int namedGender = 0;
    int level = 1;
    int officerBudget = 0;
    int officerCrewType = 2;
    int extraRange = 4;
    KVECharacterLevelModel* crewLevel = nullptr;
    KVECharacterLevelModel* officerLevel = nullptr;
    KVECharacterTypeModel* types[7] = {};  // by kind; 2 stands for every kind without its own
};

// Sets kind, crewTypeId and the first verdict on the grade. False means that the slot stays empty
// and nothing may be written for it.
bool chooseKind(PartyState& state, Fighter& fighter) {
    const int i = fighter.slot;
    const int crewType = state.party.crewType;
    if (crewType == 7 && i == 1) {
        fighter.kind = kVatgrownKind;
        fighter.crewTypeId = kVatgrownKind;
        fighter.officer = true;
        --state.officerBudget;
        return true;
    }
    // Crew type 9 never reaches the coin below. Its droids all count as officers, so the budget
    // drops below zero here, which no later slot of this type reads.
    if (crewType == 9) {
        const int storyId = state.party.storyId;
        // These two stories fight with fewer than four: the first leaves out slot 3, the second
        // keeps only slots 0 and 1.
        if ((storyId == KVStoryIds::kEndsOverMeansParty && i == 3) ||
            (storyId == KVStoryIds::kBadBloodParty && i >= 2)) {
            return false;
        }
        // crewTypeId 2 is what storySlot checks to hand out this story's leader. The officer flag
        // is still false here and is raised later by chooseJob.
        if (storyId == KVStoryIds::kEndsOverMeansParty && i == 1) {
            fighter.kind = state.row.kind;
            fighter.crewTypeId = 2;
            return true;
        }
        fighter.kind = kStrikedroidKind;
        fighter.crewTypeId = kStrikedroidKind;
        fighter.officer = true;
        --state.officerBudget;
        return true;
    }
    fighter.kind = state.row.kind;
    fighter.crewTypeId = 3;
    // The coin is tossed only while budget is left, so officers go to the first winning slots.
    // With a budget of 1, a win in slot 1 makes slots 2 and 3 ordinary, and four lost tosses give
    // a party without a rolled officer.
    if (state.officerBudget > 0) {
        const bool coin = randomCoin();
        if (coin) {
            fighter.officer = true;
            fighter.crewTypeId = state.officerCrewType;
            --state.officerBudget;
        }
    }
    return true;
}

int insertFighterCharacter(PartyState& state, const Fighter& fighter) {
    KVECharacterModel* character = KVECharacterModel::create();
    character->setCharacterId(fighter.kind);
    character->setHealth(100);
    character->setSpirit(100);
    character->setStatus(1);
    // This runs before chooseJob, so the experience follows the grade from chooseKind. A grade
    // that a story slot adds afterwards shows in the job level, talents and attributes, not in
    // this row.
    KVECharacterLevelModel* levelRow = fighter.officer ? state.officerLevel : state.crewLevel;
    character->setExperience(levelRow->getXp() + 1);
    character->setLevel(state.level);
    return static_cast<int>(state.gameDb->insertCharacter(character));
}

void chooseJob(PartyState& state, Fighter& fighter) {
    const KVOpponentCrew::Party& party = state.party;
    // Needs the crewTypeId from chooseKind. A null result means that the job is rolled and the
    // looks and name are not fixed by a story.
    fighter.story = KVOpponentFighterJobs::storySlot(party.storyId, fighter.slot, party.crewType, fighter.crewTypeId);
    if (fighter.story != nullptr) {
        fighter.job = fighter.story->job;
    } else {
        fighter.job = KVOpponentFighterJobs::rollJob(party.crewType, fighter.slot, party.storyId, fighter.officer,
                                                     state.row.w30, state.row.w10);
    }
    // Replaces whatever was rolled or fixed above, so it has to come after both.
    if (fighter.kind == kVatgrownKind) {
        fighter.job = 1004;
    }
    // A story slot can only raise the grade; an entry without the mark leaves an officer from
    // chooseKind as is. The raise does not touch the budget, so a story party may hold more
    // officers than its row allows.
    if (fighter.story != nullptr && fighter.story->officer) {
        fighter.officer = true;
    }
    // Every slot with this mark is also an officer slot, so fighterName gives the name to this
    // same fighter, even if an earlier officer has used up the caller's name.
    if (fighter.story != nullptr && fighter.story->setsLeaderName) {
        *state.leaderName = KVOpponentFighterJobs::storyName(party.storyId);
    }
}

// gender comes in as the coin's result and is overwritten for fighters with a set gender. The
// caller must use the value it holds afterwards, so that name and looks agree.
std::string fighterName(PartyState& state, const Fighter& fighter, int& gender) {
    // Drops the pending name, so later officers get rolled names unless a story slot sets a new
    // one. The droid branch below leaves the name pending instead.
    if (fighter.kind == kVatgrownKind) {
        state.leaderName->clear();
        gender = 1;
        return "Gestalt Vatgrown";
    }
    if (fighter.kind == kStrikedroidKind) {
        gender = 1;
        return "Autonomous Strikedroid";
    }
    // Clearing the name after use keeps a second officer from getting it too.
    if (fighter.officer && !state.leaderName->empty()) {
        std::string name = *state.leaderName;
        state.leaderName->clear();
        gender = state.namedGender;
        return name;
    }
    // Slots 0 to 2 of this crew type roll only the two named jobs. Slot 3 draws from the shared
    // job table, which has neither, and so ends up with the last name.
    if (state.party.crewType == 4) {
        const int job = fighter.job;
        return job == KVOpponentFighterJobs::kDaruruScitteringJob ? "Daruru Scittering"
               : job == KVOpponentFighterJobs::kDaruruHunterJob   ? "Daruru Hunter"
                                                                  : "Daruru Xeno";
    }
    if (state.party.crewType == 10) {
        return "Roviru Xeno";
    }
    const char* first = randomFirstName(gender);
    const char* family = randomFamilyName(state.party.factionId);
    char name[128];
    std::snprintf(name, sizeof name, "%s %s", first, family);
    return name;
}

// Gender 0 takes the female lists. Crew type 5 with gender 0 and a roll of 2, for example, reads
// row 1, index 1, and gives 104. Type 8 shares type 5's attribute row but not its outfits; it goes
// to randomOutfitId with the other types.
int outfitFor(int crewType, int gender, int job) {
    if (crewType == 1 || crewType == 5) {
        if (gender == 0) {
            const int v = randomFrom1(3);
            const int female[][3] = {{107, 108, 117}, {111, 104, 110}};
            return female[crewType == 1 ? 0 : 1][v - 1];
        }
        const int v = randomFrom1(4);
        const int male[][4] = {{8, 7, 16, 6}, {8, 9, 11, 6}};
        return male[crewType == 1 ? 0 : 1][v - 1];
    }
    if (crewType == 2) {
        const int v = randomFrom1(6);
        // 114 stands twice in the female list and so comes up on two of the six rolls. Both lists
        // need exactly six entries to match the roll.
        const int female[] = {109, 113, 112, 114, 105, 114};
        const int male[] = {9, 13, 15, 4, 10, 3};
        return gender == 0 ? female[v - 1] : male[v - 1];
    }
    return randomOutfitId(job, gender == 1, -1);
}

void setLooks(const Fighter& fighter, int crewType, int gender, KVEGameCharacterModel* record) {
    // Fixed looks are taken whole, accessory included. The rolled path below never sets an
    // accessory.
    if (fighter.story != nullptr && fighter.story->fixedLooks) {
        record->setCrewSkinId(fighter.story->outfit);
        record->setFaceId(fighter.story->face);
        record->setSkinAccessoryId(fighter.story->accessory);
        return;
    }
    record->setCrewSkinId(outfitFor(crewType, gender, fighter.job));
    const int face = randomHeadId(fighter.job, gender == 1, -1);
    record->setFaceId(face);
}

void rollAttributes(const PartyState& state, const Fighter& fighter, KVEGameCharacterModel* record) {
    // An officer of crew type 4 outside a story rolls 1 to 14 and adds 15, giving 16 to 29. In a
    // story an officer of type 1 rolls 1 to 16 and adds 16, so 31 and 32 are cut to 30.
    const int bonus = fighter.officer ? state.extraRange : 0;
    void (KVEGameCharacterModel::*setters[])(int) = {
        &KVEGameCharacterModel::setAttQuickness, &KVEGameCharacterModel::setAttStrength,
        &KVEGameCharacterModel::setAttFortitude, &KVEGameCharacterModel::setAttWisdom,
        &KVEGameCharacterModel::setAttCharisma,  &KVEGameCharacterModel::setAttResilience};
    for (auto setter : setters) {
        const int roll = randomFrom1(state.row.range + bonus);
        (record->*setter)(std::min(roll + state.row.minimum, 30));
    }
}

// The attributes, skills and gear of the three story fighters who carry them.
void applyStoryOverrides(const Fighter& fighter, KVEGameCharacterModel* record) {
    // Has to follow rollAttributes: the std::min calls lower a rolled value that is too high and
    // keep one that is already below the limit. Attributes not named in a branch keep their roll.
    const int story = fighter.story != nullptr ? fighter.story->storyCharacterId : 0;
    if (story == KVStoryIds::kDrexKolvar) {
        record->setAttQuickness(30);
        record->setAttWisdom(std::min(record->getAttWisdom(), 24));
        record->setAttStrength(std::min(record->getAttStrength(), 24));
        record->setAttFortitude(std::min(record->getAttFortitude(), 24));
        record->setSkEvasion(8);
        record->setSkMelee(12);
    } else if (story == KVStoryIds::kMarenCastell) {
        record->setAttQuickness(26);
        record->setAttWisdom(std::min(record->getAttWisdom(), 18));
        record->setAttStrength(std::min(record->getAttStrength(), 22));
        record->setAttFortitude(std::min(record->getAttFortitude(), 28));
        record->setSkEvasion(8);
        record->setSkHeavyFirearms(12);
    } else if (story == KVStoryIds::kIlyaVarn) {
        // Three of these values lie above the cap of 30 in rollAttributes, which would cut them if
        // it ran later.
        record->setAttQuickness(28);
        record->setAttFortitude(42);
        record->setAttStrength(32);
        record->setAttResilience(38);
    }
}

void applyStoryGear(PartyState& state, const Fighter& fighter, KVEGameCharacterModel* record) {
    const int story = fighter.story != nullptr ? fighter.story->storyCharacterId : 0;
    const int gear[][4] = {{4102, 86, 101, 89}, {9041, 334, 102, 119}, {4104, 203, 100, 62}};
    // A fighter without a story character has story 0, which matches no row, so its gear is left
    // alone.
    for (const auto& row : gear) {
        if (row[0] == story) {
            record->setWeapon1Id(row[1]);
            record->setArmorId(row[2]);
            record->setMove1Id(row[3]);
            state.gameDb->updateCharacterGear(record);
        }
    }
}

// Full health and spirit by the fighter's kind; a kind the catalogue lacks
// keeps the 100 of its Character row.
void fillHealth(PartyState& state, KVEGameCharacterModel* record) {
    // The maxima are read only after fighterRecord has set the character type and the final
    // attributes. If either one is below 1, both health and spirit fall back to 100.
    const int health = record->getMaxHealth();
    const int spirit = record->getMaxSpirit();
    if (health < 1 || spirit < 1) {
        engine::CCLog("opponents: no character type for kind %d; the fighter keeps 100 health",
                      record->getCharacterId());
        record->setHealth(100);
        record->setSpirit(100);
    } else {
        record->setHealth(health);
        record->setSpirit(spirit);
    }
    state.gameDb->updateCharacterHealthSpirit(record);
}

KVEGameCharacterModel* fighterRecord(PartyState& state, Fighter& fighter) {
    KVEGameCharacterModel* record = KVEGameCharacterModel::create();
    // Links the record to the Character row, which must therefore be inserted first.
    record->setGameCharacterId(fighter.characterId);
    record->setCharacterId(fighter.kind);
    record->setStoryCharacterId(fighter.story != nullptr ? fighter.story->storyCharacterId : 0);
    record->setCreatedTurn(1);
    // Only kinds 3 to 6 have their own entry in types; any other kind uses entry 2, so the null
    // entries 0 and 1 are never picked.
    const bool ownType = fighter.kind >= 3 && fighter.kind <= 6;
    record->setCharacterType(state.types[ownType ? fighter.kind : 2]);
    const bool coin = randomCoin();
    int gender = coin ? 1 : 0;
    // Must come before setLooks, because fighterName may change gender.
    record->setDisplayName(fighterName(state, fighter, gender));
    setLooks(fighter, state.party.crewType, gender, record);
    record->setFactionId(state.party.factionId);
    record->setGameShipId(-1);
    record->setCrewTypeId(fighter.crewTypeId);
    record->setPayRate(0);
    record->setJobType(fighter.job);
    state.gameDb->rollCrewJobType(record);
    rollAttributes(state, fighter, record);
    applyStoryOverrides(fighter, record);
    fillHealth(state, record);
    return record;
}

void storeFighterRows(PartyState& state, Fighter& fighter, KVEGameCharacterModel* record) {
    KWGGameDb* gameDb = state.gameDb;
    // The job, trait and gear writes below depend on this insert: the first two store the new id,
    // and the gear update needs the record to carry it.
    fighter.gameCharacterId = static_cast<int>(gameDb->insertGameCharacter(record));
    record->setId(fighter.gameCharacterId);
    applyStoryGear(state, fighter, record);
    // Read again here because chooseJob may have raised the grade since the Character row was
    // written.
    KVECharacterLevelModel* levelRow = fighter.officer ? state.officerLevel : state.crewLevel;
    KVEGameJobModel* job = KVEGameJobModel::create();
    job->setGameCharacterId(fighter.gameCharacterId);
    job->setJobType(fighter.job);
    job->setJobLevel(KVOpponentDice::cappedJobLevel(levelRow->getJob()));
    job->setExperience(0);
    gameDb->insertGameJob(job);
    if (state.party.crewType == 10) {
        KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
        trait->setGameCharacterId(fighter.gameCharacterId);
        trait->setTraitId(KVOpponentPlan::kRoviruTrait);
        trait->setCharacterKnows(0);
        gameDb->insertGameCharacterTrait(trait);
    }
    KVOpponentTalents::rollJobTalents(gameDb, fighter.characterId, fighter.job, levelRow->getTalent(), fighter.slot);
    KVEGameCombatCharacterModel* enrolled = KVEGameCombatCharacterModel::create();
    // Ties the fighter to the pending combat that the caller wrote beforehand.
    enrolled->setGameCombatPendingId(state.party.combatPendingId);
    enrolled->setCombatType(kCrewCombatType);
    enrolled->setGameCharacterId(fighter.characterId);
    enrolled->setSlot(fighter.slot);
    enrolled->setCharacterPlayerId(kEnemySide);
    enrolled->setFromCombatShipId(-1);
    enrolled->setInitScore(-1);
    gameDb->insertGameCombatCharacter(enrolled);
}

// Runs before the first slot, so a name set here goes to the first officer who takes a pending
// name. The caller's gender stays for stories not listed.
void prepareLeader(PartyState& state, int storyId) {
    if (storyId == KVStoryIds::kEndsOverMeansParty || storyId == KVStoryIds::kDrexKolvar) {
        *state.leaderName = KVOpponentFighterJobs::storyName(storyId);
        state.namedGender = 1;
    } else if (storyId == KVStoryIds::kMaddocHale) {
        state.namedGender = 1;
    } else if (storyId == KVStoryIds::kMarenCastell) {
        // Drops the caller's name so that no officer in an earlier slot takes it. The story's own
        // name is written by chooseJob when its slot comes up.
        state.leaderName->clear();
        state.namedGender = 0;
    }
}

// Zero and above is already a faction. A negative value is a negated story contact id: -12 looks
// up contact 12 and returns that contact's faction.
int contactFaction(KWGGameDb* gameDb, int factionId) {
    if (factionId >= 0) {
        return factionId;
    }
    KVEGameContactModel* contact = gameDb->readGameContact(gameDb->lookupGameContactByStoryId(-factionId));
    // An id of -1 marks a contact that was not found. The party is still built, with faction 0.
    if (contact->getId() == -1) {
        engine::CCLog("opponents: story contact %d is not in the save; the party fights for no faction", -factionId);
        return 0;
    }
    return contact->getFactionId();
}

}  // namespace

KVOpponentCrew::TypeRow KVOpponentCrew::typeRow(int crewType) {
    const CrewTypes* types = rowNaming(kCrewTypeRows, &CrewTypes::crewTypes, crewType);
    return types != nullptr ? types->row : kPlainCrewRow;
}

// Crew type 3 at challenge 5 gives 2.5, cut to 2. At challenge 1 it gives 0, which rollCrewLevel
// turns into level 1. Types without a row keep the challenge level.
int KVOpponentCrew::scaledLevel(int crewType, int challengeLevel) {
    const CrewLevelScale* scale = rowNaming(kCrewLevelScales, &CrewLevelScale::crewTypes, crewType);
    return scale != nullptr ? static_cast<int>(challengeLevel * scale->factor) : challengeLevel;
}

int KVOpponentCrew::createCombatCrew(KWGDataDb* dataDb, KWGGameDb* gameDb, const Party& party, std::string& leaderName,
                                     int leaderGender) {
    gameDb->countCall("createCombatCrew");
    PartyState state;
    state.dataDb = dataDb;
    state.gameDb = gameDb;
    state.party = party;
    state.row = typeRow(party.crewType);
    state.leaderName = &leaderName;
    state.namedGender = leaderGender;
    // Comes after the caller's name and gender are stored, since it may replace either.
    prepareLeader(state, party.storyId);
    // Replaces only the copy in state; from here on, names and records see a resolved faction.
    state.party.factionId = contactFaction(gameDb, party.factionId);
    // Rolled once, so all fighters share one level. Crew type 1 at challenge 7 scales to 8, rolls
    // 4 plus 1 to 4, and ends between 5 and 8 before the cap.
    state.level =
        KVOpponentDice::rollCrewLevel(scaledLevel(party.crewType, party.challengeLevel), KVOpponentDice::levelCap());
    // Both grades read the same level; the second argument, 3 or 2, matches the usual crewTypeId
    // of ordinary fighters and officers.
    state.crewLevel = gameDb->readCharacterLevel(state.level, 3);
    state.officerLevel = gameDb->readCharacterLevel(state.level, 2);
    for (int kind : {2, 3, 6, 4, 5}) {
        state.types[kind] = dataDb->readCharacterType(kind);
    }
    state.officerBudget = state.row.officerBudget;
    state.officerCrewType = party.crewType == 4 || party.crewType == 10 ? 3 : 2;
    // Any story widens the officers' attribute roll from 4 extra points to 6. Ordinary fighters
    // get no bonus either way.
    state.extraRange = party.storyId >= 1 ? 6 : 4;
    for (int i = 0; i < 4; ++i) {
        Fighter fighter;
        fighter.slot = i;
        if (!chooseKind(state, fighter)) {
            // A skipped slot is not filled by the next fighter; the others keep their own slot
            // numbers.
            continue;
        }
        fighter.characterId = insertFighterCharacter(state, fighter);
        chooseJob(state, fighter);
        KVEGameCharacterModel* record = fighterRecord(state, fighter);
        storeFighterRows(state, fighter, record);
    }
    return 1;
}
