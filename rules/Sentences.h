// Pieces of text said to the player as sentences: the zone's crew member who
// tells what a service cost reads the ship's log entry and its detail, which
// are written as titles ("Paid $40, took 1 day") or already end a sentence.
#pragma once

#include <string>
#include <vector>

// The pieces, each trimmed and ended with a full stop unless it already ends
// with one (or with "!" or "?"), joined by a space; empty pieces are left out.
std::string joinSentences(const std::vector<std::string>& pieces);
