// Support for tests of the reference-counted object world: probes that write
// their name into a shared log when destroyed (so a test sees exactly when and
// in which order references are let go; copies carry the name plus "'"), and a
// fixture that starts and ends every test with no autorelease pool at all.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CCObject.h"
#include "engine/CCPoolManager.h"

namespace enginetest {

using DestructionLog = std::vector<std::string>;

class Probe : public engine::CCObject {
public:
    Probe(DestructionLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}
    ~Probe() override { m_log.push_back(m_name); }

    // An autoreleased probe, as engine create() functions return.
    static Probe* create(DestructionLog& log, const std::string& name) {
        Probe* probe = new Probe(log, name);
        probe->autorelease();
        return probe;
    }

    engine::CCObject* copyWithZone(engine::CCZone*) override { return new Probe(m_log, m_name + "'"); }

    const std::string& name() const { return m_name; }

private:
    DestructionLog& m_log;
    std::string m_name;
};

inline bool wasDestroyed(const DestructionLog& log, const std::string& name) {
    for (const std::string& entry : log) {
        if (entry == name) {
            return true;
        }
    }
    return false;
}

// Each test starts with no pool manager; whatever is still autoreleased at
// the end is drained before the log goes away.
class ObjectTest : public ::testing::Test {
protected:
    void SetUp() override { engine::CCPoolManager::purgePoolManager(); }
    void TearDown() override { engine::CCPoolManager::purgePoolManager(); }

    // Drains the current pool, as the director does at the end of a frame.
    static void drain() { engine::CCPoolManager::sharedPoolManager()->pop(); }

    DestructionLog log;
};

}  // namespace enginetest
