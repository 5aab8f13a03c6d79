#include "rules/PortraitParts.h"

#include "rules/GameRandom.h"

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
