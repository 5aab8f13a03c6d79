#include "platform/NativeInterface.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/CCPoolManager.h"
#include "engine/CCString.h"
#include "platform/IOSHelper.h"
#include "tests/support/ChildProcesses.h"

namespace {

class NativeInterfaceTest : public ::testing::Test {
protected:
    // mkdtemp replaces the X's in place, so dir has to be a writable array. Each test gets a new
    // directory and therefore starts with no stored state there.
    void SetUp() override {
        char dir[] = "/tmp/kelvari-bridge-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        home_ = dir;
        setenv("KELVARI_HOME", home_.c_str(), 1);
    }
    void TearDown() override {
        engine::CCPoolManager::purgePoolManager();
        unsetenv("KELVARI_URL_OPENER");
        unsetenv("KELVARI_HOME");
        std::string cmd = "rm -rf '" + home_ + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    // An opener that writes the address it was given into a file.
    std::string useRecordingOpener() {
        std::string script = home_ + "/opener.sh";
        // printf '%s' writes the first argument without a newline or any interpretation, so the
        // file can be compared with the address byte for byte.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << home_ << "/opened\"\n";
        chmod(script.c_str(), 0755);
        setenv("KELVARI_URL_OPENER", script.c_str(), 1);
        return home_ + "/opened";
    }
    // What the openers started so far wrote, once they have all finished;
    // empty when none wrote anything.
    static std::string openedOnceOpenersAreDone(const std::string& path) {
        // Reading earlier would race with the opener. A file that was not created reads as an
        // empty string.
        EXPECT_TRUE(test_support::waitForChildProcesses()) << "an opener is still running";
        std::ifstream in(path);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string home_;
};

}  // namespace

TEST(IOSHelperTest, OnlyWebAddressesAreHandedOn) {
    struct Case {
        const char* address;
        bool accepted;
    };
    // Accepted are http and https addresses without spaces or control characters. In "\x7f/b" the
    // slash ends the hex escape; a letter b directly after it would be taken as another digit.
    const Case cases[] = {
        {"https://example.org/kelvari", true},
        {"http://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://example.org/a b", false},
        {"https://example.org/a\x7f/b", false},  // DEL is a control character too
        {"https://example.org/a\tb", false},
        {"--help", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IOSHelper::isWebAddress(c.address), c.accepted) << c.address;
}

TEST_F(NativeInterfaceTest, OpeningALinkHandsTheAddressToTheOpener) {
    std::string opened = useRecordingOpener();
    NativeInterface bridge;
    // The & and the quotes mean something to a shell, so their arriving unchanged shows that the
    // address reaches the opener as one plain argument.
    EXPECT_STREQ(bridge.openUrl("https://example.org/q?a=1&b='x'")->getCString(), "OK");
    EXPECT_EQ(openedOnceOpenersAreDone(opened), "https://example.org/q?a=1&b='x'");
}

TEST_F(NativeInterfaceTest, ANonWebLinkAnswersOkAndOpensNothing) {
    std::string opened = useRecordingOpener();
    NativeInterface bridge;
    EXPECT_STREQ(bridge.openUrl("file:///etc/passwd")->getCString(), "OK");
    EXPECT_EQ(openedOnceOpenersAreDone(opened), "");
    // An empty result could also come from an opener started with an empty address; the absent
    // file shows that none wrote anything.
    EXPECT_FALSE(std::ifstream(opened).good());
}

TEST_F(NativeInterfaceTest, TheDeviceIdIsMadeOnceAndKept) {
    std::string first = NativeInterface().getDeviceId()->getCString();
    // A UUID has 32 hex digits and 4 hyphens. Index 14 follows the groups of 8 and 4 with their
    // hyphens (8 + 1 + 4 + 1) and holds the version digit.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first[14], '4');
    EXPECT_EQ(NativeInterface().getDeviceId()->getCString(), first);
}

TEST_F(NativeInterfaceTest, VersionAndAnalyticsAnswers) {
    NativeInterface bridge;
    // With a start position of 0, rfind can match only at the beginning, so this tests for a
    // leading "v".
    EXPECT_EQ(std::string(bridge.getAppVersion()->getCString()).rfind("v", 0), 0u);
    EXPECT_STREQ(bridge.logEvent("qo_event_startgame")->getCString(), "OK");
}
