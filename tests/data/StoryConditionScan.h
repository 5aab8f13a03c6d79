// The story blocks' precondition codes as the map tests them
// (`KVMapStoryCallbacks::codeTestPasses`), read from its sources: for each
// code, the flags its test writes as it tests (its case of the switch on the
// code, with the calls to the file's functions followed and the flag tests
// around each write) and the flags it needs, where its test is one of flags:
// a one-flag test joined by "and" into what a table's test returns
// (`!flags.isSet(kArcsClosedFlag)` for the rows of `kStoryArcZones`), and a
// row's lists of flags its file's function tests all set
// (`std::all_of(test.set.begin(), test.set.end(), isSet)`) or none set
// (`std::none_of`); and a case's own one-flag tests, those its last return
// joins by "and" and those of a guard that fails it. The story graph check
// reads them (StoryCodeFacts.h).
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "StoryGraph.h"

// Reads `root`/game/world/KVMapStoryCallbacks.cpp and its header.
std::map<int, StoryPreCode> scanStoryConditions(const std::filesystem::path& root);

// The same read from one source text; `sharedNames` is the story ids'
// header and `flagNames` the story flags' header, whose names count.
std::map<int, StoryPreCode> scanConditionSource(const std::string& source, const std::string& sharedNames = "",
                                                const std::string& flagNames = "");
