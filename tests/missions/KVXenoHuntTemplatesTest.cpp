// The xeno hunts (types 340 and 341): the rival set to the xeno on every
// step, the place, the opponent on the last step and its bonus.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/KVEMapZoneModel.h"
#include "tests/support/world/TemplateMissionFixture.h"

namespace {

struct XenoCase {
    int type;
    const char* title;
    const char* actions;
    const char* altCounts;
    int bonusMin;
    int bonusMax;
};

const XenoCase kXenoCases[] = {
    {340, "Hunting Death Itself", "17,8", "-1,4", 35001, 60000},
    {341, "Lurking Terrors", "10,7", "-1,50", 125001, 175000},
};

class XenoHuntTemplatesTest : public TemplateMissionFixture {};

TEST_F(XenoHuntTemplatesTest, EachHuntIsAgainstTheXenoAndPaysItsBonus) {
    for (const XenoCase& c : kXenoCases) {
        for (int seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(std::to_string(c.type) + " seed " + std::to_string(seed));
            const int id = buildTemplate(c.type, spreadSeed(seed));
            const std::string m = std::to_string(id);
            EXPECT_EQ(missionNumber("missionType", id), c.type);
            EXPECT_EQ(missionText("missionTitle", id), c.title);
            EXPECT_EQ(joined("segmentTypeId", "GameMissionSegment", id), "9,1");
            EXPECT_EQ(joined("missionActionId", "GameMissionStep", id), c.actions);
            EXPECT_EQ(joined("characterKnows", "GameMissionStep", id), "-2,-1");
            EXPECT_EQ(joined("altCount", "GameMissionStep", id), c.altCounts);
            EXPECT_EQ(joined("againstFactionId", "GameMissionStep", id), "50,50");
            const std::vector<int> zones = stepZones(id);
            ASSERT_EQ(zones.size(), 2u);
            EXPECT_EQ(zones[1], zones[0]);
            if (c.type == 340) {
                EXPECT_EQ(map->getGameDb()->readMapZone(zones[0])->getZoneType(), 9);
                // The spore's last step holds its priced pay back, so it keeps
                // the bonus plus whatever is settled onto it at the end.
                EXPECT_GE(
                    number("SELECT payment FROM GameMissionStep WHERE missionActionId = 8 AND missionId = " + m + ";"),
                    c.bonusMin);
            } else {
                EXPECT_EQ(zoneFaction(zones[0]), own);
                const int pay =
                    number("SELECT payment FROM GameMissionStep WHERE missionActionId = 7 AND missionId = " + m + ";");
                EXPECT_GT(pay, c.bonusMin);
                EXPECT_LE(pay, c.bonusMax + 200000);
            }
            for (const std::string& text : playerTexts(id)) EXPECT_EQ(text.find('%'), std::string::npos) << text;
        }
    }
}

}  // namespace
