/*
 * Checks what script engines are told when objects and handler entries die, that the engine
 * manager is not created as a side effect, and how the clock function reads. A fake engine writes
 * each notification into a log that the test inspects. Manager and autorelease pool are
 * process-wide, so the fixture purges both around every test; purging the pool is also how tests
 * make autoreleased entries die on cue.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/CCObject.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScriptEngineManager.h"
#include "engine/CCScriptEngineProtocol.h"
#include "engine/CCScriptHandlerEntry.h"
#include "engine/CCTime.h"
#include "engine/CCTouchScriptHandlerEntry.h"

using namespace engine;

namespace {

struct EngineLog {
    std::vector<CCObject*> forgottenObjects;
    std::vector<int> forgottenHandlers;
    bool destroyed = false;
};

class FakeScriptEngine : public CCScriptEngineProtocol {
public:
    FakeScriptEngine(EngineLog& log, int type) : m_log(log), m_type(type) {}
    // The only sign a test has that the manager deleted the engine it was given.
    ~FakeScriptEngine() override { m_log.destroyed = true; }
    int getScriptType() override { return m_type; }
    void removeScriptObjectByCCObject(CCObject* object) override { m_log.forgottenObjects.push_back(object); }
    void removeScriptHandler(int handler) override { m_log.forgottenHandlers.push_back(handler); }
    int executeEventWithArgs(int, CCArray*) override { return 0; }

private:
    EngineLog& m_log;
    int m_type;
};

class ScriptSupportTest : public ::testing::Test {
protected:
    void SetUp() override {
        CCScriptEngineManager::purgeSharedManager();
        CCPoolManager::purgePoolManager();
    }
    void TearDown() override {
        // The pool goes first, so that entries still in it die while the engine they report to is
        // installed.
        CCPoolManager::purgePoolManager();
        CCScriptEngineManager::purgeSharedManager();
    }
};

}  // namespace

TEST_F(ScriptSupportTest, DestroyingObjectsDoesNotCreateTheManager) {
    CCObject* object = new CCObject();
    object->release();
    CCObject local;
    // Calls the hook directly as well, for an object that never had a script binding.
    CCScriptEngineManager::onObjectDestroyed(&local);
    EXPECT_FALSE(CCScriptEngineManager::exists());
}

TEST_F(ScriptSupportTest, ObjectHookTellsAJavascriptEngineAboutEveryObject) {
    EngineLog lua, js;
    CCObject object;
    // The manager takes ownership of the engine, so the test never deletes it.
    CCScriptEngineManager::sharedManager()->setScriptEngine(new FakeScriptEngine(lua, kScriptTypeLua));
    CCScriptEngineManager::onObjectDestroyed(&object);  // unbound object, script type 1
    EXPECT_TRUE(lua.forgottenObjects.empty());

    CCScriptEngineManager::sharedManager()->setScriptEngine(new FakeScriptEngine(js, kScriptTypeJavascript));
    EXPECT_TRUE(lua.destroyed);  // replacing the engine deletes the old one
    CCScriptEngineManager::onObjectDestroyed(&object);
    // Exactly one entry: the same unbound object that the Lua engine was not told about.
    EXPECT_EQ(js.forgottenObjects, std::vector<CCObject*>{&object});

    CCScriptEngineManager::purgeSharedManager();
    EXPECT_TRUE(js.destroyed);
    EXPECT_FALSE(CCScriptEngineManager::exists());
}

TEST_F(ScriptSupportTest, EntriesNumberThemselvesAndForgetTheirHandler) {
    CCScriptHandlerEntry* first = CCScriptHandlerEntry::create(0);
    CCTouchScriptHandlerEntry* touch = CCTouchScriptHandlerEntry::create(42, true, -5, false);
    // Both kinds of entry draw from one counter. Only the difference is checked, because other
    // tests may have advanced it.
    EXPECT_EQ(touch->getEntryId(), first->getEntryId() + 1);
    EXPECT_EQ(touch->getHandler(), 42);
    EXPECT_TRUE(touch->isMultiTouches());
    EXPECT_EQ(touch->getPriority(), -5);
    EXPECT_FALSE(touch->getSwallowsTouches());

    EngineLog log;
    CCScriptEngineManager::sharedManager()->setScriptEngine(new FakeScriptEngine(log, kScriptTypeLua));
    touch->retain();
    CCPoolManager::purgePoolManager();  // the pool lets go of both entries
    // The first entry is destroyed here, yet nothing is reported: handler 0 counts as no handler.
    // The touch entry survives through the extra reference.
    EXPECT_TRUE(log.forgottenHandlers.empty());
    touch->release();
    EXPECT_EQ(log.forgottenHandlers, std::vector<int>{42});
}

TEST_F(ScriptSupportTest, EntryWithoutInstalledEngineDiesQuietly) {
    // Handler 7 would have to be reported if an engine were installed; the entry must not create
    // the manager just to find out.
    CCScriptHandlerEntry::create(7);
    CCPoolManager::purgePoolManager();
    EXPECT_FALSE(CCScriptEngineManager::exists());
}

TEST(CCTime, ReadsTheClockOnlyWhenAsked) {
    EXPECT_EQ(currentTimeOfDay(nullptr), 0);
    // Start values no clock reading would give, so a call that writes nothing fails the checks
    // below.
    cc_timeval first{-1, -1}, second{-1, -1};
    EXPECT_EQ(currentTimeOfDay(&first), 0);
    EXPECT_EQ(currentTimeOfDay(&second), 0);
    EXPECT_GT(first.tv_sec, 1600000000);
    EXPECT_GE(first.tv_usec, 0);
    EXPECT_LT(first.tv_usec, 1000000);
    // Equal is allowed, as both reads can fall into the same microsecond. The LL factor makes the
    // sum 64 bits wide, too large for 32.
    EXPECT_GE(second.tv_sec * 1000000LL + second.tv_usec, first.tv_sec * 1000000LL + first.tv_usec);
}
