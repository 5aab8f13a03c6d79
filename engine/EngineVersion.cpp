/*
 * Returns the version text as a literal, which callers must not free.
 */
#include "engine/EngineVersion.h"

namespace engine {

const char* engineVersion() {
    return "engine 1.0.0";
}

}  // namespace engine
