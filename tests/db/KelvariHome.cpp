/*
 * Points the engine's file lookup at sample data for one test and puts it back afterwards. SetUp
 * saves the search paths before replacing them, and TearDown hands that saved list back. Each
 * change of search paths or resource folder ends with a purge of the lookup's cache, so that a
 * path found under the former setup is not reused.
 */
#include "KelvariHome.h"

#include <filesystem>

#include "engine/CCFileUtils.h"
#include "engine/CCPoolManager.h"
#include "platform/base/PlatformPaths.h"

void KelvariHomeTest::SetUp() {
    m_savedSearchPaths = engine::CCFileUtils::sharedFileUtils()->getSearchPaths();
    searchSampleDataFirst(true);
    forgetCachedPaths();
}

void KelvariHomeTest::TearDown() {
    engine::CCPoolManager::purgePoolManager();
    m_savedResources.restore();
    engine::CCFileUtils::sharedFileUtils()->setSearchPaths(m_savedSearchPaths);
    forgetCachedPaths();
}

void KelvariHomeTest::useHomeFolderNamed(const std::string& name) {
    m_home.moveBelow(name);
}

void KelvariHomeTest::hideResources() {
    m_savedResources.set(m_emptyResources.file(""));
    searchSampleDataFirst(false);
    forgetCachedPaths();
}

void KelvariHomeTest::restoreResources() {
    m_savedResources.restore();
    searchSampleDataFirst(true);
    forgetCachedPaths();
}

std::string KelvariHomeTest::caches() const {
    return platform::PlatformPaths::cachesPath();
}

bool KelvariHomeTest::exists(const std::string& path) const {
    std::error_code ignored;
    // The error_code overload answers false when the lookup itself fails, where the plain one
    // would throw.
    return std::filesystem::exists(path, ignored);
}

// The sample folder holds "data.mp3" and the four map files; a name not
// found there falls through to the resource folder, as the game looks every
// name up.
void KelvariHomeTest::searchSampleDataFirst(bool first) {
    std::vector<std::string> paths;
    if (first) {
        paths.push_back(KELVARI_SAMPLE_DATA_DIR);
    }
    // With first false the list handed over is empty, which drops every search path and not just
    // the sample folder.
    engine::CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
}

void KelvariHomeTest::forgetCachedPaths() {
    engine::CCFileUtils::sharedFileUtils()->purgeCachedEntries();
}
