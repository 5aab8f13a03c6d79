// The random choice of a generated person's portrait parts (new-game crew,
// recruits, opponent crews): an outfit and a head among the pictures the
// graphics configuration counts, drawn from the shared generator. Male ids
// run from 1, female ids from 101.
#pragma once

#include <cstdint>
#include <string>

// Portrait part counts; the main menu sets them from the same-named keys of
// "graphicsConfig.json" when it starts. 0 until then.
extern int MaleOutfits;
extern int FemaleOutfits;
extern int MaleHeads;
extern int FemaleHeads;
// Accessory picture counts, from "Hats", "Glasses", "Armbands" and
// "Gloves" of the same file; 0 until read.
extern int64_t hatCount;
extern int64_t glassesCount;
extern int64_t armbandCount;
extern int64_t gloveCount;

// One draw, repeated while it gives excludedId (-1 excludes nothing). The
// job does not change the choice.
int randomOutfitId(int jobId, bool male, int excludedId);
int randomHeadId(int jobId, bool male, int excludedId);
// No accessories are drawn yet: always 0, without a draw.
int randomSkinAccessoryId(int outfitId, int headId, bool male);

// A character's look as one text of eight "-"-joined fields, as the Games
// row keeps it for the captain portrait: uniform, face, first weapon id,
// weapon type, second weapon id, accessory, first and second weapon image.
// A weapon id below 1 is written as 0 (a minus sign would read as a
// separator); an empty second image leaves a trailing "-".
std::string appearanceString(int uniformId, int faceId, int weapon1Id, int weaponType, int weapon2Id, int accessoryId,
                             const std::string& weapon1Image, const std::string& weapon2Image);

// The fields of an appearance text, with the defaults of a plain sabre
// fighter when it has fewer than seven.
struct PortraitAppearance {
    int skin = 103;  // below 100 a male body
    int face = 102;
    int weapon1 = 1;
    int weaponType = 1;
    int weapon2 = 0;
    int accessory = 0;
    std::string image1 = "weapon_blade_sabre";
    std::string image2;
};

// Reads an appearance text: fields joined by "-", empty fields skipped, a
// number that is not one read as 0. A "-" right after a separator and
// before a digit is a minus sign, so negative values stored read back.
PortraitAppearance parseAppearance(const std::string& text);
