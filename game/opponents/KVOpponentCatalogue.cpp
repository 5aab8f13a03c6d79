/*
 * Each lookup tries its map first and reads the database only on a miss, retaining the result so
 * that it outlives the read; the destructor gives those retains back, so callers borrow the rows
 * and may use them only while the catalogue lives, unless they retain them too.
 */
#include "game/opponents/KVOpponentCatalogue.h"

#include <algorithm>

#include "db/KWGGameDb.h"
#include "engine/CCDictionary.h"
#include "models/KVECharacterLevelModel.h"
#include "models/KVEJobModel.h"

namespace {

constexpr int kHighestJobLevel = 32;

}  // namespace

KVOpponentCatalogue::KVOpponentCatalogue(KWGGameDb* gameDb) : m_gameDb(gameDb) {}

KVOpponentCatalogue::~KVOpponentCatalogue() {
    for (auto& entry : m_levels) {
        entry.second->release();
    }
    for (auto& entry : m_jobs) {
        entry.second->release();
    }
}

KVECharacterLevelModel* KVOpponentCatalogue::levelRow(int level, int levelType) {
    const std::pair<int, int> key(level, levelType);
    auto found = m_levels.find(key);
    if (found != m_levels.end()) {
        return found->second;
    }
    KVECharacterLevelModel* row = m_gameDb->readCharacterLevel(level, levelType);
    row->retain();
    m_levels[key] = row;
    return row;
}

KVEJobModel* KVOpponentCatalogue::jobAtLevel(int jobType, int jobLevel) {
    // The cap comes before the lookup, so levels 33 and 40 share the one entry stored under 32.
    const int level = std::min(jobLevel, kHighestJobLevel);
    auto found = m_jobs.find(level);
    engine::CCDictionary* jobs = nullptr;
    if (found != m_jobs.end()) {
        jobs = found->second;
    } else {
        jobs = m_gameDb->readJobLevel(level);
        jobs->retain();
        m_jobs[level] = jobs;
    }
    return static_cast<KVEJobModel*>(jobs->objectForIntKey(jobType));
}
