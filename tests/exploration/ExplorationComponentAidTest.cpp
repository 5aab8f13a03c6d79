// Which component helps with each exploration card: every card code 0 to
// 250 and every kind, as the expedition screen answered before they were
// tables.
#include <map>

#include <gtest/gtest.h>

#include "game/exploration/KVExplorationComponentAid.h"

TEST(ExplorationComponentAidTest, EachCardCodeAsksForItsKindOfComponent) {
    using Kind = KVExplorationComponentAid::Kind;
    // Holds only the codes that have a helping component; a code left out is expected to give
    // Kind::None.
    std::map<int, Kind> kinds;
    for (int code : {1, 2, 3, 4, 21, 22, 24, 25, 26, 29, 33, 41, 45}) kinds[code] = Kind::Mining;
    for (int code : {8, 9, 10}) kinds[code] = Kind::CrewProtection;
    for (int code : {11, 12, 13}) kinds[code] = Kind::Defensive;
    for (int code : {17, 18}) kinds[code] = Kind::Scanner;
    for (int code : {49, 50}) kinds[code] = Kind::ScienceScanner;
    // The sweep also covers the gaps between listed codes, such as 23 between 22 and 24, and the
    // codes past 50.
    for (int code = 0; code <= 250; ++code) {
        // find leaves the map as it is, whereas indexing would insert an entry for each unlisted
        // code.
        const auto held = kinds.find(code);
        EXPECT_EQ(KVExplorationComponentAid::kindOf(code), held != kinds.end() ? held->second : Kind::None)
            << "card code " << code;
    }
    // Both scanner kinds share component type 18, so a type cannot be turned back into a single
    // kind.
    const std::map<Kind, int> components = {{Kind::Mining, 15},
                                            {Kind::CrewProtection, 16},
                                            {Kind::Defensive, 17},
                                            {Kind::Scanner, 18},
                                            {Kind::ScienceScanner, 18}};
    for (const auto& [kind, componentType] : components) {
        EXPECT_EQ(KVExplorationComponentAid::componentTypeOf(kind), componentType) << static_cast<int>(kind);
    }
}
