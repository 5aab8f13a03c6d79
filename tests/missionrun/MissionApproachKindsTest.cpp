// The option ids of an outcome family, as the story check takes those the
// story steps resolve: each id whose family it is, once, and no other.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/missionrun/KVMissionApproachKinds.h"

TEST(MissionApproachKindsTest, AFamilysOptionsAreTheIdsOfThatFamilyEachOnce) {
    // Beyond the highest option id the outcomes read.
    constexpr int kPastEveryOption = 20000;
    for (int family = static_cast<int>(KVMissionCaseFamily::PlainMeeting);
         family <= static_cast<int>(KVMissionCaseFamily::Raid); ++family) {
        SCOPED_TRACE("family " + std::to_string(family));
        const KVMissionCaseFamily kind = static_cast<KVMissionCaseFamily>(family);
        std::vector<int> listed = KVMissionApproachKinds::caseOptions(kind);
        std::sort(listed.begin(), listed.end());
        std::vector<int> ofFamily;
        for (int option = 0; option < kPastEveryOption; ++option) {
            if (KVMissionApproachKinds::caseFamily(option) == kind) ofFamily.push_back(option);
        }
        EXPECT_FALSE(ofFamily.empty());
        EXPECT_EQ(listed, ofFamily);
    }
}
