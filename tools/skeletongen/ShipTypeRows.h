// The hull types of the game data as the ship-approach art needs them: each
// ShipType row's skin name, size group, description (the hull's class) and
// faction. Read by running the game data's SQL source in a private
// in-memory database, so the skeleton follows every hull the data adds.
#pragma once

#include <string>
#include <vector>

struct ShipTypeRow {
    int id = 0;
    std::string skinName;
    std::string skinGroup;    // "Small", "Medium", "Large" or "Huge"
    std::string description;  // shipTypeDesc, shared by hulls of one class
    int factionId = 0;        // 0: built by anyone
};

class ShipTypeRows {
public:
    // Runs the SQL files in the order given (the schema first) and reads
    // every ShipType row by id; false with a message on failure or when
    // there is none.
    bool read(const std::vector<std::string>& sqlFiles, std::string* error);

    const std::vector<ShipTypeRow>& rows() const { return all; }

private:
    std::vector<ShipTypeRow> all;  // by id
};
