// The engine's version text, reported by the engine configuration.
#pragma once

namespace engine {

const char* engineVersion();

}  // namespace engine
