#include "db/KWGDataBaseDb.h"

#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3FormattedSql.h"
#include "db/storage/CppSQLite3Query.h"
#include "db/storage/CppSQLite3Statement.h"
#include "db/KVEDbKeys.h"
#include "db/KVEPackagedFile.h"
#include "db/KVETrustedSchema.h"
#include "db/storage/CppSQLite3Exception.h"
#include "engine/CCFileUtils.h"
#include "models/KVEBlock2Model.h"
#include "models/KVEBlockGroupModel.h"
#include "models/KVERegionModel.h"
#include "models/RowReaders.h"
#include "platform/base/CCLog.h"
#include "platform/base/PlatformPaths.h"

#include <set>
#include <string>

namespace {

const char* const kCachesFolder = "../Library/Caches/";

// The region readers of this class read these counts as 0 when NULL; every
// other integer of a region reads as -1.
void fillRegion(CppSQLite3Query& row, KVERegionModel* region) {
    region->fillFromQuery(row);
    region->setMinLevel(row.getInt("minLevel", 0));
    region->setMaxLevel(row.getInt("maxLevel", 0));
    region->setRespawn(row.getInt("respawn", 0));
    region->setRespawnDice(row.getInt("respawnDice", 0));
    region->setRestorePurge(row.getInt("restorePurge", 0));
}

engine::CCArray* readRegionList(CppSQLite3DB& db, const char* sql) {
    CppSQLite3Query rows = db.query(sql);
    engine::CCArray* regions = engine::CCArray::create();
    for (; !rows.atEnd(); rows.next()) {
        KVERegionModel* region = KVERegionModel::create();
        fillRegion(rows, region);
        regions->addObject(region);
    }
    return regions;
}

}  // namespace

KWGDataBaseDb::KWGDataBaseDb() = default;

KWGDataBaseDb::~KWGDataBaseDb() = default;

std::string KWGDataBaseDb::workingCopyPath() {
    const std::string folder = engine::CCFileUtils::sharedFileUtils()->getWritablePath() + kCachesFolder;
    platform::PlatformPaths::makeDirectories(folder);
    return folder + "data.db";
}

void KWGDataBaseDb::open(bool force) {
    m_path = workingCopyPath();
    openKeyed();
    if (force || !workingCopyUsable()) {
        replaceWorkingCopy();
    }
    prepareStatements();
}

// The working copy is only a copy of the packaged file: one that is out of
// date, does not read, holds SQL the game does not make (a trigger, a view,
// a stranger's table) or fails SQLite's page check is copied again. The
// schema is looked at before any statement of the game runs on the copy;
// the page check runs once per file per run; the copy is small.
bool KWGDataBaseDb::workingCopyUsable() {
    static std::set<std::string> checked;
    try {
        const std::string stranger = KVETrustedSchema::data().firstStranger(*m_db, "main");
        if (!stranger.empty()) {
            engine::CCLog("The game data copy %s holds a %s the game does not make; copying it again", m_path.c_str(),
                          stranger.c_str());
            return false;
        }
        if (readUserVersion() != expectedVersion()) {
            return false;
        }
        if (checked.count(m_path) == 0) {
            if (!isIntact()) {
                engine::CCLog("The game data copy %s is damaged; copying it again", m_path.c_str());
                return false;
            }
            checked.insert(m_path);
        }
        return true;
    } catch (const CppSQLite3Exception& error) {
        engine::CCLog("The game data copy %s does not read (%s); copying it again", m_path.c_str(),
                      error.errorMessage());
        return false;
    }
}

void KWGDataBaseDb::openKeyed() {
    m_db->open(m_path.c_str());
    const std::string key = KVEDbKeys::data();
    m_db->setKey(key.data(), static_cast<int>(key.size()));
}

// The version is stamped only after a complete copy: a copy that fails leaves
// the old version (0 for a first launch), so the next start tries again.
void KWGDataBaseDb::replaceWorkingCopy() {
    m_db->close();
    KVEPackagedFile::copyTo("data.mp3", m_path);
    openKeyed();
    CppSQLite3FormattedSql sql;
    m_db->execute(sql.format("pragma user_version=%d;", expectedVersion()));
}

void KWGDataBaseDb::prepareStatements() {
    m_regionById = m_db->prepare("SELECT * FROM Region WHERE _id = ?;");
}

void KWGDataBaseDb::close() {
    m_regionById.finalize();
    KVEBaseDb::close();
}

KVERegionModel* KWGDataBaseDb::readRegion(int regionId) {
    m_db->checkOpen();
    m_regionById.bindInt(1, regionId);
    KVERegionModel* region = KVERegionModel::create();
    {
        CppSQLite3Query row = m_regionById.query();
        if (!row.atEnd()) {
            fillRegion(row, region);
        }
    }
    m_regionById.reset();
    return region;
}

engine::CCArray* KWGDataBaseDb::readRegionsFirst46() {
    return readRegionList(*m_db, "SELECT * FROM Region WHERE _id <= 46 ORDER BY productId, _id;");
}

engine::CCArray* KWGDataBaseDb::readRegions() {
    return readRegionList(*m_db, "SELECT * FROM Region ORDER BY productId, _id;");
}

engine::CCArray* KWGDataBaseDb::readBlock2sByEventType(const char* eventType) {
    CppSQLite3Statement select = m_db->prepare("SELECT * FROM Block2 WHERE EventType = ?1;");
    select.bindText(1, eventType);
    CppSQLite3Query rows = select.query();
    return readRows<KVEBlock2Model>(rows);
}

KVEBlock2Model* KWGDataBaseDb::readBlock2(int blockId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = m_db->query(sql.format("SELECT * FROM Block2 WHERE _id = %d LIMIT 1;", blockId));
    return readRow<KVEBlock2Model>(rows);
}

KVEBlockGroupModel* KWGDataBaseDb::readBlockGroup(int groupId) {
    CppSQLite3FormattedSql sql;
    CppSQLite3Query rows = m_db->query(sql.format("SELECT * FROM BlockGroup WHERE _id = %d", groupId));
    return readRow<KVEBlockGroupModel>(rows);
}
