// KWGGameDb: the crew. Members (a GameCharacter row with its Character row),
// their jobs, traits and talents with the talent cooldowns, the per-ship
// crew counts and the level table. The voyage and world rules, crew combat,
// the zone hub's crew services, the crew screens and recruitment read and
// write the crew through these.
#include "db/KWGGameDb.h"

#include "db/KWGGameDbStatements.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/KWGGameDbCrewSql.h"
#include "db/storage/CppSQLite3Statement.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEGameCharacterModel.h"
#include "models/KVEGameCharacterTraitModel.h"
#include "models/KVEGameJobModel.h"
#include "models/KVEGameTalentModel.h"
#include "models/KVEJobModel.h"
#include "models/KVETalentModel.h"
#include "models/RowReaders.h"

namespace {

// ---- Members

// What a member reader fills beyond the member's own columns.
enum MemberExtras {
    // The values are bits that a reader combines with OR, so a new one must be the next unused
    // power of two. The combat reader, for example, passes 4 | 8 = 12, and memberRow then finds
    // bits 4 and 8 set and bits 1 and 2 clear.
    kMemberPlain = 0,
    kMemberStarred = 1,   // isStarred
    kMemberHomeZone = 2,  // homeMapZoneId
    kMemberCombat = 4,    // characterPlayerId, slot, initScore
    kMemberPayDue = 8,    // the payDue flag
};

// The member view's joined Character columns, in the order they are filled.
struct JoinedColumn {
    // The column name as the member view returns it; memberRow looks it up by this text, so it
    // must match the name in the SELECT list exactly.
    const char* name;
    // A pointer to the setter that receives the column's integer. It lets memberRow fill these
    // fields in one loop, so a further joined integer column needs only a new table entry and its
    // place in the view.
    void (KVEGameCharacterModel::*set)(int);
};
// These columns are read apart from fillFromQuery because they come from the joined Character row,
// not from GameCharacter. The pairing of name and setter is checked by nothing else: a setter
// placed beside the wrong name still builds and silently stores the value in the wrong field.
const JoinedColumn kJoinedCharacter[] = {
    {"characterId", &KVEGameCharacterModel::setCharacterId},
    {"health", &KVEGameCharacterModel::setHealth},
    {"spirit", &KVEGameCharacterModel::setSpirit},
    {"experience", &KVEGameCharacterModel::setExperience},
    {"armorId", &KVEGameCharacterModel::setArmorId},
    {"weapon1Id", &KVEGameCharacterModel::setWeapon1Id},
    {"weapon2Id", &KVEGameCharacterModel::setWeapon2Id},
    {"move1Id", &KVEGameCharacterModel::setMove1Id},
    {"move2Id", &KVEGameCharacterModel::setMove2Id},
    {"move3Id", &KVEGameCharacterModel::setMove3Id},
    {"level", &KVEGameCharacterModel::setLevel},
    {"status", &KVEGameCharacterModel::setStatus},
    {"tileX", &KVEGameCharacterModel::setTileX},
    {"tileY", &KVEGameCharacterModel::setTileY},
    {"facingDir", &KVEGameCharacterModel::setFacingDir},
};

// Builds one member from the row the cursor stands on and does not advance it, so the caller owns
// the loop and must have checked atEnd first. The extras bits decide which optional fields keep a
// value from the row, and a caller that needs isStarred or homeMapZoneId has to ask for them here.
KVEGameCharacterModel* memberRow(CppSQLite3Query& cursor, int extras) {
    KVEGameCharacterModel* member = KVEGameCharacterModel::create();
    // This must come before the resets below, because it also fills isStarred and homeMapZoneId
    // from the row; run afterwards, it would put the stored values back.
    member->fillFromQuery(cursor);
    // The view selects every GameCharacter column; a reader that does not
    // fill these leaves them as a new member has them.
    if ((extras & kMemberStarred) == 0) member->setIsStarred(0);
    // A 0 here can mean either that no home zone is stored or that the reader did not ask for it.
    // Code that shows or saves the home zone should therefore start from a reader that passes
    // kMemberHomeZone.
    if ((extras & kMemberHomeZone) == 0) member->setHomeMapZoneId(0);
    // The fallback is -1 rather than 0, so that a missing value stays distinct from a real zero,
    // such as a health of 0 or tile column 0.
    for (const JoinedColumn& column : kJoinedCharacter) (member->*column.set)(cursor.getInt(column.name, -1));
    // These three columns exist only in the query that joins GameCombatCharacter. They are looked
    // up only on request, since the plain member view does not select them.
    if ((extras & kMemberCombat) != 0) {
        member->setCharacterPlayerId(cursor.getInt("characterPlayerId", -1));
        member->setSlot(cursor.getInt("slot", -1));
        member->setInitScore(cursor.getInt("initScore", 0));
    }
    // The flag says which reader produced the model; it is not worked out from payTurn or any
    // other column. Every row of one result therefore carries the same value.
    member->setPayDue((extras & kMemberPayDue) != 0);
    return member;
}

// Takes the cursor as an rvalue, so a query result can be passed in directly and lives until the
// loop has finished. An empty result gives an empty array, not null.
engine::CCArray* memberRows(CppSQLite3Query&& cursor, int extras) {
    engine::CCArray* members = engine::CCArray::create();
    for (; !cursor.atEnd(); cursor.next()) members->addObject(memberRow(cursor, extras));
    return members;
}

// ---- Skills

// The 17 skill columns, shared by GameCharacter and data.Job, in skill order.
struct SkillColumn {
    // The same text names a summed column in the bonus queries and a GameCharacter column in the
    // UPDATE of updateGameCharacterSkills, so it has to be valid in both places.
    const char* name;
    // Reads the member's own value of the skill; used when the skills are written back.
    int (KVEGameCharacterModelBase::*memberValue)() const;
    // Stores the summed bonus for the same skill; used when a bonus row is read.
    void (KVEJobModelBase::*setBonus)(int);
};
// One table serves both directions: jobBonusAt reads through it and updateGameCharacterSkills
// writes through it. A skill added here is at once expected in the job sums and written to
// GameCharacter, so both tables need the column first.
const SkillColumn kSkillColumns[] = {
    {"skLightFirearms", &KVEGameCharacterModelBase::getSkLightFirearms, &KVEJobModelBase::setSkLightFirearms},
    {"skHeavyFirearms", &KVEGameCharacterModelBase::getSkHeavyFirearms, &KVEJobModelBase::setSkHeavyFirearms},
    {"skMelee", &KVEGameCharacterModelBase::getSkMelee, &KVEJobModelBase::setSkMelee},
    {"skEvasion", &KVEGameCharacterModelBase::getSkEvasion, &KVEJobModelBase::setSkEvasion},
    {"skTactics", &KVEGameCharacterModelBase::getSkTactics, &KVEJobModelBase::setSkTactics},
    {"skStealth", &KVEGameCharacterModelBase::getSkStealth, &KVEJobModelBase::setSkStealth},
    {"skGunnery", &KVEGameCharacterModelBase::getSkGunnery, &KVEJobModelBase::setSkGunnery},
    {"skPilot", &KVEGameCharacterModelBase::getSkPilot, &KVEJobModelBase::setSkPilot},
    {"skShipOps", &KVEGameCharacterModelBase::getSkShipOps, &KVEJobModelBase::setSkShipOps},
    {"skRepair", &KVEGameCharacterModelBase::getSkRepair, &KVEJobModelBase::setSkRepair},
    {"skElectronics", &KVEGameCharacterModelBase::getSkElectronics, &KVEJobModelBase::setSkElectronics},
    {"skNavigation", &KVEGameCharacterModelBase::getSkNavigation, &KVEJobModelBase::setSkNavigation},
    {"skDoctor", &KVEGameCharacterModelBase::getSkDoctor, &KVEJobModelBase::setSkDoctor},
    {"skCommand", &KVEGameCharacterModelBase::getSkCommand, &KVEJobModelBase::setSkCommand},
    {"skNegotiate", &KVEGameCharacterModelBase::getSkNegotiate, &KVEJobModelBase::setSkNegotiate},
    {"skIntimidate", &KVEGameCharacterModelBase::getSkIntimidate, &KVEJobModelBase::setSkIntimidate},
    {"skExplorer", &KVEGameCharacterModelBase::getSkExplorer, &KVEJobModelBase::setSkExplorer},
};

// The summed job bonuses. A member or ship without a qualifying job sums
// over nothing, which SQL answers with NULL: that is no bonus, 0, never a
// penalty taken off every skill.
KVEJobModel* jobBonusAt(CppSQLite3Query& cursor) {
    // The result is a job model used as a container for sums. Its id, type and level are set to -1
    // because the bonus may combine several jobs and matches no single catalogue row.
    KVEJobModel* bonus = KVEJobModel::create();
    bonus->setId(-1);
    bonus->setJobType(-1);
    bonus->setJobLevel(-1);
    // Works on the current row without advancing, which lets the per-ship reader call it once for
    // each member. Two jobs giving skPilot 2 and 3 arrive here already summed as 5, while a NULL
    // sum or an ended cursor gives 0.
    for (const SkillColumn& column : kSkillColumns) {
        (bonus->*column.setBonus)(cursor.atEnd() ? 0 : cursor.getInt(column.name, 0));
    }
    return bonus;
}

// Lets a query result be passed straight in: the named parameter can bind to the plain reference
// that jobBonusAt takes. Only the first row is read, which is enough because a SUM without GROUP
// BY yields exactly one row.
KVEJobModel* jobBonusRow(CppSQLite3Query&& cursor) {
    return jobBonusAt(cursor);
}

// ---- Traits

// fillFromQuery reads the GameCharacterTrait columns; the catalogue values
// are fields of the model.
KVEGameCharacterTraitModel* traitRow(CppSQLite3Query& cursor) {
    // Expects the cursor on a row and leaves it there. The columns read by name below come from
    // the joined trait catalogue, so a query used with this function must select them under these
    // names.
    KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
    trait->fillFromQuery(cursor);
    // The fallback text ERROR makes a missing catalogue name visible on screen instead of leaving
    // a blank label.
    trait->setTraitName(rowText(cursor.getString("traitName", "ERROR")));
    trait->setTraitDesc(rowText(cursor.getString("traitDesc", "ERROR")));
    trait->setCharacterEffectId(cursor.getInt("characterEffectId", -1));
    trait->setTraitScore(cursor.getInt("traitScore", -1));
    trait->setActionType(cursor.getInt("actionType", -1));
    trait->setTraitGroupId(cursor.getInt("traitGroupId", -1));
    trait->setTraitGroupId2(cursor.getInt("traitGroupId2", -1));
    return trait;
}

// Returns the traits in the order of the query; no matching row gives an empty array.
engine::CCArray* traitRows(CppSQLite3Query&& cursor) {
    engine::CCArray* traits = engine::CCArray::create();
    for (; !cursor.atEnd(); cursor.next()) traits->addObject(traitRow(cursor));
    return traits;
}

// ---- Talents

// What a talent reader fills beyond the catalogue columns.
enum TalentExtras {
    // Bits to be combined with OR, like the member extras. readGameTalents, for example, passes 4
    // | 2 | 8 = 14, which leaves only the learned row's id unrequested.
    kTalentPlain = 0,
    kTalentGameTalentId = 1,
    kTalentCharacterId = 2,
    kTalentJobLevelData = 4,
    kTalentUsedTurn = 8,
};

// Builds a talent from the current row without advancing. A bit may be passed only when the query
// selects the matching column; fields not asked for stay as create and fillFromQuery leave them.
KVETalentModel* talentRow(CppSQLite3Query& cursor, int extras) {
    KVETalentModel* talent = KVETalentModel::create();
    talent->fillFromQuery(cursor);
    // This is the id of the learned GameTalent row, which updateTalentUsedTurn needs to start a
    // cooldown. The model's own id is a different value and must not be passed there.
    if ((extras & kTalentGameTalentId) != 0) talent->setGameTalentId(cursor.getInt("gameTalentId", 0));
    if ((extras & kTalentCharacterId) != 0) talent->setGameCharacterId(cursor.getInt("gameCharacterId", 0));
    // The fallback is -1 here but 0 for the ids and the used turn, so a missing job level does not
    // look like level 0.
    if ((extras & kTalentJobLevelData) != 0) talent->setJobLevelData(cursor.getInt("jobLevelData", -1));
    if ((extras & kTalentUsedTurn) != 0) talent->setTalentUsedTurn(cursor.getInt("talentUsedTurn", 0));
    return talent;
}

// Every row as a talent; ownerId, when not kNoOwner, is then stored as
// each talent's gameCharacterId.
const int kNoOwner = -2;
// Pass ownerId when the query is limited to one member, and kNoOwner when rows may belong to
// different members or to nobody. A given owner overwrites whatever talentRow read from the
// gameCharacterId column.
engine::CCArray* talentRows(CppSQLite3Query&& cursor, int extras, int ownerId) {
    engine::CCArray* talents = engine::CCArray::create();
    for (; !cursor.atEnd(); cursor.next()) {
        KVETalentModel* talent = talentRow(cursor, extras);
        // The marker is -2 and not -1, because -1 is already used in talent and job models as the
        // gameCharacterId of an entry that belongs to no member.
        if (ownerId != kNoOwner) talent->setGameCharacterId(ownerId);
        talents->addObject(talent);
    }
    return talents;
}

// Gives the caller a model even when nothing matched: id -1 means no talent, so callers test the
// id and not the pointer.
KVETalentModel* singleTalent(CppSQLite3Query&& cursor, int extras) {
    if (cursor.atEnd()) {
        KVETalentModel* none = KVETalentModel::create();
        none->setId(-1);
        return none;
    }
    return talentRow(cursor, extras);
}

// The statements of this family, prepared once per open (see
// KWGGameDbStatements.h).
enum class CrewStatement {
    // Each enumerator is the index of its statement, running from 0 up to Count. The order is free
    // because the SQL is chosen by name in crewStatementSql, but Count must stay last since it
    // gives the family its size.
    CrewLowSpirit,
    CrewCountByShip,
    CrewCountByStoryId,
    ContactIdByStoryId,
    CharacterExperienceAdd,
    CharacterHealthUpdate,
    CharacterSpiritUpdate,
    CharacterHealthSpiritUpdate,
    CharacterPayTurnUpdate,
    JobInsert,
    JobLevelSum,
    JobSkillBonusByMember,
    JobSkillBonusByShip,
    JobSkillBonusOfShipMembers,
    CrewTraitsByAction,
    CrewTraitInsert,
    TalentsByMember,
    TalentsByShip,
    TalentsUsableByAction,
    TalentUsableRandom,
    TalentsUsableRandomOrder,
    TalentsProcCombat,
    TalentCountByTypeOnShip,
    TalentsForJob,
    TalentsAvailable,
    TalentsAvailableAnyLevel,
    TalentCountByMember,
    TalentInsert,
    TalentUsedTurnUpdate,
    CharacterLevelRead,
    Count
};

// Returns the SQL text for one index. The texts are built from adjacent string literals, so the
// space at each seam has to be inside one of them; losing it would run two SQL words together. The
// numbered parameters here and the bind calls in the methods below must change together.
const char* crewStatementSql(int which) {
    // There is no default label, so an enumerator without a case of its own ends at the empty
    // string below.
    switch (static_cast<CrewStatement>(which)) {
    case CrewStatement::CrewLowSpirit:
        // The comparison is strict: with a threshold of 25, a member at 24 is returned and one at
        // 25 is not.
        return KWG_MEMBER_VIEW KWG_MEMBER_FROM
            "WHERE GameCharacter.gameShipId = ?1 AND Character.spirit < ?2 ORDER BY GameCharacter.crewTypeId;";
    case CrewStatement::CrewCountByShip:
        // Only crewTypeId 3 is counted here, while countGameCharacterOfficersByShip takes 2 and
        // below. A member with a type above 3 would appear in neither count.
        return "SELECT COUNT(_id) FROM GameCharacter WHERE gameShipId = ?1 AND crewTypeId = 3;";
    case CrewStatement::CrewCountByStoryId:
        return "SELECT COUNT(_id) FROM GameCharacter WHERE storyCharacterId = ?1;";
    case CrewStatement::ContactIdByStoryId:
        return "SELECT _id FROM GameContact WHERE storyContactId = ?1 LIMIT 1;";
    case CrewStatement::CharacterExperienceAdd:
        // The addition is done by the database on the stored value, so a caller holding an old
        // model cannot overwrite experience gained since it was read.
        return "UPDATE Character SET experience = experience + ?2 WHERE _id = ?1;";
    case CrewStatement::CharacterHealthUpdate:
        return "UPDATE Character SET health = ?2 WHERE _id = ?1;";
    case CrewStatement::CharacterSpiritUpdate:
        return "UPDATE Character SET spirit = ?2 WHERE _id = ?1;";
    case CrewStatement::CharacterHealthSpiritUpdate:
        return "UPDATE Character SET health = ?2, spirit = ?3 WHERE _id = ?1;";
    case CrewStatement::CharacterPayTurnUpdate:
        return "UPDATE GameCharacter SET payTurn = ?2 WHERE GameCharacter._id = ?1;";
    case CrewStatement::JobInsert:
        return "INSERT INTO GameJob (gameCharacterId, jobType, jobLevel, experience) VALUES (?1, ?2, ?3, ?4);";
    case CrewStatement::JobLevelSum:
        // SUM over no rows is NULL rather than 0; the fallback given to firstInt in
        // sumGameJobLevels turns that into 0.
        return "SELECT SUM(jobLevel) FROM GameJob WHERE gameCharacterId = ?1;";
    case CrewStatement::JobSkillBonusByMember:
        return KWG_JOB_SKILL_SUMS "FROM GameJob INNER JOIN data.Job ON " KWG_JOB_JOIN
                                  "WHERE GameJob.gameCharacterId = ?1;";
    case CrewStatement::JobSkillBonusByShip:
        // The spirit test sits on the joined Character row and drops a low-spirited member's jobs
        // before summing. If members at spirit 60 and 10 each hold a job giving skRepair 4, the
        // ship's sum is 4 and not 8.
        return KWG_JOB_SKILL_SUMS "FROM GameJob INNER JOIN data.Job ON " KWG_JOB_JOIN
                                  "INNER JOIN GameCharacter ON GameJob.gameCharacterId = GameCharacter._id "
                                  "INNER JOIN Character ON GameCharacter.gameCharacterId = Character._id "
                                  "WHERE GameCharacter.gameShipId = ?1 AND Character.spirit > ?2;";
    case CrewStatement::JobSkillBonusOfShipMembers:
        // A member without jobs has a row of NULL sums, as the member's own
        // read has.
        return KWG_JOB_SKILL_SUMS
            ", GameCharacter._id AS memberId FROM GameCharacter "
            "LEFT JOIN GameJob ON GameJob.gameCharacterId = GameCharacter._id "
            "LEFT JOIN data.Job ON " KWG_JOB_JOIN "WHERE GameCharacter.gameShipId = ?1 GROUP BY GameCharacter._id;";
    case CrewStatement::CrewTraitsByAction:
        // The action comes first and the ship second, the same order as the arguments of
        // readGameCharacterTraitsByAction.
        return KWG_TRAIT_OF_SHIP "WHERE data.Trait.actionType = ?1 AND GameCharacter.gameShipId = ?2;";
    case CrewStatement::CrewTraitInsert:
        // The new row's own id is not listed, so the database assigns it.
        return "INSERT INTO GameCharacterTrait (gameCharacterId, traitId, characterKnows, optionId) "
               "VALUES (?1, ?2, ?3, ?4);";
    case CrewStatement::TalentsByMember:
        // The ORDER BY groups a member's talents by job level first, then by job type, and only
        // then by name, so the list is not alphabetical as a whole.
        return KWG_TALENT_VIEW
            "WHERE GameTalent.gameCharacterId = ?1 "
            "ORDER BY jobLevelData ASC, data.Talent.jobType ASC, data.Talent.talentName ASC;";
    case CrewStatement::TalentsByShip:
        return KWG_TALENT_OF_SHIP
            "WHERE GameCharacter.gameShipId = ?1 "
            "ORDER BY data.Talent.jobLevel, data.Talent.talentType;";
    case CrewStatement::TalentsUsableByAction:
        // Equal levels and types keep the order the catalogue's rows, then
        // the learned ones, were read in before the catalogue had its index.
        return KWG_TALENT_USABLE_ON_SHIP
            "ORDER BY data.Talent.jobLevel, data.Talent.talentType, data.Talent._id, GameTalent._id;";
    case CrewStatement::TalentUsableRandom:
        // Shuffles the usable talents and keeps one, so each usable row is equally likely to be
        // picked. A talent known by two members is two rows and thus twice as likely to come up as
        // one known by a single member.
        return KWG_TALENT_USABLE_ON_SHIP "ORDER BY RANDOM() LIMIT 1;";
    case CrewStatement::TalentsUsableRandomOrder:
        return KWG_TALENT_USABLE_ON_SHIP_OF(KWG_TALENT_VIEW_SCANNED) "ORDER BY RANDOM();";
    case CrewStatement::TalentsProcCombat:
        // The member is reached through GameCombatCharacter instead of GameCharacter, so the
        // search covers the fighters of one side and not a ship's whole crew.
        return KWG_TALENT_VIEW_SCANNED
            "INNER JOIN GameCombatCharacter "
            "ON GameTalent.gameCharacterId = GameCombatCharacter.gameCharacterId "
            "WHERE GameCombatCharacter.characterPlayerId = ?1 "
            "AND data.Talent.actionType = ?2 "
            "AND GameTalent.talentUsedTurn <= ?3 - data.Talent.cooldown "
            "ORDER BY RANDOM();";
    case CrewStatement::TalentCountByTypeOnShip:
        return "SELECT COUNT(GameTalent._id) FROM GameTalent INNER JOIN GameCharacter "
               "ON GameTalent.gameCharacterId = GameCharacter._id "
               "WHERE GameTalent.talentType = ?1 AND GameCharacter.gameShipId = ?2;";
    case CrewStatement::TalentsForJob:
        // Takes the catalogue entries of the job at this level and below: for job level 3, the
        // talents of levels 1, 2 and 3 are returned.
        return "SELECT * FROM data.Talent WHERE jobType = ?1 AND jobLevel <= ?2;";
    case CrewStatement::TalentsAvailable:
        // The macro argument is an extra condition that holds talents back until the member's job
        // has reached their level. The empty argument in the next case removes that limit and
        // changes nothing else.
        return KWG_TALENT_OPEN_TO_MEMBER("AND data.Talent.jobLevel <= GameJob.jobLevel ");
    case CrewStatement::TalentsAvailableAnyLevel:
        return KWG_TALENT_OPEN_TO_MEMBER("");
    case CrewStatement::TalentCountByMember:
        return "SELECT COUNT(_id) FROM GameTalent WHERE gameCharacterId = ?1;";
    case CrewStatement::TalentInsert:
        // The starting used turn of -1000 makes a new talent ready at once. On turn 5 with a
        // cooldown of 20, the usual test asks whether -1000 <= -15, which holds. Being a literal,
        // it takes no parameter number, so ext1 is bound as 4 although it is the fifth column.
        return "INSERT INTO GameTalent (gameCharacterId, talentType, talentLevel, talentUsedTurn, ext1, ext2, ext3) "
               "VALUES (?1, ?2, ?3, -1000, ?4, ?5, ?6);";
    case CrewStatement::TalentUsedTurnUpdate:
        return "UPDATE GameTalent SET talentUsedTurn = ?1 WHERE _id = ?2;";
    case CrewStatement::CharacterLevelRead:
        // LIMIT 1 fits the single model returned by readCharacterLevel; level and levelType
        // together are expected to pick the row.
        return "SELECT * FROM data.CharacterLevel WHERE level = ?1 AND levelType = ?2 LIMIT 1;";
    case CrewStatement::Count:
        break;
    }
    return "";
}

// The argument's value is ignored. Its type alone selects this overload, which ties the crew
// enumerators to the crew statements and not to another family's.
const KWGGameDbStatementFamily& statementFamily(CrewStatement) {
    return kKWGGameDbCrewStatements;
}

}  // namespace

// The size comes from Count, so adding an enumerator enlarges the family without a second number
// to maintain. It stands outside the unnamed namespace, unlike the enum and the SQL function it
// refers to.
const KWGGameDbStatementFamily kKWGGameDbCrewStatements = {static_cast<int>(CrewStatement::Count), crewStatementSql};

// ---- Members

engine::CCArray* KWGGameDb::readGameCharactersByShip(int gameShipId, int crewTypeId) {
    // Both filters are exact, so one call returns a single crew type. Within it the order is by
    // experience, highest first. The models come back with payDue set but with isStarred and
    // homeMapZoneId at 0.
    CppSQLite3FormattedSql sql;
    return memberRows(countedQuery("readGameCharactersByShip",
                                   sql.format(KWG_MEMBER_VIEW KWG_MEMBER_FROM
                                              "WHERE GameCharacter.gameShipId = %d AND GameCharacter.crewTypeId = %d "
                                              "ORDER BY GameCharacter.crewTypeId, Character.experience DESC;",
                                              gameShipId, crewTypeId)),
                      kMemberPayDue);
}

// Reads the whole ship in one query for callers that look members up by id. This is the ship
// reader that asks for the starred flag and the home zone, so it suits code that depends on those
// two.
engine::CCDictionary* KWGGameDb::readGameCharactersByShipDict(int gameShipId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readGameCharactersByShipDict",
        sql.format(KWG_MEMBER_VIEW KWG_MEMBER_FROM "WHERE GameCharacter.gameShipId = %d "
                                                   "ORDER BY GameCharacter.crewTypeId, Character.experience DESC;",
                   gameShipId));
    engine::CCDictionary* members = engine::CCDictionary::create();
    for (; !rows.atEnd(); rows.next()) {
        KVEGameCharacterModel* member = memberRow(rows, kMemberStarred | kMemberHomeZone | kMemberPayDue);
        // The key is gameCharacterId, not the row's _id. The bonus dictionary of
        // readGameJobSkillBonusesByShip is keyed by GameCharacter._id, so take care which id is
        // used with which dictionary.
        members->setObjectForIntKey(member, member->getGameCharacterId());
    }
    return members;
}

// The extra columns are placed between the view's SELECT list and its FROM part, under the names
// that memberRow reads when kMemberCombat is set. Rows come grouped by side and then by slot, so a
// caller can walk one side's line-up in order.
engine::CCArray* KWGGameDb::readGameCharactersByCombat(int gameCombatPendingId) {
    CppSQLite3FormattedSql sql;
    return memberRows(
        countedQuery(
            "readGameCharactersByCombat",
            sql.format(KWG_MEMBER_VIEW ", GameCombatCharacter.characterPlayerId AS characterPlayerId, "
                                       "GameCombatCharacter.slot AS slot, "
                                       "GameCombatCharacter.initScore AS initScore " KWG_MEMBER_FROM
                                       "INNER JOIN GameCombatCharacter "
                                       "ON GameCharacter.gameCharacterId = GameCombatCharacter.gameCharacterId "
                                       "WHERE GameCombatCharacter.gameCombatPendingId = %d "
                                       "ORDER BY GameCombatCharacter.characterPlayerId, GameCombatCharacter.slot ASC;",
                       gameCombatPendingId)),
        kMemberCombat | kMemberPayDue);
}

// Returns the members below the given spirit, ordered by crew type. It asks for no extras, so
// payDue, isStarred and homeMapZoneId do not reflect the stored row.
engine::CCArray* KWGGameDb::readGameCharactersLowSpirit(int gameShipId, int spirit) {
    PreparedCall call = prepared(CrewStatement::CrewLowSpirit);
    call->bindInt(1, gameShipId);
    call->bindInt(2, spirit);
    // The query result is a temporary that ends with this statement, while call lives to the end
    // of the function. The cursor is therefore gone before the prepared call it reads from is
    // destroyed.
    return memberRows(call->query(), kMemberPlain);
}

// Looks up by GameCharacter._id. An unknown id gives a model with id -1 instead of null, so
// callers have to check the id. The home zone is filled, but isStarred is always 0 here, even for
// a starred member.
KVEGameCharacterModel* KWGGameDb::readGameCharacter(int id) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery(
        "readGameCharacter", sql.format(KWG_MEMBER_VIEW KWG_MEMBER_FROM "WHERE GameCharacter._id = %d LIMIT 1;", id));
    if (row.atEnd()) {
        KVEGameCharacterModel* none = KVEGameCharacterModel::create();
        none->setId(-1);
        return none;
    }
    return memberRow(row, kMemberHomeZone);
}

// Counts ordinary crew only; for the full head count of a ship, the officers have to be counted
// separately and added.
int KWGGameDb::countGameCharacterCrewByShip(int gameShipId) {
    PreparedCall call = prepared(CrewStatement::CrewCountByShip);
    call->bindInt(1, gameShipId);
    return firstInt(call->query(), 0);
}

int KWGGameDb::countGameCharacterOfficersByShip(int gameShipId) {
    CppSQLite3FormattedSql sql;
    return countedInt(
        "countGameCharacterOfficersByShip",
        sql.format("SELECT COUNT(_id) FROM GameCharacter WHERE gameShipId = %d AND crewTypeId <= 2;", gameShipId), 0);
}

// Not limited to a ship, so it tells whether the story character exists anywhere in the save. A
// result of 0 means there is no such member.
int KWGGameDb::countGameCharacterByStoryId(int storyCharacterId) {
    PreparedCall call = prepared(CrewStatement::CrewCountByStoryId);
    call->bindInt(1, storyCharacterId);
    return firstInt(call->query(), 0);
}

// Reads the GameContact table, not the crew. It returns the contact's row id, or 0 when the story
// contact has not been added.
int KWGGameDb::lookupGameContactByStoryId(int storyContactId) {
    PreparedCall call = prepared(CrewStatement::ContactIdByStoryId);
    call->bindInt(1, storyContactId);
    return firstInt(call->query(), 0);
}

// ---- Member writes

int KWGGameDb::updateGameCharacterName(int gameCharacterId, const char* name) {
    CppSQLite3Statement update = countedStatement(
        "updateGameCharacterName", "UPDATE GameCharacter SET displayName = ?1 WHERE gameCharacterId = ?2;");
    // The name is bound as a value and not formatted into the SQL, so an apostrophe or percent
    // sign in it is stored as typed and cannot disturb the statement.
    update.bindText(1, name);
    update.bindInt(2, gameCharacterId);
    return update.execute();
}

// Overwrites the full set of skills with what the model holds. A model that was only partly filled
// would therefore reset the other skills; load the member first, change it, then save.
int KWGGameDb::updateGameCharacterSkills(KVEGameCharacterModel* member) {
    m_db->isAutocommit();
    std::string assignments;
    for (const SkillColumn& column : kSkillColumns) {
        // The separator goes before each entry except the first, giving text such as
        // skLightFirearms = 3, skHeavyFirearms = 1 with no stray comma before WHERE.
        assignments += assignments.empty() ? "" : ", ";
        // The text can be assembled directly because the names come from the fixed table and the
        // values are integers, so nothing here needs quoting.
        assignments += std::string(column.name) + " = " + std::to_string((member->*column.memberValue)());
    }
    const std::string sql = "UPDATE GameCharacter SET " + assignments +
                            " WHERE gameCharacterId = " + std::to_string(member->getGameCharacterId()) + ";";
    return countedExecute("updateGameCharacterSkills", sql.c_str());
}

// Writes the six gear columns together. To change only one weapon, the model must still hold the
// current armor, other weapon and moves, or they are replaced too.
int KWGGameDb::updateCharacterGear(KVEGameCharacterModel* member) {
    CppSQLite3FormattedSql sql;
    m_db->isAutocommit();
    return countedExecute(
        "updateCharacterGear",
        sql.format("UPDATE Character SET armorId = %d, weapon1Id = %d, weapon2Id = %d, move1Id = %d, move2Id = %d, "
                   "move3Id = %d WHERE _id = %d;",
                   member->getArmorId(), member->getWeapon1Id(), member->getWeapon2Id(), member->getMove1Id(),
                   member->getMove2Id(), member->getMove3Id(), member->getId()));
}

// Saves the appearance fields as one group on the GameCharacter row, so the model must carry the
// current value of those that do not change.
int KWGGameDb::updateCharacterSkinFields(KVEGameCharacterModel* member) {
    CppSQLite3FormattedSql sql;
    m_db->isAutocommit();
    return countedExecute(
        "updateCharacterSkinFields",
        sql.format("UPDATE GameCharacter SET crewSkinId = %d, skinAccessoryId = %d, faceId = %d "
                   "WHERE GameCharacter._id = %d;",
                   member->getCrewSkinId(), member->getSkinAccessoryId(), member->getFaceId(), member->getId()));
}

// The amount is relative, and a negative one subtracts. Only the experience column changes: the
// level stays as it is until updateCharacterLevel is called.
int KWGGameDb::addCharacterExperience(int characterId, int amount) {
    PreparedCall call = prepared(CrewStatement::CharacterExperienceAdd);
    call->bindInt(1, characterId);
    call->bindInt(2, amount);
    return call->execute();
}

// Stores an absolute value as given. No limit is applied here, so the caller has to keep the
// health within the member's range.
int KWGGameDb::updateCharacterHealth(int characterId, int health) {
    PreparedCall call = prepared(CrewStatement::CharacterHealthUpdate);
    call->bindInt(1, characterId);
    call->bindInt(2, health);
    return call->execute();
}

// Like the health write, this replaces the value without limiting it. The result counts at once
// for readers that test spirit, such as the low-spirit list and the ship's job bonus.
int KWGGameDb::updateCharacterSpirit(int characterId, int spirit) {
    PreparedCall call = prepared(CrewStatement::CharacterSpiritUpdate);
    call->bindInt(1, characterId);
    call->bindInt(2, spirit);
    return call->execute();
}

// Both values go into one UPDATE, so they are stored together or not at all. The key is
// gameCharacterId, because health and spirit live on the Character row.
int KWGGameDb::updateCharacterHealthSpirit(KVEGameCharacterModel* member) {
    PreparedCall call = prepared(CrewStatement::CharacterHealthSpiritUpdate);
    call->bindInt(1, member->getGameCharacterId());
    call->bindInt(2, member->getHealth());
    call->bindInt(3, member->getSpirit());
    return call->execute();
}

// One value of one row, by a named key column; every such write first
// checks that the save is open.
#define KWG_SET_COLUMN(method, table, column, key)                                                                \
    int KWGGameDb::method(int id, int value) {                                                                    \
        CppSQLite3FormattedSql sql;                                                                               \
        m_db->isAutocommit();                                                                                     \
        return countedExecute(#method,                                                                            \
                              sql.format("UPDATE " table " SET " column " = %d WHERE " key " = %d;", value, id)); \
    }
// The first two methods write to Character and the other three to GameCharacter, each by that
// table's _id, so the caller must pass the id that belongs to the table. The value is formatted
// before the id, the reverse of the parameters: updateCharacterStatus(7, 2) runs UPDATE Character
// SET status = 2 WHERE _id = 7.
KWG_SET_COLUMN(updateCharacterStatus, "Character", "status", "_id")
KWG_SET_COLUMN(updateCharacterLevel, "Character", "level", "_id")
KWG_SET_COLUMN(updateCharacterPayRate, "GameCharacter", "payRate", "_id")
KWG_SET_COLUMN(updateCharacterStarred, "GameCharacter", "isStarred", "_id")
KWG_SET_COLUMN(updateCharacterCrewType, "GameCharacter", "crewTypeId", "_id")
#undef KWG_SET_COLUMN

int KWGGameDb::updateCharacterPayTurn(int id, int payTurn) {
    // Takes the GameCharacter row id, although the similarly named health and spirit writes take
    // the Character id. The turn is stored as given, replacing the earlier one.
    PreparedCall call = prepared(CrewStatement::CharacterPayTurnUpdate);
    call->bindInt(1, id);
    call->bindInt(2, payTurn);
    return call->execute();
}

// Moves one member to another ship and sets createdTurn in the same statement, so the turn always
// belongs to the current posting. Callers must supply a turn even when only the ship matters to
// them.
int KWGGameDb::updateCharacterGameShip(int id, int gameShipId, int createdTurn) {
    CppSQLite3FormattedSql sql;
    m_db->isAutocommit();
    return countedExecute("updateCharacterGameShip",
                          sql.format("UPDATE GameCharacter SET gameShipId = %d, createdTurn = %d WHERE _id = %d;",
                                     gameShipId, createdTurn, id));
}

// Keyed by gameCharacterId. The new zone is visible only through readers that pass
// kMemberHomeZone; the others go on reporting 0.
int KWGGameDb::updateGameCharacterHomeZone(int gameCharacterId, int mapZoneId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateGameCharacterHomeZone",
                          sql.format("UPDATE GameCharacter SET homeMapZoneId = %d WHERE gameCharacterId = %d;",
                                     mapZoneId, gameCharacterId));
}

// Moves members of every crew type at once and leaves createdTurn alone, unlike the single move.
// With arguments 3 and 8, everyone on ship 3 ends up on ship 8. Members already on ship 8 cannot
// be told apart from the newcomers afterwards by ship id.
int KWGGameDb::updateAllShipCrew(int fromShipId, int toShipId) {
    CppSQLite3FormattedSql sql;
    m_db->isAutocommit();
    // The target is formatted first and the source second, the reverse of the parameters. Swapping
    // them would move the crew the other way.
    return countedExecute(
        "updateAllShipCrew",
        sql.format("UPDATE GameCharacter SET gameShipId = %d WHERE gameShipId = %d;", toShipId, fromShipId));
}

// One id is used in all seven steps: as gameCharacterId in the member, trait, effect, job, talent
// and craft tables, and as _id in Character. A new table that refers to members needs a step here,
// or its rows outlive the member.
int KWGGameDb::deleteGameCharacter(int characterId) {
    // The rows that name the member, in this order; the craft it piloted
    // stays aboard without a pilot.
    static const char* const kSteps[] = {
        "DELETE FROM GameCharacter WHERE gameCharacterId = %d;",
        "DELETE FROM Character WHERE _id = %d;",
        "DELETE FROM GameCharacterTrait WHERE gameCharacterId = %d;",
        "DELETE FROM CharacterEffect WHERE gameCharacterId = %d;",
        "DELETE FROM GameJob WHERE gameCharacterId = %d;",
        "DELETE FROM GameTalent WHERE gameCharacterId = %d;",
        "UPDATE GameSmallCraft SET gameCharacterId = 0 WHERE gameCharacterId = %d;",
    };
    // Counted once by hand, because the steps run directly on the database; a whole deletion then
    // shows up as one call and not as seven.
    countCall("deleteGameCharacter");
    m_db->isAutocommit();
    int changed = 0;
    for (const char* step : kSteps) {
        CppSQLite3FormattedSql sql;
        // Each step text must contain exactly one %d, since the same single id is formatted into
        // each of them.
        changed += m_db->execute(sql.format(step, characterId));
    }
    // The sum covers traits, jobs, talents and released craft as well as the member, so use it as
    // a sign that something changed and not as a number of members.
    return changed;
}

// Forgets the member's learned talents together with their cooldowns, which are stored on the same
// rows. Jobs are left in place, so the talents those jobs open can be learned again.
int KWGGameDb::deleteGameCharacterTalents(int characterId) {
    CppSQLite3FormattedSql sql;
    m_db->isAutocommit();
    return countedExecute("deleteGameCharacterTalents",
                          sql.format("DELETE FROM GameTalent WHERE gameCharacterId = %d;", characterId));
}

// Removes the jobs only. Learned talents stay until deleteGameCharacterTalents is called, so a
// full reset of a member needs both calls.
int KWGGameDb::deleteGameCharacterJobs(int characterId) {
    CppSQLite3FormattedSql sql;
    m_db->isAutocommit();
    return countedExecute("deleteGameCharacterJobs",
                          sql.format("DELETE FROM GameJob WHERE gameCharacterId = %d;", characterId));
}

// ---- Jobs

int64_t KWGGameDb::insertGameJob(KVEGameJobModel* job) {
    // The bind numbers follow the column list of JobInsert. The model is only read: it does not
    // receive the new row's id, so a caller that goes on to updateGameJob has to set or reload it.
    PreparedCall call = prepared(CrewStatement::JobInsert);
    call->bindInt(1, job->getGameCharacterId());
    call->bindInt(2, job->getJobType());
    call->bindInt(3, job->getJobLevel());
    call->bindInt(4, job->getExperience());
    return executeInsertStatement(*call);
}

namespace {

// Also handles an ended cursor: readRow is called first in either case, and the job name is read
// only when a row exists. That lets readGameJob pass its result on without a check of its own.
KVEGameJobModel* gameJobRow(CppSQLite3Query& cursor) {
    KVEGameJobModel* job = readRow<KVEGameJobModel>(cursor);
    if (!cursor.atEnd()) job->setJobName(rowText(cursor.getString("jobName", "")));
    return job;
}

}  // namespace

// A member's jobs with their names (%d the member).
#define KWG_GAME_JOB_VIEW                                                                             \
    "SELECT GameJob.*, data.Job.jobName AS jobName FROM GameJob INNER JOIN data.Job ON " KWG_JOB_JOIN \
    "WHERE GameJob.gameCharacterId = %d"

// The inner join to the catalogue supplies the name, so a stored job without a matching catalogue
// row is left out of the list.
engine::CCArray* KWGGameDb::readGameJobs(int id) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows =
        countedQuery("readGameJobs", sql.format(KWG_GAME_JOB_VIEW " ORDER BY data.Job.jobName ASC;", id));
    engine::CCArray* jobs = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) jobs->addObject(gameJobRow(rows));
    return jobs;
}

// The id is the member's, not that of the GameJob row. With no ORDER BY, a member with several
// jobs gets whichever row the database reaches first; use readGameJobs when the choice matters.
KVEGameJobModel* KWGGameDb::readGameJob(int id) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery("readGameJob", sql.format(KWG_GAME_JOB_VIEW " LIMIT 1;", id));
    return gameJobRow(row);
}

// Here the key is the GameJob row itself, taken from the model. Only level and experience are
// saved; changes to the job type or owner in the model are ignored.
int KWGGameDb::updateGameJob(KVEGameJobModel* job) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateGameJob",
                          sql.format("UPDATE GameJob SET jobLevel = %d, experience = %d WHERE _id = %d;",
                                     job->getJobLevel(), job->getExperience(), job->getId()));
}

// Adds the levels of the member's jobs: levels 3 and 5 give 8, and a member without jobs gives 0.
int KWGGameDb::sumGameJobLevels(int id) {
    PreparedCall call = prepared(CrewStatement::JobLevelSum);
    call->bindInt(1, id);
    return firstInt(call->query(), 0);
}

// Jobs carry no ship, so the join through GameCharacter finds where their holders serve. The level
// is not tested, so a beginner counts as much as an expert.
int KWGGameDb::countGameJobByType(int jobType, int gameShipId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameJobByType",
                      sql.format("SELECT COUNT(GameJob._id) FROM GameJob INNER JOIN GameCharacter "
                                 "ON GameJob.gameCharacterId = GameCharacter._id "
                                 "WHERE GameJob.jobType = %d AND GameCharacter.gameShipId = %d;",
                                 jobType, gameShipId),
                      0);
}

// Lists the jobs a member could still take up. Only the first-level catalogue rows are read, so a
// job appears once and not once per level, and the subquery removes job types the member already
// has at whatever level.
engine::CCArray* KWGGameDb::readJobsAvailable(int id) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows =
        countedQuery("readJobsAvailable",
                     sql.format("SELECT * FROM data.Job WHERE jobLevel = 1 AND enabled = 1 AND jobType NOT IN "
                                "(SELECT jobType FROM GameJob WHERE gameCharacterId = %d) ORDER BY jobName ASC;",
                                id));
    engine::CCArray* jobs = readRows<KVEJobModel>(rows);
    for (unsigned int i = 0; i < jobs->count(); ++i) {
        // Marks the entry as a job that nobody holds yet. readJobsActive fills in the real member
        // id instead, so the two kinds can be told apart in mixed use.
        static_cast<KVEJobModel*>(jobs->objectAtIndex(i))->setGameCharacterId(-1);
    }
    return jobs;
}

// Returns the jobs a member holds as catalogue models, where readGameJobs returns the stored
// progress rows. Choose this one for the catalogue's values and the other for experience.
engine::CCArray* KWGGameDb::readJobsActive(int id) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readJobsActive", sql.format("SELECT Job.*, GameJob.gameCharacterId AS gameCharacterId FROM data.Job "
                                     "INNER JOIN GameJob ON " KWG_JOB_JOIN "WHERE GameJob.gameCharacterId = %d "
                                     "ORDER BY data.Job.jobName ASC;",
                                     id));
    engine::CCArray* jobs = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        KVEJobModel* job = KVEJobModel::create();
        job->fillFromQuery(rows);
        // The join supplies this column under an alias, as the catalogue row itself has no owner.
        job->setGameCharacterId(rows.getInt("gameCharacterId", -1));
        jobs->addObject(job);
    }
    return jobs;
}

// Sums over the member's jobs without looking at spirit, so a dispirited member still has the full
// personal bonus even when it no longer adds to the ship's.
KVEJobModel* KWGGameDb::readGameJobSkillBonus(int id) {
    PreparedCall call = prepared(CrewStatement::JobSkillBonusByMember);
    call->bindInt(1, id);
    return jobBonusRow(call->query());
}

// Gives each member's own bonus with one query, in place of one readGameJobSkillBonus call per
// member. The left joins keep members without jobs, who get an entry full of zeros, so a missing
// key means the member is not on this ship.
engine::CCDictionary* KWGGameDb::readGameJobSkillBonusesByShip(int gameShipId) {
    PreparedCall call = prepared(CrewStatement::JobSkillBonusOfShipMembers);
    call->bindInt(1, gameShipId);
    engine::CCDictionary* bonuses = engine::CCDictionary::create();
    for (CppSQLite3Query rows = call->query(); !rows.atEnd(); rows.next()) {
        bonuses->setObjectForIntKey(jobBonusAt(rows), rows.getInt("memberId", -1));
    }
    return bonuses;
}

KVEJobModel* KWGGameDb::readShipJobSkillBonus(int gameShipId) {
    // Only members in good spirits lend their jobs to the ship.
    const int kMinSpirit = 25;
    // The query compares with a strict greater-than, so 25 itself does not qualify: a member at
    // spirit 26 contributes and one at 25 does not.
    PreparedCall call = prepared(CrewStatement::JobSkillBonusByShip);
    call->bindInt(1, gameShipId);
    call->bindInt(2, kMinSpirit);
    return jobBonusRow(call->query());
}

// ---- Traits

engine::CCArray* KWGGameDb::readGameCharacterTraits(int gameCharacterId) {
    // Returns revealed and hidden traits alike; check characterKnows before showing one to the
    // player.
    CppSQLite3FormattedSql sql;
    return traitRows(
        countedQuery("readGameCharacterTraits",
                     sql.format(KWG_TRAIT_VIEW "WHERE GameCharacterTrait.gameCharacterId = %d;", gameCharacterId)));
}

// The ship-wide counterpart of readGameCharacterTraits, for loading a crew's traits in one query.
// Each model carries its gameCharacterId, by which the caller can sort them to their members.
engine::CCArray* KWGGameDb::populateGameCharacterTraits(int gameShipId) {
    CppSQLite3FormattedSql sql;
    return traitRows(countedQuery("populateGameCharacterTraits",
                                  sql.format(KWG_TRAIT_OF_SHIP "WHERE GameCharacter.gameShipId = %d;", gameShipId)));
}

// Returns one entry for each member holding a matching trait, so the same trait can appear several
// times. Hidden traits are included, since characterKnows is not tested.
engine::CCArray* KWGGameDb::readGameCharacterTraitsByAction(int actionType, int gameShipId) {
    PreparedCall call = prepared(CrewStatement::CrewTraitsByAction);
    call->bindInt(1, actionType);
    call->bindInt(2, gameShipId);
    return traitRows(call->query());
}

// Uses the ship version of the trait query because it filters on the GameCharacter row. No ship is
// tested, so the member is found wherever it serves.
engine::CCArray* KWGGameDb::readSingleGameCharacterTraitsByAction(int actionType, int gameCharacterId) {
    CppSQLite3FormattedSql sql;
    return traitRows(countedQuery("readSingleGameCharacterTraitsByAction",
                                  sql.format(KWG_TRAIT_OF_SHIP "WHERE data.Trait.actionType = %d "
                                                               "AND GameCharacter.gameCharacterId = %d;",
                                             actionType, gameCharacterId)));
}

// The revealed traits of the ship's crew among a fixed list of trait ids.
#define KWG_KNOWN_TRAITS(ids)                                                        \
    KWG_TRAIT_OF_SHIP                                                                \
    "WHERE GameCharacter.gameShipId = %d AND GameCharacterTrait.characterKnows = 1 " \
    "AND GameCharacterTrait.traitId IN (" ids ");"

// The ids are pasted into the SQL as text by the macro, and only the ship id is formatted in. The
// three sets overlap: 95 and 195 are in each of them, for example, so a caller that joins their
// results can meet the same trait row more than once.
engine::CCArray* KWGGameDb::readGameCharacterTraitsKnownSetA(int gameShipId) {
    CppSQLite3FormattedSql sql;
    return traitRows(
        m_db->query(sql.format(KWG_KNOWN_TRAITS("91, 92, 94, 95, 96, 145, 146, 33, 28, 180, 195, 202"), gameShipId)));
}

// Keeps the rule of the first set that only revealed traits count. A trait outside the list is
// left out even if the crew has it, so a trait added to the catalogue has no effect here until its
// id is listed.
engine::CCArray* KWGGameDb::readGameCharacterTraitsKnownSetB(int gameShipId) {
    CppSQLite3FormattedSql sql;
    return traitRows(m_db->query(
        sql.format(KWG_KNOWN_TRAITS("180, 181, 195, 196, 146, 85, 92, 95, 103, 33, 29, 201, 202"), gameShipId)));
}

engine::CCArray* KWGGameDb::readGameCharacterTraitsKnownSetC(int gameShipId) {
    CppSQLite3FormattedSql sql;
    return traitRows(m_db->query(sql.format(KWG_KNOWN_TRAITS("36, 42, 85, 94, 95, 96, 145, 195, 196"), gameShipId)));
}

// The id is that of the GameCharacterTrait row, not the catalogue's trait id. Nothing found gives
// a model with id -1.
KVEGameCharacterTraitModel* KWGGameDb::readGameCharacterTrait(int id) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = m_db->query(sql.format(KWG_TRAIT_OF_SHIP "WHERE GameCharacterTrait._id = %d LIMIT 1;", id));
    if (row.atEnd()) {
        KVEGameCharacterTraitModel* none = KVEGameCharacterTraitModel::create();
        none->setId(-1);
        return none;
    }
    return traitRow(row);
}

// Picks one of the member's hidden traits at random. Once each of them has been revealed, no row
// matches and the model has id -1, which callers must treat as nothing left to reveal.
KVEGameCharacterTraitModel* KWGGameDb::readGameCharacterTraitRandom(int gameCharacterId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row =
        countedQuery("readGameCharacterTraitRandom",
                     sql.format(KWG_TRAIT_VIEW "WHERE GameCharacterTrait.gameCharacterId = %d "
                                               "AND GameCharacterTrait.characterKnows = 0 ORDER BY RANDOM() LIMIT 1;",
                                gameCharacterId));
    KVEGameCharacterTraitModel* trait = KVEGameCharacterTraitModel::create();
    if (row.atEnd()) {
        trait->setId(-1);
        return trait;
    }
    // Only what the reveal needs.
    trait->setId(row.getInt("_id", -1));
    trait->setGameCharacterId(row.getInt("gameCharacterId", -1));
    trait->setTraitId(row.getInt("traitId", -1));
    trait->setCharacterKnows(row.getInt("characterKnows", -1));
    trait->setTraitName(rowText(row.getString("traitName", "ERROR")));
    trait->setTraitDesc(rowText(row.getString("traitDesc", "ERROR")));
    return trait;
}

// Counts hidden traits too, so the number can be higher than what the player has been shown.
int KWGGameDb::countGameCharacterTraits(int gameCharacterId) {
    CppSQLite3FormattedSql sql;
    return countedInt(
        "countGameCharacterTraits",
        sql.format("SELECT COUNT(_id) FROM GameCharacterTrait WHERE gameCharacterId = %d;", gameCharacterId), 0);
}

// Answers whether a member has a particular trait: 0 means no. Both overloads are counted under
// the same call name.
int KWGGameDb::countGameCharacterTraits(int gameCharacterId, int traitId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameCharacterTraits",
                      sql.format("SELECT COUNT(_id) FROM GameCharacterTrait WHERE gameCharacterId = %d "
                                 "AND traitId = %d;",
                                 gameCharacterId, traitId),
                      0);
}

// Binds in the column order of CrewTraitInsert. characterKnows decides whether the trait starts
// out revealed; with 0 it becomes a candidate for readGameCharacterTraitRandom.
int64_t KWGGameDb::insertGameCharacterTrait(KVEGameCharacterTraitModel* trait) {
    PreparedCall call = prepared(CrewStatement::CrewTraitInsert);
    call->bindInt(1, trait->getGameCharacterId());
    call->bindInt(2, trait->getTraitId());
    call->bindInt(3, trait->getCharacterKnows());
    call->bindInt(4, trait->getOptionId());
    return executeInsertStatement(*call);
}

// Removes one trait from one member by the row's own id; passing a catalogue trait id would hit an
// unrelated row.
int KWGGameDb::deleteGameCharacterTrait(int id) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameCharacterTrait", sql.format("DELETE FROM GameCharacterTrait WHERE _id = %d;", id));
}

// Saves only the two values that change after a trait is given. Both are written each time, so the
// model must hold the right optionId even when just revealing the trait.
int KWGGameDb::updateGameCharacterTrait(KVEGameCharacterTraitModel* trait) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateGameCharacterTrait",
                          sql.format("UPDATE GameCharacterTrait SET characterKnows = %d, optionId = %d WHERE _id = %d;",
                                     trait->getCharacterKnows(), trait->getOptionId(), trait->getId()));
}

// ---- Talents

engine::CCArray* KWGGameDb::readGameTalents(int id) {
    PreparedCall call = prepared(CrewStatement::TalentsByMember);
    call->bindInt(1, id);
    return talentRows(call->query(), kTalentJobLevelData | kTalentCharacterId | kTalentUsedTurn, id);
}

// The rows belong to different members, so each owner is read from its row and kNoOwner keeps
// talentRows from overwriting it.
engine::CCArray* KWGGameDb::readShipTalents(int gameShipId) {
    PreparedCall call = prepared(CrewStatement::TalentsByShip);
    call->bindInt(1, gameShipId);
    return talentRows(call->query(), kTalentCharacterId | kTalentUsedTurn, kNoOwner);
}

// Only talents with action type -1 are returned, and no cooldown is tested. The owner is set from
// the argument, so the query result need not supply it.
engine::CCArray* KWGGameDb::readTalentsCombat(int id) {
    CppSQLite3FormattedSql sql;
    return talentRows(
        countedQuery("readTalentsCombat", sql.format(KWG_TALENT_VIEW "WHERE GameTalent.gameCharacterId = %d "
                                                                     "AND data.Talent.actionType = -1;",
                                                     id)),
        kTalentPlain, id);
}

// Returns the talents that are ready on the given turn. With a cooldown of 5 and last use on turn
// 100, turn 104 asks whether 100 <= 99 and leaves the talent out, while turn 105 asks whether 100
// <= 100 and includes it. The values are formatted as member, action, turn, not in parameter
// order.
engine::CCArray* KWGGameDb::readSingleGameCharacterTalentsByAction(int turn, int gameCharacterId, int actionType) {
    CppSQLite3FormattedSql sql;
    return talentRows(
        countedQuery("readSingleGameCharacterTalentsByAction",
                     sql.format(KWG_TALENT_VIEW "WHERE GameTalent.gameCharacterId = %d AND data.Talent.actionType = %d "
                                                "AND GameTalent.talentUsedTurn <= %d - data.Talent.cooldown;",
                                gameCharacterId, actionType, turn)),
        kTalentGameTalentId, gameCharacterId);
}

namespace {

// The usable-talent statements share their parameters: turn, action, ship.
void bindUsable(CppSQLite3Statement& statement, int turn, int actionType, int gameShipId) {
    // The three statements that use this helper must keep these numbers. All are integers, so a
    // mix-up would raise no error and would simply return the wrong talents.
    statement.bindInt(1, turn);
    statement.bindInt(2, actionType);
    statement.bindInt(3, gameShipId);
}

}  // namespace

// Lists each ready talent of the crew for an action, lowest job level first. The learned row's id
// is included, so the one chosen can be passed to updateTalentUsedTurn.
engine::CCArray* KWGGameDb::readTalentsUsableByAction(int turn, int actionType, int gameShipId) {
    PreparedCall call = prepared(CrewStatement::TalentsUsableByAction);
    bindUsable(*call, turn, actionType, gameShipId);
    return talentRows(call->query(), kTalentGameTalentId | kTalentCharacterId, kNoOwner);
}

// For events that use one talent without asking the player. Id -1 means that nobody aboard has a
// ready talent for the action. Reading does not start the cooldown.
KVETalentModel* KWGGameDb::readTalentUsableRandom(int turn, int actionType, int gameShipId) {
    PreparedCall call = prepared(CrewStatement::TalentUsableRandom);
    bindUsable(*call, turn, actionType, gameShipId);
    return singleTalent(call->query(), kTalentGameTalentId | kTalentCharacterId);
}

// Returns the complete set, shuffled, for callers that try one talent after another and should not
// always favour the same member.
engine::CCArray* KWGGameDb::readTalentsUsableRandomOrder(int turn, int actionType, int gameShipId) {
    PreparedCall call = prepared(CrewStatement::TalentsUsableRandomOrder);
    bindUsable(*call, turn, actionType, gameShipId);
    return talentRows(call->query(), kTalentGameTalentId | kTalentCharacterId, kNoOwner);
}

// Selects by the action type, not by the talent type. The join matches type and level together, so
// a learned talent is tested against the cooldown of its own level.
int KWGGameDb::countGameTalentByTypeCooldown(int actionType, int gameShipId, int turn) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameTalentByTypeCooldown",
                      sql.format("SELECT COUNT(GameTalent._id) FROM GameTalent INNER JOIN data.Talent "
                                 "ON data.Talent.talentType = GameTalent.talentType "
                                 "AND data.Talent.talentLevel = GameTalent.talentLevel "
                                 "INNER JOIN GameCharacter ON GameTalent.gameCharacterId = GameCharacter._id "
                                 "WHERE GameCharacter.gameShipId = %d AND data.Talent.actionType = %d "
                                 "AND GameTalent.talentUsedTurn <= %d - data.Talent.cooldown;",
                                 gameShipId, actionType, turn),
                      0);
}

// Makes no cooldown test, so talents that were just used are included; the count with a turn
// argument is the one for what can be used now.
int KWGGameDb::countGameTalentByGameAction(int actionType, int gameShipId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameTalentByGameAction",
                      sql.format("SELECT COUNT(GameTalent._id) FROM GameTalent INNER JOIN data.Talent "
                                 "ON data.Talent.talentType = GameTalent.talentType "
                                 "INNER JOIN GameCharacter ON GameTalent.gameCharacterId = GameCharacter._id "
                                 "WHERE GameCharacter.gameShipId = %d AND data.Talent.actionType = %d;",
                                 gameShipId, actionType),
                      0);
}

// Here the selection really is by talent type. Level and cooldown play no part.
int KWGGameDb::countGameTalentByTypeOnShip(int talentType, int gameShipId) {
    PreparedCall call = prepared(CrewStatement::TalentCountByTypeOnShip);
    call->bindInt(1, talentType);
    call->bindInt(2, gameShipId);
    return firstInt(call->query(), 0);
}

// Read at the end of every turn of a crew fight. The same cooldown test as
// every other usable-talent reader: a talent used on turn U is ready again
// on turn U + cooldown.
engine::CCArray* KWGGameDb::readTalentProcCombat(int turn, int actionType, int characterPlayerId) {
    countCall("readTalentProcCombat");
    PreparedCall call = prepared(CrewStatement::TalentsProcCombat);
    // The parameter order differs from bindUsable: the side comes first and the turn last. That
    // helper must not be used for this statement.
    call->bindInt(1, characterPlayerId);
    call->bindInt(2, actionType);
    call->bindInt(3, turn);
    return talentRows(call->query(), kTalentGameTalentId | kTalentCharacterId, kNoOwner);
}

// Finds a learned talent by its GameTalent row id and returns it with the catalogue's values; an
// unknown id gives a model with id -1.
KVETalentModel* KWGGameDb::readTalent(int gameTalentId) {
    CppSQLite3FormattedSql sql;
    return singleTalent(
        countedQuery("readTalent", sql.format(KWG_TALENT_VIEW "WHERE GameTalent._id = %d LIMIT 1;", gameTalentId)),
        kTalentGameTalentId | kTalentCharacterId);
}

// Reads the catalogue alone, without any member, so no learned-row fields can be asked for and the
// owner is not set.
engine::CCArray* KWGGameDb::readTalentsForJob(int jobType, int jobLevel) {
    PreparedCall call = prepared(CrewStatement::TalentsForJob);
    call->bindInt(1, jobType);
    call->bindInt(2, jobLevel);
    return talentRows(call->query(), kTalentPlain, kNoOwner);
}

namespace {

// The member is bound twice because the shared SQL refers to it through two separate parameters.
// Both must be the same id, or the result would mix the state of two members.
engine::CCArray* openTalents(CppSQLite3Statement& statement, int id) {
    statement.bindInt(1, id);
    statement.bindInt(2, id);
    return talentRows(statement.query(), kTalentJobLevelData, kNoOwner);
}

}  // namespace

// Offers only talents that the member's present job levels already allow, which is the list to use
// when a talent can be learned now.
engine::CCArray* KWGGameDb::readTalentsAvailable(int id) {
    PreparedCall call = prepared(CrewStatement::TalentsAvailable);
    return openTalents(*call, id);
}

// Also includes talents above the member's present job level, for showing what lies ahead. An
// entry here may therefore not be learnable yet.
engine::CCArray* KWGGameDb::readTalentsAvailableAnyLevel(int id) {
    PreparedCall call = prepared(CrewStatement::TalentsAvailableAnyLevel);
    return openTalents(*call, id);
}

// Runs the same statement as readTalentsAvailable but copies only id, type and level. That is
// enough to choose a talent and insert it; names and other catalogue values are not filled.
engine::CCArray* KWGGameDb::readTalentsAvailableList(int id) {
    PreparedCall call = prepared(CrewStatement::TalentsAvailable);
    call->bindInt(1, id);
    call->bindInt(2, id);
    engine::CCArray* talents = engine::CCArray::create();
    // The cursor belongs to the loop and ends with it, before call is destroyed at the end of the
    // function.
    for (CppSQLite3Query rows = call->query(); !rows.atEnd(); rows.next()) {
        KVETalentModel* talent = KVETalentModel::create();
        talent->setId(rows.getInt("_id", -1));
        talent->setTalentType(rows.getInt("talentType", -1));
        talent->setTalentLevel(rows.getInt("talentLevel", -1));
        // Marks the talent as not yet learned by anyone; the caller supplies the member when
        // inserting it.
        talent->setGameCharacterId(-1);
        talents->addObject(talent);
    }
    return talents;
}

// Counts learned talents whether or not they are ready. Comparing it with sumGameJobLevels sets
// talents held against job levels gained.
int KWGGameDb::countGameTalents(int id) {
    PreparedCall call = prepared(CrewStatement::TalentCountByMember);
    call->bindInt(1, id);
    return firstInt(call->query(), 0);
}

// Stores a newly learned talent. The used turn is not taken from the model, so whatever it holds
// there is ignored in favour of the fixed starting value in the SQL.
int64_t KWGGameDb::insertGameTalent(KVEGameTalentModel* talent) {
    PreparedCall call = prepared(CrewStatement::TalentInsert);
    call->bindInt(1, talent->getGameCharacterId());
    call->bindInt(2, talent->getTalentType());
    call->bindInt(3, talent->getTalentLevel());
    call->bindInt(4, talent->getExt1());
    call->bindInt(5, talent->getExt2());
    call->bindInt(6, talent->getExt3());
    return executeInsertStatement(*call);
}

// Starts the cooldown by recording the turn of use. Note the argument order, turn first, and that
// the id is the gameTalentId of a read talent. Without this call the talent remains ready on the
// same turn.
int KWGGameDb::updateTalentUsedTurn(int turn, int gameTalentId) {
    PreparedCall call = prepared(CrewStatement::TalentUsedTurnUpdate);
    call->bindInt(1, turn);
    call->bindInt(2, gameTalentId);
    return call->execute();
}

// ---- Level table

KVECharacterLevelModel* KWGGameDb::readCharacterLevel(int level, int levelType) {
    // Levels are looked up by number and levelType together, since the same level number can exist
    // for more than one type.
    PreparedCall call = prepared(CrewStatement::CharacterLevelRead);
    call->bindInt(1, level);
    call->bindInt(2, levelType);
    // The cursor is a named variable because readRow is called with a reference to it. Being
    // declared after call, it is destroyed before it.
    CppSQLite3Query row = call->query();
    return readRow<KVECharacterLevelModel>(row);
}
