// The largest file and the largest inflated data the loaders accept (images,
// textures, compressed texture bodies, tile layers). The biggest texture the
// game draws is 4096 x 4096 RGBA, 64 MiB; anything claiming more is a damaged
// or hostile file and is refused before memory is set aside for it.
#pragma once

namespace platform {

constexpr unsigned int kMaxLoadedBytes = 64u * 1024u * 1024u;

}  // namespace platform
