/*
 * Checks how a screen's native height, device idiom, safe-area insets and model name become the
 * window's frame and its rotation setting. One test runs a table of screens through
 * ScreenFit::forScreen; another feeds it from the tablet DeviceProfile, whose machine code
 * AppBundle turns into a model name through a mapping file. That second test points
 * KELVARI_RESOURCES at a temporary directory and puts the old value back at its end, because the
 * environment is shared by the whole process.
 */
#include "platform/ios/ScreenFit.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/device/AppBundle.h"
#include "platform/device/DeviceProfile.h"

using platform::DeviceIdiom;
using platform::EdgeInsets;
using platform::PointRect;

namespace {

// One row of the table: the inputs of forScreen, then what it must return. Insets give the top
// first and the bottom third, so {0, 59, 21, 59} means 21 points at the bottom.
struct FitCase {
    const char* what;
    DeviceIdiom idiom;
    int nativeHeight;
    PointRect bounds;
    EdgeInsets safeArea;
    const char* modelName;
    PointRect frame;  // expected
    bool autorotate;
    // False for a height the table does not hold; the device's own insets then apply unchanged and
    // rotation stays allowed.
    bool known;
};

}  // namespace

TEST(ScreenFit, TheScreenTablePlacesTheWindow) {
    const EdgeInsets notch{0, 59, 21, 59};
    const EdgeInsets none{};
    const EdgeInsets padBar{0, 0, 20, 0};
    // On the 2796 phone the table's insets replace the device's 59 and 21: 932 - 48 - 35 = 849
    // wide and 430 - 16 = 414 high. The unknown 3000 phone keeps its own: 900 - 59 - 59 = 782 by
    // 400 - 21 = 379.
    const FitCase cases[] = {
        {"2796 phone: 48 left, 35 right, 16 bottom",
         DeviceIdiom::Phone,
         2796,
         {0, 0, 932, 430},
         notch,
         "",
         {48, 0, 849, 414},
         false,
         true},
        {"1334 phone: the full screen",
         DeviceIdiom::Phone,
         1334,
         {0, 0, 667, 375},
         none,
         "",
         {0, 0, 667, 375},
         true,
         true},
        {"2436 phone: 35 on both sides",
         DeviceIdiom::Phone,
         2436,
         {0, 0, 812, 375},
         {0, 44, 21, 44},
         "",
         {35, 0, 742, 359},
         false,
         true},
        {"the top inset is never changed",
         DeviceIdiom::Phone,
         2532,
         {0, 0, 844, 390},
         {7, 47, 21, 47},
         "",
         {35, 7, 774, 367},
         false,
         true},
        {"unknown phone keeps its own insets",
         DeviceIdiom::Phone,
         3000,
         {0, 0, 900, 400},
         notch,
         "",
         {59, 0, 782, 379},
         true,
         false},
        {"2732 pad, 3rd generation",
         DeviceIdiom::Pad,
         2732,
         {0, 0, 1366, 1024},
         padBar,
         "iPad Pro 12.9 inch 3rd Gen",
         {0, 0, 1366, 1008},
         false,
         true},
        {"2732 pad of another model: full screen",
         DeviceIdiom::Pad,
         2732,
         {0, 0, 1366, 1024},
         none,
         "iPad Pro (12.9-inch) (4th generation)",
         {0, 0, 1366, 1024},
         true,
         true},
        {"2388 pad", DeviceIdiom::Pad, 2388, {0, 0, 1194, 834}, padBar, "", {0, 0, 1194, 818}, false, true},
        {"unknown pad", DeviceIdiom::Pad, 2048, {0, 0, 1024, 768}, none, "", {0, 0, 1024, 768}, true, false},
    };
    for (const FitCase& c : cases) {
        ScreenFit fit = ScreenFit::forScreen(c.idiom, c.nativeHeight, c.bounds, c.safeArea, c.modelName);
        EXPECT_FLOAT_EQ(fit.frame.x, c.frame.x) << c.what;
        EXPECT_FLOAT_EQ(fit.frame.y, c.frame.y) << c.what;
        EXPECT_FLOAT_EQ(fit.frame.width, c.frame.width) << c.what;
        EXPECT_FLOAT_EQ(fit.frame.height, c.frame.height) << c.what;
        EXPECT_EQ(fit.allowAutoRotate, c.autorotate) << c.what;
        EXPECT_EQ(fit.knownScreen, c.known) << c.what;
    }
}

TEST(ScreenFit, TheTabletProfileIsFoundByItsModelName) {
    // A writable array, because mkdtemp replaces the X's in place.
    char dir[] = "/tmp/kelvari-bundle-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    // The temporary stream closes at the end of this statement, so the mapping is on disk before
    // anything looks it up.
    std::ofstream(std::string(dir) + "/iOSDeviceModelMapping")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
           "<key>iPad8,5</key><string>iPad Pro 12.9 inch 3rd Gen</string>"
           "<key>iPad8,11</key><string>iPad Pro (12.9-inch) (4th generation)</string></dict></plist>\n";
    const char* before = std::getenv("KELVARI_RESOURCES");
    // Copied now, because the setenv below may invalidate the pointer getenv returned; afterwards
    // that pointer serves just to tell "was set" from "was unset".
    std::string saved = before ? before : "";
    setenv("KELVARI_RESOURCES", dir, 1);

    const platform::DeviceProfile* tablet = platform::DeviceProfile::named("tablet");
    ASSERT_NE(tablet, nullptr);
    std::string model = platform::AppBundle::deviceModelName(tablet->machine);
    EXPECT_EQ(model, "iPad Pro 12.9 inch 3rd Gen");
    // A machine code missing from the mapping gives an empty name, not an error.
    EXPECT_EQ(platform::AppBundle::deviceModelName("iPhone15,3"), "");
    ScreenFit fit = ScreenFit::forScreen(tablet->idiom, tablet->nativeHeight,
                                         {0, 0, tablet->screenWidth, tablet->screenHeight}, tablet->safeArea, model);
    EXPECT_FALSE(fit.allowAutoRotate);
    // The 16 points come off only if the looked-up name reached the table's 3rd generation row;
    // another 2732 model would get the full height.
    EXPECT_FLOAT_EQ(fit.frame.height, tablet->screenHeight - 16);

    if (before)
        setenv("KELVARI_RESOURCES", saved.c_str(), 1);
    else
        unsetenv("KELVARI_RESOURCES");
    // The file goes first, since rmdir removes only an empty directory.
    unlink((std::string(dir) + "/iOSDeviceModelMapping").c_str());
    rmdir(dir);
}

TEST(DeviceProfile, OnlyPhoneAndTabletAreOffered) {
    ASSERT_NE(platform::DeviceProfile::named("phone"), nullptr);
    EXPECT_EQ(platform::DeviceProfile::named("phone")->idiom, DeviceIdiom::Phone);
    EXPECT_EQ(platform::DeviceProfile::named("tablet")->idiom, DeviceIdiom::Pad);
    EXPECT_EQ(platform::DeviceProfile::named("watch"), nullptr);
    EXPECT_EQ(platform::DeviceProfile::named(""), nullptr);
}
