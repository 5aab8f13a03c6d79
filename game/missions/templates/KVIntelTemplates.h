// The intel missions, types 700 to 706, 710 to 712 and 714 to 718: gather a
// number of intel records by any means (exploration, salvage, spying) and
// hand them to the offering contact's agents at the start zone; the number
// grows with the captain's level and the pay with the number. Four
// families: scientific intel (700 to 706; 701 then smuggles a saboteur into
// a rival lab, 704 brings a xenologist home), intel of any faction (710,
// 714), intel of the rival (711, 715 to 718; 716 then hands a cast-off
// prisoner to execution, 718 spies on a rival world and reports back) and
// intel of the conflict the mission was asked for (712).
#pragma once

class KVMissionFactory;

class KVIntelTemplates {
public:
    // Builds the intel mission of the type into the factory's mission; a
    // conflict mission with no conflict to report on builds nothing (it is
    // then not offered).
    static void build(KVMissionFactory& factory, int missionType);
};
