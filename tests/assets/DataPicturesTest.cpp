// The pictures the game data names: every frame a row of the game data
// makes the game ask for (a component's tile, a talent's button, a small
// craft's top view, an effect's or a trait's icon, a ship weapon's picture)
// is one the asset manifest draws. The literal scan of the code cannot see
// these names; a row that named a picture no sheet holds drew nothing.
#include "AssetNameCheck.h"
#include "tools/assetgen/AssetManifest.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string sqlFileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The game data as the build packs it: the tables of data/data.sql, then the
// rows of data/data/*.sql in name order.
class GameDataRows {
public:
    GameDataRows() {
        const fs::path data = fs::path(KELVARI_SOURCE_DIR) / "data";
        std::vector<fs::path> files{data / "data.sql"};
        std::vector<fs::path> rows;
        for (const auto& entry : fs::directory_iterator(data / "data")) {
            if (entry.path().extension() == ".sql") rows.push_back(entry.path());
        }
        std::sort(rows.begin(), rows.end());
        files.insert(files.end(), rows.begin(), rows.end());
        sqlite3_open(":memory:", &db_);
        for (const fs::path& file : files) {
            char* message = nullptr;
            if (sqlite3_exec(db_, sqlFileText(file).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
                error_ += file.filename().string() + ": " + (message != nullptr ? message : "") + "\n";
            }
            sqlite3_free(message);
        }
    }
    ~GameDataRows() { sqlite3_close(db_); }
    GameDataRows(const GameDataRows&) = delete;
    GameDataRows& operator=(const GameDataRows&) = delete;

    const std::string& error() const { return error_; }

    // The distinct non-empty texts of one column.
    std::set<std::string> texts(const std::string& table, const std::string& column) {
        std::set<std::string> found;
        const std::string sql = "SELECT DISTINCT " + column + " FROM " + table + " WHERE " + column +
                                " IS NOT NULL AND " + column + " <> ''";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            error_ += sql + ": " + sqlite3_errmsg(db_) + "\n";
            return found;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            found.insert(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
        }
        sqlite3_finalize(statement);
        return found;
    }

private:
    sqlite3* db_ = nullptr;
    std::string error_;
};

// A column of picture names and the frame the game asks for by each.
struct PictureColumn {
    const char* table;
    const char* column;
    std::string (*frame)(const std::string& text);
};

std::string pictureAsNamed(const std::string& text) {
    return text;
}
// KVEShipWeaponModel::pictureFrame: a name without its extension gets one.
std::string weaponPicture(const std::string& text) {
    const bool hasExtension = text.size() > 4 && text.compare(text.size() - 4, 4, ".png") == 0;
    return hasExtension ? text : text + ".png";
}
std::string talentButton(const std::string& text) {
    return text + "_normal.png";
}
std::string craftTopView(const std::string& text) {
    return text + "_top.png";
}

const PictureColumn kPictureColumns[] = {
    {"ShipComponent", "componentPng", pictureAsNamed}, {"ShipWeapon", "pngPath", weaponPicture},
    {"ShipEffect", "pngPath", pictureAsNamed},         {"Effect", "pngPath", pictureAsNamed},
    {"ContactTrait", "traitIcon", pictureAsNamed},     {"Talent", "pngPath", talentButton},
    {"SmallCraft", "pngPath", craftTopView},
};

TEST(DataPictures, EveryFrameARowNamesIsInTheManifest) {
    assetgen::AssetManifest manifest;
    std::string error;
    ASSERT_TRUE(manifest.load((fs::path(KELVARI_SOURCE_DIR) / "assets" / "manifest.json").string(), error)) << error;
    const AssetNameCheck check(manifest);
    GameDataRows data;
    ASSERT_TRUE(data.error().empty()) << data.error();
    std::string missing;
    for (const PictureColumn& picture : kPictureColumns) {
        const std::set<std::string> texts = data.texts(picture.table, picture.column);
        EXPECT_FALSE(texts.empty()) << picture.table << "." << picture.column << " names no picture";
        for (const std::string& text : texts) {
            const std::string frame = picture.frame(text);
            if (!check.accepts(frame)) {
                missing += std::string(picture.table) + "." + picture.column + " '" + text + "': " + frame + "\n";
            }
        }
    }
    EXPECT_TRUE(data.error().empty()) << data.error();
    EXPECT_TRUE(missing.empty()) << "pictures the game data names and assets/manifest.json lacks:\n" << missing;
}

}  // namespace
