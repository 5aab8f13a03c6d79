// Mission types whose templates store the type of a sibling (103 is stored
// as 100, 625 as 620, 901 as 900 ...). Counting, finding and deleting
// missions by type treat each such group as one type; the mission builders
// and the save's mission queries share this table.
#pragma once

#include <string>

class KVMissionTypeGroups {
public:
    // The type a mission of this type is stored as (the type itself when it
    // belongs to no group).
    static int storedType(int missionType);
    // The SQL list of every type of the type's group, for "missionType IN
    // (...)": "100, 103" for 100 or 103, "1300" for a type of no group.
    static std::string sqlList(int missionType);
};
