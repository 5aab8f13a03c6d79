#include "rules/PortraitParts.h"

#include "models/GameRandom.h"

#include <cstdio>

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
    char head[96];
    std::snprintf(head, sizeof head, "%d-%d-%d-%d-%d-%d-", uniformId, faceId, id(weapon1Id), weaponType, id(weapon2Id),
                  accessoryId);
    return head + weapon1Image + "-" + weapon2Image;
}
