/*
 * Checks that integers and booleans set through the shared CCUserDefault reach a property list on
 * disk and come back after a restart, also when that file is damaged or a temporary file was left
 * beside it. The fixture points KELVARI_HOME at a new directory for each test, and purging the
 * shared instance stands in for quitting the game. A pointer taken before restart() must not be
 * used after it, so the tests fetch the store again each time.
 */
#include "platform/base/CCUserDefault.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

using engine::CCUserDefault;

namespace {

// Reads the raw bytes; a missing file gives an empty string, just as an empty one does.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Replaces the whole file. The temporary stream closes when the statement ends, so a restart right
// after sees the full text.
void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Each test gets a player home of its own, and the store is read afresh.
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override {
        char dir[] = "/tmp/kelvari-settings-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        home_ = dir;
        setenv("KELVARI_HOME", home_.c_str(), 1);
        // Drops a store that an earlier test may have loaded from another home.
        CCUserDefault::purgeSharedUserDefault();
    }
    void TearDown() override {
        CCUserDefault::purgeSharedUserDefault();
        // The single quotes are enough here: the path is a fixed prefix plus the characters
        // mkdtemp picked, none of which is a quote.
        std::string cmd = "rm -rf '" + home_ + "'";
        ASSERT_EQ(std::system(cmd.c_str()), 0);
        unsetenv("KELVARI_HOME");
    }
    // A restart of the game: the store is forgotten and read from disk.
    CCUserDefault* restart() {
        // The purge must come first, or sharedUserDefault would hand back the values still in
        // memory and the test would prove nothing about the file.
        CCUserDefault::purgeSharedUserDefault();
        return CCUserDefault::sharedUserDefault();
    }

    std::string home_;
};

}  // namespace

TEST_F(UserDefaultTest, AbsentKeysGiveTheDefaults) {
    CCUserDefault* s = CCUserDefault::sharedUserDefault();
    // The caller's default comes back for an absent key; without one the answers are 0 and false.
    // A null key counts as absent.
    EXPECT_EQ(s->getIntegerForKey("option_uiscale", -1), -1);
    EXPECT_EQ(s->getIntegerForKey("option_uiscale"), 0);
    EXPECT_TRUE(s->getBoolForKey("option_fullscreen", true));
    EXPECT_FALSE(s->getBoolForKey("option_fullscreen"));
    EXPECT_EQ(s->getIntegerForKey(nullptr, 7), 7);
}

TEST_F(UserDefaultTest, ValuesSurviveARestart) {
    CCUserDefault* s = CCUserDefault::sharedUserDefault();
    s->setIntegerForKey("option_uiscale", 125);
    // Written as a subtraction because 2147483648 does not fit an int; this is the smallest int,
    // and 2147483647 below is the largest.
    s->setIntegerForKey("negative", -2147483647 - 1);
    s->setIntegerForKey("big", 2147483647);
    s->setBoolForKey("option_fullscreen", true);
    s->setBoolForKey("mod_key_faces", false);
    s->setIntegerForKey("option_uiscale", 90);  // the later value wins
    // The angle brackets, ampersand and quotes have to survive being written into XML and read
    // back.
    s->setIntegerForKey("odd <key> & \"name\"", 3);

    s = restart();
    EXPECT_EQ(s->getIntegerForKey("option_uiscale", -1), 90);
    EXPECT_EQ(s->getIntegerForKey("negative"), -2147483647 - 1);
    EXPECT_EQ(s->getIntegerForKey("big"), 2147483647);
    EXPECT_TRUE(s->getBoolForKey("option_fullscreen", false));
    EXPECT_FALSE(s->getBoolForKey("mod_key_faces", true));
    EXPECT_EQ(s->getIntegerForKey("odd <key> & \"name\""), 3);
    // A boolean read as an integer, and an integer read as a boolean.
    EXPECT_EQ(s->getIntegerForKey("option_fullscreen"), 1);
    // The stored 90 reads as true, so the conversion does not ask for exactly 1.
    EXPECT_TRUE(s->getBoolForKey("option_uiscale"));
}

TEST_F(UserDefaultTest, WritesLeaveNoTemporaryFileBehind) {
    CCUserDefault::sharedUserDefault()->setIntegerForKey("option_windowsize", 4);
    CCUserDefault::sharedUserDefault()->flush();
    // access returns 0 for a file that exists and -1 for one that does not: the settings must be
    // there, the temporary file must be gone.
    EXPECT_NE(access(CCUserDefault::filePath().c_str(), F_OK), -1);
    EXPECT_EQ(access((CCUserDefault::filePath() + ".tmp").c_str(), F_OK), -1);
}

// An interrupted write leaves its temporary file; the settings of the last
// complete write must still be read, and the next write must succeed.
TEST_F(UserDefaultTest, LeftoverTemporaryFileLosesNothing) {
    CCUserDefault::sharedUserDefault()->setIntegerForKey("option_windowsize", 7);
    // Cut off inside the closing key tag, as a write stopped halfway would leave it.
    writeFile(CCUserDefault::filePath() + ".tmp", "<?xml version=\"1.0\"?><plist><dict><key>option_windowsize</ke");

    CCUserDefault* s = restart();
    EXPECT_EQ(s->getIntegerForKey("option_windowsize", -1), 7);
    s->setBoolForKey("option_fullscreen", true);
    s = restart();
    EXPECT_EQ(s->getIntegerForKey("option_windowsize", -1), 7);
    EXPECT_TRUE(s->getBoolForKey("option_fullscreen"));
}

TEST_F(UserDefaultTest, CorruptFilesGiveDefaultsAndAreReplacedOnTheNextChange) {
    // In turn: an empty file, no XML, a text cut off inside a value, an array where the dictionary
    // belongs, and a whole list with bad entries. In that last one a overflows an int, b has
    // trailing letters, c is a string, one key is empty and d has no value.
    const char* corrupt[] = {
        "",
        "not xml at all \x01\x02\xff",
        "<?xml version=\"1.0\"?><plist><dict><key>a</key><integer>5",
        "<plist><array><integer>5</integer></array></plist>",
        "<plist><dict><key>a</key><integer>99999999999999999999</integer><key>b</key>"
        "<integer>12x</integer><key>c</key><string>x</string><key/><true/><key>d</key></dict></plist>",
    };
    for (const char* text : corrupt) {
        writeFile(CCUserDefault::filePath(), text);
        CCUserDefault* s = restart();
        EXPECT_EQ(s->getIntegerForKey("a", -1), -1) << text;
        EXPECT_EQ(s->getIntegerForKey("b", -1), -1) << text;
        EXPECT_EQ(s->getIntegerForKey("d", -1), -1) << text;
        s->setIntegerForKey("e", 1);
        // The set must have replaced the damaged text with a file that loads again.
        EXPECT_EQ(restart()->getIntegerForKey("e"), 1) << text;
    }
}

TEST_F(UserDefaultTest, ReadsGoodEntriesNextToBadOnes) {
    writeFile(CCUserDefault::filePath(),
              "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
              "<key>bad</key><integer>abc</integer>"
              "<key>good</key><integer>-12</integer>"
              "<key>flag</key><true/>"
              "</dict></plist>");
    CCUserDefault* s = restart();
    // The bad entry is skipped alone: its key reads as absent, while the entries after it still
    // load.
    EXPECT_EQ(s->getIntegerForKey("bad", -1), -1);
    EXPECT_EQ(s->getIntegerForKey("good"), -12);
    EXPECT_TRUE(s->getBoolForKey("flag"));
}

TEST_F(UserDefaultTest, FileIsAPropertyList) {
    CCUserDefault::sharedUserDefault()->setIntegerForKey("option_uiscale", 80);
    // Read with no flush or restart in between, so setting a value must write the file by itself.
    std::string text = readFile(CCUserDefault::filePath());
    EXPECT_NE(text.find("<plist"), std::string::npos);
    EXPECT_NE(text.find("<key>option_uiscale</key>"), std::string::npos);
    EXPECT_NE(text.find("<integer>80</integer>"), std::string::npos);
}
