#include "KelvariHome.h"

#include <cstdlib>
#include <filesystem>

#include "db/CppSQLite3DB.h"
#include "engine/CCFileUtils.h"
#include "engine/CCPoolManager.h"
#include "platform/PlatformPaths.h"

void KelvariHomeTest::SetUp()
{
    const char* home = std::getenv("KELVARI_HOME");
    m_hadHome = home != nullptr;
    m_savedHome = home ? home : "";
    const char* resources = std::getenv("KELVARI_RESOURCES");
    m_hadResources = resources != nullptr;
    m_savedResources = resources ? resources : "";
    m_home = m_folder.file("home");
    setenv("KELVARI_HOME", m_home.c_str(), 1);
    engine::CCPoolManager::purgePoolManager();
    m_savedSearchPaths = engine::CCFileUtils::sharedFileUtils()->getSearchPaths();
    searchSampleDataFirst(true);
    forgetCachedPaths();
}

void KelvariHomeTest::TearDown()
{
    engine::CCPoolManager::purgePoolManager();
    setOrUnset("KELVARI_HOME", m_savedHome, m_hadHome);
    setOrUnset("KELVARI_RESOURCES", m_savedResources, m_hadResources);
    engine::CCFileUtils::sharedFileUtils()->setSearchPaths(m_savedSearchPaths);
    forgetCachedPaths();
}

void KelvariHomeTest::useHomeFolderNamed(const std::string& name)
{
    m_home = m_folder.file(name) + "/home";
    setenv("KELVARI_HOME", m_home.c_str(), 1);
}

void KelvariHomeTest::hideResources()
{
    setenv("KELVARI_RESOURCES", m_emptyResources.file("").c_str(), 1);
    searchSampleDataFirst(false);
    forgetCachedPaths();
}

void KelvariHomeTest::restoreResources()
{
    setOrUnset("KELVARI_RESOURCES", m_savedResources, m_hadResources);
    searchSampleDataFirst(true);
    forgetCachedPaths();
}

std::string KelvariHomeTest::documents() const
{
    return platform::PlatformPaths::documentsPath();
}

std::string KelvariHomeTest::caches() const
{
    return platform::PlatformPaths::cachesPath();
}

bool KelvariHomeTest::exists(const std::string& path) const
{
    std::error_code ignored;
    return std::filesystem::exists(path, ignored);
}

std::unique_ptr<CppSQLite3DB> KelvariHomeTest::openRaw(const std::string& path, const std::string& passphrase)
{
    auto db = std::make_unique<CppSQLite3DB>();
    db->open(path.c_str());
    db->setKey(passphrase.data(), static_cast<int>(passphrase.size()));
    return db;
}

void KelvariHomeTest::setOrUnset(const char* name, const std::string& value, bool wasSet)
{
    if (wasSet) {
        setenv(name, value.c_str(), 1);
    } else {
        unsetenv(name);
    }
}

// The sample folder holds "data.mp3" and the four map files; a name not
// found there falls through to the resource folder, as the game looks every
// name up.
void KelvariHomeTest::searchSampleDataFirst(bool first)
{
    std::vector<std::string> paths;
    if (first) {
        paths.push_back(KELVARI_SAMPLE_DATA_DIR);
    }
    engine::CCFileUtils::sharedFileUtils()->setSearchPaths(paths);
}

void KelvariHomeTest::forgetCachedPaths()
{
    engine::CCFileUtils::sharedFileUtils()->purgeCachedEntries();
}
