/*
 * Checks how components are attached to an owner, updated and detached. Most tests drive a
 * container directly, with a dummy owner, and compare a log of enter, update and exit calls
 * written by a small component class. A flag set on destruction shows when the last reference
 * goes. The final test uses a real node and the director's scheduler, to show how a node's own
 * update and its components depend on each other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CCComponent.h"
#include "engine/CCComponentContainer.h"
#include "engine/CCNode.h"
#include "engine/CCPoolManager.h"
#include "engine/CCScheduler.h"

#include "DirectorTestSupport.h"

using namespace engine;

namespace {

using Calls = std::vector<std::string>;

// Logs its lifecycle calls as "enter:name", "exit:name", "update:name".
class LoggingComponent : public CCComponent {
public:
    // The component keeps a reference to the log and a pointer to the flag, so both must outlive
    // it. A test that passes a local flag has to see the component destroyed before its body ends.
    static LoggingComponent* create(const std::string& name, Calls& calls, bool* destroyed = nullptr) {
        LoggingComponent* component = new LoggingComponent(name, calls, destroyed);
        component->autorelease();
        return component;
    }
    ~LoggingComponent() override {
        // Records the moment the last reference goes; the flag is optional.
        if (m_destroyed != nullptr) *m_destroyed = true;
    }
    void onEnter() override { m_calls.push_back("enter:" + getName()); }
    void onExit() override { m_calls.push_back("exit:" + getName()); }
    void update(float) override { m_calls.push_back("update:" + getName()); }

private:
    LoggingComponent(const std::string& name, Calls& calls, bool* destroyed)
        : CCComponent(name), m_calls(calls), m_destroyed(destroyed) {}

    Calls& m_calls;
    bool* m_destroyed;
};

class CCComponentContainerTest : public ::testing::Test {
protected:
    // Emptying the pool before and after a test keeps autoreleased components from one test out of
    // the next.
    void SetUp() override { CCPoolManager::purgePoolManager(); }
    void TearDown() override { CCPoolManager::purgePoolManager(); }

    CCNode* owner = reinterpret_cast<CCNode*>(0x1000);  // only stored, never dereferenced
    Calls calls;
};

}  // namespace

TEST_F(CCComponentContainerTest, AddAttachesOnceByName) {
    CCComponentContainer container(owner);
    EXPECT_TRUE(container.isEmpty());
    // A container that has had nothing added answers a lookup with null.
    EXPECT_EQ(container.get("a"), nullptr);

    LoggingComponent* first = LoggingComponent::create("a", calls);
    LoggingComponent* second = LoggingComponent::create("a", calls);
    EXPECT_TRUE(container.add(first));
    // The name is already taken, so the newcomer is refused: it gets no owner, its onEnter is not
    // called, and the first component stays in place.
    EXPECT_FALSE(container.add(second));
    EXPECT_EQ(container.get("a"), first);
    EXPECT_EQ(first->getOwner(), owner);
    EXPECT_EQ(second->getOwner(), nullptr);
    EXPECT_EQ(calls, Calls{"enter:a"});
    EXPECT_FALSE(container.isEmpty());
    EXPECT_EQ(container.get(nullptr), nullptr);
}

TEST_F(CCComponentContainerTest, RemoveByNameDetachesAndReleases) {
    CCComponentContainer container(owner);
    bool destroyed = false;
    // A name this long shows that the key is kept and compared whole.
    std::string longName(300, 'n');
    LoggingComponent* component = LoggingComponent::create(longName, calls, &destroyed);
    container.add(component);
    // While the pool still held a reference, removal could not destroy the component and the flag
    // would stay false.
    CCPoolManager::purgePoolManager();  // only the container holds it now
    EXPECT_FALSE(destroyed);

    EXPECT_FALSE(container.removeByName("other"));
    EXPECT_TRUE(container.removeByName(longName.c_str()));
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(calls, (Calls{"enter:" + longName, "exit:" + longName}));
    EXPECT_TRUE(container.isEmpty());
}

TEST_F(CCComponentContainerTest, RemoveReportsTrueWheneverThereIsADictionary) {
    CCComponentContainer container(owner);
    LoggingComponent* stranger = LoggingComponent::create("s", calls);
    // The container creates its dictionary on the first add, so before that a removal reports
    // false.
    EXPECT_FALSE(container.remove(stranger));

    LoggingComponent* member = LoggingComponent::create("m", calls);
    container.add(member);
    // True here does not mean that the component was found. The stranger was never added, and the
    // member is still there afterwards.
    EXPECT_TRUE(container.remove(stranger));
    EXPECT_EQ(container.get("m"), member);
    EXPECT_TRUE(container.remove(member));
    EXPECT_EQ(member->getOwner(), nullptr);
    EXPECT_EQ(container.get("m"), nullptr);
    EXPECT_EQ(calls, (Calls{"enter:m", "exit:m"}));
}

TEST_F(CCComponentContainerTest, VisitUpdatesInInsertionOrder) {
    CCComponentContainer container(owner);
    container.add(LoggingComponent::create("b", calls));
    container.add(LoggingComponent::create("a", calls));
    // Drops the two enter entries, so the comparison below sees updates alone.
    calls.clear();
    container.visit(0.016f);
    // Adding b before a tells insertion order apart from alphabetical order.
    EXPECT_EQ(calls, (Calls{"update:b", "update:a"}));
}

TEST_F(CCComponentContainerTest, RemoveAllDetachesAndReleasesEveryComponent) {
    CCComponentContainer container(nullptr);  // an owner-less container has no update to stop
    container.removeAll();                    // no dictionary yet: nothing to do
    bool destroyedA = false, destroyedB = false;
    container.add(LoggingComponent::create("a", calls, &destroyedA));
    container.add(LoggingComponent::create("b", calls, &destroyedB));
    // Leaves the container as sole owner, so removeAll() is what destroys both components.
    CCPoolManager::purgePoolManager();
    container.removeAll();
    EXPECT_TRUE(destroyedA);
    EXPECT_TRUE(destroyedB);
    EXPECT_TRUE(container.isEmpty());
    EXPECT_EQ(calls, (Calls{"enter:a", "enter:b", "exit:a", "exit:b"}));
}

namespace {

// Counts its per-frame updates.
class CountingNode : public CCNode {
public:
    static CountingNode* create() {
        CountingNode* node = new CountingNode();
        node->init();
        node->autorelease();
        return node;
    }
    void update(float dt) override {
        ++updates;
        // The base call is what reaches the components; without it the log would have no
        // "update:c".
        CCNode::update(dt);
    }
    int updates = 0;
};

using ComponentOwnerTest = enginetest::DirectorTest;

}  // namespace

TEST_F(ComponentOwnerTest, RemovingAllComponentsStopsTheOwnersUpdate) {
    Calls calls;
    CountingNode* node = CountingNode::create();
    // The node is not placed in a scene, so the test makes the enter call itself and balances it
    // with onExit() at the end.
    node->onEnter();
    node->scheduleUpdate();
    ASSERT_TRUE(node->addComponent(LoggingComponent::create("c", calls)));
    CCScheduler* scheduler = director->getScheduler();
    scheduler->update(0.1f);
    EXPECT_EQ(node->updates, 1);
    EXPECT_EQ(calls, (Calls{"enter:c", "update:c"}));  // the node's update visits its components

    node->removeAllComponents();
    scheduler->update(0.1f);
    // The count stays at 1 after a second tick: removing the components also stopped the node's
    // own update. Code that relies on that update for other work must schedule it again.
    EXPECT_EQ(node->updates, 1);
    EXPECT_EQ(calls, (Calls{"enter:c", "update:c", "exit:c"}));
    node->onExit();
}
