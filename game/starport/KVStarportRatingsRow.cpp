/*
 * Formats a zone's three ratings into blocks of icon and text and places them left to right in one
 * node, as wide as the steps added up and as high as the tallest block.
 */
#include "game/starport/KVStarportRatingsRow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/CCNode.h"
#include "engine/CCString.h"
#include "models/KVEMapZoneModel.h"
#include "ui/base/KVLayer.h"

namespace {

// Points from one rating's start to the next.
constexpr float kRatingPitch = 170;

struct Rating {
    std::string text;
    const char* icon;
};

std::vector<Rating> ratingsOf(KVEMapZoneModel& zone) {
    // The text is copied into a std::string, so a rating does not depend on how long the formatted
    // engine string lives.
    auto shown = [](const char* format, int value) {
        return std::string(engine::CCString::createWithFormat(format, value)->getCString());
    };
    return {{shown("%d Economy", zone.getEconRating()), "icon_prop_credits.png"},
            {shown("%d Starport", zone.getStarportRating()), "icon_prop_starport.png"},
            {shown("%d Military", zone.getMilitaryRating()), "icon_prop_military.png"}};
}

}  // namespace

engine::CCNode* KVStarportRatingsRow::block(KVLayer& screen, KVEMapZoneModel& zone) {
    engine::CCNode* row = engine::CCNode::create();
    float x = 0;
    float height = 0;
    for (const Rating& rating : ratingsOf(zone)) {
        engine::CCNode* part = screen.iconLabelBlock(rating.text, -1, rating.icon, engine::CCPoint(0, 0), true, 1.0f);
        part->setPosition(engine::CCPoint(x, 0));
        row->addChildKeepZ(part);
        // A wide block pushes the next one on: widths of 150, 200 and 150 start at 0, 170 and 380,
        // and the row comes to 550.
        x += std::max(kRatingPitch, part->getContentSize().width + 10);
        height = std::max(height, part->getContentSize().height);
    }
    row->setContentSize(engine::CCSize(x, height));
    return row;
}
