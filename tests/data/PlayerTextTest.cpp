// What a player reads is the game's own writing, never a placeholder: no text
// of the game data and no string of the game's code says "Described here",
// "TODO" or the like; every name and title a screen shows has words; and a
// story sentence belongs to its block: the dialog and log lines of one block
// do not turn up again in another, nor does a block's name.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "AssetLiteralScanner.h"
#include "PackagedGameData.h"
#include "db/storage/CppSQLite3DB.h"
#include "db/storage/CppSQLite3Query.h"

namespace fs = std::filesystem;

namespace {

// Words that stand in for text nobody wrote yet.
const char* const kPlaceholders[] = {"Described here", "TODO",        "FIXME",      "TBD",
                                     "Lorem ipsum",    "placeholder", "Placeholder"};

// The names and titles the screens show, by table and column.
const std::pair<const char*, const char*> kTitles[] = {
    {"Region", "nameStr"},
    {"Block2", "blockName"},
    {"JobConfig", "name"},
    {"CharacterType", "name"},
    {"Job", "jobName"},
    {"Talent", "talentName"},
    {"Trait", "traitName"},
    {"Weapon", "weaponName"},
    {"Armor", "armorName"},
    {"Gear", "gearName"},
    {"Effect", "effectName"},
    {"ShipType", "shipTypeName"},
    {"ShipWeapon", "weaponName"},
    {"ShipEffect", "effectName"},
    {"ShipEngine", "name"},
    {"ShipComponent", "componentName"},
    {"Contact", "typeName"},
    {"Contact", "description"},
    {"BlockShipCombat", "shipName"},
    {"BlockShipCombat", "captainName"},
    {"LibraryPage", "name"},
    {"ContactTrait", "name"},
    {"QuestLog2", "title"},
    {"SmallCraft", "craftName"},
};

// The sentences of a line: split after ".", "!" or "?" followed by a blank.
std::vector<std::string> sentencesOf(const std::string& line) {
    std::vector<std::string> out;
    std::string current;
    for (size_t i = 0; i < line.size(); ++i) {
        current += line[i];
        const bool end = (line[i] == '.' || line[i] == '!' || line[i] == '?') &&
                         (i + 1 == line.size() || line[i + 1] == ' ' || line[i + 1] == '\n');
        if (end || i + 1 == line.size()) {
            const size_t first = current.find_first_not_of(" \n");
            if (first != std::string::npos) out.push_back(current.substr(first));
            current.clear();
        }
    }
    return out;
}

class PlayerTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_data = std::make_unique<PackagedGameData>("player_text"); }
    static void TearDownTestSuite() { s_data.reset(); }
    void SetUp() override { ASSERT_TRUE(s_data->isOpen()) << s_data->error(); }

    static std::unique_ptr<PackagedGameData> s_data;
};

std::unique_ptr<PackagedGameData> PlayerTextTest::s_data;

TEST_F(PlayerTextTest, NoGameDataTextIsAPlaceholder) {
    for (const auto& table : s_data->texts("SELECT name FROM sqlite_master WHERE type = 'table';")) {
        for (const auto& column : s_data->texts("SELECT name FROM pragma_table_info('" + table + "');")) {
            for (const char* word : kPlaceholders) {
                const std::string sql = "SELECT count(*) FROM \"" + table + "\" WHERE typeof(\"" + column +
                                        "\") = 'text' AND instr(\"" + column + "\", '" + word + "') > 0;";
                EXPECT_EQ(s_data->number(sql, 0), 0) << table << "." << column << " says \"" << word << "\"";
            }
        }
    }
}

TEST_F(PlayerTextTest, NoStringOfTheGameIsAPlaceholder) {
    for (const char* folder : {"app", "game", "models", "rules", "ui"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(KELVARI_SOURCE_DIR) / folder)) {
            const auto ext = entry.path().extension();
            if (ext != ".cpp" && ext != ".h") continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            for (const auto& literal : AssetLiteralScanner::literals(text.str())) {
                for (const char* word : kPlaceholders) {
                    EXPECT_EQ(literal.text.find(word), std::string::npos)
                        << entry.path().filename().string() << ":" << literal.line << " says \"" << literal.text
                        << "\"";
                }
            }
        }
    }
}

TEST_F(PlayerTextTest, EveryNameAndTitleHasWords) {
    for (const auto& [table, column] : kTitles) {
        const std::string sql = std::string("SELECT count(*) FROM ") + table + " WHERE " + column +
                                " IS NULL OR trim(" + column + ") = '';";
        EXPECT_EQ(s_data->number(sql, -1), 0) << table << "." << column << " has an empty title";
    }
}

// The contact screen reads a type's description as it stands: "An arms
// dealer ...", not "A arms dealer ...".
TEST_F(PlayerTextTest, ContactDescriptionsTakeTheRightArticle) {
    for (const auto& text : s_data->texts("SELECT description FROM Contact;")) {
        const bool vowel = text.size() > 2 && std::string("aeioAEIO").find(text[2]) != std::string::npos;
        EXPECT_FALSE(text.rfind("A ", 0) == 0 && vowel) << text;
    }
}

TEST_F(PlayerTextTest, StorySentencesAreWrittenForTheirBlock) {
    // A dialog line belongs to the block its group is named after.
    std::map<std::string, std::set<int>> blocksOf;
    CppSQLite3Query lines = s_data->db().query(
        "SELECT groupId, diagText FROM Dialog2 UNION ALL SELECT _id, postLogEntry FROM Block2 "
        "WHERE postLogEntry IS NOT NULL;");
    for (; !lines.atEnd(); lines.next()) {
        for (const auto& sentence : sentencesOf(lines.getStringAt(1, ""))) {
            blocksOf[sentence].insert(lines.getIntAt(0, 0));
        }
    }
    ASSERT_FALSE(blocksOf.empty());
    for (const auto& [sentence, blocks] : blocksOf) {
        if (blocks.size() < 2) continue;
        ADD_FAILURE() << "\"" << sentence << "\" stands in " << blocks.size() << " blocks, first " << *blocks.begin()
                      << " and " << *std::next(blocks.begin());
    }
}

TEST_F(PlayerTextTest, EveryStoryBlockHasANameOfItsOwn) {
    for (const auto& name : s_data->texts("SELECT blockName FROM Block2 GROUP BY blockName HAVING count(*) > 1;"))
        ADD_FAILURE() << "several blocks are named \"" << name << "\"";
}

TEST(PlayerTextSentences, SplitAfterTheirStops) {
    EXPECT_EQ(sentencesOf("Some call it peace. Some call it a leash."),
              (std::vector<std::string>{"Some call it peace.", "Some call it a leash."}));
    EXPECT_EQ(sentencesOf("Mostly. 3.5 tonnes, no more!"),
              (std::vector<std::string>{"Mostly.", "3.5 tonnes, no more!"}));
    EXPECT_EQ(sentencesOf("No stop at the end"), (std::vector<std::string>{"No stop at the end"}));
}

}  // namespace
