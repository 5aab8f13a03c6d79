// Every face a contact can wear has its picture, "dialogs/contact_<face>.jpg"
// of the asset manifest, or the contact screen shows an empty frame: the
// contact types' own faces, the faces drawn at random for new contacts, the
// faces of story contacts the data names, and the fixed faces the story code
// gives the contacts it makes. The code's faces are read from the source, so
// a story contact added later is held to the same rule.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetNameCheck.h"
#include "PackagedGameData.h"
#include "models/GameRandom.h"
#include "rules/CharacterNames.h"
#include "tools/assetgen/AssetManifest.h"

namespace fs = std::filesystem;

namespace {

// Sources whose contacts take a face the scan cannot read off the line that
// sets it (a function's argument), with the faces those arguments carry.
// Faces from the random draw or the data (randomContactFaceId,
// Contact.defaultFaceId, a story row's option 5) are checked from there.
const std::map<std::string, std::set<int>> kFacesPassedAsArguments = {
    {"KVNewGameStorySetup.cpp", {5001, 5004, 6000}},
    {"KVEraVignettes3100.cpp", {3210, 57}},
    // The story port's maker of contacts writes the face its handlers give.
    {"KVMapStoryEvents.cpp", {}},
};

// The calls whose face comes from the random draw or from the data.
const char* const kFacesFromElsewhere[] = {"randomContactFaceId", "getDefaultFaceId", "getOption5"};

std::string readSource(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> allMatches(const std::string& text, const std::regex& pattern, int group = 1) {
    std::vector<std::string> out;
    for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it) out.push_back((*it)[group]);
    return out;
}

// The story contact faces one source file sets, and whether it sets a face
// the scan could not read.
struct FileFaces {
    std::set<int> faces;
    std::vector<std::string> unread;  // the expressions not read
};

FileFaces scanFile(const std::string& text) {
    FileFaces out;
    std::map<std::string, int> constants;
    static const std::regex kConstant(R"((?:constexpr|const)\s+int\s+(k\w+)\s*=\s*(\d+)\s*;)");
    for (std::sregex_iterator it(text.begin(), text.end(), kConstant), end; it != end; ++it) {
        constants[(*it)[1]] = std::stoi((*it)[2]);
    }
    // A face taken from a story id: the ids the file gives its story contacts.
    std::set<int> storyIds;
    static const std::regex kStoryIdSet(R"(storyId\s*=\s*(\d+)\s*;)");
    static const std::regex kStoryConstant(R"(int\s+k\w*StoryId\s*=\s*(\d+))");
    static const std::regex kStoryTableRow(R"(=\s*\{\s*(\d+),\s*")");
    // A row of a table of story contacts, one to a line: `{9025, "Name", ...},`.
    static const std::regex kStoryTableLine(R"(\n\s*\{(\d+),\s*")");
    for (const auto* pattern : {&kStoryIdSet, &kStoryConstant, &kStoryTableRow, &kStoryTableLine}) {
        for (const auto& id : allMatches(text, *pattern)) storyIds.insert(std::stoi(id));
    }
    // The contacts of the file: contact models and story contact sketches.
    std::set<std::string> contacts, sketches;
    static const std::regex kContactVar(R"(KVEGameContactModel\*\s+(\w+)\s*=)");
    static const std::regex kSketchVar(R"(KVStoryContactSketch\s*&?\s+(\w+)\s*[;,)])");
    for (const auto& v : allMatches(text, kContactVar)) contacts.insert(v);
    for (const auto& v : allMatches(text, kSketchVar)) sketches.insert(v);
    std::vector<std::string> expressions;
    static const std::regex kSetFace(R"((\w+)->setFaceId\((.*)\);)");
    static const std::regex kSketchFace(R"((\w+)\.faceId\s*=\s*([^;]+);)");
    for (std::sregex_iterator it(text.begin(), text.end(), kSetFace), end; it != end; ++it) {
        if (contacts.count((*it)[1]) != 0) expressions.push_back((*it)[2]);
    }
    for (std::sregex_iterator it(text.begin(), text.end(), kSketchFace), end; it != end; ++it) {
        if (sketches.count((*it)[1]) != 0) expressions.push_back((*it)[2]);
    }
    static const std::regex kToken(R"(-?\b\d+\b|\bk\w+\b)");
    for (const auto& e : expressions) {
        bool elsewhere = false;
        for (const char* call : kFacesFromElsewhere) elsewhere = elsewhere || e.find(call) != std::string::npos;
        if (elsewhere) continue;
        std::set<int> faces;
        for (const auto& token : allMatches(e, kToken, 0)) {
            if (token[0] == 'k' && constants.count(token) != 0) faces.insert(constants[token]);
            if (token[0] != 'k' && token[0] != '-') faces.insert(std::stoi(token));
        }
        if (e.find("storyId") != std::string::npos) faces.insert(storyIds.begin(), storyIds.end());
        if (faces.empty()) out.unread.push_back(e);
        out.faces.insert(faces.begin(), faces.end());
    }
    return out;
}

class ContactFacesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_data = std::make_unique<PackagedGameData>("contact_faces");
        s_manifest = std::make_unique<assetgen::AssetManifest>();
        std::string error;
        s_manifestLoaded = s_manifest->load(std::string(KELVARI_SOURCE_DIR) + "/assets/manifest.json", error);
    }
    static void TearDownTestSuite() {
        s_data.reset();
        s_manifest.reset();
    }
    void SetUp() override {
        ASSERT_TRUE(s_data->isOpen()) << s_data->error();
        ASSERT_TRUE(s_manifestLoaded);
    }

    static void expectPictures(const std::set<int>& faces, const std::string& source) {
        const AssetNameCheck check(*s_manifest);
        for (int face : faces) {
            char name[48];
            std::snprintf(name, sizeof(name), "dialogs/contact_%d.jpg", face);
            EXPECT_TRUE(check.accepts(name)) << source << " gives a contact face " << face << ", which has no picture";
        }
    }

    static std::unique_ptr<PackagedGameData> s_data;
    static std::unique_ptr<assetgen::AssetManifest> s_manifest;
    static bool s_manifestLoaded;
};

std::unique_ptr<PackagedGameData> ContactFacesTest::s_data;
std::unique_ptr<assetgen::AssetManifest> ContactFacesTest::s_manifest;
bool ContactFacesTest::s_manifestLoaded = false;

TEST_F(ContactFacesTest, TheDataFacesHavePictures) {
    std::set<int> faces;
    for (int face : s_data->numbers("SELECT defaultFaceId FROM Contact WHERE defaultFaceId != 0;")) faces.insert(face);
    for (int face : s_data->numbers("SELECT option5 FROM MissionConfig WHERE option1 = 20;")) faces.insert(face);
    ASSERT_FALSE(faces.empty());
    expectPictures(faces, "the game data");
}

TEST_F(ContactFacesTest, EveryFaceOfTheRandomDrawHasAPicture) {
    // The draw picks among at most 37 faces; this many draws meet them all.
    std::set<int> faces;
    setRandomSeed(127);
    for (int type : {1, 18, 51}) {
        for (bool male : {true, false}) {
            for (int i = 0; i < 1500; ++i) faces.insert(randomContactFaceId(male, 0, type));
        }
    }
    EXPECT_EQ(faces.size(), 37u + 33u + 6u);
    expectPictures(faces, "the random draw");
}

TEST_F(ContactFacesTest, TheStoryCodesFacesHavePictures) {
    std::set<int> faces;
    for (const char* folder : {"game", "rules", "models"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(KELVARI_SOURCE_DIR) / folder)) {
            if (entry.path().extension() != ".cpp") continue;
            const std::string text = readSource(entry.path());
            if (text.find("aceId") == std::string::npos) continue;
            const FileFaces found = scanFile(text);
            const std::string file = entry.path().filename().string();
            auto passed = kFacesPassedAsArguments.find(file);
            if (passed != kFacesPassedAsArguments.end()) {
                faces.insert(passed->second.begin(), passed->second.end());
            } else {
                for (const auto& e : found.unread)
                    ADD_FAILURE() << file << " sets a contact face the test cannot read: " << e;
            }
            faces.insert(found.faces.begin(), found.faces.end());
        }
    }
    // The eight contacts of the story arcs met before a picture was drawn for them.
    for (int face : {100, 200, 201, 300, 301, 302, 4000, 5100}) EXPECT_EQ(faces.count(face), 1u) << face;
    expectPictures(faces, "the story code");
}

TEST(ContactFacesScan, ReadsLiteralsConstantsAndStoryIds) {
    const std::string source = R"(
constexpr int kMedicId = 8007;
const KVCinema9000::StoryContact kFirst = {9025, "Commander", 79};
void a(KVEraStoryKit& kit) {
    KVStoryContactSketch sketch;
    sketch.faceId = kMedicId;
    sketch.faceId = veVuviri ? 10011 : 10010;
    sketch.faceId = randomContactFaceId(true, 3, sketch.templateId);
    KVEGameContactModel* contact = KVEGameContactModel::create();
    contact->setFaceId(story.storyId);
    KVEGameCharacterModel* crew = KVEGameCharacterModel::create();
    crew->setFaceId(108);
    contact->setFaceId(faceId);
})";
    const FileFaces found = scanFile(source);
    EXPECT_EQ(found.faces, (std::set<int>{8007, 9025, 10010, 10011}));
    EXPECT_EQ(found.unread, (std::vector<std::string>{"faceId"}));
}

}  // namespace
