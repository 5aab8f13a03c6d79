// What the GL implementation offers (maximum texture size, compressed and
// BGRA texture support, vertex-array objects, ...) in fields and in a
// dictionary of named values, and the engine's own settings by key with
// defaults. Textures, the bitmap-font reader and the director ask it.
#pragma once

#include <GLES2/gl2.h>

#include "engine/CCObject.h"

namespace engine {

class CCDictionary;

class CCConfiguration : public CCObject {
public:
    // The single configuration, made on first use; purge forgets it.
    static CCConfiguration* sharedConfiguration();
    static void purgeConfiguration();
    ~CCConfiguration() override;
    bool init();

    // Fills the capability fields and the "gl." values; needs a current context.
    void gatherGPUInfo();

    // Capabilities (false or 0 before gatherGPUInfo).
    int getMaxTextureSize() const { return m_nMaxTextureSize; }
    int getMaxTextureUnits() const { return m_nMaxTextureUnits; }
    int getMaxSamplesAllowed() const { return m_nMaxSamplesAllowed; }
    bool supportsNPOT() const { return m_bSupportsNPOT; }
    bool supportsPVRTC() const { return m_bSupportsPVRTC; }
    bool supportsBGRA8888() const { return m_bSupportsBGRA8888; }
    bool supportsDiscardFramebuffer() const { return m_bSupportsDiscardFramebuffer; }
    bool supportsShareableVAO() const { return m_bSupportsShareableVAO; }
    // Plain substring search of the GL extension string.
    bool checkForGLExtension(const char* name) const;

    // Named values with the caller's default for a missing key or another type.
    const char* getCString(const char* key, const char* defaultValue) const;
    bool getBool(const char* key, bool defaultValue) const;
    double getNumber(const char* key, double defaultValue) const;

private:
    CCConfiguration();

    GLint m_nMaxTextureSize;
    bool m_bSupportsPVRTC;
    bool m_bSupportsNPOT;
    bool m_bSupportsBGRA8888;
    bool m_bSupportsDiscardFramebuffer;
    bool m_bSupportsShareableVAO;
    GLint m_nMaxSamplesAllowed;
    GLint m_nMaxTextureUnits;
    const char* m_pGlExtensions;  // owned by the GL; null before gathering
    CCDictionary* m_pValueDict;   // retained; null before init
};

}  // namespace engine
