// The holes of arcs whose story data is not written yet, per arc: the story
// graph check passes while every hole it finds is listed here, and fails on
// a listed hole that is gone, so an arc that is written takes its lines out.
#pragma once

#include <set>
#include <vector>

#include "StoryGraph.h"

struct StoryKnownHoles {
    const char* arc;
    StoryHoleKind kind;
    std::vector<int> ids;  // {0} for an arc without an end
};

const std::vector<StoryKnownHoles>& knownStoryHoles();
// The table's holes one by one.
std::set<StoryHole> knownStoryHoleSet();
