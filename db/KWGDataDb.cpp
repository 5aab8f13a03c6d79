/*
 * Turns rows of the game's catalogue tables into model objects and keeps the job configurations in
 * memory. open lets the base class make the working copy ready, then prepares this class's
 * statements and fills the two job caches, so it has to run before the readers. From then on a
 * lookup by job id is answered from a cache, a set of frequent reads goes through prepared
 * statements, and the remaining readers format or pass their SQL at each call. close drops the
 * statements before the connection they belong to, but leaves the caches standing until the object
 * is destroyed. Separately, attachWorkingCopy makes the same file readable from another database's
 * connection.
 */
#include "db/KWGDataDb.h"

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/KVEDbKeys.h"
#include "db/KVETrustedSchema.h"
#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "models/KVEArmorModel.h"
#include "models/KVEBackerModel.h"
#include "models/KVEBlockCrewCombatModel.h"
#include "models/KVEBlockShipCombatModel.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVECharacterTypeModel.h"
#include "models/KVEConfigModel.h"
#include "models/KVEContactModel.h"
#include "models/KVEEffectModel.h"
#include "models/KVEGearModel.h"
#include "models/KVEJobConfigModel.h"
#include "models/KVEJobModel.h"
#include "models/KVELibraryPageModel.h"
#include "models/KVEMissionConfigModel.h"
#include "models/KVERegionModel.h"
#include "models/KVEShipComponentModel.h"
#include "models/KVEShipEffectModel.h"
#include "models/KVEShipEngineModel.h"
#include "models/KVEShipTypeModel.h"
#include "models/KVEShipWeaponModel.h"
#include "models/KVETalentModel.h"
#include "models/KVETraitModel.h"
#include "models/KVEWeaponModel.h"
#include "models/RowReaders.h"
#include "platform/base/CCLog.h"

namespace {

// Compared for equality with the user_version of the working copy: a higher stored number leads to
// a new copy just as a lower one does. The base class stamps this number on the file once the copy
// is complete.
const int kDataVersion = 5984010;
// Jobs of this group are shown under their plain name only, and open also keeps them in a list of
// their own.
const int kGroupWithoutAlternateName = 2;
const char* const kAttachedSchema = "data";  // the map and save databases read the catalogues by this name
const char* const kUnknownJobIcon = "icon_job_question.png";

// Adds up the default components of one ship type. A component fitted in two compartments counts
// twice, and a compartment whose defaultComponent matches no component drops out of the join.
// Engine id and drive mass take MAX because adding ids would name a different engine: components
// with mass 10 and 15 and engine ids 0 and 3 give mass 25 and engine 3. The aliases are the names
// copySums looks up, so the two must change together.
const char* const kShipTypeSumsSql =
    "SELECT SUM(skPilot) as skPilot, SUM(skShipOps) as skShipOps, SUM(skGunnery) as skGunnery, "
    "SUM(skElectronics) as skElectronics, SUM(skNavigation) as skNavigation, SUM(skExplorer) as skExplorer, "
    "SUM(holdsCargo) as holdsCargo, SUM(holdsCrew) as holdsCrew, SUM(holdsOfficer) as holdsOfficer, "
    "SUM(jumpCost) as jumpCost, SUM(armorBonus) as armorBonus, SUM(fuelBonus) as fuelBonus, "
    "SUM(holdsGuest) as holdsGuest, SUM(holdsPrisoner) as holdsPrisoner, SUM(holdsCraft) as holdsCraft, "
    "SUM(medicalRating) as medicalRating, SUM(deflectionBonus) as deflectionBonus, SUM(mass) as mass, "
    "MAX(shipEngineId) as shipEngineId, MAX(driveMass) as driveMass, SUM(installValue) as installValue, "
    "SUM(installTime) as installTime, SUM(signature) as signature FROM ShipDataCompartment INNER JOIN "
    "ShipComponent ON ShipDataCompartment.defaultComponent = ShipComponent._id WHERE ShipDataCompartment.shipId=?;";

// One query formatted per call; the cursor is read and released here.
template <class Row>
Row* readOneDataRow(CppSQLite3DB& db, const char* sql) {
    CppSQLite3Query rows = db.query(sql);
    return readRow<Row>(rows);
}

// One row through a statement prepared on open, its parameters bound by the
// caller; the statement is reset for the next read.
template <class Row>
Row* readPreparedRow(CppSQLite3DB& db, CppSQLite3Statement& statement) {
    db.checkOpen();
    // Declared outside the block so that the model outlives the cursor, which has to be gone
    // before the statement is reset.
    Row* row = nullptr;
    {
        CppSQLite3Query rows = statement.query();
        row = readRow<Row>(rows);
    }
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so without
    // this the next read through it would fail.
    statement.reset();
    return row;
}

// The same for a row found by one key.
template <class Row>
Row* readPreparedRow(CppSQLite3DB& db, CppSQLite3Statement& statement, int key) {
    // Checked before the bind, and not only in the call below, because close finalizes the
    // statements and leaves nothing to bind to.
    db.checkOpen();
    // The key is parameter 1 in the SQL of each statement passed here; a statement with further
    // parameters needs them bound by the caller beforehand.
    statement.bindInt(1, key);
    return readPreparedRow<Row>(db, statement);
}

// Rows keep the order the SQL gives them. For a query without ORDER BY that order is SQLite's
// choice, so callers should not build on it.
template <class Row>
engine::CCArray* readList(CppSQLite3DB& db, const char* sql) {
    CppSQLite3Query rows = db.query(sql);
    return readRows<Row>(rows);
}

// Reads by column name and turns NULL into -1. A column is NULL when no component was joined or
// when all joined values are NULL, so 0 is a real total and differs from "nothing to add up".
void copySums(CppSQLite3Query& row, KVEShipComponentModel* summary) {
    summary->setSkPilot(row.getInt("skPilot", -1));
    summary->setSkShipOps(row.getInt("skShipOps", -1));
    summary->setSkGunnery(row.getInt("skGunnery", -1));
    summary->setSkElectronics(row.getInt("skElectronics", -1));
    summary->setSkNavigation(row.getInt("skNavigation", -1));
    summary->setSkExplorer(row.getInt("skExplorer", -1));
    summary->setHoldsCargo(row.getInt("holdsCargo", -1));
    summary->setHoldsCrew(row.getInt("holdsCrew", -1));
    summary->setHoldsOfficer(row.getInt("holdsOfficer", -1));
    summary->setJumpCost(row.getInt("jumpCost", -1));
    summary->setArmorBonus(row.getInt("armorBonus", -1));
    summary->setFuelBonus(row.getInt("fuelBonus", -1));
    summary->setHoldsGuest(row.getInt("holdsGuest", -1));
    summary->setHoldsPrisoner(row.getInt("holdsPrisoner", -1));
    summary->setHoldsCraft(row.getInt("holdsCraft", -1));
    summary->setMedicalRating(row.getInt("medicalRating", -1));
    summary->setDeflectionBonus(row.getInt("deflectionBonus", -1));
    summary->setMass(row.getInt("mass", -1));
    summary->setShipEngineId(row.getInt("shipEngineId", -1));
    summary->setDriveMass(row.getInt("driveMass", -1));
    summary->setInstallValue(row.getInt("installValue", -1));
    summary->setSignature(row.getInt("signature", -1));
}

}  // namespace

KWGDataDb::KWGDataDb() = default;

// Gives back the references the two setters took. close does not do this, so the job caches last
// as long as the object.
KWGDataDb::~KWGDataDb() {
    if (m_jobConfigs != nullptr) {
        m_jobConfigs->release();
    }
    if (m_group2JobConfigs != nullptr) {
        m_group2JobConfigs->release();
    }
}

// The base class asks for this while opening, both to judge the existing copy and to stamp a new
// one.
int KWGDataDb::expectedVersion() {
    return kDataVersion;
}

// The base open comes first because it may close the connection and replace the file, and
// statements belong to the connection they were prepared on. The base's prepareStatements is not
// virtual and prepares only its own region statement, hence the separate call here. The caches are
// read last, from the file finally in use; opening again replaces them, so pointers taken from the
// old ones must be retained by whoever keeps them.
void KWGDataDb::open(bool force) {
    KWGDataBaseDb::open(force);
    prepareStatements();
    setJobConfigs(readAllJobConfigs());
    setGroup2JobConfigs(readJobConfigsByGroup(kGroupWithoutAlternateName));
}

// The path and the key go to SQLite as bound values, never as SQL text.
void KWGDataDb::attachWorkingCopy(CppSQLite3DB& db) {
    const std::string path = workingCopyPath();
    const std::string key = KVEDbKeys::data();
    db.attach(path.c_str(), kAttachedSchema, key.data(), static_cast<int>(key.size()));
    // Looked at straight after attaching, before the caller can run a query against the
    // catalogues.
    const std::string stranger = KVETrustedSchema::data().firstStranger(db, kAttachedSchema);
    if (stranger.empty()) {
        return;
    }
    engine::CCLog("The game data copy %s holds a %s the game does not make; copying it again", path.c_str(),
                  stranger.c_str());
    // The file has to be let go before it is overwritten, and SQLite would refuse the second
    // attach while the schema name is still taken.
    db.execute((std::string("detach database ") + kAttachedSchema + ";").c_str());
    KWGDataDb fresh;
    // Forcing skips the base class's own judgement of the copy and always fetches the packaged
    // file. The temporary object is closed before the attach below, so its connection does not
    // linger on the file.
    fresh.open(true);
    fresh.close();
    db.attach(path.c_str(), kAttachedSchema, key.data(), static_cast<int>(key.size()));
    // The new copy is examined too, but the replacement is not repeated: one call copies the file
    // at most once.
    KVETrustedSchema::data().check(db, kAttachedSchema);
}

// Each statement prepared here must also be finalized in close, since SQLite does not fully close
// a connection that still has live statements.
void KWGDataDb::prepareStatements() {
    // Finds the highest level already reached. With thresholds 0, 100 and 250 for levels 1, 2 and
    // 3, an xp of 180 matches levels 1 and 2, and the descending order picks 2. An xp below the
    // lowest threshold matches no row.
    m_levelForXp =
        m_db->prepare("SELECT * FROM CharacterLevel WHERE levelType = ? AND xp <= ? ORDER BY level DESC LIMIT 1;");
    // IN tests each row once, so a repeated id does not repeat its effect, and an id without a row
    // adds nothing.
    m_effectsByIds = m_db->prepare("SELECT * FROM Effect WHERE _id IN (?, ?, ?, ?);");
    m_effectById = m_db->prepare("SELECT * FROM Effect WHERE _id = ?1 LIMIT 1;");
    m_shipTypeSums = m_db->prepare(kShipTypeSumsSql);
    m_characterLevel = m_db->prepare("SELECT * FROM CharacterLevel WHERE level = ?1 AND levelType = ?2 LIMIT 1;");
    m_characterTypeById = m_db->prepare("SELECT * FROM CharacterType WHERE _id = ?1 LIMIT 1;");
    m_weaponById = m_db->prepare("SELECT * FROM Weapon WHERE _id = ?1 LIMIT 1;");
    m_armorById = m_db->prepare("SELECT * FROM Armor WHERE _id = ?1 LIMIT 1;");
    m_gearById = m_db->prepare("SELECT * FROM Gear WHERE _id = ?1 LIMIT 1;");
}

// Statements go first, then the base class finalizes its own and closes the connection. The job
// caches are untouched, so lookups that use only them still answer afterwards.
void KWGDataDb::close() {
    m_levelForXp.finalize();
    m_effectsByIds.finalize();
    m_effectById.finalize();
    m_shipTypeSums.finalize();
    for (CppSQLite3Statement* statement :
         {&m_characterLevel, &m_characterTypeById, &m_weaponById, &m_armorById, &m_gearById}) {
        statement->finalize();
    }
    KWGDataBaseDb::close();
}

// The caller gets a borrowed pointer: it holds until the cache is replaced or this object is
// destroyed, unless the caller retains it.
engine::CCDictionary* KWGDataDb::getJobConfigs() {
    return m_jobConfigs;
}

// Takes its own reference to the dictionary. Null empties the cache, after which readJobConfig
// treats every id as unknown.
void KWGDataDb::setJobConfigs(engine::CCDictionary* jobConfigs) {
    if (jobConfigs == m_jobConfigs) {
        return;
    }
    // The new reference is taken before the old one is dropped, so the new dictionary survives
    // even if the old one was what kept it alive.
    if (jobConfigs != nullptr) {
        jobConfigs->retain();
    }
    if (m_jobConfigs != nullptr) {
        m_jobConfigs->release();
    }
    m_jobConfigs = jobConfigs;
}

engine::CCArray* KWGDataDb::getGroup2JobConfigs() {
    return m_group2JobConfigs;
}

// Follows the same retain-then-release order as setJobConfigs. With null, readGroup2JobOption3
// hands back the id it was given.
void KWGDataDb::setGroup2JobConfigs(engine::CCArray* jobConfigs) {
    if (jobConfigs == m_group2JobConfigs) {
        return;
    }
    if (jobConfigs != nullptr) {
        jobConfigs->retain();
    }
    if (m_group2JobConfigs != nullptr) {
        m_group2JobConfigs->release();
    }
    m_group2JobConfigs = jobConfigs;
}

void KWGDataDb::countCall(const std::string& name) {
    // A name seen for the first time is inserted with 0 and then raised to 1.
    ++m_callCounts[name];
}

int KWGDataDb::callCount(const std::string& name) const {
    // Uses find because indexing would insert the name, which a const method cannot do; a name
    // never counted gives 0.
    auto found = m_callCounts.find(name);
    return found == m_callCounts.end() ? 0 : found->second;
}

// ---- Job-configuration cache

KVEJobConfigModel* KWGDataDb::readJobConfig(int jobId) {
    // Answers from memory without SQL. A found model is the cache's own object, so changing it
    // changes what every later lookup sees. An unknown id gets a new model with id -1, the mark
    // the readers below test for.
    if (m_jobConfigs != nullptr) {
        auto* cached = static_cast<KVEJobConfigModel*>(m_jobConfigs->objectForIntKey(jobId));
        if (cached != nullptr) {
            return cached;
        }
    }
    KVEJobConfigModel* missing = KVEJobConfigModel::create();
    missing->setId(-1);
    return missing;
}

std::string KWGDataDb::readJobConfigName(int jobId, bool preferAlternate) {
    KVEJobConfigModel* job = readJobConfig(jobId);
    if (job->getId() == -1) {
        return "ERROR";
    }
    // The alternate name needs all three conditions. A job of group 3 with a filled name2 gives
    // name2 when asked for it; the same job in group 2, or with an empty name2, falls back to
    // name.
    if (job->getGroupId() != kGroupWithoutAlternateName && preferAlternate && !job->getName2().empty()) {
        return job->getName2();
    }
    return job->getName();
}

std::string KWGDataDb::readJobConfigDesc(int jobId) {
    KVEJobConfigModel* job = readJobConfig(jobId);
    return job->getId() == -1 ? std::string("No description") : job->getDesc();
}

std::string KWGDataDb::readJobConfigIcon(int jobId) {
    KVEJobConfigModel* job = readJobConfig(jobId);
    return job->getId() == -1 ? std::string(kUnknownJobIcon) : job->getPngPath();
}

bool KWGDataDb::jobOption1In(int jobId, int first, int second, int third) {
    // No test for an unknown job here: its option1 is whatever a newly created model holds.
    int option1 = readJobConfig(jobId)->getOption1();
    return option1 == first || option1 == second || option1 == third;
}

// The first three ids are tested as they come, 0 included. The fourth counts only when it is not 0
// and differs from the first, whose test has already failed by then.
bool KWGDataDb::anyJobOption1In234(int a, int b, int c, int d) {
    if (jobOption1In(a, 2, 3, 4) || jobOption1In(b, 2, 3, 4) || jobOption1In(c, 2, 3, 4)) {
        return true;
    }
    return d != a && d != 0 && jobOption1In(d, 2, 3, 4);
}

bool KWGDataDb::anyJobOption1In134(int a, int b, int c) {
    return jobOption1In(a, 1, 3, 4) || jobOption1In(b, 1, 3, 4) || jobOption1In(c, 1, 3, 4);
}

// Follows option3 one step only. If job 12 has option3 4 the answer is 4, and job 4 is not looked
// up in turn; an id with no configuration is returned unchanged.
int KWGDataDb::readJobConfigBaseType(int jobType) {
    KVEJobConfigModel* job = readJobConfig(jobType);
    return job->getId() == -1 ? jobType : job->getOption3();
}

// Searches only the group 2 list, unlike readJobConfigBaseType: a job of another group comes back
// as its own id even if it has an option3.
int KWGDataDb::readGroup2JobOption3(int jobId) {
    if (m_group2JobConfigs == nullptr) {
        return jobId;
    }
    for (unsigned int i = 0; i < m_group2JobConfigs->count(); ++i) {
        auto* job = static_cast<KVEJobConfigModel*>(m_group2JobConfigs->objectAtIndex(i));
        if (job->getId() == jobId) {
            return job->getOption3();
        }
    }
    return jobId;
}

// ---- Crew readers

engine::CCDictionary* KWGDataDb::readAllJobConfigs() {
    // Keyed by the model's id, which is what readJobConfig looks up.
    CppSQLite3Query rows = m_db->query("SELECT * FROM JobConfig;");
    return readRowsDict<KVEJobConfigModel>(rows, &KVEJobConfigModel::getId);
}

// The option6 order carries over to the array, so open's group 2 list keeps it for as long as it
// is cached.
engine::CCArray* KWGDataDb::readJobConfigsByGroup(int groupId) {
    CppSQLite3FormattedSql sql;
    return readList<KVEJobConfigModel>(
        *m_db, sql.format("SELECT * FROM JobConfig WHERE groupId = %d ORDER BY option6;", groupId));
}

// Goes to the table instead of the cache, so the model is separate from the shared one and may be
// changed without affecting other lookups.
KVEJobConfigModel* KWGDataDb::readJobConfigById(int jobId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = m_db->query(sql.format("SELECT * FROM JobConfig WHERE _id = %d LIMIT 1;", jobId));
    KVEJobConfigModel* job = readRow<KVEJobConfigModel>(rows);
    // Relies on readRow leaving the cursor on the row it read, so that the icon column can be read
    // again. With no row the model stays as readRow made it.
    if (!rows.atEnd()) {
        // A NULL path becomes the question-mark icon.
        job->setPngPath(rowText(rows.getString("pngPath", kUnknownJobIcon)));
    }
    return job;
}

KVEJobModel* KWGDataDb::readJob(int jobType, int jobLevel) {
    CppSQLite3FormattedSql sql;
    return readOneDataRow<KVEJobModel>(
        *m_db, sql.format("SELECT * FROM Job WHERE jobType = %d AND jobLevel = %d LIMIT 1;", jobType, jobLevel));
}

KVECharacterLevelModel* KWGDataDb::readCharacterLevel(int level, int levelType) {
    m_db->checkOpen();
    // The level type is parameter 2 and has to be bound before the helper, which binds the level
    // as parameter 1 and runs the query at once.
    m_characterLevel.bindInt(2, levelType);
    return readPreparedRow<KVECharacterLevelModel>(*m_db, m_characterLevel, level);
}

KVECharacterLevelModel* KWGDataDb::readCharacterLevelForXp(int xp, int levelType) {
    m_db->checkOpen();
    m_levelForXp.bindInt(1, levelType);
    m_levelForXp.bindInt(2, xp);
    // The overload without a key is needed here: the one with a key would overwrite the level type
    // in parameter 1.
    return readPreparedRow<KVECharacterLevelModel>(*m_db, m_levelForXp);
}

KVECharacterTypeModel* KWGDataDb::readCharacterType(int typeId) {
    return readPreparedRow<KVECharacterTypeModel>(*m_db, m_characterTypeById, typeId);
}

KVETalentModel* KWGDataDb::readTalent(int talentId) {
    // Lets callCount tell how often talents are fetched; each call runs a query, as talents are
    // not cached.
    countCall("readTalent");
    CppSQLite3FormattedSql sql;
    return readOneDataRow<KVETalentModel>(*m_db, sql.format("SELECT * FROM Talent WHERE _id = %d LIMIT 1;", talentId));
}

engine::CCArray* KWGDataDb::readTalents() {
    return readList<KVETalentModel>(*m_db, "SELECT * FROM Talent ORDER BY talentName ASC;");
}

KVETraitModel* KWGDataDb::readTrait(int traitId) {
    CppSQLite3FormattedSql sql;
    return readOneDataRow<KVETraitModel>(*m_db, sql.format("SELECT * FROM Trait WHERE _id = %d LIMIT 1;", traitId));
}

KVEWeaponModel* KWGDataDb::readWeapon(int weaponId) {
    return readPreparedRow<KVEWeaponModel>(*m_db, m_weaponById, weaponId);
}

// Together with readWeaponsByGroupType6 this splits a group in two. A weapon whose type is NULL
// appears in neither, because SQL comparisons with NULL do not hold.
engine::CCArray* KWGDataDb::readWeaponsByGroupExceptType6(int groupId) {
    CppSQLite3FormattedSql sql;
    return readList<KVEWeaponModel>(
        *m_db, sql.format("SELECT * FROM Weapon WHERE groupId = %d and weaponType != 6;", groupId));
}

engine::CCArray* KWGDataDb::readWeaponsByGroupType6(int groupId) {
    CppSQLite3FormattedSql sql;
    return readList<KVEWeaponModel>(*m_db,
                                    sql.format("SELECT * FROM Weapon WHERE groupId = %d and weaponType = 6;", groupId));
}

// With several matches, which weapon is returned is up to SQLite, as the query sets no order.
KVEWeaponModel* KWGDataDb::readWeaponByGroupType(int groupId, int weaponType) {
    CppSQLite3FormattedSql sql;
    return readOneDataRow<KVEWeaponModel>(
        *m_db, sql.format("SELECT * FROM Weapon WHERE groupId = %d and weaponType = %d LIMIT 1;", groupId, weaponType));
}

KVEArmorModel* KWGDataDb::readArmor(int armorId) {
    return readPreparedRow<KVEArmorModel>(*m_db, m_armorById, armorId);
}

engine::CCArray* KWGDataDb::readArmorsByGroup(int groupId) {
    CppSQLite3FormattedSql sql;
    return readList<KVEArmorModel>(*m_db, sql.format("SELECT * FROM Armor WHERE groupId = %d;", groupId));
}

KVEArmorModel* KWGDataDb::readArmorByTypeGroup(int armorType, int groupId) {
    CppSQLite3FormattedSql sql;
    return readOneDataRow<KVEArmorModel>(
        *m_db, sql.format("SELECT * FROM Armor WHERE armorType = %d AND groupId = %d LIMIT 1;", armorType, groupId));
}

KVEGearModel* KWGDataDb::readGear(int gearId) {
    return readPreparedRow<KVEGearModel>(*m_db, m_gearById, gearId);
}

engine::CCArray* KWGDataDb::readGearsByGroup(int groupId) {
    CppSQLite3FormattedSql sql;
    return readList<KVEGearModel>(*m_db, sql.format("SELECT * FROM Gear WHERE groupId = %d ORDER BY level;", groupId));
}

// A fight reads an effect's row at every effect it applies.
KVEEffectModel* KWGDataDb::readEffect(int effectId) {
    return readPreparedRow<KVEEffectModel>(*m_db, m_effectById, effectId);
}

// The array may hold fewer than four effects and need not follow the order of the arguments, so
// match results by id and not by position.
engine::CCArray* KWGDataDb::readEffects(int id1, int id2, int id3, int id4) {
    m_db->checkOpen();
    m_effectsByIds.bindInt(1, id1);
    m_effectsByIds.bindInt(2, id2);
    m_effectsByIds.bindInt(3, id3);
    m_effectsByIds.bindInt(4, id4);
    engine::CCArray* effects = nullptr;
    {
        CppSQLite3Query rows = m_effectsByIds.query();
        effects = readRows<KVEEffectModel>(rows);
    }
    // Reset only after the block above has released the cursor, so that the next call can bind its
    // four ids.
    m_effectsByIds.reset();
    return effects;
}

// ---- Ship readers

engine::CCArray* KWGDataDb::readStartingShipTypes() {
    return readList<KVEShipTypeModel>(*m_db,
                                      "SELECT * FROM ShipType WHERE startingShip = 1 order by shipCost, baseMass;");
}

// Wider than readStartingShipTypes: a type with startingShip 2 is listed here but not there. The
// order also differs, by mass alone instead of cost first.
engine::CCArray* KWGDataDb::readShipTypesForStart() {
    return readList<KVEShipTypeModel>(*m_db, "SELECT * FROM ShipType WHERE startingShip >= 1 order by baseMass;");
}

KVEShipTypeModel* KWGDataDb::readShipType(int shipTypeId) {
    CppSQLite3FormattedSql sql;
    return readOneDataRow<KVEShipTypeModel>(*m_db,
                                            sql.format("SELECT * FROM ShipType WHERE _id = %d LIMIT 1;", shipTypeId));
}

// An aggregate always yields one row: a ship type without default
// compartments gives NULL sums, read as -1.
KVEShipComponentModel* KWGDataDb::readShipTypeComponentSummary(int shipTypeId) {
    m_db->checkOpen();
    m_shipTypeSums.bindInt(1, shipTypeId);
    KVEShipComponentModel* summary = KVEShipComponentModel::create();
    {
        CppSQLite3Query row = m_shipTypeSums.query();
        // The summary is not a row of the component table, so it carries no real id.
        summary->setId(-1);
        if (!row.atEnd()) {
            // These fields describe a single component and have no meaning for a total, so they
            // get -1, while the two costs below get 0 and add nothing to a price.
            summary->setComponentSize(-1);
            summary->setComponentType(-1);
            summary->setShipWeaponId(-1);
            summary->setShipEffectId(-1);
            summary->setSubType(-1);
            summary->setGameState(-1);
            summary->setComponentName("SUMMARY");
            summary->setInstallCost(0);
            summary->setRepairCost(0);
            copySums(row, summary);
        }
    }
    m_shipTypeSums.reset();
    return summary;
}

KVEShipWeaponModel* KWGDataDb::readShipWeapon(int weaponId) {
    CppSQLite3FormattedSql sql;
    return readOneDataRow<KVEShipWeaponModel>(*m_db,
                                              sql.format("SELECT * FROM ShipWeapon WHERE _id = %d LIMIT 1;", weaponId));
}

KVEShipEffectModel* KWGDataDb::readShipEffect(int effectId) {
    CppSQLite3FormattedSql sql;
    return readOneDataRow<KVEShipEffectModel>(*m_db,
                                              sql.format("SELECT * FROM ShipEffect WHERE _id = %d LIMIT 1;", effectId));
}

KVEShipEngineModel* KWGDataDb::readShipEngine(int engineId) {
    CppSQLite3FormattedSql sql;
    return readOneDataRow<KVEShipEngineModel>(*m_db,
                                              sql.format("SELECT * FROM ShipEngine WHERE _id = %d LIMIT 1;", engineId));
}

// ---- Contacts, missions, configuration, story combats, library, credits

engine::CCArray* KWGDataDb::readStartingContacts() {
    return readList<KVEContactModel>(*m_db,
                                     "SELECT * FROM Contact WHERE startingContact = 1 ORDER BY unlockId, typeName;");
}

KVEContactModel* KWGDataDb::readContact(int contactId) {
    CppSQLite3FormattedSql sql;
    return readOneDataRow<KVEContactModel>(*m_db,
                                           sql.format("SELECT * FROM Contact WHERE _id = %d LIMIT 1", contactId));
}

engine::CCArray* KWGDataDb::readMissionConfigsByGroup(int groupId) {
    CppSQLite3FormattedSql sql;
    return readList<KVEMissionConfigModel>(*m_db,
                                           sql.format("SELECT * FROM MissionConfig WHERE groupId = %d;", groupId));
}

engine::CCArray* KWGDataDb::readMissionConfigsByOption1(int option1) {
    CppSQLite3FormattedSql sql;
    return readList<KVEMissionConfigModel>(*m_db,
                                           sql.format("SELECT * FROM MissionConfig WHERE option1 = %d;", option1));
}

KVEMissionConfigModel* KWGDataDb::readMissionConfig(int groupId, int option1) {
    CppSQLite3FormattedSql sql;
    return readOneDataRow<KVEMissionConfigModel>(
        *m_db,
        sql.format("SELECT * FROM MissionConfig WHERE groupId = %d AND option1 = %d LIMIT 1;", groupId, option1));
}

engine::CCDictionary* KWGDataDb::readConfigs() {
    CppSQLite3Query rows = m_db->query("SELECT * FROM Config;");
    return readRowsDict<KVEConfigModel>(rows, &KVEConfigModel::getId);
}

// Gives 0 for a missing row and for a NULL value alike, so a stored 0 cannot be told from an
// absent setting; readConfigs can show whether the row exists.
int KWGDataDb::readConfig(int configId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query row = m_db->query(sql.format("SELECT * FROM Config WHERE _id = %d LIMIT 1;", configId));
    return row.atEnd() ? 0 : row.getInt("value", 0);
}

KVEBlockShipCombatModel* KWGDataDb::readBlockShipCombat(int combatId) {
    CppSQLite3FormattedSql sql;
    return readOneDataRow<KVEBlockShipCombatModel>(
        *m_db, sql.format("SELECT * FROM BlockShipCombat WHERE _id = %d LIMIT 1;", combatId));
}

KVEBlockCrewCombatModel* KWGDataDb::readBlockCrewCombat(int combatId) {
    CppSQLite3FormattedSql sql;
    return readOneDataRow<KVEBlockCrewCombatModel>(
        *m_db, sql.format("SELECT * FROM BlockCrewCombat WHERE _id = %d LIMIT 1;", combatId));
}

engine::CCArray* KWGDataDb::readLibraryPages() {
    return readList<KVELibraryPageModel>(*m_db, "SELECT * FROM LibraryPage;");
}

engine::CCArray* KWGDataDb::readBackers() {
    return readList<KVEBackerModel>(*m_db, "SELECT * FROM Backer;");
}

// Reads the whole table at every call and keeps nothing, so callers should hold on to the result.
// These rows do not pass through the base class's fillRegion, so its reading of NULL level,
// respawn and purge counts as 0 is not applied here.
engine::CCDictionary* KWGDataDb::readRegionsDict() {
    countCall("readRegionsDict");
    CppSQLite3Query rows = m_db->query("SELECT * FROM Region;");
    return readRowsDict<KVERegionModel>(rows, &KVERegionModel::getId);
}
