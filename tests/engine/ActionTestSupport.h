// Support for tests of actions: a fixture with its own scheduler and action
// manager (the manager registered at the system priority, as the director
// does), nodes on the stage bound to them, frames stepped with fixed times,
// and a probe action that logs what is done to it.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ObjectTestSupport.h"
#include "engine/CCActionInstant.h"
#include "engine/CCActionInterval.h"
#include "engine/CCActionManager.h"
#include "engine/CCNode.h"
#include "engine/CCScheduler.h"

namespace enginetest {

using EventLog = std::vector<std::string>;

// An interval action that records its start, updates (with the progress to
// four digits), stop and destruction: "A start", "A 0.25", "A stop", "A gone".
class ProbeAction : public engine::CCActionInterval {
public:
    ProbeAction(EventLog& events, std::string name) : m_events(events), m_name(std::move(name)) {}
    ~ProbeAction() override { m_events.push_back(m_name + " gone"); }

    static ProbeAction* create(EventLog& events, const std::string& name, float duration) {
        ProbeAction* action = new ProbeAction(events, name);
        action->initWithDuration(duration);
        action->autorelease();
        return action;
    }

    void startWithTarget(engine::CCNode* target) override {
        engine::CCActionInterval::startWithTarget(target);
        m_events.push_back(m_name + " start");
    }
    void update(float t) override {
        char text[32];
        std::snprintf(text, sizeof text, " %.4g", t);
        m_events.push_back(m_name + text);
    }
    void stop() override {
        m_events.push_back(m_name + " stop");
        engine::CCActionInterval::stop();
    }
    engine::CCObject* copyWithZone(engine::CCZone*) override {
        ProbeAction* copy = new ProbeAction(m_events, m_name + "'");
        copy->initWithDuration(m_duration);
        copy->setTag(getTag());
        return copy;
    }
    engine::CCFiniteTimeAction* reverse() override { return create(m_events, m_name + "-", m_duration); }

private:
    EventLog& m_events;
    std::string m_name;
};

// The same for an instant action: "I start", "I 1", "I stop", "I gone".
class InstantProbe : public engine::CCActionInstant {
public:
    InstantProbe(EventLog& events, std::string name) : m_events(events), m_name(std::move(name)) {}
    ~InstantProbe() override { m_events.push_back(m_name + " gone"); }

    static InstantProbe* create(EventLog& events, const std::string& name) {
        InstantProbe* action = new InstantProbe(events, name);
        action->autorelease();
        return action;
    }

    void startWithTarget(engine::CCNode* target) override {
        engine::CCActionInstant::startWithTarget(target);
        m_events.push_back(m_name + " start");
    }
    void update(float) override { m_events.push_back(m_name + " 1"); }
    void stop() override {
        m_events.push_back(m_name + " stop");
        engine::CCActionInstant::stop();
    }

private:
    EventLog& m_events;
    std::string m_name;
};

class ActionTest : public ObjectTest {
protected:
    void SetUp() override {
        ObjectTest::SetUp();
        scheduler = new engine::CCScheduler();
        actions = new engine::CCActionManager();
        scheduler->scheduleUpdateForTarget(actions, engine::kCCPrioritySystem, false);
    }

    void TearDown() override {
        for (engine::CCNode* n : nodes) {
            n->cleanup();
            n->release();
        }
        nodes.clear();
        drain();
        scheduler->unscheduleAll();
        actions->release();
        scheduler->release();
        ObjectTest::TearDown();
    }

    // A node bound to the fixture's scheduler and action manager; on the
    // stage unless asked otherwise. The fixture holds one reference.
    engine::CCNode* node(bool running = true) { return adopt(engine::CCNode::create(), running); }

    template <class T>
    T* adopt(T* n, bool running = true) {
        n->retain();
        n->setScheduler(scheduler);
        n->setActionManager(actions);
        if (running) {
            n->onEnter();
        }
        nodes.push_back(n);
        return n;
    }

    // One frame as the director runs it: the scheduler, then the pool drain.
    void frame(float dt) {
        scheduler->update(dt);
        drain();
    }

    // The first step of a new action only pins its start (progress 0).
    void frames(float dt, int count) {
        for (int i = 0; i < count; ++i) {
            frame(dt);
        }
    }

    engine::CCScheduler* scheduler = nullptr;
    engine::CCActionManager* actions = nullptr;
    std::vector<engine::CCNode*> nodes;
    EventLog events;
};

}  // namespace enginetest
