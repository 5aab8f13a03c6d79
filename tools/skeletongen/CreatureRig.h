// The creatures' skeletons the skeleton manager loads by character type:
// "kvx_scittering", "kvx_xeno", "kvj_colossus", "kvx_drone",
// "kvx_xeno_ripper", "kvx_xeno_roviru" and "kvj_dadirer", with their
// atlases (three skeletons share "kvx_xeno.txt", two skins share
// "kvx_xeno_2.txt"). Every skeleton has the same six slots and the combat
// animations the crew-combat screens ask creatures for.
#pragma once

#include <string>

class CreatureRig {
public:
    // Writes every creature skeleton, atlas and page into folder; false
    // with a message on failure.
    static bool write(const std::string& folder, std::string* error);
};
