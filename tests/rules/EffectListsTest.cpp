/*
 * Checks the lists of effect lines, a text with an icon name each, that conflicts and zone, system
 * and quadrant rumors show. A table of the four list functions lets one sweep check that known
 * types give well-formed lines and that types just outside the range give an empty list. The other
 * tests pin line counts and quote single lines by their position, so reordering or inserting lines
 * in a list can break them.
 */
#include "rules/EffectLists.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using ListFunction = std::function<std::vector<KVEEffectListLine>(int)>;

// One list function and the highest type it knows; types run from 1 to lastType.
struct Family {
    const char* name;
    ListFunction list;
    int lastType;
};

// A new type needs its lastType raised here, or the sweep still expects an empty list for it.
const Family kFamilies[] = {
    {"conflict", conflictEffectsList, 7},
    {"zone", zoneRumorEffectsList, 23},
    {"system", systemRumorEffectsList, 13},
    {"quadrant", quadrantRumorEffectsList, 9},
};

// The size check has to come first: for a text shorter than the tail the unsigned subtraction
// would wrap around, and compare throws on a start position past the end.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(EffectLists, EveryTypeHasIconedLinesAndOthersNone) {
    for (const Family& family : kFamilies) {
        for (int type = 1; type <= family.lastType; ++type) {
            std::vector<KVEEffectListLine> lines = family.list(type);
            EXPECT_FALSE(lines.empty()) << family.name << " " << type;
            for (const KVEEffectListLine& line : lines) {
                std::string icon = line.imageName;
                // rfind with position 0 can match only at the very start, so a result of 0 means
                // that the name begins with the prefix.
                EXPECT_EQ(icon.rfind("icon_prop_", 0), 0u) << icon;
                EXPECT_TRUE(endsWith(icon, ".png")) << icon;
                EXPECT_FALSE(std::string(line.text).empty());
            }
        }
        // 0 and -1 lie below the first type and lastType + 1 just above the last.
        for (int type : {0, -1, family.lastType + 1}) {
            EXPECT_TRUE(family.list(type).empty()) << family.name << " " << type;
        }
    }
}

TEST(EffectLists, LineCounts) {
    EXPECT_EQ(zoneRumorEffectsList(23).size(), 1u);
    EXPECT_EQ(zoneRumorEffectsList(12).size(), 1u);
    EXPECT_EQ(zoneRumorEffectsList(15).size(), 7u);
    EXPECT_EQ(conflictEffectsList(2).size(), 8u);
    EXPECT_EQ(quadrantRumorEffectsList(8).size(), 10u);
}

TEST(EffectLists, RoviruSporesFollowXenoSpores) {
    std::vector<KVEEffectListLine> xeno = systemRumorEffectsList(4);
    std::vector<KVEEffectListLine> roviru = systemRumorEffectsList(13);
    // ASSERT and not EXPECT: the loop indexes both lists by the length of the first, so it must
    // not run when the lengths differ.
    ASSERT_EQ(xeno.size(), 10u);
    ASSERT_EQ(roviru.size(), 10u);
    for (size_t i = 0; i < xeno.size(); ++i) {
        // Only the icons have to agree, line by line; the texts are not compared.
        EXPECT_STREQ(xeno[i].imageName, roviru[i].imageName) << i;
    }
}

TEST(EffectLists, QuotedLines) {
    std::vector<KVEEffectListLine> tradeBan = conflictEffectsList(1);
    // Stops the test before the lines at positions 2 and 4 are read from a list that is too short.
    ASSERT_EQ(tradeBan.size(), 5u);
    EXPECT_STREQ(tradeBan[2].text,
                 "Trading in Exchanges of the opposing faction will cause Reputation loss but if the sale is over "
                 "$5,000 you support the local faction and increase their Conflict Score");
    EXPECT_STREQ(tradeBan[2].imageName, "icon_prop_trade.png");
    EXPECT_STREQ(tradeBan[4].imageName, "icon_prop_officer_danger.png");
    std::vector<KVEEffectListLine> tradeAlliance = conflictEffectsList(6);
    EXPECT_STREQ(tradeAlliance[0].text, "Trade Permits (up to grade 2) are shared between allied factions");
    EXPECT_STREQ(tradeAlliance[0].imageName, "icon_prop_permit.png");
    std::vector<KVEEffectListLine> razed = zoneRumorEffectsList(23);
    EXPECT_STREQ(razed[0].text,
                 "We cannot land here, nor receive any services from the wreckage of what was once an indie "
                 "holding.");
    EXPECT_STREQ(razed[0].imageName, "icon_prop_danger.png");
    EXPECT_STREQ(zoneRumorEffectsList(6)[0].text, "We cannot buy or sell goods at the exchange.");
    // Positions 5 and 6 are the last two of the seven lines that LineCounts expects for this type.
    EXPECT_STREQ(zoneRumorEffectsList(15)[5].text, "Cost of Doctor services are doubled.");
    EXPECT_STREQ(zoneRumorEffectsList(15)[6].imageName, "icon_prop_influence_bad.png");
    EXPECT_STREQ(systemRumorEffectsList(5)[1].text,
                 "A Quarantine can be broken by completing Patrols and drawing the Quarantine Shorten or Quarantine "
                 "End card.");
    EXPECT_STREQ(systemRumorEffectsList(5)[1].imageName, "icon_prop_rumor.png");
}

}  // namespace
