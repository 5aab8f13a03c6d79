// The hull types of the game data as the ship-approach art needs them: each
// ShipType row's skin name, size group, description (the hull's class) and
// faction; and the small craft with the kind and picture name their
// pictures are drawn by. Read by running the game data's SQL source in a
// private in-memory database, so the art follows every hull the data adds.
#pragma once

#include <string>
#include <vector>

typedef struct sqlite3 sqlite3;

struct ShipTypeRow {
    int id = 0;
    std::string skinName;
    std::string skinGroup;    // "Small", "Medium", "Large" or "Huge"
    std::string description;  // shipTypeDesc, shared by hulls of one class
    int factionId = 0;        // 0: built by anyone
    int build = -1;           // the build its pictures are drawn by (HullPictures::chooseBuilds); -1 the id's own
};

struct SmallCraftRow {
    int id = 0;
    int craftTypeId = 0;  // 1 interdictor, 2 bomber, 3 shuttle
    std::string pngPath;  // names the pictures "ships/<pngPath>.png" and "<pngPath>_top.png"
};

class ShipTypeRows {
public:
    // Runs the SQL files in the order given (the schema first) and reads
    // every ShipType and SmallCraft row by id; false with a message on
    // failure or when there is no hull type.
    bool read(const std::vector<std::string>& sqlFiles, std::string* error);

    const std::vector<ShipTypeRow>& rows() const { return all; }
    // The build of the row at index (in id order).
    void setBuild(size_t index, int build) { all[index].build = build; }
    const std::vector<SmallCraftRow>& craft() const { return allCraft; }

private:
    bool readHulls(sqlite3* db, std::string* error);
    bool readCraft(sqlite3* db, std::string* error);

    std::vector<ShipTypeRow> all;         // by id
    std::vector<SmallCraftRow> allCraft;  // by id
};
