// What the fuzz targets share: the input written to a file of the reader's
// kind (most readers take a path), and the engine's autoreleased objects
// freed after every input so that memory stays flat over a long run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzzinput {

// The path of a file (one per process, rewritten each call) holding the
// input, with the given extension.
std::string writeInput(const uint8_t* data, size_t size, const char* extension);
// Frees what the reader autoreleased.
void drainObjects();
// Points KELVARI_HOME at a fresh folder of its own for the rest of the run
// (removed when the process ends), for readers that take their files from
// the player's home; answers the folder.
std::string useTemporaryHome();

}  // namespace fuzzinput
