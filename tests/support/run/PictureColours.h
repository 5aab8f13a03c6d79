// How much a kept picture of a run shows: its colours on a coarse grid, so
// that a blank or flat-filled screen tells itself from a drawn one.
#pragma once

namespace engine {
class CCImage;
}  // namespace engine

// The distinct colours of an RGBA picture at every 11th pixel of every 7th
// row.
int gridColourCount(engine::CCImage& image);
