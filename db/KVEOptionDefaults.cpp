/*
 * Fills a dictionary with fresh option models from one of three constant tables, chosen by kind.
 * The kind's number is also stored as each option's group, so renumbering OptionDefaultsKind would
 * change the group of the defaults.
 */
#include "db/KVEOptionDefaults.h"

#include "engine/CCDictionary.h"
#include "models/KVEOptionModel.h"

namespace {

struct OptionDefault {
    int id;
    int value;
};

// Pairs of GameOptionId and default value: {4, 5} makes the effect volume 5. Some ids have no
// pair, such as 13, so a lookup must cope with a missing entry.
const OptionDefault kGameDefaults[] = {
    {1, 0},  {2, 0},  {3, 1},   {4, 5},  {5, 5},  {6, 4},  {9, 0},   {10, 0},  {11, 0}, {12, 0}, {14, 0}, {15, 0},
    {16, 4}, {17, 1}, {18, -1}, {19, 0}, {20, 0}, {21, 0}, {22, -1}, {23, 30}, {24, 4}, {25, 2}, {26, 0}, {27, 0},
};

// Key codes: 13 Enter, 32 space, 48-57 digits, 65-90 letters.
const OptionDefault kMapShortcuts[] = {
    {6001, 32},  {6002, 'X'}, {6003, 'F'}, {6004, 'C'}, {6005, 'R'}, {6006, 'A'}, {6007, 'Q'}, {6008, 'T'},
    {6009, 'H'}, {6010, 'W'}, {6011, 'S'}, {6012, 'L'}, {6013, 'P'}, {6014, 'B'}, {6015, 'Y'}, {6016, 'V'},
    {6017, 'Z'}, {6018, 'E'}, {6019, 'D'}, {6020, 'G'}, {6037, 'U'}, {6038, 'J'}, {6039, 'N'}, {6040, '1'},
    {6044, '2'}, {6042, '3'}, {6043, '4'}, {6060, '7'}, {6061, '8'}, {6062, '9'}, {6063, '0'},
};

// Ids 6042 and 6043 stand in the map table too, with other keys, so an id alone does not identify
// a shortcut; the group is needed as well.
const OptionDefault kCombatShortcuts[] = {
    {6021, '1'}, {6022, '2'}, {6023, '3'}, {6024, '4'}, {6025, '5'}, {6026, '6'}, {6027, '7'}, {6028, '8'},
    {6029, '9'}, {6030, '0'}, {6045, 'V'}, {6046, 'C'}, {6047, 'X'}, {6048, 'Z'}, {6050, 'B'}, {6049, 'F'},
    {6031, 13},  {6032, 'S'}, {6033, 'L'}, {6034, 'A'}, {6043, 'K'}, {6035, 'W'}, {6036, 'E'}, {6042, 'D'},
};

// The array is taken by reference so that its length N is known and the loop covers the whole
// table.
template <size_t N>
void addDefaults(const OptionDefault (&rows)[N], int group, engine::CCDictionary* options) {
    for (const OptionDefault& row : rows) {
        KVEOptionModel* option = KVEOptionModel::create();
        // No database row stands behind a default, and -1 marks that.
        option->setId(-1);
        option->setOptionKey(row.id);
        option->setOptionValue(row.value);
        option->setOptionGroup(group);
        options->setObjectForIntKey(option, row.id);
    }
}

}  // namespace

void buildOptionDefaults(int kind, engine::CCDictionary* options) {
    switch (kind) {
    case kOptionDefaultsGame:
        addDefaults(kGameDefaults, kind, options);
        break;
    case kOptionDefaultsMapShortcuts:
        addDefaults(kMapShortcuts, kind, options);
        break;
    case kOptionDefaultsCombatShortcuts:
        addDefaults(kCombatShortcuts, kind, options);
        break;
    default:
        break;
    }
}
