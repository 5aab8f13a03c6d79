/*
 * Cuts a hull picture to the rectangle of its non-transparent pixels and scales that cut to a box.
 * A list row goes through listed, which narrows the box by size group and leaves the rest to
 * filling. The rectangle comes from coveredRect, which scans a file on the first request and then
 * answers from a map shared by all callers.
 */
#include "ui/widgets/KVHullPicture.h"

#include <algorithm>
#include <map>

#include "engine/CCFileUtils.h"
#include "engine/CCSprite.h"
#include "platform/base/CCImage.h"

namespace {

struct GroupShare {
    const char* group;
    float share;
};
constexpr GroupShare kGroupShares[] = {{"Small", 0.5f}, {"Medium", 0.68f}, {"Large", 0.84f}, {"Huge", 1.0f}};
constexpr float kUnknownGroupShare = 0.68f;

engine::CCRect scanCovered(const std::string& file) {
    engine::CCImage image;
    const std::string path = engine::CCFileUtils::sharedFileUtils()->fullPathForFilename(file.c_str());
    if (!image.initWithImageFile(path) || image.getData() == nullptr) {
        // Zero width tells filling there is nothing to cut by; coveredRect remembers this result
        // too.
        return engine::CCRect(0, 0, 0, 0);
    }
    const int width = image.getWidth();
    const int height = image.getHeight();
    const unsigned char* pixels = image.getData();
    // Starts inside out, so the first covered pixel sets all four edges; right stays -1 if none is
    // found.
    int left = width, top = height, right = -1, bottom = -1;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Alpha is the fourth byte of a pixel: at width 10, x 3, y 2 it is byte 95.
            if (pixels[(static_cast<size_t>(y) * width + x) * 4 + 3] == 0) {
                continue;
            }
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) {
        return engine::CCRect(0, 0, static_cast<float>(width), static_cast<float>(height));
    }
    // Both edges are covered pixels, hence the + 1: left 3 and right 7 make width 5.
    return engine::CCRect(static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left + 1),
                          static_cast<float>(bottom - top + 1));
}

}  // namespace

engine::CCRect KVHullPicture::coveredRect(const std::string& file) {
    // The pictures never change while the game runs: each is read once.
    static std::map<std::string, engine::CCRect> covered;
    auto known = covered.find(file);
    if (known == covered.end()) {
        known = covered.emplace(file, scanCovered(file)).first;
    }
    return known->second;
}

engine::CCSprite* KVHullPicture::filling(const std::string& file, float width, float height) {
    const engine::CCRect rect = coveredRect(file);
    engine::CCSprite* picture = rect.size.width > 0 ? engine::CCSprite::createWithFileRect(file.c_str(), rect)
                                                    : engine::CCSprite::create(file.c_str());
    if (picture == nullptr) {
        return nullptr;
    }
    const engine::CCSize size = picture->getContentSize();
    if (size.width > 0 && size.height > 0) {
        // The smaller ratio keeps proportions: 400 x 100 in 190 x 60 scales by 0.475 to 190 x
        // 47.5.
        picture->setScale(std::min(width / size.width, height / size.height));
    }
    return picture;
}

engine::CCSprite* KVHullPicture::listed(const std::string& file, const std::string& skinGroup, float left, float height,
                                        float middleY) {
    // A "Small" hull gets at most 95 of the 190; a tall one may end narrower, limited by height.
    engine::CCSprite* picture = filling(file, kListColumnWidth * listShare(skinGroup), height);
    if (picture != nullptr) {
        picture->setPosition(engine::CCPoint(left + kListColumnWidth / 2, middleY));
    }
    return picture;
}

float KVHullPicture::listShare(const std::string& skinGroup) {
    for (const GroupShare& known : kGroupShares) {
        if (skinGroup == known.group) {
            return known.share;
        }
    }
    return kUnknownGroupShare;
}
