#include "engine/CCConfiguration.h"

#include <cstring>

#include "engine/CCBool.h"
#include "engine/CCDictionary.h"
#include "engine/CCDouble.h"
#include "engine/CCInteger.h"
#include "engine/CCString.h"
#include "engine/EngineVersion.h"

namespace engine {

namespace {

CCConfiguration* theConfiguration = nullptr;  // null until first use

// GL_MAX_SAMPLES_APPLE: not in the GLES 2 headers.
constexpr GLenum kMaxSamplesApple = 0x8D57;

CCString* glString(GLenum name) {
    const GLubyte* text = glGetString(name);
    return CCString::create(text != nullptr ? reinterpret_cast<const char*>(text) : "");
}

}  // namespace

CCConfiguration::CCConfiguration()
    : m_nMaxTextureSize(0),
      m_bSupportsPVRTC(false),
      m_bSupportsNPOT(false),
      m_bSupportsBGRA8888(false),
      m_bSupportsDiscardFramebuffer(false),
      m_bSupportsShareableVAO(false),
      m_nMaxSamplesAllowed(0),
      m_nMaxTextureUnits(0),
      m_pGlExtensions(nullptr),
      m_pValueDict(nullptr) {}

CCConfiguration::~CCConfiguration() {
    if (m_pValueDict != nullptr) {
        m_pValueDict->release();
    }
}

CCConfiguration* CCConfiguration::sharedConfiguration() {
    if (theConfiguration == nullptr) {
        theConfiguration = new CCConfiguration();
        theConfiguration->init();
    }
    return theConfiguration;
}

void CCConfiguration::purgeConfiguration() {
    if (theConfiguration != nullptr) {
        theConfiguration->release();
        theConfiguration = nullptr;
    }
}

bool CCConfiguration::init() {
    m_pValueDict = new CCDictionary();
    m_pValueDict->setObject(CCString::create(engineVersion()), "engine.version");
    m_pValueDict->setObject(CCBool::create(false), "engine.compiled_with_profiler");
    m_pValueDict->setObject(CCBool::create(true), "engine.compiled_with_gl_state_cache");
    return true;
}

bool CCConfiguration::checkForGLExtension(const char* name) const {
    return m_pGlExtensions != nullptr && std::strstr(m_pGlExtensions, name) != nullptr;
}

void CCConfiguration::gatherGPUInfo() {
    m_pValueDict->setObject(glString(GL_VENDOR), "gl.vendor");
    m_pValueDict->setObject(glString(GL_RENDERER), "gl.renderer");
    m_pValueDict->setObject(glString(GL_VERSION), "gl.version");

    m_pGlExtensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));

    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &m_nMaxTextureSize);
    m_pValueDict->setObject(CCInteger::create(m_nMaxTextureSize), "gl.max_texture_size");
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &m_nMaxTextureUnits);
    m_pValueDict->setObject(CCInteger::create(m_nMaxTextureUnits), "gl.max_texture_units");
    // Drivers without the Apple multisample extension report an error and
    // leave the value as it was.
    glGetIntegerv(kMaxSamplesApple, &m_nMaxSamplesAllowed);
    while (glGetError() != GL_NO_ERROR) {
    }
    m_pValueDict->setObject(CCInteger::create(m_nMaxSamplesAllowed), "gl.max_samples_allowed");

    m_bSupportsPVRTC = checkForGLExtension("GL_IMG_texture_compression_pvrtc");
    m_pValueDict->setObject(CCBool::create(m_bSupportsPVRTC), "gl.supports_PVRTC");
    m_bSupportsNPOT = true;
    m_pValueDict->setObject(CCBool::create(m_bSupportsNPOT), "gl.supports_NPOT");
    m_bSupportsBGRA8888 = checkForGLExtension("GL_IMG_texture_format_BGRA888");
    m_pValueDict->setObject(CCBool::create(m_bSupportsBGRA8888), "gl.supports_BGRA8888");
    m_bSupportsDiscardFramebuffer = checkForGLExtension("GL_EXT_discard_framebuffer");
    m_pValueDict->setObject(CCBool::create(m_bSupportsDiscardFramebuffer), "gl.supports_discard_framebuffer");
    m_bSupportsShareableVAO = checkForGLExtension("vertex_array_object");
    m_pValueDict->setObject(CCBool::create(m_bSupportsShareableVAO), "gl.supports_vertex_array_object");
}

const char* CCConfiguration::getCString(const char* key, const char* defaultValue) const {
    if (auto* text = dynamic_cast<CCString*>(m_pValueDict->objectForKey(key))) {
        return text->getCString();
    }
    return defaultValue;
}

bool CCConfiguration::getBool(const char* key, bool defaultValue) const {
    CCObject* value = m_pValueDict->objectForKey(key);
    if (auto* boxed = dynamic_cast<CCBool*>(value)) {
        return boxed->getValue();
    }
    if (auto* text = dynamic_cast<CCString*>(value)) {
        return text->boolValue();
    }
    return defaultValue;
}

double CCConfiguration::getNumber(const char* key, double defaultValue) const {
    CCObject* value = m_pValueDict->objectForKey(key);
    if (auto* boxed = dynamic_cast<CCDouble*>(value)) {
        return boxed->getValue();
    }
    if (auto* integer = dynamic_cast<CCInteger*>(value)) {
        return integer->getValue();
    }
    if (auto* text = dynamic_cast<CCString*>(value)) {
        return text->doubleValue();
    }
    return defaultValue;
}

}  // namespace engine
