// Test fixture that stands in for one frame of the director: texts and
// objects the rules kit autoreleases live until the test ends.
#pragma once

#include <gtest/gtest.h>

#include "engine/CCPoolManager.h"

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override { engine::CCPoolManager::sharedPoolManager()->push(); }
    void TearDown() override { engine::CCPoolManager::sharedPoolManager()->pop(); }
};
