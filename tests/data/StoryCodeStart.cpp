/*
 * Orders starts over all six fields, so a set merges only full duplicates.
 */
#include "StoryCodeStart.h"

#include <tuple>

bool CodeStart::operator<(const CodeStart& other) const {
    return std::tie(node, place, removesFlag, needs, arg, pick) <
           std::tie(other.node, other.place, other.removesFlag, other.needs, other.arg, other.pick);
}
