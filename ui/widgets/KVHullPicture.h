// A hull's picture as the screens draw it: cut to the part of the picture
// the hull covers, so that a box showing one hull is filled by the hull,
// and hulls side by side are drawn each at the width of its size group.
// The shipyard's list, the encounter's and the fight's end headers and the
// ship fight (for a hull without a skeleton) draw hulls through it.
#pragma once

#include <string>

#include "engine/CCGeometry.h"

namespace engine {
class CCSprite;
}  // namespace engine

class KVHullPicture {
public:
    // The width of a list's picture column, which the widest hull fills.
    static constexpr float kListColumnWidth = 190;

    // Creation: the hull of the picture file, scaled to be as large as fits
    // width x height; null when the file does not load.
    static engine::CCSprite* filling(const std::string& file, float width, float height);
    // The hull as a list row draws it, as wide as its size group in a
    // column of kListColumnWidth and at most height tall, in the column's
    // middle at x = left; null when the file does not load.
    static engine::CCSprite* listed(const std::string& file, const std::string& skinGroup, float left, float height,
                                    float middleY);

    // Queries.
    // The share of the widest hull's width a list draws a hull of the size
    // group ("Small", "Medium", "Large", "Huge") at; an unknown group is
    // drawn as a medium hull.
    static float listShare(const std::string& skinGroup);
    // The part of the picture its opaque pixels cover, in the picture's
    // pixels from its top left; the whole picture when it cannot be read.
    static engine::CCRect coveredRect(const std::string& file);
};
