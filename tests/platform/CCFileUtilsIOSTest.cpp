/*
 * Checks file lookup, the writable folder, property lists and filename tables of the shared file
 * utils against real files in a scratch tree. The fixture builds the tree, points two environment
 * variables at it and only then asks for the shared object, so each test starts with fresh paths
 * and no state from the last. A test writes its package files first and then resolves or parses
 * them through that object, or writes a dictionary to the writable folder and reads it back.
 * Containers read from a file belong to the test, which releases them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/CCArray.h"
#include "engine/CCDictionary.h"
#include "engine/CCInteger.h"
#include "engine/CCPoolManager.h"
#include "engine/CCString.h"
#include "engine/CCFileUtilsIOS.h"

using namespace engine;

namespace {

// A scratch package and player home; the environment points the platform
// paths at them for the duration of each test.
class CCFileUtilsIOSTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_savedResources = saveVariable("KELVARI_RESOURCES");
        m_savedHome = saveVariable("KELVARI_HOME");
        // The process id and test name keep runs side by side, and tests one after another, out of
        // each other's folders.
        m_root = ::testing::TempDir() + std::to_string(getpid()) + "fileutils_ios_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name() + "/";
        mkdir(m_root.c_str(), 0755);
        m_package = m_root + "package/";
        mkdir(m_package.c_str(), 0755);
        mkdir((m_package + "sheets").c_str(), 0755);
        mkdir((m_package + "sheets/hd").c_str(), 0755);
        setenv("KELVARI_RESOURCES", m_package.c_str(), 1);
        setenv("KELVARI_HOME", (m_root + "home").c_str(), 1);
        // The variables are set before the shared object is made anew; one kept from an earlier
        // test could still hold that test's paths, search order or lookup table.
        CCPoolManager::purgePoolManager();
        CCFileUtils::purgeFileUtils();
        files = CCFileUtils::sharedFileUtils();
    }

    // The shared object goes while its folders still exist, then the environment returns to what
    // SetUp found, and the tree is deleted last.
    void TearDown() override {
        CCFileUtils::purgeFileUtils();
        CCPoolManager::purgePoolManager();
        restoreVariable("KELVARI_RESOURCES", m_savedResources);
        restoreVariable("KELVARI_HOME", m_savedHome);
        std::filesystem::remove_all(m_root);
    }

    // The variable's value, or null when it was not set.
    static std::unique_ptr<std::string> saveVariable(const char* name) {
        // Copied at once, because the pointer from getenv may not survive the setenv that follows
        // in SetUp.
        const char* value = std::getenv(name);
        return value != nullptr ? std::make_unique<std::string>(value) : nullptr;
    }

    // Null and empty differ: null removes the variable, while an empty string sets it to empty.
    static void restoreVariable(const char* name, const std::unique_ptr<std::string>& value) {
        if (value != nullptr)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }

    // The temporary stream closes at the end of the statement, so the content is in the file
    // before the next call looks for it. Folders in the name must exist already; SetUp makes
    // sheets and sheets/hd.
    void writePackageFile(const std::string& name, const std::string& content) {
        std::ofstream(m_package + name, std::ios::binary) << content;
    }

    std::string m_root;
    std::string m_package;
    std::unique_ptr<std::string> m_savedResources;
    std::unique_ptr<std::string> m_savedHome;
    CCFileUtils* files = nullptr;
};

std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n" + body + "\n</plist>\n";
}

// Null when the key is absent or holds another type, so a test that dereferences the result relies
// on the key being there. The dictionary keeps ownership.
CCString* stringAt(CCDictionary* dictionary, const char* key) {
    return dynamic_cast<CCString*>(dictionary->objectForKey(key));
}

}  // namespace

TEST_F(CCFileUtilsIOSTest, RelativeNamesResolveInsideThePackage) {
    writePackageFile("a.png", "x");
    writePackageFile("sheets/hd/b.png", "x");
    EXPECT_TRUE(files->isFileExist("a.png"));
    EXPECT_FALSE(files->isFileExist("sheets"));  // a folder is not a file
    EXPECT_FALSE(files->isFileExist("missing.png"));
    EXPECT_TRUE(files->isFileExist(m_package + "a.png"));
    EXPECT_FALSE(files->isFileExist(""));

    EXPECT_EQ(files->fullPathForFilename("a.png"), m_package + "a.png");
    // A name that resolves to nothing comes back unchanged, while the directory form below answers
    // with an empty string.
    EXPECT_EQ(files->fullPathForFilename("missing.png"), "missing.png");
    files->setSearchResolutionsOrder({"hd"});
    // The resolution folder goes between the directory and the name: sheets/ + hd/ + b.png.
    EXPECT_EQ(files->fullPathForFilename("sheets/b.png"), m_package + "sheets/hd/b.png");
    EXPECT_EQ(files->getFullPathForDirectoryAndFilename("sheets/", "nothing.png"), "");
}

TEST_F(CCFileUtilsIOSTest, WritablePathIsTheDocumentsFolder) {
    EXPECT_EQ(files->getWritablePath(), m_root + "home/Documents/");
    struct stat st;
    // SetUp makes no home folder, so finding it here shows that the file utils create it.
    EXPECT_EQ(stat(files->getWritablePath().c_str(), &st), 0);
    EXPECT_TRUE(files->isAbsolutePath("/x"));
    EXPECT_FALSE(files->isAbsolutePath("x/"));
}

TEST_F(CCFileUtilsIOSTest, PropertyListRootsMustMatchTheRequestedContainer) {
    writePackageFile("dict.plist", plist("<dict><key>k</key><string>v</string></dict>"));
    writePackageFile("array.plist", plist("<array><string>a</string><integer>2</integer></array>"));
    writePackageFile("broken.plist", plist("<dict><key>k</key><string>v</dict>"));

    CCDictionary* dictionary = files->createCCDictionaryWithContentsOfFile("dict.plist");
    ASSERT_NE(dictionary, nullptr);
    EXPECT_STREQ(stringAt(dictionary, "k")->getCString(), "v");
    dictionary->release();
    EXPECT_EQ(files->createCCDictionaryWithContentsOfFile("array.plist"), nullptr);
    EXPECT_EQ(files->createCCDictionaryWithContentsOfFile("broken.plist"), nullptr);
    EXPECT_EQ(files->createCCDictionaryWithContentsOfFile("missing.plist"), nullptr);

    CCArray* array = files->createCCArrayWithContentsOfFile("array.plist");
    ASSERT_NE(array, nullptr);
    EXPECT_EQ(array->count(), 2u);
    array->release();
    // An array request does not give null here: a wrong root, a missing file and broken XML each
    // yield an empty array, which the caller must still release. The dictionary request above
    // gives null for the same three failures.
    for (const char* notAnArray : {"dict.plist", "missing.plist", "broken.plist"}) {
        array = files->createCCArrayWithContentsOfFile(notAnArray);
        ASSERT_NE(array, nullptr) << notAnArray;
        EXPECT_EQ(array->count(), 0u);
        array->release();
    }
}

TEST_F(CCFileUtilsIOSTest, WrittenDictionaryReadsBackWithNestedContainers) {
    CCDictionary* root = CCDictionary::create();
    root->setObject(CCString::create("plain"), "name");
    // The < and & must be escaped in the XML, and the two-byte UTF-8 letter must come back byte
    // for byte.
    root->setObject(CCString::create("a < b & \"c\" \xC3\xA9"), "escaped");
    root->setObject(CCString::create(""), "empty");
    root->setObject(CCInteger::create(5), "skipped");  // not a string, dictionary or array
    CCDictionary* inner = CCDictionary::create();
    inner->setObject(CCString::create("1"), "level");
    root->setObject(inner, "inner");
    CCArray* list = CCArray::create();
    list->addObject(CCString::create("first"));
    // Empty containers have to come back as containers of the same kind, not vanish from the list.
    list->addObject(CCDictionary::create());
    list->addObject(CCArray::create());
    root->setObject(list, "list");

    std::string path = files->getWritablePath() + "saved.plist";
    ASSERT_TRUE(files->writeToFile(root, path));

    CCDictionary* back = files->createCCDictionaryWithContentsOfFile(path);
    ASSERT_NE(back, nullptr);
    // Six keys went in; the integer is left out on writing, which leaves five.
    EXPECT_EQ(back->count(), 5u);
    EXPECT_STREQ(stringAt(back, "name")->getCString(), "plain");
    EXPECT_STREQ(stringAt(back, "escaped")->getCString(), "a < b & \"c\" \xC3\xA9");
    EXPECT_STREQ(stringAt(back, "empty")->getCString(), "");
    EXPECT_EQ(back->objectForKey("skipped"), nullptr);
    CCDictionary* innerBack = dynamic_cast<CCDictionary*>(back->objectForKey("inner"));
    ASSERT_NE(innerBack, nullptr);
    EXPECT_STREQ(stringAt(innerBack, "level")->getCString(), "1");
    CCArray* listBack = dynamic_cast<CCArray*>(back->objectForKey("list"));
    ASSERT_NE(listBack, nullptr);
    ASSERT_EQ(listBack->count(), 3u);
    EXPECT_STREQ(dynamic_cast<CCString*>(listBack->objectAtIndex(0))->getCString(), "first");
    EXPECT_NE(dynamic_cast<CCDictionary*>(listBack->objectAtIndex(1)), nullptr);
    EXPECT_NE(dynamic_cast<CCArray*>(listBack->objectAtIndex(2)), nullptr);
    back->release();
}

TEST_F(CCFileUtilsIOSTest, WritingReplacesTheFileInOneStepAndLeavesNoTemporaries) {
    std::string folder = files->getWritablePath();
    std::string path = folder + "settings.plist";
    CCDictionary* first = CCDictionary::create();
    first->setObject(CCString::create("old"), "value");
    // Absent from the second dictionary, so a count of 1 after reading back proves replacement,
    // not merging.
    first->setObject(CCString::create("gone"), "extra");
    ASSERT_TRUE(files->writeToFile(first, path));
    CCDictionary* second = CCDictionary::create();
    second->setObject(CCString::create("new"), "value");
    ASSERT_TRUE(files->writeToFile(second, path));

    CCDictionary* back = files->createCCDictionaryWithContentsOfFile(path);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->count(), 1u);
    EXPECT_STREQ(stringAt(back, "value")->getCString(), "new");
    back->release();

    // A temporary file left by either write would show up as a second entry, under another name.
    int entries = 0;
    DIR* dir = opendir(folder.c_str());
    ASSERT_NE(dir, nullptr);
    while (dirent* entry = readdir(dir)) {
        std::string name = entry->d_name;
        if (name != "." && name != "..") {
            ++entries;
            EXPECT_EQ(name, "settings.plist");
        }
    }
    closedir(dir);
    EXPECT_EQ(entries, 1);

    // A folder that does not exist cannot be written: failure, not success.
    EXPECT_FALSE(files->writeToFile(second, m_root + "no/such/folder/x.plist"));
    EXPECT_FALSE(files->writeToFile(nullptr, path));
}

TEST_F(CCFileUtilsIOSTest, LookupFileNeedsVersionOne) {
    // Only b.png exists, so a.png can resolve only through a lookup table that maps it there.
    writePackageFile("b.png", "x");
    const std::string filenames = "<key>filenames</key><dict><key>a.png</key><string>b.png</string></dict>";
    writePackageFile("noversion.plist", plist("<dict><key>metadata</key><dict/>" + filenames + "</dict>"));
    writePackageFile("v2.plist", plist("<dict><key>metadata</key><dict><key>version</key><integer>2</integer></dict>" +
                                       filenames + "</dict>"));
    writePackageFile("v1.plist", plist("<dict><key>metadata</key><dict><key>version</key><integer>1</integer></dict>" +
                                       filenames + "</dict>"));

    files->loadFilenameLookupDictionaryFromFile("noversion.plist");
    files->loadFilenameLookupDictionaryFromFile("v2.plist");
    files->loadFilenameLookupDictionaryFromFile("missing.plist");
    EXPECT_EQ(files->fullPathForFilename("a.png"), "a.png");

    files->loadFilenameLookupDictionaryFromFile("v1.plist");
    EXPECT_EQ(files->fullPathForFilename("a.png"), m_package + "b.png");

    // A later file without a version leaves the table in place.
    files->loadFilenameLookupDictionaryFromFile("noversion.plist");
    // Drops paths already resolved, so that the answer comes from the table and not from the
    // lookup just made.
    files->purgeCachedEntries();
    EXPECT_EQ(files->fullPathForFilename("a.png"), m_package + "b.png");
}
