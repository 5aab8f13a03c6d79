// The catalogue rows one generation reads again and again, each read once:
// the CharacterLevel rows by level and level type and the Job rows by job
// level. Lives for one call of a generator; never shared between calls.
#pragma once

#include <map>
#include <utility>

class KWGGameDb;
class KVECharacterLevelModel;
class KVEJobModel;
namespace engine {
class CCDictionary;
class CCObject;
}  // namespace engine

class KVOpponentCatalogue {
public:
    explicit KVOpponentCatalogue(KWGGameDb* gameDb);
    ~KVOpponentCatalogue();
    KVOpponentCatalogue(const KVOpponentCatalogue&) = delete;
    KVOpponentCatalogue& operator=(const KVOpponentCatalogue&) = delete;

    // Level types: 1 captains, 2 officers, 3 crew. A missing row reads as an
    // empty row (_id -1, every value 0).
    KVECharacterLevelModel* levelRow(int level, int levelType);
    // The Job row of a job at a level (levels above 32 read level 32); null
    // when the job has no row there.
    KVEJobModel* jobAtLevel(int jobType, int jobLevel);

private:
    KWGGameDb* m_gameDb;                                              // not owned
    std::map<std::pair<int, int>, KVECharacterLevelModel*> m_levels;  // retained
    std::map<int, engine::CCDictionary*> m_jobs;                      // by job level; retained
};
