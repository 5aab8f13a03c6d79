// The GLSL sources of the engine's nine built-in programs. The shader cache
// compiles them once; the vertex source of the position-texture-colour
// program is also what the game pairs with its own fragment sources (the
// grayscale look of locked items). The engine's standard uniform block is
// prepended at compile time, so these sources only declare their own inputs.
#pragma once

namespace engine {

extern const char* const ccPositionTextureColorVertexSource;
extern const char* const ccPositionTextureColorFragmentSource;
extern const char* const ccPositionTextureColorAlphaTestFragmentSource;
extern const char* const ccPositionColorVertexSource;
extern const char* const ccPositionColorFragmentSource;
extern const char* const ccPositionTextureVertexSource;
extern const char* const ccPositionTextureFragmentSource;
extern const char* const ccPositionTexture_uColorVertexSource;
extern const char* const ccPositionTexture_uColorFragmentSource;
extern const char* const ccPositionTextureA8ColorFragmentSource;
extern const char* const ccPosition_uColorVertexSource;
extern const char* const ccPosition_uColorFragmentSource;
extern const char* const ccPositionLengthTextureColorVertexSource;
extern const char* const ccPositionLengthTextureColorFragmentSource;
extern const char* const ccControlSwitchFragmentSource;

}  // namespace engine
