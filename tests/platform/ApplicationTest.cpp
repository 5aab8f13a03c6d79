/*
 * Exercises the frame driver, the frame clock, the application's run loop and its answers about
 * language, platform and screen density. CountingApp is the application being run: its launch
 * opens a headless view and hooks a callback into the shared display link driver, and that
 * callback records the clock and stops the driver. The driver, the clock mode and the current
 * device are shared by the whole process, so tests that change them set them back to ordinary
 * values for the next one.
 */
#include "platform/CCApplication.h"
#include "platform/CCDevice.h"
#include "platform/CCDisplayLinkDriver.h"
#include "platform/CCEGLView.h"
#include "platform/base/FrameClock.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceProfile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

using engine::CCApplication;
using engine::CCDisplayLinkDriver;

namespace {

// An application whose launch opens a headless view and whose frames stop
// the display link after a few ticks, reading the frame clock each time.
class CountingApp : public CCApplication {
public:
    explicit CountingApp(bool launches) : launches_(launches) {}
    bool applicationDidFinishLaunching() override {
        if (!launches_) return false;
        engine::CCEGLView::Config config;
        config.headless = true;
        config.width = 64;
        config.height = 48;
        engine::CCEGLView::setConfig(config);
        if (!engine::CCEGLView::sharedOpenGLView()) return false;
        setAnimationInterval(1.0 / 60);
        CCDisplayLinkDriver::sharedDriver()->setFrameCallback([this] {
            int64_t s = 0;
            int32_t us = 0;
            platform::FrameClock::timeOfDay(&s, &us);
            times.push_back(s * 1000000 + us);
            // The third reading ends the run: stopping the driver lets run() return, and three
            // readings span two whole frame steps.
            if (times.size() == 3) CCDisplayLinkDriver::sharedDriver()->stop();
        });
        return true;
    }
    std::vector<int64_t> times;

private:
    bool launches_;
};

}  // namespace

TEST(DisplayLink, IntervalIsWholeRefreshes) {
    struct Case {
        double seconds;
        int refreshes;
    };
    // At 60 refreshes a second, 0.25 s is 15. A part refresh is dropped: 0.03 s is 1.8 and counts
    // as 1. Zero and negative intervals still give 1.
    const Case cases[] = {{1.0 / 60, 1}, {0.25, 15}, {1.0 / 30, 2}, {0.0, 1}, {-1.0, 1}, {0.03, 1}};
    CCDisplayLinkDriver* driver = CCDisplayLinkDriver::sharedDriver();
    for (const Case& c : cases) {
        driver->setFrameInterval(c.seconds);
        EXPECT_EQ(driver->getRefreshesPerFrame(), c.refreshes) << c.seconds;
    }
    driver->setFrameInterval(1.0 / 60);
}

TEST(FrameClock, FixedStepAdvancesExactlyOneSixtiethPerFrame) {
    platform::FrameClock::setFixedStep(true);
    int64_t s0 = 0, s = 0;
    int32_t us0 = 0, us = 0;
    platform::FrameClock::timeOfDay(&s0, &us0);
    int64_t previous = s0 * 1000000 + us0;
    for (int i = 0; i < 60; ++i) {
        platform::FrameClock::advanceFrame();
        platform::FrameClock::timeOfDay(&s, &us);
        int64_t now = s * 1000000 + us;
        EXPECT_TRUE(now - previous == 16666 || now - previous == 16667) << now - previous;
        previous = now;
    }
    // Rounding must not pile up: 40 steps of 16667 and 20 of 16666 make exactly one second.
    EXPECT_EQ(previous - (s0 * 1000000 + us0), 1000000);
    platform::FrameClock::setFixedStep(false);
}

TEST(Application, RunLaunchesThenDrivesFramesUntilStopped) {
    // On the fixed step the clock moves by frames and not by real time, so the spacing of the
    // readings can be checked exactly.
    platform::FrameClock::setFixedStep(true);
    CCDisplayLinkDriver::sharedDriver()->setPaced(false);
    CountingApp app(true);
    EXPECT_EQ(CCApplication::sharedApplication(), &app);
    EXPECT_EQ(app.run(), 0);
    ASSERT_EQ(app.times.size(), 3u);
    // Two frames apart is 2/60 s; each reading is rounded down to the microsecond.
    EXPECT_EQ(app.times[2] - app.times[0], 33334);
    EXPECT_EQ(engine::CCEGLView::existingView(), nullptr);  // the view closes with the run
    // The shared driver outlives app and its callback holds a pointer to app, so the callback goes
    // before app is destroyed.
    CCDisplayLinkDriver::sharedDriver()->setFrameCallback(nullptr);
    CCDisplayLinkDriver::sharedDriver()->setPaced(true);
    platform::FrameClock::setFixedStep(false);
}

TEST(Application, FailedLaunchRunsNoFrames) {
    CountingApp app(false);
    EXPECT_EQ(app.run(), 1);
    EXPECT_TRUE(app.times.empty());
}

TEST(Application, LanguageComesFromTheLocale) {
    struct Case {
        const char* lang;
        engine::ccLanguageType language;
    };
    // The language part decides, with or without a territory and encoding; C and an unknown
    // language fall back to English.
    const Case cases[] = {{"fr_FR.UTF-8", engine::kLanguageFrench},
                          {"de", engine::kLanguageGerman},
                          {"pt_BR", engine::kLanguagePortuguese},
                          {"C", engine::kLanguageEnglish},
                          {"xx_YY", engine::kLanguageEnglish}};
    CountingApp app(false);
    // These take precedence over LANG in the usual locale lookup, so one left set could hide the
    // value under test.
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) unsetenv(var);
    for (const Case& c : cases) {
        setenv("LANG", c.lang, 1);
        EXPECT_EQ(app.getCurrentLanguage(), c.language) << c.lang;
    }
    EXPECT_EQ(app.getTargetPlatform(), engine::kTargetLinux);
}

// Under --device the phone and tablet layouts of the screens must apply.
TEST(Application, PlatformKindIsTheDeviceOfTheRun) {
    CountingApp app(false);
    // One app object answers for each device in turn, so its platform is not fixed at
    // construction; a null device means the desktop again.
    platform::Device::setCurrent(platform::DeviceProfile::named("phone"));
    EXPECT_EQ(app.getTargetPlatform(), engine::kTargetIphone);
    platform::Device::setCurrent(platform::DeviceProfile::named("tablet"));
    EXPECT_EQ(app.getTargetPlatform(), engine::kTargetIpad);
    platform::Device::setCurrent(nullptr);
    EXPECT_EQ(app.getTargetPlatform(), engine::kTargetLinux);
}

TEST(Device, DpiFollowsThePlatformKind) {
    // Each figure equals a base density times the scale: 132 x 2, 163 x 3, 160 x 1 and 160 x 2.
    EXPECT_EQ(engine::CCDevice::dpiFor(engine::kTargetIpad, 2.0f), 264);
    EXPECT_EQ(engine::CCDevice::dpiFor(engine::kTargetIphone, 3.0f), 489);
    EXPECT_EQ(engine::CCDevice::dpiFor(engine::kTargetLinux, 1.0f), 160);
    EXPECT_EQ(engine::CCDevice::dpiFor(engine::kTargetWindows, 2.0f), 320);
    int first = engine::CCDevice::getDPI();
    EXPECT_EQ(first, 160);  // a desktop without a high-density screen
    EXPECT_EQ(engine::CCDevice::getDPI(), first);
}
