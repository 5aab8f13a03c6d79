/*
 * Refuses every file, leaving the name and both sizes zero.
 */
#include "engine/CCTextureETC.h"

namespace engine {

CCTextureETC::CCTextureETC() : m_uName(0), m_uWidth(0), m_uHeight(0) {}

bool CCTextureETC::initWithFile(const char* /*path*/) {
    return false;
}

}  // namespace engine
