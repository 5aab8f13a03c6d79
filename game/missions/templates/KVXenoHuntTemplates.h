// The xeno hunts, types 340 and 341, against the Daruru Xeno (faction 50):
// a spore dug up on a wilderness surface found and destroyed, or a
// xenocraft preying on shipping destroyed in space. Both set the rival to
// the xeno and pay a bonus on their last step.
#pragma once

class KVMissionFactory;

class KVXenoHuntTemplates {
public:
    // Builds the hunt of the type (340 or 341) into the factory's mission.
    static void build(KVMissionFactory& factory, int missionType);
};
