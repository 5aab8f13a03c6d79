// Support for tests that run the real director headless: a fixture that
// opens the shared headless stage (HeadlessStage) on a 480 x 320 view and
// closes it afterwards, and scenes that log their life-cycle calls
// ("A enter", "A enterDone", "A exitStart", "A exit", "A cleanup").
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/CCDirector.h"
#include "engine/CCLayer.h"
#include "engine/CCScene.h"
#include "tests/support/HeadlessStage.h"

namespace enginetest {

using EventLog = std::vector<std::string>;

// A scene that logs its life-cycle calls under its name.
class LoggingScene : public engine::CCScene {
public:
    LoggingScene(EventLog& log, std::string name) : m_log(log), m_name(std::move(name)) {}

    static LoggingScene* create(EventLog& log, const std::string& name) {
        auto* scene = new LoggingScene(log, name);
        scene->init();
        scene->autorelease();
        return scene;
    }

    void onEnter() override {
        m_log.push_back(m_name + " enter");
        engine::CCScene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        m_log.push_back(m_name + " enterDone");
        engine::CCScene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        m_log.push_back(m_name + " exitStart");
        engine::CCScene::onExitTransitionDidStart();
    }
    void onExit() override {
        m_log.push_back(m_name + " exit");
        engine::CCScene::onExit();
    }
    void cleanup() override {
        m_log.push_back(m_name + " cleanup");
        engine::CCScene::cleanup();
    }
    void draw() override {
        if (logDraws) {
            m_log.push_back(m_name + " draw");
        }
    }

    bool logDraws = false;

private:
    EventLog& m_log;
    std::string m_name;
};

// A fresh director on a 480 x 320 headless view in the engine's default
// projection, purged at the end of the test.
class DirectorTest : public ::testing::Test, protected HeadlessStage {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(openStage(480, 320, false)); }
    void TearDown() override { closeStage(); }

    // Events logged since the last call.
    EventLog take() {
        EventLog taken;
        taken.swap(log);
        return taken;
    }

    EventLog log;
};

}  // namespace enginetest
