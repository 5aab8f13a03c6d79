// The human figure: the skeletons "kvx_char_male.json" and
// "kvx_char_female.json" with their atlases. Both have the same bones, slots
// and animations; the skin "Unity Skin" holds one attachment per slot, keyed
// by the slot's own name, which the skeleton manager re-skins with the
// atlas's outfit, hand, face, weapon and accessory regions.
#pragma once

#include <string>

struct GraphicsCounts;

class CharacterRig {
public:
    // Writes <folder>/kvx_char_<male|female>.json, the atlas
    // kvx_char_<male|female>_1.txt and its page image; false with a message.
    static bool write(const std::string& folder, bool female, const GraphicsCounts& counts, std::string* error);
};
