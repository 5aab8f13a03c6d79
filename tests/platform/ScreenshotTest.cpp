#include "platform/Screenshot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

namespace {

// Two parallel test runs may keep a picture under the same name: neither
// write may fail because the other one got there first.
TEST(ScreenshotTest, WritersOfTheSamePictureAllSucceed) {
    const std::string path = testing::TempDir() + "kelvari-same-shot.png";
    const std::vector<unsigned char> rgba(16 * 16 * 4, 200);
    std::vector<int> failures(4, 0);
    std::vector<std::thread> writers;
    for (int w = 0; w < 4; ++w) {
        writers.emplace_back([&, w] {
            for (int i = 0; i < 50; ++i) {
                if (!platform::Screenshot::writePng(path, rgba.data(), 16, 16)) ++failures[w];
            }
        });
    }
    for (std::thread& t : writers) t.join();
    for (int w = 0; w < 4; ++w) EXPECT_EQ(failures[w], 0) << "writer " << w;
    std::remove(path.c_str());
}

}  // namespace
