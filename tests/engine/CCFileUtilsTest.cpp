/*
 * Runs the engine's file lookup and reading code through a subclass that answers existence
 * questions from a fixed set of paths, so a lookup can be checked by its result and by how many
 * paths it tried. Name lookups therefore touch no disk, and the recorded probes show the order of
 * the search. The reading tests do use the disk: they write small files or an archive to the
 * temporary folder, read them back through the same object and remove them. The fixture purges the
 * autorelease pools and the shared file utilities so that one test leaves nothing to the next.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <minizip/zip.h>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

#include "engine/CCDictionary.h"
#include "engine/CCFileUtils.h"
#include "engine/CCPoolManager.h"
#include "engine/CCString.h"

using namespace engine;

namespace {

// The lookup algorithm over a made-up package: exactly the paths in `files`
// exist, and every existence test is counted.
class FakeFileUtils : public CCFileUtils {
public:
    // init() runs in the body, when the set and the counters already exist, so a virtual call made
    // from it would reach a complete object.
    explicit FakeFileUtils(std::set<std::string> files) : m_files(std::move(files)) { init(); }

    std::string getWritablePath() override { return "/docs/"; }
    bool isFileExist(const std::string& path) override {
        ++existenceTests;
        // The order is kept as well as the count, so a test can check which path was tried first
        // and where the search stopped.
        probed.push_back(path);
        return m_files.count(path) > 0;
    }

    int existenceTests = 0;
    std::vector<std::string> probed;

private:
    std::set<std::string> m_files;
};

class CCFileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override { CCPoolManager::purgePoolManager(); }
    // Autoreleased dictionaries and strings go with the pools, then the shared file utilities are
    // dropped.
    void TearDown() override {
        CCPoolManager::purgePoolManager();
        CCFileUtils::purgeFileUtils();
    }

    static std::string writeTemp(const std::string& name, const std::string& content) {
        // The process id keeps test processes running side by side from writing over each other's
        // files.
        std::string path = ::testing::TempDir() + std::to_string(getpid()) + "fileutils_" + name;
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the path is handed out.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
};

using Paths = std::vector<std::string>;

}  // namespace

TEST_F(CCFileUtilsTest, AbsoluteNamesAreNeitherSearchedNorCached) {
    FakeFileUtils files({"/abs/a.png"});
    EXPECT_EQ(files.fullPathForFilename("/abs/a.png"), "/abs/a.png");
    // This path is not in the set, yet it comes back as given: an absolute name is returned
    // without asking whether it exists.
    EXPECT_EQ(files.fullPathForFilename("/nowhere/b.png"), "/nowhere/b.png");
    EXPECT_EQ(files.existenceTests, 0);
}

TEST_F(CCFileUtilsTest, FoundNamesAreCachedUntilPurged) {
    FakeFileUtils files({"a.png"});
    EXPECT_EQ(files.fullPathForFilename("a.png"), "a.png");
    int afterFirst = files.existenceTests;
    // Without this check the equal counts below would also hold if no lookup ever tested a path.
    EXPECT_GT(afterFirst, 0);
    EXPECT_EQ(files.fullPathForFilename("a.png"), "a.png");
    EXPECT_EQ(files.existenceTests, afterFirst);

    files.purgeCachedEntries();
    files.fullPathForFilename("a.png");
    EXPECT_GT(files.existenceTests, afterFirst);
}

TEST_F(CCFileUtilsTest, MissesComeBackUnchangedAndAreSearchedEveryTime) {
    FakeFileUtils files({});
    EXPECT_EQ(files.fullPathForFilename("gone.png"), "gone.png");
    int afterFirst = files.existenceTests;
    EXPECT_EQ(files.fullPathForFilename("gone.png"), "gone.png");
    // A miss is not remembered: if the first lookup costs n tests, the second costs n more. A file
    // that appears later can thus be found without a purge.
    EXPECT_EQ(files.existenceTests, 2 * afterFirst);
}

// A path gains a closing slash if it has none, and the root path "" is appended only when the
// given list lacks it: {"extra"} becomes {"extra/", ""}, while {"", "a/", "/abs"} keeps its "" in
// front. Removing "a" takes out "a/", so the name is normalised before it is compared, and
// removing an unknown path changes nothing.
TEST_F(CCFileUtilsTest, SearchPathsAreNormalisedAndKeepTheRootPath) {
    FakeFileUtils files({});
    EXPECT_EQ(files.getSearchPaths(), Paths{""});
    EXPECT_EQ(files.getSearchResolutionsOrder(), Paths{""});

    files.setSearchPaths({"extra"});
    EXPECT_EQ(files.getSearchPaths(), (Paths{"extra/", ""}));
    files.setSearchPaths({"", "a/", "/abs"});
    EXPECT_EQ(files.getSearchPaths(), (Paths{"", "a/", "/abs/"}));

    files.addSearchPath("more");
    EXPECT_EQ(files.getSearchPaths(), (Paths{"", "a/", "/abs/", "more/"}));
    files.removeSearchPath("a");
    files.removeSearchPath("not-there");
    EXPECT_EQ(files.getSearchPaths(), (Paths{"", "/abs/", "more/"}));
}

TEST_F(CCFileUtilsTest, ResolutionOrderAlwaysEndsWithThePlainDirectoryUnlessGiven) {
    FakeFileUtils files({});
    files.setSearchResolutionsOrder({"hd"});
    EXPECT_EQ(files.getSearchResolutionsOrder(), (Paths{"hd/", ""}));
    files.setSearchResolutionsOrder({"", "hd"});
    EXPECT_EQ(files.getSearchResolutionsOrder(), (Paths{"", "hd/"}));
    files.setSearchResolutionsOrder({});
    EXPECT_EQ(files.getSearchResolutionsOrder(), Paths{""});
    files.addSearchResolutionsOrder("sd");
    EXPECT_EQ(files.getSearchResolutionsOrder(), (Paths{"", "sd"}));  // stored unchanged
}

TEST_F(CCFileUtilsTest, SearchRunsPathsOuterAndResolutionsInnerWithResolutionBeforeTheBareName) {
    FakeFileUtils files({"p2/sheets/a.png", "p1/sheets/a.png"});
    files.setSearchPaths({"p1", "p2"});
    files.setSearchResolutionsOrder({"hd"});
    EXPECT_EQ(files.fullPathForFilename("sheets/a.png"), "p1/sheets/a.png");
    // Two probes and no third: the resolution folder goes between the file's own folder and its
    // bare name, and the first hit ends the search, so p2 is not tried although it holds the file
    // too.
    EXPECT_EQ(files.probed, (Paths{"p1/sheets/hd/a.png", "p1/sheets/a.png"}));

    FakeFileUtils hd({"sheets/hd/a.png", "sheets/a.png"});
    hd.setSearchResolutionsOrder({"hd"});
    EXPECT_EQ(hd.fullPathForFilename("sheets/a.png"), "sheets/hd/a.png");
}

TEST_F(CCFileUtilsTest, SettingSearchPathsClearsTheCacheButAddingDoesNot) {
    FakeFileUtils files({"a.png", "first/a.png"});
    EXPECT_EQ(files.fullPathForFilename("a.png"), "a.png");
    files.setSearchPaths({"first"});
    files.removeSearchPath("first");  // does not clear either
    // The list is now {"", "first/"}, so the root copy comes first in the search. Setting
    // {"first"} below gives {"first/", ""}, which puts the other copy ahead.
    files.addSearchPath("first");
    EXPECT_EQ(files.fullPathForFilename("a.png"), "a.png");
    files.setSearchPaths({"first"});
    EXPECT_EQ(files.fullPathForFilename("a.png"), "first/a.png");
}

TEST_F(CCFileUtilsTest, LookupDictionaryRenamesAndCachesUnderTheRequestedName) {
    FakeFileUtils files({"b.png", "a.png"});
    EXPECT_EQ(files.fullPathForFilename("a.png"), "a.png");
    CCDictionary* lookup = CCDictionary::create();
    // The value comes before the key: a request for "a.png" is to be answered with "b.png".
    lookup->setObject(CCString::create("b.png"), "a.png");
    lookup->setObject(CCString::create(""), "c.png");  // empty substitutes are ignored
    files.setFilenameLookupDictionary(lookup);         // also clears the cache
    EXPECT_EQ(files.fullPathForFilename("a.png"), "b.png");
    int tests = files.existenceTests;
    EXPECT_EQ(files.fullPathForFilename("a.png"), "b.png");
    // No new test was made, so the result was cached under "a.png", the name asked for, and not
    // only under its substitute.
    EXPECT_EQ(files.existenceTests, tests);
    EXPECT_EQ(files.getNewFilename("c.png"), "c.png");
    files.setFilenameLookupDictionary(nullptr);
    EXPECT_EQ(files.fullPathForFilename("a.png"), "a.png");
}

// What the relative file's name holds up to its last slash is put before the wanted name.
// "fonts/title.fnt" gives "fonts/", a name without a slash gives nothing, and "/abs/dir/" is kept
// whole.
TEST_F(CCFileUtilsTest, FullPathFromRelativeFileUsesTheRelativeFilesFolder) {
    FakeFileUtils files({});
    EXPECT_STREQ(files.fullPathFromRelativeFile("img.png", "fonts/title.fnt"), "fonts/img.png");
    EXPECT_STREQ(files.fullPathFromRelativeFile("img.png", "title.fnt"), "img.png");
    EXPECT_STREQ(files.fullPathFromRelativeFile("img.png", "/abs/dir/"), "/abs/dir/img.png");
}

// The caller owns the returned array and frees it with delete[]. The size is set to 99 before each
// later read, so a 0 afterwards must have been written by the call. An empty file gives a non-null
// pointer with size 0 and a missing one gives null, so the pointer tells the two apart.
TEST_F(CCFileUtilsTest, GetFileDataReadsWholeFilesAndFailsCleanly) {
    FakeFileUtils files({});
    // The explicit length 5 keeps the zero byte and what follows it; a plain literal would end at
    // "ab".
    std::string path = writeTemp("data.bin", std::string("ab\0cd", 5));
    unsigned long size = 99;
    std::unique_ptr<unsigned char[]> data(files.getFileData(path.c_str(), "rb", &size));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), std::string("ab\0cd", 5));

    std::string empty = writeTemp("empty.bin", "");
    size = 99;
    data.reset(files.getFileData(empty.c_str(), "rb", &size));
    EXPECT_NE(data, nullptr);
    EXPECT_EQ(size, 0u);

    size = 99;
    data.reset(files.getFileData("/no/such/file", "rb", &size));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(size, 0u);

    size = 99;
    data.reset(files.getFileData(::testing::TempDir().c_str(), "rb", &size));  // a folder
    // Only the size is checked for a folder, not whether the pointer is null.
    EXPECT_EQ(size, 0u);
    std::remove(path.c_str());
    std::remove(empty.c_str());
}

TEST_F(CCFileUtilsTest, ZipMembersAreReadByExactName) {
    std::string archive = ::testing::TempDir() + std::to_string(getpid()) + "fileutils_pack.zip";
    zipFile zip = zipOpen(archive.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    const std::string content = "hello zip member";
    ASSERT_EQ(zipOpenNewFileInZip(zip, "dir/Member.txt", nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION),
              ZIP_OK);
    zipWriteInFileInZip(zip, content.data(), static_cast<unsigned>(content.size()));
    zipCloseFileInZip(zip);
    // Closing writes the archive's central directory, which a reader needs to find members, so it
    // must come before the first read.
    zipClose(zip, nullptr);

    FakeFileUtils files({});
    unsigned long size = 0;
    std::unique_ptr<unsigned char[]> data(files.getFileDataFromZip(archive.c_str(), "dir/Member.txt", &size));
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), content);

    const char* misses[][2] = {{archive.c_str(), "dir/member.txt"},  // case matters
                               {archive.c_str(), "other"},
                               {"/no/such.zip", "dir/Member.txt"},
                               {"", "dir/Member.txt"}};
    for (auto& miss : misses) {
        // Reset for each case, so that every kind of miss has to write the 0 itself.
        size = 99;
        data.reset(files.getFileDataFromZip(miss[0], miss[1], &size));
        EXPECT_EQ(data, nullptr) << miss[0] << " " << miss[1];
        EXPECT_EQ(size, 0u);
    }
    data.reset(files.getFileDataFromZip(nullptr, "x", &size));
    EXPECT_EQ(data, nullptr);

    // A damaged archive is refused, not half read.
    std::ifstream in(archive, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A zip member starts with a 30-byte header and its name, here 14 bytes, so its data begins at
    // byte 44. The changed range, 40 to 59, hits the end of the name and the compressed data.
    for (size_t i = 40; i < 60 && i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ 0x55);
    std::string damaged = writeTemp("damaged.zip", bytes);
    data.reset(files.getFileDataFromZip(damaged.c_str(), "dir/Member.txt", &size));
    EXPECT_EQ(data, nullptr);
    std::remove(archive.c_str());
    std::remove(damaged.c_str());
}

TEST_F(CCFileUtilsTest, PopupNotifyIsProcessWide) {
    FakeFileUtils first({}), second({});
    EXPECT_TRUE(first.isPopupNotify());
    first.setPopupNotify(false);
    EXPECT_FALSE(second.isPopupNotify());
    // Besides showing that the flag is shared in both directions, this puts it back to true for
    // later tests in the process.
    second.setPopupNotify(true);
    EXPECT_TRUE(first.isPopupNotify());
}
