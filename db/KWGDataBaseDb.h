// The game-data database: the read-only catalogues (regions, story blocks,
// ships, equipment, jobs, configuration), shipped as "data.mp3" and used from
// the working copy "data.db" in the caches folder, which is replaced from the
// package whenever its version is not the one the program expects. This
// abstract part opens the copy and reads regions and story blocks; KWGDataDb
// is the class the game creates.
#pragma once

#include <string>

#include "db/storage/CppSQLite3Statement.h"
#include "db/KVEBaseDb.h"

namespace engine {
class CCArray;
}
class KVEBlock2Model;
class KVEBlockGroupModel;
class KVERegionModel;

class KWGDataBaseDb : public KVEBaseDb {
public:
    KWGDataBaseDb();
    ~KWGDataBaseDb() override;

    // Opening and closing. open replaces the working copy first when its
    // version is not expectedVersion() or when force is set; it raises
    // CppSQLite3Exception, leaving the copy as it was, when the packaged file
    // cannot be read or copied.
    virtual void open(bool force);
    void close() override;
    virtual int expectedVersion() = 0;

    // Regions; readRegion of an unknown id gives a model left as created
    // (_id 0). The lists are ordered by productId.
    KVERegionModel* readRegion(int regionId);
    engine::CCArray* readRegionsFirst46();
    engine::CCArray* readRegions();

    // Story blocks; unknown ids give _id -1.
    engine::CCArray* readBlock2sByEventType(const char* eventType);
    KVEBlock2Model* readBlock2(int blockId);
    KVEBlockGroupModel* readBlockGroup(int groupId);

    // The working copy's full path, in the caches folder beside the
    // documents folder; the map and save databases attach it from there.
    static std::string workingCopyPath();

private:
    void openKeyed();
    bool workingCopyUsable();
    void replaceWorkingCopy();
    void prepareStatements();

    CppSQLite3Statement m_regionById;  // prepared on open; empty while closed
};
