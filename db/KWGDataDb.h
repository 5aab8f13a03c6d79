// The game-data database object every screen reads the catalogues through
// (usually the one held by KVDataActivity): the expected data version, an
// in-memory cache of the job configurations that the crew screens look up
// for every job name, icon and description, and one reader per catalogue
// query (crew: jobs, levels, talents, traits, equipment, effects; ships,
// contacts, missions, configuration, story combats, library, backers).
#pragma once

#include <map>
#include <string>

#include "db/storage/CppSQLite3Statement.h"
#include "db/KWGDataBaseDb.h"

namespace engine {
class CCArray;
class CCDictionary;
}  // namespace engine
class KVEArmorModel;
class KVEBlockCrewCombatModel;
class KVEBlockShipCombatModel;
class KVECharacterLevelModel;
class KVECharacterTypeModel;
class KVEContactModel;
class KVEEffectModel;
class KVEGearModel;
class KVEJobConfigModel;
class KVEJobModel;
class KVEMissionConfigModel;
class KVEShipComponentModel;
class KVEShipEffectModel;
class KVEShipEngineModel;
class KVEShipTypeModel;
class KVEShipWeaponModel;
class KVETalentModel;
class KVETraitModel;
class KVEWeaponModel;
class CppSQLite3DB;

class KWGDataDb : public KWGDataBaseDb {
public:
    KWGDataDb();
    ~KWGDataDb() override;

    // Opening fills (or refreshes) the job-configuration cache; closing keeps
    // it, so the cache lookups answer while the connection is closed.
    void open(bool force) override;
    void close() override;
    int expectedVersion() override;

    // Attaches the working copy to db as the schema "data", the way the map
    // and save databases read the catalogues. A copy that holds SQL the game
    // does not make (it may have been changed since it was last opened) is
    // copied again before any statement reads it; raises
    // CppSQLite3Exception when that fails.
    static void attachWorkingCopy(CppSQLite3DB& db);

    // The cache itself (retained by the setters).
    virtual engine::CCDictionary* getJobConfigs();
    virtual void setJobConfigs(engine::CCDictionary* jobConfigs);
    virtual engine::CCArray* getGroup2JobConfigs();
    virtual void setGroup2JobConfigs(engine::CCArray* jobConfigs);

    // Counts calls of a reader by name (diagnostics only).
    void countCall(const std::string& name);
    int callCount(const std::string& name) const;

    // Job-configuration lookups from the cache. readJobConfig hands out the
    // cached row itself; unknown ids give fall-backs, never null.
    KVEJobConfigModel* readJobConfig(int jobId);
    std::string readJobConfigName(int jobId, bool preferAlternate);
    std::string readJobConfigDesc(int jobId);
    std::string readJobConfigIcon(int jobId);
    bool anyJobOption1In234(int a, int b, int c, int d);
    bool anyJobOption1In134(int a, int b, int c);
    // The base job a job builds on, its row's option3: readJobConfigBaseType
    // reads a row of any group, readGroup2JobOption3 a profession's (group 2)
    // row only; an id without such a row is its own base.
    int readJobConfigBaseType(int jobType);
    int readGroup2JobOption3(int jobId);

    // Crew readers.
    engine::CCDictionary* readAllJobConfigs();
    engine::CCArray* readJobConfigsByGroup(int groupId);
    KVEJobConfigModel* readJobConfigById(int jobId);
    KVEJobModel* readJob(int jobType, int jobLevel);
    KVECharacterLevelModel* readCharacterLevel(int level, int levelType);
    KVECharacterLevelModel* readCharacterLevelForXp(int xp, int levelType);
    KVECharacterTypeModel* readCharacterType(int typeId);
    KVETalentModel* readTalent(int talentId);
    engine::CCArray* readTalents();
    KVETraitModel* readTrait(int traitId);
    KVEWeaponModel* readWeapon(int weaponId);
    engine::CCArray* readWeaponsByGroupExceptType6(int groupId);
    engine::CCArray* readWeaponsByGroupType6(int groupId);
    KVEWeaponModel* readWeaponByGroupType(int groupId, int weaponType);
    KVEArmorModel* readArmor(int armorId);
    engine::CCArray* readArmorsByGroup(int groupId);
    KVEArmorModel* readArmorByTypeGroup(int armorType, int groupId);
    KVEGearModel* readGear(int gearId);
    engine::CCArray* readGearsByGroup(int groupId);
    KVEEffectModel* readEffect(int effectId);
    // The distinct rows among the four ids, in no particular order.
    engine::CCArray* readEffects(int id1, int id2, int id3, int id4);

    // Ship readers.
    engine::CCArray* readStartingShipTypes();
    engine::CCArray* readShipTypesForStart();
    KVEShipTypeModel* readShipType(int shipTypeId);
    // Sums over the ship type's default compartments, as one component.
    KVEShipComponentModel* readShipTypeComponentSummary(int shipTypeId);
    KVEShipWeaponModel* readShipWeapon(int weaponId);
    KVEShipEffectModel* readShipEffect(int effectId);
    KVEShipEngineModel* readShipEngine(int engineId);

    // Contacts, missions, configuration, story combats, library, credits.
    engine::CCArray* readStartingContacts();
    KVEContactModel* readContact(int contactId);
    engine::CCArray* readMissionConfigsByGroup(int groupId);
    engine::CCArray* readMissionConfigsByOption1(int option1);
    KVEMissionConfigModel* readMissionConfig(int groupId, int option1);
    engine::CCDictionary* readConfigs();
    // The row's value; 0 when there is no row or its value is NULL.
    int readConfig(int configId);
    KVEBlockShipCombatModel* readBlockShipCombat(int combatId);
    KVEBlockCrewCombatModel* readBlockCrewCombat(int combatId);
    engine::CCArray* readLibraryPages();
    engine::CCArray* readBackers();
    engine::CCDictionary* readRegionsDict();

private:
    void prepareStatements();
    bool jobOption1In(int jobId, int first, int second, int third);

    CppSQLite3Statement m_levelForXp;    // prepared on open; empty while closed
    CppSQLite3Statement m_effectsByIds;  // prepared on open; empty while closed
    CppSQLite3Statement m_effectById;    // prepared on open; empty while closed
    CppSQLite3Statement m_shipTypeSums;  // prepared on open; empty while closed
    // The rows a crew member's models are read from, one per member and
    // item: prepared on open, bound per read; empty while closed.
    CppSQLite3Statement m_characterLevel;
    CppSQLite3Statement m_characterTypeById;
    CppSQLite3Statement m_weaponById;
    CppSQLite3Statement m_armorById;
    CppSQLite3Statement m_gearById;
    std::map<std::string, int> m_callCounts;        // reader name -> calls
    engine::CCDictionary* m_jobConfigs = nullptr;   // job configurations by _id; null before the first open
    engine::CCArray* m_group2JobConfigs = nullptr;  // group-2 rows by option6; null before the first open
};
