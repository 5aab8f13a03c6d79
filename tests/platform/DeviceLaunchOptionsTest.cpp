/*
 * Checks that the launch options accept a known device name and refuse an unknown or absent one
 * with an exact message, and how dotted versions are ordered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/LaunchOptions.h"
#include "platform/device/Device.h"

TEST(DeviceLaunchOptions, NamesADeviceOrIsRefused) {
    platform::LaunchOptions phone;
    std::string error;
    const char* ok[] = {"kelvari", "--device", "phone", "--headless"};
    // The count includes the program name, as in main.
    ASSERT_TRUE(phone.parse(4, ok, &error)) << error;
    EXPECT_EQ(phone.device, "phone");

    platform::LaunchOptions desktop;
    const char* none[] = {"kelvari"};
    ASSERT_TRUE(desktop.parse(1, none, &error));
    EXPECT_EQ(desktop.device, "") << "the desktop stays the default";

    platform::LaunchOptions bad;
    const char* watch[] = {"kelvari", "--device", "watch"};
    EXPECT_FALSE(bad.parse(3, watch, &error));
    EXPECT_EQ(error, "--device needs phone|tablet, not 'watch'");
    const char* missing[] = {"kelvari", "--device"};
    EXPECT_FALSE(platform::LaunchOptions().parse(2, missing, &error));
    EXPECT_EQ(error, "--device needs a value");
}

TEST(DeviceVersions, DottedVersionsCompareNumberByNumber) {
    EXPECT_EQ(platform::Device::compareVersions("17.0", "6.0"), 1);
    // A missing part counts as zero, so 4.1 equals 4.1.0. Parts compare as numbers and not as
    // text: in 4.10 against 4.9, 10 beats 9.
    EXPECT_EQ(platform::Device::compareVersions("4.1", "4.1.0"), 0);
    EXPECT_EQ(platform::Device::compareVersions("4.10", "4.9"), 1);
    EXPECT_EQ(platform::Device::compareVersions("5.1.1", "6.0"), -1);
}
