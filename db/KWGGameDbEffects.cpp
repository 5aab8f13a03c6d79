// KWGGameDb: the timed conditions of a fight: effects on crew members, ships
// and small craft, each a catalogue effect with the turns it has left, aged
// once per combat turn and cleared when the fight is over; and the permanent
// effects that crew traits grant.
#include "db/KWGGameDb.h"

#include "db/KWGGameDbSql.h"
#include "db/KWGGameDbStatements.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "models/KVECharacterEffectModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGameShipEffectModel.h"
#include "models/KVEGameSmallCraftEffectModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/RowReaders.h"

namespace {

// Catalogue effects of one bearer, each with the turns it has left when the
// read carries them (the trait reads do not: they keep 0).
template <class Effect>
engine::CCArray* readEffects(CppSQLite3Query&& rows, bool timed) {
    // A bearer without effects gets an empty array, since the array is created before the first
    // row is looked at.
    engine::CCArray* effects = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        Effect* effect = Effect::create();
        effect->fillFromQuery(rows);
        if (timed) {
            // The flag is needed because the trait reads select no activeTurns column to ask for.
            // The model is filled first and the turns are set on top, as they come from the
            // bearer's row and not from the catalogue.
            effect->setActiveTurns(rows.getInt("activeTurns", -1));
        }
        effects->addObject(effect);
    }
    return effects;
}

// Ageing of one effect table (a fight ages two at every turn start): every
// row loses the turns, then the rows run out go. The statements are kept
// once compiled.
struct EffectAgeing {
    const char* name;  // the call's counted name
    // Takes the turns as ?1 and has no WHERE, so one run ages every bearer's rows in the table.
    const char* age;
    // Takes no parameter. The test is below 1 rather than equal to 0, so a row aged past zero by
    // several turns at once goes too.
    const char* expire;
};
const EffectAgeing kAgeCharacterEffects = {"purgeCharacterEffects",
                                           "UPDATE CharacterEffect SET activeTurns = activeTurns - ?1;",
                                           "DELETE FROM CharacterEffect WHERE activeTurns < 1;"};
const EffectAgeing kAgeShipEffects = {"purgeShipEffects", "UPDATE GameShipEffect SET activeTurns = activeTurns - ?1;",
                                      "DELETE FROM GameShipEffect WHERE activeTurns < 1;"};
const EffectAgeing kAgeSmallCraftEffects = {"purgeSmallCraftEffects",
                                            "UPDATE GameSmallCraftEffect SET activeTurns = activeTurns - ?1;",
                                            "DELETE FROM GameSmallCraftEffect WHERE activeTurns < 1;"};

// Ageing has to come before expiry, or rows reaching zero now would stay until the next call. With
// rows at 1, 2 and 3 and turns = 1, the update leaves 0, 1 and 2, and the delete then takes the
// first. The result adds both counts, here 3 + 1 = 4, so a row that runs out is counted twice.
int ageEffects(CppSQLite3Statement& age, CppSQLite3Statement& expire, int turns) {
    age.bindInt(1, turns);
    // Kept in a variable of its own because C++ does not fix which operand of + runs first, and
    // the update must precede the delete.
    const int aged = age.execute();
    return aged + expire.execute();
}

// The statements of this family, prepared once per open (see
// KWGGameDbStatements.h).
enum class EffectsStatement {
    CharacterEffectsRead,
    TraitEffectsRead,
    TraitEffectsKnownRead,
    ShipEffectsRead,
    SmallCraftEffectsRead,
    CharacterEffectDeleteSame,
    CharacterEffectInsert,
    CharacterEffectsDeleteByCategory,
    CharacterEffectDeleteOfType,
    // Must stay last: its value is the number of statements handed to the family. A new statement
    // goes above it and needs its own case in effectsStatementSql.
    Count
};

const char* effectsStatementSql(int which) {
    switch (static_cast<EffectsStatement>(which)) {
    case EffectsStatement::CharacterEffectsRead:
        // The name effectType has two meanings in these tables. In CharacterEffect it holds the
        // _id of a data.Effect row, while in data.Effect it is a category that several effects can
        // share. The inner join drops a row whose effect is not in the catalogue.
        return "SELECT e.*, c.activeTurns AS activeTurns FROM data.Effect e "
               "INNER JOIN CharacterEffect c ON c.effectType = e._id WHERE c.gameCharacterId = ?1;";
    case EffectsStatement::TraitEffectsRead:
        return KWG_TRAIT_EFFECTS ";";
    case EffectsStatement::TraitEffectsKnownRead:
        // The condition is appended with AND, so KWG_TRAIT_EFFECTS has to end inside its WHERE
        // clause and keep the alias gct.
        return KWG_TRAIT_EFFECTS " AND gct.characterKnows = 1;";
    case EffectsStatement::ShipEffectsRead:
        // Ships and small craft draw on the same catalogue, data.ShipEffect. Only the table
        // holding the turns differs.
        return "SELECT e.*, c.activeTurns AS activeTurns FROM data.ShipEffect e "
               "INNER JOIN GameShipEffect c ON c.effectType = e._id WHERE c.gameShipId = ?1;";
    case EffectsStatement::SmallCraftEffectsRead:
        return "SELECT e.*, c.activeTurns AS activeTurns FROM data.ShipEffect e "
               "INNER JOIN GameSmallCraftEffect c ON c.effectType = e._id WHERE c.gameSmallCraftId = ?1;";
    case EffectsStatement::CharacterEffectDeleteSame:
        // The effect is ?1 and the member ?2 here, the reverse of CharacterEffectDeleteOfType,
        // which has the same condition. The binds must follow each statement's own order.
        return "DELETE FROM CharacterEffect WHERE effectType = ?1 AND gameCharacterId = ?2;";
    case EffectsStatement::CharacterEffectInsert:
        return "INSERT INTO CharacterEffect (gameCharacterId, effectType, activeTurns) VALUES (?1, ?2, ?3);";
    case EffectsStatement::CharacterEffectsDeleteByCategory:
        // Goes by category: if catalogue effects 4 and 9 both have effectType 2, binding 2 as ?2
        // removes the member's rows for 4 and for 9.
        return "DELETE FROM CharacterEffect WHERE gameCharacterId = ?1 AND effectType IN "
               "(SELECT _id FROM data.Effect WHERE effectType = ?2);";
    case EffectsStatement::CharacterEffectDeleteOfType:
        return "DELETE FROM CharacterEffect WHERE gameCharacterId = ?1 AND effectType = ?2;";
    case EffectsStatement::Count:
        break;
    }
    // Reached for Count and for a number outside the enum.
    return "";
}

// The overload is chosen by the enum's type alone; the value passed is not read.
const KWGGameDbStatementFamily& statementFamily(EffectsStatement) {
    return kKWGGameDbEffectsStatements;
}

}  // namespace

const KWGGameDbStatementFamily kKWGGameDbEffectsStatements = {static_cast<int>(EffectsStatement::Count),
                                                              effectsStatementSql};

// ---- Reading effects

engine::CCArray* KWGGameDb::readCharacterEffects(int gameCharacterId) {
    PreparedCall call = prepared(EffectsStatement::CharacterEffectsRead);
    call->bindInt(1, gameCharacterId);
    // All rows are read into models before call goes out of scope, so the array does not depend on
    // the statement afterwards.
    return readEffects<KVEEffectModel>(call->query(), true);
}

engine::CCArray* KWGGameDb::readTraitEffects(int gameCharacterId) {
    PreparedCall call = prepared(EffectsStatement::TraitEffectsRead);
    call->bindInt(1, gameCharacterId);
    // Trait effects are permanent, hence no turns are read and expiry does not touch them.
    return readEffects<KVEEffectModel>(call->query(), false);
}

engine::CCArray* KWGGameDb::readTraitEffectsKnown(int gameCharacterId) {
    PreparedCall call = prepared(EffectsStatement::TraitEffectsKnownRead);
    call->bindInt(1, gameCharacterId);
    return readEffects<KVEEffectModel>(call->query(), false);
}

engine::CCArray* KWGGameDb::readShipEffects(int gameShipId) {
    PreparedCall call = prepared(EffectsStatement::ShipEffectsRead);
    call->bindInt(1, gameShipId);
    return readEffects<KVEShipEffectModel>(call->query(), true);
}

engine::CCArray* KWGGameDb::readSmallCraftEffects(int gameSmallCraftId) {
    PreparedCall call = prepared(EffectsStatement::SmallCraftEffectsRead);
    call->bindInt(1, gameSmallCraftId);
    return readEffects<KVEShipEffectModel>(call->query(), true);
}

// ---- Crew effects

int KWGGameDb::replaceCharacterEffect(KVECharacterEffectModel* effect) {
    // Both statements stay lent until the end: the insert is reset first.
    PreparedCall remove = prepared(EffectsStatement::CharacterEffectDeleteSame);
    // The old row goes first so that a member holds an effect once. Turns are replaced and not
    // added: with 2 turns left and a new effect of 5, the member ends with 5.
    remove->bindInt(1, effect->getEffectType());
    remove->bindInt(2, effect->getGameCharacterId());
    const bool renewed = remove->execute() > 0;
    PreparedCall insert = prepared(EffectsStatement::CharacterEffectInsert);
    insert->bindInt(1, effect->getGameCharacterId());
    insert->bindInt(2, effect->getEffectType());
    insert->bindInt(3, effect->getActiveTurns());
    insert->execute();
    // Tells a renewal from a first application: 1 when an equal row was removed, -1 when there was
    // none. It is not the new row's id.
    return renewed ? 1 : -1;
}

// Takes the category from data.Effect, not an effect's _id; deleteCharacterEffectOfType is the one
// for a single effect. The result is the number of rows removed, 0 when the member has none.
int KWGGameDb::deleteCharacterEffectsByEffectType(int gameCharacterId, int category) {
    PreparedCall call = prepared(EffectsStatement::CharacterEffectsDeleteByCategory);
    call->bindInt(1, gameCharacterId);
    call->bindInt(2, category);
    return call->execute();
}

int KWGGameDb::deleteCharacterEffectOfType(int gameCharacterId, int effectId) {
    PreparedCall call = prepared(EffectsStatement::CharacterEffectDeleteOfType);
    call->bindInt(1, gameCharacterId);
    call->bindInt(2, effectId);
    return call->execute();
}

int KWGGameDb::purgeCharacterEffects(int turns) {
    PreparedCall age = countedKeptStatement(kAgeCharacterEffects.name, kAgeCharacterEffects.age);
    // Taken directly from the kept statements, without a name, so the purge is counted once
    // through its ageing statement.
    PreparedCall expire(m_statements->kept(*m_db, kAgeCharacterEffects.expire));
    return ageEffects(*age, *expire, turns);
}

// Clears the effects of all members, whatever turns they have left.
int KWGGameDb::deleteCharacterEffect() {
    return countedExecute("deleteCharacterEffect", "DELETE FROM CharacterEffect;");
}

// ---- Ship effects

int64_t KWGGameDb::insertGameShipEffect(KVEGameShipEffectModel* effect) {
    // No equal row is removed here, unlike in replaceCharacterEffect.
    return insertRow("insertGameShipEffect", effect);
}

int KWGGameDb::deleteGameShipEffect() {
    return countedExecute("deleteGameShipEffect", "DELETE FROM GameShipEffect;");
}

int KWGGameDb::deleteGameShipEffectByEffectType(int gameShipId, int category) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "deleteGameShipEffectByEffectType",
        sql.format("DELETE FROM GameShipEffect WHERE GameShipEffect.gameShipId = %d AND GameShipEffect.effectType IN "
                   "(SELECT _id FROM data.ShipEffect WHERE effectType = %d);",
                   gameShipId, category));
}

// Removes one row at most, the newest of that effect on the ship. With rows 7 and 12 for the same
// effect, 12 goes and 7 keeps running. Without a match MAX gives NULL, which equals no _id, so
// nothing is deleted.
int KWGGameDb::deleteGameShipEffectByShipAndType(int gameShipId, int effectId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameShipEffectByShipAndType",
                          sql.format("DELETE FROM GameShipEffect WHERE _id = (SELECT MAX(_id) FROM GameShipEffect "
                                     "WHERE gameShipId = %d AND effectType = %d);",
                                     gameShipId, effectId));
}

// Takes the _id of the GameShipEffect row itself, not that of the catalogue effect.
int KWGGameDb::deleteGameShipEffectById(int rowId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameShipEffectById", sql.format("DELETE FROM GameShipEffect WHERE _id = %d;", rowId));
}

int KWGGameDb::purgeShipEffects(int turns) {
    PreparedCall age = countedKeptStatement(kAgeShipEffects.name, kAgeShipEffects.age);
    PreparedCall expire(m_statements->kept(*m_db, kAgeShipEffects.expire));
    return ageEffects(*age, *expire, turns);
}

// ---- Small craft effects

int64_t KWGGameDb::insertGameSmallCraftEffect(KVEGameSmallCraftEffectModel* effect) {
    return insertRow("insertGameSmallCraftEffect", effect);
}

// Clears one craft. The overload without a parameter empties the whole table, and both are counted
// under the same name.
int KWGGameDb::deleteGameSmallCraftEffect(int gameSmallCraftId) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "deleteGameSmallCraftEffect",
        sql.format("DELETE FROM GameSmallCraftEffect WHERE gameSmallCraftId = %d;", gameSmallCraftId));
}

int KWGGameDb::deleteGameSmallCraftEffect() {
    return countedExecute("deleteGameSmallCraftEffect", "DELETE FROM GameSmallCraftEffect;");
}

// The category is looked up in data.ShipEffect, as for ships, so a category number means the same
// for both.
int KWGGameDb::deleteGameSmallCraftEffectByEffectType(int gameSmallCraftId, int category) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "deleteGameSmallCraftEffectByEffectType",
        sql.format("DELETE FROM GameSmallCraftEffect WHERE GameSmallCraftEffect.gameSmallCraftId = %d AND "
                   "GameSmallCraftEffect.effectType IN (SELECT _id FROM data.ShipEffect WHERE effectType = %d);",
                   gameSmallCraftId, category));
}

// Touches only the small craft table; members and ships are aged by their own purge calls.
int KWGGameDb::purgeSmallCraftEffects(int turns) {
    PreparedCall age = countedKeptStatement(kAgeSmallCraftEffects.name, kAgeSmallCraftEffects.age);
    PreparedCall expire(m_statements->kept(*m_db, kAgeSmallCraftEffects.expire));
    return ageEffects(*age, *expire, turns);
}
