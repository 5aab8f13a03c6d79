// Dictionaries and strings read straight from files through the file lookup.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/CCDictionary.h"
#include "engine/CCPoolManager.h"
#include "engine/CCString.h"

using namespace engine;

namespace {

// Each test writes its input into a fresh temporary folder, loads it through a
// `createWithContentsOfFile` factory and checks the result; teardown then pops the autorelease
// pool and deletes the folder.
class FileBackedObjectsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, not a pointer to a literal, because `mkdtemp` replaces the six X
        // characters in place.
        char dir[] = "/tmp/kelvari-files-XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        folder_ = dir;
    }
    void TearDown() override {
        CCPoolManager::sharedPoolManager()->pop();
        std::system(("rm -rf " + folder_).c_str());
    }
    std::string write(const std::string& name, const std::string& text) {
        std::string path = folder_ + "/" + name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before a test loads it.
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    std::string folder_;
};

TEST_F(FileBackedObjectsTest, DictionaryFromPropertyList) {
    std::string path = write("d.plist",
                             "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                             "<key>name</key><string>Kelvari</string></dict></plist>");
    CCDictionary* dict = CCDictionary::createWithContentsOfFile(path.c_str());
    ASSERT_NE(dict, nullptr);
    EXPECT_STREQ(dict->valueForKey("name")->getCString(), "Kelvari");
    // One pending autorelease: the pool holds the dictionary once, so the test must not release it
    // itself.
    EXPECT_EQ(dict->autoreleaseCount(), 1u);
}

TEST_F(FileBackedObjectsTest, MissingFilesGiveNull) {
    std::string missing = folder_ + "/none";
    EXPECT_EQ(CCDictionary::createWithContentsOfFile(missing.c_str()), nullptr);
    EXPECT_EQ(CCString::createWithContentsOfFile(missing.c_str()), nullptr);
}

TEST_F(FileBackedObjectsTest, StringStopsAtFirstZeroByte) {
    // The explicit length 7 (3 + 1 + 3) keeps the zero byte and "def"; without it the string would
    // end at "abc".
    std::string path = write("s.txt", std::string("abc\0def", 7));
    CCString* text = CCString::createWithContentsOfFile(path.c_str());
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->getCString(), "abc");
}

}  // namespace
