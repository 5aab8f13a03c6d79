#include "TemporaryHome.h"

#include "engine/CCFileUtils.h"
#include "engine/CCPoolManager.h"
#include "platform/base/PlatformPaths.h"

namespace {

// The engine caches full paths below the old home, and autoreleased rows may
// still point at its databases: both go whenever the home changes.
void forgetOldHome() {
    engine::CCPoolManager::purgePoolManager();
    engine::CCFileUtils::sharedFileUtils()->purgeCachedEntries();
}

}  // namespace

TemporaryHome::TemporaryHome(const std::string& tag) : m_folder(tag), m_savedHome("KELVARI_HOME") {
    point(m_folder.file("home"));
    forgetOldHome();
}

TemporaryHome::~TemporaryHome() {
    engine::CCPoolManager::purgePoolManager();
    m_savedHome.restore();
    engine::CCFileUtils::sharedFileUtils()->purgeCachedEntries();
}

std::string TemporaryHome::documents() {
    return platform::PlatformPaths::documentsPath();
}

void TemporaryHome::moveBelow(const std::string& name) {
    point(m_folder.file(name) + "/home");
}

void TemporaryHome::point(const std::string& home) {
    m_home = home;
    m_savedHome.set(m_home);
}
