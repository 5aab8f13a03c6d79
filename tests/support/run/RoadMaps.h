// The two packaged galaxies the end-to-end roads are played on, for
// parameterized runs. Header only.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct RoadMap {
    const char* name;  // the test's name for it
    int mapId;         // its id among the packaged galaxies
};

inline const RoadMap kRoadMaps[] = {{"DefaultMapV2", 1}, {"DefaultMap", 2}};

inline std::string roadMapName(const ::testing::TestParamInfo<RoadMap>& info) {
    return info.param.name;
}
