// The homes a new captain's people grew up in, by the profession's home
// kind: every kind's ratings and zone type, as they were before they were a
// table (0, 8 and 19 name none and take the plain home).
#include <gtest/gtest.h>

#include "game/newgame/KVNewGameStartingCrew.h"

TEST(KVNewGameStartingCrewTest, EveryHomeKindHasItsRatings) {
    struct Case {
        int kind;
        KVNewGameStartingCrew::HomeRatings home;
    };
    const Case cases[] = {
        {0, {5, 7, 7, 5, 3}},   {1, {5, 7, 3, 5, 5}},  {2, {3, 5, 3, 5, 8}},   {3, {7, 7, 5, 5, 8}},
        {4, {5, 7, 7, 5, 1}},   {5, {7, 3, 7, 5, 7}},  {6, {5, 5, 3, 7, 9}},   {7, {5, 5, 7, 3, 6}},
        {8, {5, 7, 7, 5, 3}},   {9, {8, 5, 5, 7, 10}}, {10, {5, 8, 5, 7, 6}},  {11, {7, 3, 7, 5, 7}},
        {12, {5, 8, 5, 7, 1}},  {13, {3, 7, 3, 7, 5}}, {14, {5, 3, 5, 7, 6}},  {15, {3, 10, 3, 9, 5}},
        {16, {9, 3, 3, 9, 10}}, {17, {7, 3, 9, 7, 7}}, {18, {2, 8, 3, 10, 8}}, {19, {5, 7, 7, 5, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const KVNewGameStartingCrew::HomeRatings home = KVNewGameStartingCrew::homeRatings(c.kind);
        EXPECT_EQ(home.econ, c.home.econ);
        EXPECT_EQ(home.military, c.home.military);
        EXPECT_EQ(home.gov, c.home.gov);
        EXPECT_EQ(home.danger, c.home.danger);
        EXPECT_EQ(home.zoneType, c.home.zoneType);
    }
}
