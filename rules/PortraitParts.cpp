/*
 * Draws outfit and head ids from the picture counts held here, and turns a character's look into a
 * dash-joined text and back. Both draws go through drawPartAvoiding, so they share one numbering
 * and one rule for the excluded id. The counts must be filled before the first draw. Writer and
 * reader depend on the same field order, so a change to one needs the same change in the other.
 */
#include "rules/PortraitParts.h"

#include "models/GameRandom.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

int MaleOutfits = 0;
int FemaleOutfits = 0;
int MaleHeads = 0;
int FemaleHeads = 0;
int64_t hatCount = 0;
int64_t glassesCount = 0;
int64_t armbandCount = 0;
int64_t gloveCount = 0;

namespace {

constexpr int kFemalePartBase = 100;
constexpr int kNoExclusion = -1;

int drawPart(bool male, int maleCount, int femaleCount) {
    // The offset keeps the two ranges apart: a female draw of 3 becomes id 103, a male draw of 3
    // stays 3.
    return male ? randomFrom1(maleCount) : randomFrom1(femaleCount) + kFemalePartBase;
}

int drawPartAvoiding(bool male, int maleCount, int femaleCount, int excludedId) {
    int part = drawPart(male, maleCount, femaleCount);
    if (excludedId == kNoExclusion) {
        return part;
    }
    // With one picture or none there is nothing else to draw: the excluded
    // part is kept rather than drawing for ever.
    int count = male ? maleCount : femaleCount;
    while (part == excludedId && count > 1) {
        part = drawPart(male, maleCount, femaleCount);
    }
    return part;
}

}  // namespace

int randomOutfitId(int /*jobId*/, bool male, int excludedId) {
    return drawPartAvoiding(male, MaleOutfits, FemaleOutfits, excludedId);
}

int randomHeadId(int /*jobId*/, bool male, int excludedId) {
    return drawPartAvoiding(male, MaleHeads, FemaleHeads, excludedId);
}

int randomSkinAccessoryId(int /*outfitId*/, int /*headId*/, bool /*male*/) {
    return 0;
}

std::string appearanceString(int uniformId, int faceId, int weapon1Id, int weaponType, int weapon2Id, int accessoryId,
                             const std::string& weapon1Image, const std::string& weapon2Image) {
    auto id = [](int value) { return value < 1 ? 0 : value; };
    // Six ints of at most 11 characters and six dashes make 72, so 96 holds them with the
    // terminator; the images, whose length is open, are appended as strings.
    char head[96];
    std::snprintf(head, sizeof head, "%d-%d-%d-%d-%d-%d-", uniformId, faceId, id(weapon1Id), weaponType, id(weapon2Id),
                  accessoryId);
    return head + weapon1Image + "-" + weapon2Image;
}

namespace {

// The fields of an appearance text, empty ones dropped; a separator
// followed by "-" and a digit starts a negative number.
std::vector<std::string> appearanceFields(const std::string& text) {
    std::vector<std::string> fields;
    size_t at = 0;
    while (at < text.size() && fields.size() < 8) {
        // In "103--1-5" the first dash ends "103" and the second stands before a digit, so the
        // next field is "-1" and not an empty field followed by "1".
        const bool negative =
            text[at] == '-' && at + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[at + 1]));
        if (text[at] == '-' && !negative) {
            ++at;
            continue;
        }
        // Searching from at + 1 steps over a leading minus sign; min turns "not found" into the
        // end of the text, which closes the last field.
        const size_t end = std::min(text.find('-', at + 1), text.size());
        fields.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return fields;
}

int appearanceNumber(const std::string& field) {
    return std::atoi(field.c_str());
}

}  // namespace

PortraitAppearance parseAppearance(const std::string& text) {
    const std::vector<std::string> fields = appearanceFields(text);
    PortraitAppearance looks;
    // Seven fields are a complete text whose second image is empty, since the trailing dash yields
    // no field. With fewer, all the defaults stay; nothing is filled in part.
    if (fields.size() >= 7) {
        looks.skin = appearanceNumber(fields[0]);
        looks.face = appearanceNumber(fields[1]);
        looks.weapon1 = appearanceNumber(fields[2]);
        looks.weaponType = appearanceNumber(fields[3]);
        looks.weapon2 = appearanceNumber(fields[4]);
        looks.accessory = appearanceNumber(fields[5]);
        looks.image1 = fields[6];
        looks.image2 = fields.size() >= 8 ? fields[7] : "";
    }
    return looks;
}
