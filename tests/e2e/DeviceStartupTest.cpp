// The iOS start-up path of the real game (--device): it starts headless in
// a window of the device's safe area, shows the same first screen as the
// desktop and writes its screenshot at that size. The pictures are kept
// beside the binary for a look by eye.
#include "tests/support/run/GameRun.h"
#include "LeakCheckOff.h"

#include "platform/base/CCImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

namespace {

struct DeviceCase {
    const char* device;
    int width;  // the window in points: the screen less the table's insets
    int height;
};

}  // namespace

TEST(DeviceStartup, StartsInTheDevicesSafeAreaAndDrawsTheFirstScreen) {
    const DeviceCase cases[] = {
        {"phone", 932 - 48 - 35, 430 - 16},  // 2796-pixel phone: 48 left, 35 right, 16 bottom
        {"tablet", 1366, 1024 - 16},         // 12.9-inch 3rd generation: 16 bottom
    };
    LeakCheckOffForChildren leakCheckOff;
    for (const DeviceCase& c : cases) {
        GameRun game;
        const std::string shot = std::string(c.device) + ".png";
        int status =
            game.run({"--device", c.device, "--headless", "--fixed-dt", "--frames", "3", "--screenshot", shot});
        ASSERT_EQ(status, 0) << game.output();
        engine::CCImage image;
        ASSERT_TRUE(image.initWithImageFile(game.path(shot))) << c.device;
        EXPECT_EQ(image.getWidth(), c.width) << c.device;
        EXPECT_EQ(image.getHeight(), c.height) << c.device;
        // Something was drawn, not one flat fill.
        std::set<unsigned int> colours;
        const unsigned char* d = image.getData();
        for (int y = 0; y < c.height; y += 23) {
            for (int x = 0; x < c.width; x += 29) {
                const unsigned char* p = d + (static_cast<size_t>(y) * c.width + x) * 4;
                colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
            }
        }
        EXPECT_GT(colours.size(), 20u) << c.device;
        std::filesystem::copy_file(game.path(shot), std::filesystem::path(GameRun::buildFolder()) / ("device-" + shot),
                                   std::filesystem::copy_options::overwrite_existing);
    }
}
