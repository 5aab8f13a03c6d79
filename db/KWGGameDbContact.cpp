// KWGGameDb: the contacts of the captain's game, their traits and the links
// between them, the contact types and trait types of the game data, and the
// captain's standing with each faction.
#include "db/KWGGameDb.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "db/KWGGameDbStatements.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "models/KVERowNames.h"
#include "models/KVECharacterRankModel.h"
#include "models/KVEContactModel.h"
#include "models/KVEContactTraitModel.h"
#include "models/KVEGameContactLinkModel.h"
#include "models/KVEGameContactModel.h"
#include "models/KVEGameContactTraitModel.h"
#include "models/KVEGameMissionModel.h"
#include "models/RowReaders.h"
#include "models/GameRandom.h"

namespace {

// The full view: a contact with its zone, planet, quadrant and type. A
// quadrant is matched by its region id; a contact without a zone is not in
// it. Its tables:
#define CONTACT_FULL_JOINS                                                             \
    "FROM GameContact "                                                                \
    "INNER JOIN map.MapZone ON map.MapZone._id = GameContact.mapZoneId "               \
    "INNER JOIN map.MapPlanet ON map.MapPlanet._id = map.MapZone.planetId "            \
    "INNER JOIN map.MapQuadrant ON map.MapQuadrant.regionId = map.MapPlanet.regionId " \
    "INNER JOIN data.Contact ON data.Contact._id = GameContact.contactId"

// and its columns:
#define CONTACT_FULL_VIEW                                                                                          \
    "SELECT GameContact.*, map.MapZone.name, map.MapZone.zoneType, data.Contact.typeName, "                        \
    "data.Contact.description, data.Contact.defaultFaceId, data.Contact.offerMission, data.Contact.offerRank, "    \
    "data.Contact.offerPermit, data.Contact.offerEdict, data.Contact.offerMarket, data.Contact.offerRecruit, "     \
    "data.Contact.offerService, data.Contact.offerBuyRumor, data.Contact.offerBuyData, data.Contact.offerPardon, " \
    "data.Contact.offerDiscount, data.Contact.powerLevel, data.Contact.minRep, data.Contact.notWanted, "           \
    "map.MapPlanet.name AS planetName, map.MapPlanet.worldId AS worldId, map.MapQuadrant.name AS quadName, "       \
    "map.MapQuadrant._id AS quadId " CONTACT_FULL_JOINS

// Readers put this into their SQL through %s and add their own WHERE, so it carries no semicolon.
// The macro form serves where the text must be joined at compile time, as in GameContactById. The
// joins are inner: a contact whose planet, region or type finds no match yields no row either.
const char* const kFullView = CONTACT_FULL_VIEW;

// The type view: a contact with its type; shared names read the contact's.
const char* const kTypeView =
    "SELECT * FROM GameContact INNER JOIN data.Contact ON GameContact.contactId = data.Contact._id";

// A contact's influence changed by a delta, kept on the scale of -10 to 100.
#define BOUNDED_INFLUENCE "MAX(-10, MIN(100, influenceScore + %d))"

// The story-block schedules and traits that name a contact and go with it.
const char* const kContactOwnedTables[] = {"GameContactTrait", "GameBlockContact"};

// The score ranges of the links a new contact gets.
const int kSupporterBase = 20;
// Used with a sign of -1, so a draw moves the score further down from here: a draw of 30 gives -20
// - 30 = -50, where a supporter would get 20 + 30 = 50.
const int kOpponentBase = -20;
// The bound handed to randomBelow for each link score, whichever base and sign it is combined
// with.
const int kScoreRange = 100;

// What a reader fills beyond the contact's own columns.
enum ContactParts {
    // The values are single bits so that a reader can combine them: FullView is 1 | 2 = 3, and
    // readGameContacts passes FullView | ZoneType = 7. The parts must suit the reader's SELECT,
    // since each one reads columns by name from the row.
    TypeColumns = 1,
    Residence = 2,  // zone name, planet and quadrant
    ZoneType = 4,
    BaseInfluence = 8,
    LinkColumns = 16,  // linkTypeId and linkScore in place of powerLevel
    FullView = TypeColumns | Residence,
};

// Fills what data.Contact adds to a contact. A NULL number becomes -1 and a NULL text becomes
// empty. The parts decide only the last few columns: link columns, base influence and power level.
void fillTypeColumns(KVEGameContactModel* contact, CppSQLite3Query& row, int parts) {
    contact->setTypeName(rowText(row.getString("typeName", "")));
    contact->setDescription(rowText(row.getString("description", "")));
    contact->setDefaultFaceId(row.getInt("defaultFaceId", -1));
    contact->setOfferMission(row.getInt("offerMission", -1));
    contact->setOfferRank(row.getInt("offerRank", -1));
    contact->setOfferPermit(row.getInt("offerPermit", -1));
    contact->setOfferEdict(row.getInt("offerEdict", -1));
    contact->setOfferMarket(row.getInt("offerMarket", -1));
    contact->setOfferRecruit(row.getInt("offerRecruit", -1));
    contact->setOfferService(row.getInt("offerService", -1));
    contact->setOfferBuyRumor(row.getInt("offerBuyRumor", -1));
    contact->setOfferBuyData(row.getInt("offerBuyData", -1));
    contact->setOfferPardon(row.getInt("offerPardon", -1));
    contact->setOfferDiscount(row.getInt("offerDiscount", -1));
    contact->setMinRep(row.getInt("minRep", -1));
    contact->setNotWanted(row.getInt("notWanted", -1));
    // A reader that joins GameContactLink gets the link's type and score and leaves here, so
    // neither base influence nor power level is set by this function, even if BaseInfluence was
    // asked for too.
    if ((parts & LinkColumns) != 0) {
        contact->setLinkTypeId(row.getInt("linkTypeId", -1));
        contact->setLinkScore(row.getInt("linkScore", -1));
        return;
    }
    if ((parts & BaseInfluence) != 0) {
        contact->setBaseInfluence(row.getInt("baseInfluence", -1));
    }
    contact->setPowerLevel(row.getInt("powerLevel", -1));
}

// Fills an existing model, which lets completeGameContacts reuse it on contacts the caller already
// holds; readContactRow uses it on fresh ones. The contact's own columns are read whatever the
// parts say, so a parts value of 0 gives just those.
void fillContactRow(KVEGameContactModel* contact, CppSQLite3Query& row, int parts) {
    contact->fillFromQuery(row);
    if ((parts & Residence) != 0) {
        contact->setPlanetName(rowText(row.getString("planetName", "")));
        contact->setWorldId(row.getInt("worldId", -1));
        contact->setQuadId(row.getInt("quadId", -1));
        contact->setQuadName(rowText(row.getString("quadName", "")));
        // The plain column called name is the zone's: the full view gives the planet's and the
        // quadrant's names the aliases planetName and quadName to keep them apart.
        contact->setZoneName(KVERowNames::column(row, "name", ""));
    }
    if ((parts & ZoneType) != 0) {
        contact->setZoneType(row.getInt("zoneType", -1));
    }
    if ((parts & TypeColumns) != 0) {
        fillTypeColumns(contact, row, parts);
    }
    // Comes last because it works on the influence values that fillFromQuery has just read.
    contact->clampInfluence();
}

KVEGameContactModel* readContactRow(CppSQLite3Query& row, int parts) {
    KVEGameContactModel* contact = KVEGameContactModel::create();
    fillContactRow(contact, row, parts);
    return contact;
}

// "1, 2, 3": row ids for an IN list.
std::string idList(const std::vector<int>& ids) {
    std::string text;
    // The separator is left out before the first id, so 3, 7 and 9 become "3, 7, 9". An empty
    // vector gives empty text.
    for (int id : ids) text += (text.empty() ? "" : ", ") + std::to_string(id);
    return text;
}

// A known contact's own sort and filter columns, read before its zone's
// place and its type's name.
struct SortColumnsRow {
    // The fields stand in the order of the SELECT list in readKnownContactsSortColumns.
    // readSortColumnsRows fills them by position, so a column added or moved there must be moved
    // here and in that reader as well.
    int id;
    int contactId;
    int factionId;
    int faceId;
    std::string displayName;
    int influenceScore;
    int influenceScoreMax;
    int mapZoneId;
    int contactRep;
    int isStarred;
};

// Copies the rows into plain structs so that the query can be finished before the zones and types
// are looked up. Columns are taken by index, 0 for _id up to 9 for isStarred, instead of by name.
std::vector<SortColumnsRow> readSortColumnsRows(CppSQLite3Query& rows) {
    std::vector<SortColumnsRow> own;
    for (; !rows.atEnd(); rows.next()) {
        own.push_back(SortColumnsRow{rows.getIntAt(0, -1), rows.getIntAt(1, -1), rows.getIntAt(2, -1),
                                     rows.getIntAt(3, -1), rowText(rows.getStringAt(4, "")), rows.getIntAt(5, -1),
                                     rows.getIntAt(6, -1), rows.getIntAt(7, -1), rows.getIntAt(8, -1),
                                     rows.getIntAt(9, -1)});
    }
    return own;
}

// Each zone's world and quadrant ids (a zone in a region of two quadrants
// has two, as the full view's join gives it twice).
using ZonePlaces = std::unordered_map<int, std::vector<std::pair<int, int>>>;

ZonePlaces readZonePlaces(CppSQLite3Query& rows) {
    ZonePlaces places;
    for (; !rows.atEnd(); rows.next()) {
        // Column 0 is the zone, and the pair holds the world first and the quadrant second, the
        // order in which sortColumnsContact takes them out. A repeated zone adds a pair instead of
        // replacing the earlier one.
        places[rows.getIntAt(0, -1)].emplace_back(rows.getIntAt(1, -1), rows.getIntAt(2, -1));
    }
    return places;
}

std::unordered_map<int, std::string> readTypeNames(CppSQLite3Query& rows) {
    std::unordered_map<int, std::string> names;
    for (; !rows.atEnd(); rows.next()) names.emplace(rows.getIntAt(0, -1), rowText(rows.getStringAt(1, "")));
    return names;
}

// Sorting has to come first, because std::unique drops only neighbouring equals: 7, 3, 7 becomes
// 3, 7, 7 and then 3, 7. The vector is taken by value, so the caller's list keeps its order and
// duplicates.
std::vector<int> distinctIds(std::vector<int> ids) {
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    return ids;
}

// Builds the light model that a sorted or filtered list needs. Planet, quadrant and zone names,
// the description and the offers are not set here; completeGameContacts can fill them in later for
// the contacts that need them.
KVEGameContactModel* sortColumnsContact(const SortColumnsRow& row, const std::string& typeName,
                                        const std::pair<int, int>& place) {
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setId(row.id);
    contact->setContactId(row.contactId);
    contact->setFactionId(row.factionId);
    contact->setFaceId(row.faceId);
    contact->setDisplayName(row.displayName);
    contact->setInfluenceScore(row.influenceScore);
    contact->setInfluenceScoreMax(row.influenceScoreMax);
    contact->setMapZoneId(row.mapZoneId);
    contact->setContactRep(row.contactRep);
    contact->setIsStarred(row.isStarred);
    contact->setTypeName(typeName);
    contact->setWorldId(place.first);
    contact->setQuadId(place.second);
    // The same bounding as in fillContactRow, so that sorting by influence uses the figures a
    // fully read contact would show.
    contact->clampInfluence();
    return contact;
}

// Reads the first row at most. When there is none, the caller gets a model with id -1 instead of
// null, so callers must test the id, as linkContacts does, before they use the contact.
KVEGameContactModel* readOneContact(CppSQLite3Query&& row, int parts) {
    if (row.atEnd()) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        contact->setId(-1);
        return contact;
    }
    return readContactRow(row, parts);
}

// Reads the query to its end, one new model for each row. No match gives an empty array, not null,
// and a contact that a join returns twice appears as two models.
engine::CCArray* readContactRows(CppSQLite3Query&& rows, int parts) {
    engine::CCArray* contacts = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        contacts->addObject(readContactRow(rows, parts));
    }
    return contacts;
}

// The statements of this family, prepared once per open (see
// KWGGameDbStatements.h).
enum class ContactStatement { GameContactInsert, LinkDelete, GameContactById, Count };

const char* contactStatementSql(int which) {
    switch (static_cast<ContactStatement>(which)) {
    case ContactStatement::GameContactInsert:
        // There are fifteen parameters, while isStarred is the literal 0: a new contact starts
        // without a star whatever the model says. insertGameContact must bind in exactly this
        // order.
        return "INSERT INTO GameContact (contactId, createdTurn, factionId, faceId, displayName, influenceScore, "
               "influenceScoreMax, mapZoneId, contactRep, characterKnows, characterWanted, contactUsedTurn, "
               "missionGoalId, missionGoalType, storyContactId, isStarred) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, 0);";
    case ContactStatement::LinkDelete:
        return "DELETE FROM GameContactLink WHERE gameContactId1 = ?1 AND gameContactId2 = ?2;";
    case ContactStatement::GameContactById:
        // The macro is used here and not kFullView, because only string literals can be joined at
        // compile time with the WHERE that follows.
        return CONTACT_FULL_VIEW " WHERE GameContact._id = ?1 LIMIT 1;";
    case ContactStatement::Count:
        break;
    }
    // Reached for Count and for numbers outside the enum; the cases above return their own text.
    return "";
}

// Only the argument's type matters: it makes a ContactStatement resolve to this file's family.
const KWGGameDbStatementFamily& statementFamily(ContactStatement) {
    return kKWGGameDbContactStatements;
}

}  // namespace

// The family's size is taken from Count, so a statement added before Count is included without a
// change here.
const KWGGameDbStatementFamily kKWGGameDbContactStatements = {static_cast<int>(ContactStatement::Count),
                                                              contactStatementSql};

// ---- Contacts

engine::CCArray* KWGGameDb::readGameContacts() {
    // Only contacts with characterKnows equal to 1 are wanted, and the zone type is filled besides
    // the usual full view. The other full view readers in this file that return lists leave the
    // zone type unset.
    CppSQLite3FormattedSql sql;
    return readContactRows(
        countedQuery("readGameContacts", sql.format("%s WHERE GameContact.characterKnows = 1;", kFullView)),
        FullView | ZoneType);
}

engine::CCArray* KWGGameDb::readGameContactsUnlinked() {
    // Only the identity columns: the caller places these contacts somewhere.
    CppSQLite3Query rows = countedQuery("readGameContactsUnlinked", "SELECT * FROM GameContact WHERE mapZoneId = -1;");
    // These rows have no zone, so the full view's inner joins would lose them. That is why they
    // are read from GameContact alone and filled by hand.
    engine::CCArray* contacts = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        KVEGameContactModel* contact = KVEGameContactModel::create();
        // Only these five fields are set. Such a model must not be handed to updateGameContact as
        // it is, since that writes influence, reputation and the other columns from the model too.
        contact->setId(rows.getInt("_id", -1));
        contact->setContactId(rows.getInt("contactId", -1));
        contact->setCreatedTurn(rows.getInt("createdTurn", -1));
        contact->setFactionId(rows.getInt("factionId", -1));
        contact->setMapZoneId(rows.getInt("mapZoneId", -1));
        contacts->addObject(contact);
    }
    return contacts;
}

// The quadrant is matched by its own _id, not by the region id that joins it to the planet.
// minKnows is a lower bound on characterKnows: 1 asks for known contacts, 0 lets unknown ones in
// as well.
engine::CCArray* KWGGameDb::readGameContactsByQuadrant(int quadrantId, int minKnows) {
    CppSQLite3FormattedSql sql;
    return readContactRows(
        countedQuery("readGameContactsByQuadrant",
                     sql.format("%s WHERE GameContact.characterKnows >= %d AND map.MapQuadrant._id = %d;", kFullView,
                                minKnows, quadrantId)),
        FullView);
}

// Works as the quadrant reader does, but filters on the planet. The view still joins the quadrant,
// so a contact on a planet whose region has two quadrants comes back once for each of them.
engine::CCArray* KWGGameDb::readGameContactsByPlanet(int planetId, int minKnows) {
    CppSQLite3FormattedSql sql;
    return readContactRows(
        countedQuery("readGameContactsByPlanet",
                     sql.format("%s WHERE GameContact.characterKnows >= %d AND map.MapPlanet._id = %d;", kFullView,
                                minKnows, planetId)),
        FullView);
}

engine::CCArray* KWGGameDb::readKnownContactsSortColumns() {
    // The contacts' own columns first, then the places of their zones and
    // the names of their types, each read once: the same rows as the full
    // view's joins, without joining thousands of rows.
    std::vector<SortColumnsRow> own;
    std::vector<int> zones;
    std::vector<int> types;
    {
        // The inner block ends the life of this query before the two lookups below start; what
        // they need has been copied into own by then.
        CppSQLite3Query rows = countedQuery(
            "readKnownContactsSortColumns",
            "SELECT _id, contactId, factionId, faceId, displayName, influenceScore, influenceScoreMax, mapZoneId, "
            "contactRep, isStarred FROM GameContact WHERE characterKnows = 1;");
        own = readSortColumnsRows(rows);
    }
    // With no known contact there are no ids to look up, so both later queries are spared.
    if (own.empty()) return engine::CCArray::create();
    // Contacts share zones and types, so these lists hold repeats until distinctIds removes them.
    // Three contacts in zones 5, 5 and 8 ask for just "5, 8".
    for (const SortColumnsRow& row : own) {
        zones.push_back(row.mapZoneId);
        types.push_back(row.contactId);
    }
    CppSQLite3FormattedSql sql;
    // Follows the same path as the full view, from zone to planet to the quadrants of the planet's
    // region, but once for each distinct zone instead of once for each contact.
    CppSQLite3Query placeRows =
        countedQuery("readKnownContactsPlaces",
                     sql.format("SELECT map.MapZone._id, map.MapPlanet.worldId, map.MapQuadrant._id FROM map.MapZone "
                                "INNER JOIN map.MapPlanet ON map.MapPlanet._id = map.MapZone.planetId "
                                "INNER JOIN map.MapQuadrant ON map.MapQuadrant.regionId = map.MapPlanet.regionId "
                                "WHERE map.MapZone._id IN (%s);",
                                idList(distinctIds(zones)).c_str()));
    const ZonePlaces places = readZonePlaces(placeRows);
    CppSQLite3FormattedSql typeSql;
    CppSQLite3Query typeRows = countedQuery("readKnownContactsTypeNames",
                                            typeSql.format("SELECT _id, typeName FROM data.Contact WHERE _id IN (%s);",
                                                           idList(distinctIds(types)).c_str()));
    const std::unordered_map<int, std::string> typeNames = readTypeNames(typeRows);
    // The capacity is only an estimate: a contact may be dropped below, or added more than once
    // when its zone lies in two quadrants.
    engine::CCArray* contacts = engine::CCArray::createWithCapacity(static_cast<unsigned int>(own.size()));
    for (const SortColumnsRow& row : own) {
        auto place = places.find(row.mapZoneId);
        auto type = typeNames.find(row.contactId);
        // Does the work of the inner joins by hand: a contact whose zone has no place, such as
        // zone -1, or whose type has no row is left out, as the full view would leave it out.
        if (place == places.end() || type == typeNames.end()) continue;
        for (const std::pair<int, int>& at : place->second)
            contacts->addObject(sortColumnsContact(row, type->second, at));
    }
    return contacts;
}

// Fills in the contacts of the list in place, so pointers the caller already holds show the
// complete data afterwards. It suits the light models of readKnownContactsSortColumns, of which a
// screen may need only a few in full.
void KWGGameDb::completeGameContacts(engine::CCArray* contacts) {
    std::unordered_map<int, KVEGameContactModel*> byId;
    std::vector<int> ids;
    // The null test sits in the loop condition, so a null list leaves ids empty and ends at the
    // return below, just as an empty list does.
    for (unsigned int i = 0; contacts != nullptr && i < contacts->count(); ++i) {
        auto* contact = static_cast<KVEGameContactModel*>(contacts->objectAtIndex(i));
        byId.emplace(contact->getId(), contact);
        ids.push_back(contact->getId());
    }
    if (ids.empty()) return;
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "completeGameContacts", sql.format("%s WHERE GameContact._id IN (%s);", kFullView, idList(ids).c_str()));
    for (; !rows.atEnd(); rows.next()) {
        // Rows come back in the database's order, not in that of the list, so each is matched to
        // its model by id.
        auto contact = byId.find(rows.getInt("_id", -1));
        // The contact's own columns are read again along with the missing ones, so values changed
        // in the model but not yet saved are replaced by the stored ones. A contact for which the
        // view gives no row stays as it was.
        if (contact != byId.end()) fillContactRow(contact->second, rows, FullView | ZoneType);
    }
}

// Returns ids without building models. The full view's joins are kept although only the id is
// selected, so the ids match the contacts the full view would show: one without a zone is missing,
// and one in a region of two quadrants is listed twice.
std::vector<int> KWGGameDb::readGameContactIdsByFaction(int factionId, int minKnows) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows =
        countedQuery("readGameContactIdsByFaction",
                     sql.format("SELECT GameContact._id " CONTACT_FULL_JOINS
                                " WHERE GameContact.characterKnows >= %d AND GameContact.factionId = %d;",
                                minKnows, factionId));
    std::vector<int> ids;
    for (; !rows.atEnd(); rows.next()) ids.push_back(rows.getIntAt(0, -1));
    return ids;
}

KVEGameContactModel* KWGGameDb::readGameContact(int contactId) {
    // Read for every mission a contact asks for: prepared once per open.
    PreparedCall call = prepared(ContactStatement::GameContactById);
    call->bindInt(1, contactId);
    // Takes an id from GameContact, not a type id from data.Contact. An unknown id, or a contact
    // outside the full view, comes back as a model with id -1.
    return readOneContact(call->query(), FullView);
}

// Reads from GameContact alone with no extra parts, so it also finds a story contact that has no
// zone yet. Its type name, offers and place are not filled.
KVEGameContactModel* KWGGameDb::readGameContactByStoryId(int storyContactId) {
    CppSQLite3FormattedSql sql;
    return readOneContact(
        countedQuery("readGameContactByStoryId",
                     sql.format("SELECT * FROM GameContact WHERE storyContactId = %d LIMIT 1;", storyContactId)),
        0);
}

// Only contacts with characterKnows 0 can be picked. SQLite orders the matching rows by a random
// value and keeps the first; when none match, the result has id -1.
KVEGameContactModel* KWGGameDb::readGameContactRandomByType(int contactType) {
    CppSQLite3FormattedSql sql;
    return readOneContact(
        countedQuery("readGameContactRandomByType",
                     sql.format("%s WHERE GameContact.contactId = %d AND GameContact.characterKnows = 0 "
                                "ORDER BY RANDOM() LIMIT 1;",
                                kTypeView, contactType)),
        TypeColumns);
}

// maxKnows is an upper bound, unlike the minKnows of the list readers: 0 picks among unknown
// contacts only, while 1, which linkContacts passes, lets known ones in too.
KVEGameContactModel* KWGGameDb::readGameContactRandomByFaction(int factionId, int maxKnows) {
    CppSQLite3FormattedSql sql;
    return readOneContact(
        countedQuery("readGameContactRandomByFaction",
                     sql.format("%s WHERE GameContact.factionId = %d AND GameContact.characterKnows <= %d "
                                "ORDER BY RANDOM() LIMIT 1;",
                                kTypeView, factionId, maxKnows)),
        TypeColumns);
}

// The type view has no place columns, so the result carries the zone's id but no zone or planet
// name.
KVEGameContactModel* KWGGameDb::readGameContactRandomByZone(int zoneId) {
    CppSQLite3FormattedSql sql;
    return readOneContact(
        countedQuery("readGameContactRandomByZone",
                     sql.format("%s WHERE GameContact.mapZoneId = %d AND GameContact.characterKnows = 0 "
                                "ORDER BY RANDOM() LIMIT 1;",
                                kTypeView, zoneId)),
        TypeColumns);
}

KVEGameContactModel* KWGGameDb::readGameContactRandom() {
    CppSQLite3FormattedSql sql;
    // There is no filter at all, so known contacts and those without a zone can be picked too. The
    // base influence is filled as well, which the pickers by type, faction and zone leave out.
    return readOneContact(countedQuery("readGameContactRandom", sql.format("%s ORDER BY RANDOM() LIMIT 1;", kTypeView)),
                          TypeColumns | BaseInfluence);
}

KVEGameContactModel* KWGGameDb::readGameContactEnemyRandom() {
    CppSQLite3FormattedSql sql;
    // All four conditions must hold, and the bounds differ in kind: an influence of exactly 10
    // passes, while a reputation of exactly -20 does not and -21 does. Power level belongs to the
    // contact's type, which is why the type view's join is needed for the filter.
    return readOneContact(
        countedQuery("readGameContactEnemyRandom",
                     sql.format("%s WHERE GameContact.influenceScore >= 10 AND GameContact.contactRep < -20 "
                                "AND GameContact.characterWanted < 2 AND data.Contact.powerLevel > 0 "
                                "ORDER BY RANDOM() LIMIT 1;",
                                kTypeView)),
        TypeColumns | BaseInfluence);
}

KVEGameContactModel* KWGGameDb::readGameContactRandomFromWildZone() {
    CppSQLite3FormattedSql sql;
    // The zone table is joined after the type view because zoneType is not among the contact's own
    // columns. The join only serves the filter; ZoneType is not among the parts, so the model's
    // zone type is not set.
    return readOneContact(
        countedQuery("readGameContactRandomFromWildZone",
                     sql.format("%s INNER JOIN map.MapZone ON GameContact.mapZoneId = map.MapZone._id "
                                "WHERE GameContact.characterKnows = 0 AND map.MapZone.zoneType = 9 "
                                "ORDER BY RANDOM() LIMIT 1;",
                                kTypeView)),
        TypeColumns);
}

int KWGGameDb::countGameContactsKnownByZone(int zoneId) {
    CppSQLite3FormattedSql sql;
    // Reads no type table, so it can exceed the list from readGameContactsKnownByZone if a
    // contact's type has no row in data.Contact.
    return countedInt(
        "countGameContactsKnownByZone",
        sql.format("SELECT COUNT(*) FROM GameContact WHERE mapZoneId = %d AND characterKnows = 1;", zoneId), 0);
}

// Counts only known contacts, whereas readGameContactByStoryId finds the contact whether known or
// not. A count of 0 therefore does not mean that the story contact is absent.
int KWGGameDb::countGameContactsByStoryId(int storyContactId) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameContactsByStoryId",
                      sql.format("SELECT COUNT(*) FROM GameContact WHERE storyContactId = %d AND characterKnows = 1;",
                                 storyContactId),
                      0);
}

engine::CCArray* KWGGameDb::readGameContactsKnownByZone(int zoneId) {
    CppSQLite3FormattedSql sql;
    return readContactRows(
        countedQuery(
            "readGameContactsKnownByZone",
            sql.format("%s WHERE GameContact.mapZoneId = %d AND GameContact.characterKnows = 1;", kTypeView, zoneId)),
        TypeColumns);
}

// Known and unknown contacts both count here. The join adds no columns, but it leaves out contacts
// whose type is not in data.Contact.
int KWGGameDb::countGameContactsByZoneByType(int zoneId, int contactType) {
    CppSQLite3FormattedSql sql;
    return countedInt("countGameContactsByZoneByType",
                      sql.format("SELECT COUNT(*) FROM GameContact INNER JOIN data.Contact "
                                 "ON GameContact.contactId = data.Contact._id "
                                 "WHERE GameContact.mapZoneId = %d AND GameContact.contactId = %d;",
                                 zoneId, contactType),
                      0);
}

// Has no filter on characterKnows, so unknown contacts are in the list too;
// readGameContactsKnownByZone is the reader for the known ones.
engine::CCArray* KWGGameDb::readGameContactsByZone(int zoneId) {
    CppSQLite3FormattedSql sql;
    return readContactRows(
        countedQuery("readGameContactsByZone", sql.format("%s WHERE GameContact.mapZoneId = %d;", kTypeView, zoneId)),
        TypeColumns);
}

// Writes the model's values over the whole row except for the created turn and the display name,
// which keep what insertGameContact stored. The model should therefore come from a reader that
// fills all of the contact's own columns.
int KWGGameDb::updateGameContact(KVEGameContactModel* contact) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateGameContact",
        sql.format("UPDATE GameContact SET contactId = %d, factionId = %d, influenceScore = %d, "
                   "influenceScoreMax = %d, mapZoneId = %d, contactRep = %d, characterKnows = %d, "
                   "characterWanted = %d, contactUsedTurn = %d, missionGoalId = %d, missionGoalType = %d, "
                   "storyContactId = %d, isStarred = %d, contactUsedTurnAlt = %d, faceId = %d WHERE _id = %d;",
                   contact->getContactId(), contact->getFactionId(), contact->getInfluenceScore(),
                   contact->getInfluenceScoreMax(), contact->getMapZoneId(), contact->getContactRep(),
                   contact->getCharacterKnows(), contact->getCharacterWanted(), contact->getContactUsedTurn(),
                   contact->getMissionGoalId(), contact->getMissionGoalType(), contact->getStoryContactId(),
                   contact->getIsStarred(), contact->getContactUsedTurnAlt(), contact->getFaceId(), contact->getId()));
}

// Subtracts inside the database, so the caller needs no loaded model; a model already in memory
// keeps its old reputation. A negative amount raises the value: -5 gives "contactRep - -5". The
// space between the signs matters, since two dashes in a row start a comment in SQL.
int KWGGameDb::removeGameContactRep(int contactId, int amount) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "removeGameContactRep",
        sql.format("UPDATE GameContact SET contactRep = contactRep - %d WHERE _id = %d;", amount, contactId));
}

int KWGGameDb::deleteGameContact(int contactId) {
    CppSQLite3FormattedSql sql;
    // Links go before the contact and from both ends, so that none is left pointing at a missing
    // contact. The result adds up the three deletes: two links from the contact, three to it and
    // its own row make 6. A positive result thus does not prove that the contact's row existed.
    int removed = countedExecute("deleteGameContact",
                                 sql.format("DELETE FROM GameContactLink WHERE gameContactId1 = %d;", contactId));
    removed += countedExecute("deleteGameContact",
                              sql.format("DELETE FROM GameContactLink WHERE gameContactId2 = %d;", contactId));
    removed += countedExecute("deleteGameContact", sql.format("DELETE FROM GameContact WHERE _id = %d;", contactId));
    return removed;
}

// Every bulk change keeps the stored influence within the scale's bounds:
// left unbounded, a stored value far past either end would swallow later
// changes the other way while every read showed the bound.
int KWGGameDb::updateGameContactInfluenceByFaction(int factionId, int delta) {
    // The bounded expression comes before the WHERE, so delta must be the first argument and the
    // faction the second. With the bounds, 95 raised by 10 is stored as 100 and -5 lowered by 10
    // as -10. Known and unknown contacts change alike.
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateGameContactInfluenceByFaction",
        sql.format("UPDATE GameContact SET influenceScore = " BOUNDED_INFLUENCE " WHERE factionId = %d;", delta,
                   factionId));
}

// A contact stores only its zone, so the inner SELECT goes from zone to planet to reach the
// region. Contacts without a zone match nothing there and keep their influence.
int KWGGameDb::updateGameContactInfluenceByRegion(int regionId, int delta) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateGameContactInfluenceByRegion",
        sql.format("UPDATE GameContact SET influenceScore = " BOUNDED_INFLUENCE " WHERE _id IN "
                   "(SELECT GameContact._id FROM GameContact INNER JOIN map.MapZone ON map.MapZone._id = "
                   "GameContact.mapZoneId INNER JOIN map.MapPlanet ON map.MapPlanet._id = map.MapZone.planetId "
                   "WHERE map.MapPlanet.regionId = %d);",
                   delta, regionId));
}

// One join fewer than for a region, because a zone holds its planet's id itself.
int KWGGameDb::updateGameContactInfluenceByPlanet(int planetId, int delta) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateGameContactInfluenceByPlanet",
        sql.format("UPDATE GameContact SET influenceScore = " BOUNDED_INFLUENCE " WHERE _id IN "
                   "(SELECT GameContact._id FROM GameContact INNER JOIN map.MapZone ON map.MapZone._id = "
                   "GameContact.mapZoneId WHERE map.MapZone.planetId = %d);",
                   delta, planetId));
}

// The zone id is the contact's own column, so no map table is read.
int KWGGameDb::updateGameContactInfluenceByZone(int zoneId, int delta) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateGameContactInfluenceByZone",
        sql.format("UPDATE GameContact SET influenceScore = " BOUNDED_INFLUENCE " WHERE mapZoneId = %d;", delta,
                   zoneId));
}

// Returns what executeInsertStatement gives back and does not put an id into the model. A caller
// that goes on to linkContacts must set the id first, since the links are built from it.
int64_t KWGGameDb::insertGameContact(KVEGameContactModel* contact) {
    PreparedCall call = prepared(ContactStatement::GameContactInsert);
    const int values[] = {contact->getContactId(), contact->getCreatedTurn(), contact->getFactionId(),
                          contact->getFaceId()};
    // One counter runs through both loops and the text between them: 1 to 4 for the first numbers,
    // 5 for the name and 6 to 15 for the rest. A column added to the statement must be added at
    // the matching place here.
    int parameter = 1;
    for (int value : values) {
        call->bindInt(parameter++, value);
    }
    // The local copy keeps the text alive while the statement uses its c_str pointer; it lasts
    // until after the insert has run.
    const std::string name = contact->getDisplayName();
    call->bindText(parameter++, name.c_str());
    const int rest[] = {contact->getInfluenceScore(),  contact->getInfluenceScoreMax(), contact->getMapZoneId(),
                        contact->getContactRep(),      contact->getCharacterKnows(),    contact->getCharacterWanted(),
                        contact->getContactUsedTurn(), contact->getMissionGoalId(),     contact->getMissionGoalType(),
                        contact->getStoryContactId()};
    for (int value : rest) {
        call->bindInt(parameter++, value);
    }
    return executeInsertStatement(*call);
}

// ---- Links made and removed as contacts enter and leave the world

void KWGGameDb::linkContacts(KVEGameContactModel* contact, int factionId) {
    // The contact must already carry its row id, because each link made here starts from it. The
    // method makes at most four links: one to its own faction, one to its own faction or a pick of
    // factionId, one opponent and, on a coin toss, a second opponent.
    const int id = contact->getId();
    const int ownFaction = contact->getFactionId();
    // The turn is taken from the newest GameData row and stamped on each of the new links; without
    // such a row it is 0.
    const int turn = m_db->queryInt("SELECT turn FROM GameData ORDER BY _id DESC LIMIT 1;", 0);
    // A pick that found nobody, or the contact itself, makes no link and
    // draws no score; a link already there in that direction is replaced.
    auto linkTo = [this, id, turn](KVEGameContactModel* other, int scoreBase, int scoreSign) {
        // The id -1 is readOneContact's answer for an empty result. The contact itself can turn up
        // because the picks run over the whole table, in which it may already be stored.
        if (other->getId() == -1 || other->getId() == id) {
            return;
        }
        // Clears only the direction from this contact to the other; a link the other way is a row
        // of its own and stays. It also means that when two picks hit the same contact, the later
        // one wins: a supporter at 50 drawn again as an opponent ends with the negative score
        // alone.
        deleteGameContactLink(id, other->getId());
        KVEGameContactLinkModel* link = KVEGameContactLinkModel::create();
        link->setGameContactId1(id);
        link->setGameContactId2(other->getId());
        link->setLinkTypeId(1);
        link->setCharacterKnows(0);
        link->setCreatedTurn(turn);
        // The sign decides which way the draw moves the score. For a draw of 30, the first link
        // gets 20 + 30 = 50, the second 0 + 30 = 30 and an opponent -20 - 30 = -50.
        link->setLinkScore(scoreBase + scoreSign * randomBelow(kScoreRange));
        insertGameContactLink(link);
    };
    // A pick of the given faction, or of anyone for -1.
    auto pickOf = [this](int faction) {
        // The 1 lets known contacts be picked as well as unknown ones.
        return faction == -1 ? readGameContactRandom() : readGameContactRandomByFaction(faction, 1);
    };

    linkTo(readGameContactRandomByFaction(ownFaction, 1), kSupporterBase, 1);
    // Heads stays within the contact's own faction, tails goes to factionId, or to anyone when
    // that is -1.
    KVEGameContactModel* second = randomCoin() ? readGameContactRandomByFaction(ownFaction, 1) : pickOf(factionId);
    linkTo(second, 0, 1);
    // The first opponent is drawn from all contacts, so it may belong to the contact's own
    // faction.
    linkTo(readGameContactRandom(), kOpponentBase, -1);
    if (randomCoin()) {
        linkTo(pickOf(factionId), kOpponentBase, -1);
    }
}

// The contact's traits and story-block schedules go with it: left behind,
// they would name a contact that no longer exists.
int KWGGameDb::deleteContact(int contactId) {
    // The missions are read while the contact still exists and removed one by one through
    // deleteGameMission, instead of with a single DELETE here, so that each goes the same way as a
    // mission removed alone.
    engine::CCArray* missions = readGameMissionsByContact(contactId);
    for (unsigned int i = 0; i < missions->count(); ++i) {
        deleteGameMission(static_cast<KVEGameMissionModel*>(missions->objectAtIndex(i))->getId());
    }
    CppSQLite3FormattedSql sql;
    // Each table in the list must have a gameContactId column, since the same DELETE is formatted
    // for all of them. Links are not in the list because they name a contact in two columns;
    // deleteGameContact handles those.
    for (const char* table : kContactOwnedTables) {
        countedExecute("deleteContact", sql.format("DELETE FROM %s WHERE gameContactId = %d;", table, contactId));
    }
    // The contact's own row goes last. The returned count covers its links and that row, not the
    // missions, traits or schedules removed above.
    return deleteGameContact(contactId);
}

// ---- Traits

namespace {

// A contact's trait with its name, text, icon, group and score from the
// catalogue, as the trait readers select it.
const char* const kContactTraitView =
    "SELECT GameContactTrait.*, data.ContactTrait.name, data.ContactTrait.traitDesc, "
    "data.ContactTrait.traitIcon, data.ContactTrait.traitGroupId, data.ContactTrait.traitScore "
    "FROM GameContactTrait INNER JOIN data.ContactTrait ON GameContactTrait.traitId = data.ContactTrait._id";

// Turns one row of the trait view into a model: the stored trait by fillFromQuery, then the
// catalogue's columns, which that table does not hold. Both trait readers use it, so a column
// added to the view is read in one place.
KVEGameContactTraitModel* contactTraitOf(CppSQLite3Query& rows) {
    KVEGameContactTraitModel* trait = KVEGameContactTraitModel::create();
    trait->fillFromQuery(rows);
    trait->setName(KVERowNames::column(rows, "name", ""));
    trait->setTraitDesc(rowText(rows.getString("traitDesc", "")));
    trait->setTraitIcon(rowText(rows.getString("traitIcon", "")));
    trait->setTraitGroupId(rows.getInt("traitGroupId", -1));
    trait->setTraitScore(rows.getInt("traitScore", -1));
    return trait;
}

}  // namespace

// Returns one contact's traits as a plain list, empty when there are none. minKnows is a lower
// bound on the trait's own characterKnows, not on the contact's.
engine::CCArray* KWGGameDb::readGameContactTraits(int contactId, int minKnows) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readGameContactTraits",
        sql.format("%s WHERE GameContactTrait.gameContactId = %d AND GameContactTrait.characterKnows >= %d;",
                   kContactTraitView, contactId, minKnows));
    engine::CCArray* traits = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        traits->addObject(contactTraitOf(rows));
    }
    return traits;
}

// Every known contact's traits in one pass over the traits; a few
// contacts' traits (readContactsTraits) are found by the index on their
// contact.
engine::CCDictionary* KWGGameDb::readKnownContactsTraits(int minKnows) {
    // Passes a subquery instead of a list of ids, so the ids never have to be read into memory and
    // written back out as text.
    return readTraitsOfContacts("(SELECT _id FROM GameContact WHERE characterKnows = 1)", minKnows);
}

engine::CCDictionary* KWGGameDb::readContactsTraits(const std::vector<int>& contactIds, int minKnows) {
    // The parentheses belong to the set, as the query adds none after IN. An empty vector gives
    // "()", which SQLite accepts as a list that matches nothing, so the result is an empty
    // dictionary.
    return readTraitsOfContacts("(" + idList(contactIds) + ")", minKnows);
}

// Groups the traits by contact id. contactSet is pasted into the SQL as it stands and must be a
// complete set in parentheses, either ids or a subquery. A contact with no matching trait has no
// key, so callers must expect a null list for it.
engine::CCDictionary* KWGGameDb::readTraitsOfContacts(const std::string& contactSet, int minKnows) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readTraitsOfContacts",
        sql.format("%s WHERE GameContactTrait.characterKnows >= %d AND GameContactTrait.gameContactId IN %s "
                   "ORDER BY GameContactTrait._id;",
                   kContactTraitView, minKnows, contactSet.c_str()));
    engine::CCDictionary* byContact = engine::CCDictionary::create();
    for (; !rows.atEnd(); rows.next()) {
        KVEGameContactTraitModel* trait = contactTraitOf(rows);
        auto* traits = static_cast<engine::CCArray*>(byContact->objectForIntKey(trait->getGameContactId()));
        // The first trait of a contact creates its list and puts it into the dictionary while
        // still empty; this trait and the later ones are then added through the same pointer. Rows
        // come by trait id, so each list is in that order.
        if (traits == nullptr) {
            traits = engine::CCArray::create();
            byContact->setObjectForIntKey(traits, trait->getGameContactId());
        }
        traits->addObject(trait);
    }
    return byContact;
}

// Only characterKnows can change. The trait's contact and catalogue entry are fixed once it is
// inserted.
int KWGGameDb::updateGameContactTrait(KVEGameContactTraitModel* trait) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateGameContactTrait",
                          sql.format("UPDATE GameContactTrait SET characterKnows = %d WHERE _id = %d;",
                                     trait->getCharacterKnows(), trait->getId()));
}

int64_t KWGGameDb::insertGameContactTrait(KVEGameContactTraitModel* trait) {
    return insertRow("insertGameContactTrait", trait);
}

// Lists the catalogue's entries of one group, not a contact's traits. Only id, name and group are
// read, so description, icon and score are not available from these models.
engine::CCArray* KWGGameDb::readContactTraits(int traitGroupId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = countedQuery(
        "readContactTraits",
        sql.format("SELECT _id, name, traitGroupId FROM ContactTrait WHERE traitGroupId = %d;", traitGroupId));
    engine::CCArray* traits = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        KVEContactTraitModel* trait = KVEContactTraitModel::create();
        trait->setId(rows.getInt("_id", -1));
        trait->setName(KVERowNames::column(rows, "name", ""));
        trait->setTraitGroupId(rows.getInt("traitGroupId", -1));
        traits->addObject(trait);
    }
    return traits;
}

// Picks one catalogue entry of the group at random. It does not look at what a contact already
// has, so repeated calls can return the same trait.
KVEContactTraitModel* KWGGameDb::readContactTraitRandom(int traitGroupId) {
    CppSQLite3FormattedSql sql;
    // The icon is left out: the new contact's traits are shown by name.
    CppSQLite3Query row = countedQuery(
        "readContactTraitRandom",
        sql.format("SELECT _id, name, traitDesc, '' AS traitIcon, traitGroupId, traitScore FROM data.ContactTrait "
                   "WHERE traitGroupId = %d ORDER BY RANDOM() LIMIT 1;",
                   traitGroupId));
    return readRow<KVEContactTraitModel>(row);
}

// ---- Links

engine::CCArray* KWGGameDb::readGameContactsByLinkTo(int contactId, int minScore, int maxScore) {
    // Finds the contacts whose links point to contactId: the join takes the link's first end and
    // the filter its second. Both score bounds are included, so 0 to 50 accepts links of exactly 0
    // and exactly 50. Each contact carries the type and score of its link.
    CppSQLite3FormattedSql sql;
    return readContactRows(
        countedQuery("readGameContactsByLinkTo",
                     sql.format("%s INNER JOIN GameContactLink ON GameContactLink.gameContactId1 = GameContact._id "
                                "WHERE GameContactLink.gameContactId2 = %d AND GameContactLink.linkScore >= %d AND "
                                "GameContactLink.linkScore <= %d;",
                                kTypeView, contactId, minScore, maxScore)),
        TypeColumns | LinkColumns);
}

engine::CCArray* KWGGameDb::readGameContactsByLinkScore(int contactId, int minScore, int maxScore) {
    // The opposite direction to readGameContactsByLinkTo: the given contact is the link's first
    // end, and the contacts it points to are returned. The two lists can differ, because a link
    // from 3 to 7 does not imply one from 7 to 3.
    CppSQLite3FormattedSql sql;
    return readContactRows(
        countedQuery("readGameContactsByLinkScore",
                     sql.format("%s INNER JOIN GameContactLink ON GameContactLink.gameContactId2 = GameContact._id "
                                "WHERE GameContactLink.gameContactId1 = %d AND GameContactLink.linkScore >= %d AND "
                                "GameContactLink.linkScore <= %d;",
                                kTypeView, contactId, minScore, maxScore)),
        TypeColumns | LinkColumns);
}

// Returns the link rows themselves, and only those that start at this contact. minKnows tests the
// link's own characterKnows, which linkContacts sets to 0, so a value of 1 leaves out links not
// yet revealed.
engine::CCArray* KWGGameDb::readGameContactLinks(int contactId, int minKnows) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows =
        countedQuery("readGameContactLinks",
                     sql.format("SELECT * FROM GameContactLink WHERE characterKnows >= %d AND gameContactId1 = %d;",
                                minKnows, contactId));
    return readRows<KVEGameContactLinkModel>(rows);
}

// The order of the two ids matters: the link from 3 to 7 is not found by asking for 7 and 3.
KVEGameContactLinkModel* KWGGameDb::readGameContactLink(int contactId1, int contactId2) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = countedQuery(
        "readGameContactLink",
        sql.format("SELECT * FROM GameContactLink WHERE gameContactId1 = %d AND gameContactId2 = %d LIMIT 1;",
                   contactId1, contactId2));
    return readRow<KVEGameContactLinkModel>(row);
}

int64_t KWGGameDb::insertGameContactLink(KVEGameContactLinkModel* link) {
    return insertRow("insertGameContactLink", link);
}

// The row is found by the link's id, and only its characterKnows and score are written. Ends, type
// and created turn stay; to point a link elsewhere, it has to be deleted and inserted anew.
int KWGGameDb::updateGameContactLink(KVEGameContactLinkModel* link) {
    CppSQLite3FormattedSql sql;
    return countedExecute("updateGameContactLink",
                          sql.format("UPDATE GameContactLink SET characterKnows = %d, linkScore = %d WHERE _id = %d;",
                                     link->getCharacterKnows(), link->getLinkScore(), link->getId()));
}

int KWGGameDb::deleteGameContactLinkById(int linkId) {
    CppSQLite3FormattedSql sql;
    return countedExecute("deleteGameContactLinkById",
                          sql.format("DELETE FROM GameContactLink WHERE _id = %d;", linkId));
}

int KWGGameDb::deleteGameContactLink(int contactId1, int contactId2) {
    // Counted by hand because prepared takes no method name, unlike countedExecute in the other
    // deletes.
    countCall("deleteGameContactLink");
    PreparedCall call = prepared(ContactStatement::LinkDelete);
    call->bindInt(1, contactId1);
    call->bindInt(2, contactId2);
    // Removes the one direction only and returns the number of rows deleted. It is 0 when there
    // was no such link, which is the usual case when linkContacts calls it before an insert.
    return call->execute();
}

// ---- Contact types

engine::CCArray* KWGGameDb::readContacts() {
    // The new-game list never shows the power level.
    CppSQLite3Query rows = countedQuery("readContacts", "SELECT * FROM data.Contact;");
    engine::CCArray* contacts = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        KVEContactModel* contact = KVEContactModel::create();
        contact->fillFromQuery(rows);
        // Has to follow fillFromQuery, which reads from a SELECT * and could otherwise put the
        // stored level back.
        contact->setPowerLevel(0);
        contacts->addObject(contact);
    }
    return contacts;
}

// ---- Faction standing

namespace {
// Shared by the list and the dictionary so that both hold the same factions. Faction 0 is left out
// by the WHERE, in step with insertCharacterRank, which refuses it. The highest reputation comes
// first.
const char* const kRanksSql =
    "SELECT CharacterRank.*, map.MapFaction.factionName, map.MapFaction.factionType FROM CharacterRank "
    "INNER JOIN map.MapFaction ON CharacterRank.factionId = map.MapFaction._id WHERE map.MapFaction._id > 0 "
    "ORDER BY CharacterRank.rep DESC;";

// fillFromQuery reads the standing itself; the faction's name and type come from the joined map
// table and are set afterwards.
KVECharacterRankModel* readRankRow(CppSQLite3Query& row) {
    KVECharacterRankModel* rank = KVECharacterRankModel::create();
    rank->fillFromQuery(row);
    rank->setFactionName(rowText(row.getString("factionName", "")));
    rank->setFactionType(row.getInt("factionType", -1));
    return rank;
}
}  // namespace

// Keeps the order of the query, so the first entry is the faction with the best reputation.
engine::CCArray* KWGGameDb::readCharacterRanks() {
    CppSQLite3Query rows = countedQuery("readCharacterRanks", kRanksSql);
    engine::CCArray* ranks = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        ranks->addObject(readRankRow(rows));
    }
    return ranks;
}

// The same rows keyed by faction id, for lookups of a single faction. A faction without a
// CharacterRank row has no entry.
engine::CCDictionary* KWGGameDb::readCharacterRanksDict() {
    CppSQLite3Query rows = countedQuery("readCharacterRanksDict", kRanksSql);
    engine::CCDictionary* ranks = engine::CCDictionary::create();
    for (; !rows.atEnd(); rows.next()) {
        KVECharacterRankModel* rank = readRankRow(rows);
        ranks->setObjectForIntKey(rank, rank->getFactionId());
    }
    return ranks;
}

// The row is found by faction and not by its own id, so a model needs only its faction id and the
// four values. A faction without a row changes nothing and gives 0.
int KWGGameDb::updateCharacterRank(KVECharacterRankModel* rank) {
    CppSQLite3FormattedSql sql;
    return countedExecute(
        "updateCharacterRank",
        sql.format("UPDATE CharacterRank SET rep = %d, rank = %d, permit = %d, edict = %d WHERE factionId = %d;",
                   rank->getRep(), rank->getRank(), rank->getPermit(), rank->getEdict(), rank->getFactionId()));
}

int64_t KWGGameDb::insertCharacterRank(KVECharacterRankModel* rank) {
    // Faction 0 gets no standing: the call returns -1 without touching the database, and callers
    // must not take that for a row id.
    if (rank->getFactionId() == 0) {
        return -1;
    }
    CppSQLite3FormattedSql sql;
    return countedInsert(
        "insertCharacterRank",
        sql.format("INSERT INTO CharacterRank (factionId, rep, rank, permit, edict) "
                   "VALUES (%d, %d, %d, %d, %d);",
                   rank->getFactionId(), rank->getRep(), rank->getRank(), rank->getPermit(), rank->getEdict()));
}
