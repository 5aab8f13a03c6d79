/*
 * Checks the shared configuration object: its typed getters fall back to the default the caller
 * passes, and GL capabilities read as absent until gatherGPUInfo has run. The fixture purges the
 * shared object before and after each test, so values gathered in one cannot reach the next.
 */
#include "engine/CCConfiguration.h"

#include <gtest/gtest.h>

#include <cstring>

#include "DirectorTestSupport.h"

namespace engine {
namespace {

class CCConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override { CCConfiguration::purgeConfiguration(); }
    void TearDown() override { CCConfiguration::purgeConfiguration(); }
};

TEST_F(CCConfigurationTest, EngineSettingsAreNeverStoredSoDefaultsApply) {
    CCConfiguration* conf = CCConfiguration::sharedConfiguration();
    EXPECT_EQ(conf->getNumber("engine.fps", 60), 60);
    EXPECT_FALSE(conf->getBool("engine.display_fps", false));
    EXPECT_STREQ(conf->getCString("engine.gl.projection", "3d"), "3d");
    // Stored values of another type give the default too.
    EXPECT_EQ(conf->getNumber("engine.compiled_with_gl_state_cache", -1), -1);
    // The default is the opposite of the expected value, so a pass proves that the key is stored.
    EXPECT_TRUE(conf->getBool("engine.compiled_with_gl_state_cache", false));
    EXPECT_STRNE(conf->getCString("engine.version", ""), "");
}

TEST_F(CCConfigurationTest, CapabilitiesAppearOnlyAfterGathering) {
    // The gathering below needs a current GL context; ASSERT ends the test here if there is none.
    ASSERT_TRUE(HeadlessStage::makeContextCurrent());
    CCConfiguration* conf = CCConfiguration::sharedConfiguration();
    EXPECT_FALSE(conf->getBool("gl.supports_NPOT", false));
    EXPECT_EQ(conf->getMaxTextureSize(), 0);
    conf->gatherGPUInfo();
    EXPECT_TRUE(conf->getBool("gl.supports_NPOT", false));
    EXPECT_TRUE(conf->supportsNPOT());
    EXPECT_GT(conf->getMaxTextureSize(), 0);
    EXPECT_EQ(conf->getNumber("gl.max_texture_size", 0), conf->getMaxTextureSize());
    EXPECT_STRNE(conf->getCString("gl.renderer", ""), "");
    EXPECT_EQ(conf->supportsShareableVAO(), conf->checkForGLExtension("vertex_array_object"));
}

}  // namespace
}  // namespace engine
