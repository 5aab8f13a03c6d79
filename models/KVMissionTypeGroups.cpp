#include "models/KVMissionTypeGroups.h"

namespace {

struct TypeGroupMember {
    int type;    // the type a template rolls or a story asks for
    int stored;  // the sibling type the mission is stored as
};

const TypeGroupMember kTypeGroupMembers[] = {
    {103, 100}, {207, 204}, {504, 503}, {508, 507}, {582, 585}, {583, 585}, {584, 585},   {625, 620},
    {626, 621}, {627, 622}, {628, 623}, {629, 624}, {631, 630}, {901, 900}, {5404, 5403},
};

}  // namespace

int KVMissionTypeGroups::storedType(int missionType) {
    for (const TypeGroupMember& member : kTypeGroupMembers) {
        if (member.type == missionType) {
            return member.stored;
        }
    }
    return missionType;
}

std::string KVMissionTypeGroups::sqlList(int missionType) {
    const int stored = storedType(missionType);
    std::string list = std::to_string(stored);
    for (const TypeGroupMember& member : kTypeGroupMembers) {
        if (member.stored == stored) {
            list += ", " + std::to_string(member.type);
        }
    }
    return list;
}
