/*
 * Builds the engine's shader programs from a fixed table and hands them out by key. First use
 * creates the cache and loads every row into a dictionary that owns the programs; later requests
 * go through programForKey, which remembers its latest hit. Purging drops the cache, and the next
 * request builds everything again.
 */
#include "engine/CCShaderCache.h"

#include "engine/CCDictionary.h"
#include "engine/CCGLProgram.h"
#include "engine/ccMacros.h"
#include "engine/ccShaders.h"

namespace engine {

namespace {

CCShaderCache* theShaderCache = nullptr;  // null before first use and after the purge

// Which vertex attributes a program reads besides position; bindAttributes turns each value into
// name and slot pairs.
enum AttributeSet { kPositionColorTexture, kPositionColor, kPositionTexture, kPositionOnly, kPositionColorLength };

// The sources are held as addresses of the source pointers, which are read only when a program is
// loaded, so the table does not need their values while it is being initialised.
struct BuiltInProgram {
    const char* key;
    const char* const* vertexSource;
    const char* const* fragmentSource;
    AttributeSet attributes;
};

// Rows in loading order; the row number is loadDefaultShader's type.
const BuiltInProgram kBuiltIns[] = {
    {kCCShader_PositionTextureColor, &ccPositionTextureColorVertexSource, &ccPositionTextureColorFragmentSource,
     kPositionColorTexture},
    {kCCShader_PositionTextureColorAlphaTest, &ccPositionTextureColorVertexSource,
     &ccPositionTextureColorAlphaTestFragmentSource, kPositionColorTexture},
    {kCCShader_PositionColor, &ccPositionColorVertexSource, &ccPositionColorFragmentSource, kPositionColor},
    {kCCShader_PositionTexture, &ccPositionTextureVertexSource, &ccPositionTextureFragmentSource, kPositionTexture},
    {kCCShader_PositionTexture_uColor, &ccPositionTexture_uColorVertexSource, &ccPositionTexture_uColorFragmentSource,
     kPositionTexture},
    {kCCShader_PositionTextureA8Color, &ccPositionTextureColorVertexSource, &ccPositionTextureA8ColorFragmentSource,
     kPositionColorTexture},
    {kCCShader_Position_uColor, &ccPosition_uColorVertexSource, &ccPosition_uColorFragmentSource, kPositionOnly},
    {kCCShader_PositionLengthTexureColor, &ccPositionLengthTextureColorVertexSource,
     &ccPositionLengthTextureColorFragmentSource, kPositionColorLength},
    {kCCShader_ControlSwitch, &ccPositionTextureColorVertexSource, &ccControlSwitchFragmentSource,
     kPositionColorTexture},
};

// Derived from the table, so a new row is loaded and accepted as a type without further changes;
// nine rows allow types 0 to 8.
constexpr int kBuiltInCount = static_cast<int>(sizeof(kBuiltIns) / sizeof(kBuiltIns[0]));

void bindAttributes(CCGLProgram* program, AttributeSet attributes) {
    program->addAttribute(kCCAttributeNamePosition, kCCVertexAttrib_Position);
    switch (attributes) {
    case kPositionColorTexture:
        program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
        program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
        break;
    case kPositionColor:
        program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
        break;
    case kPositionTexture:
        program->addAttribute(kCCAttributeNameTexCoord, kCCVertexAttrib_TexCoords);
        break;
    case kPositionOnly:
        break;
    case kPositionColorLength:
        program->addAttribute(kCCAttributeNameColor, kCCVertexAttrib_Color);
        // This set binds its texture coordinates under a literal name instead of the shared
        // constant, but to the same slot as the others.
        program->addAttribute("a_texcoord", kCCVertexAttrib_TexCoords);
        break;
    }
}

}  // namespace

CCShaderCache* CCShaderCache::sharedShaderCache() {
    if (theShaderCache == nullptr) {
        theShaderCache = new CCShaderCache();
        // Compiles and links every built-in program, so the first call needs a current OpenGL
        // context.
        theShaderCache->init();
    }
    return theShaderCache;
}

void CCShaderCache::purgeSharedShaderCache() {
    CC_SAFE_RELEASE_NULL(theShaderCache);
}

CCShaderCache::CCShaderCache() : m_pPrograms(nullptr), m_pLastProgram(nullptr) {}

CCShaderCache::~CCShaderCache() {
    CC_SAFE_RELEASE(m_pPrograms);
}

bool CCShaderCache::init() {
    m_pPrograms = new CCDictionary();
    loadDefaultShaders();
    return true;
}

// Every sprite asks at its creation (each glyph of a label is one), nearly
// always for the same program: the last answer is kept with its key.
CCGLProgram* CCShaderCache::programForKey(const char* key) {
    if (key == nullptr) {
        return nullptr;
    }
    // The key is compared by its text, not its address, so equal strings from different places
    // match. The pointer is tested first because a null one means the stored key no longer counts.
    if (m_pLastProgram != nullptr && m_sLastKey == key) {
        return m_pLastProgram;
    }
    auto* program = static_cast<CCGLProgram*>(m_pPrograms->objectForKey(key));
    // Only hits are remembered; an unknown key leaves the previous answer in place.
    if (program != nullptr) {
        m_sLastKey = key;
        m_pLastProgram = program;
    }
    return program;
}

CCGLProgram* CCShaderCache::programForWhiteVertices(CCGLProgram* program) {
    // Programs are compared by address, so one built separately from the same sources comes back
    // unchanged. On a match, the second lookup leaves the plain textured program as the remembered
    // one.
    if (program != nullptr && program == programForKey(kCCShader_PositionTextureColor)) {
        return programForKey(kCCShader_PositionTexture);
    }
    return program;
}

void CCShaderCache::loadDefaultShaders() {
    for (int type = 0; type < kBuiltInCount; ++type) {
        auto* program = new CCGLProgram();
        loadDefaultShader(program, type);
        m_pPrograms->setObject(program, kBuiltIns[type].key);
        // Storing under a key already in use can free the program it replaces, so the remembered
        // pointer is dropped before it can dangle.
        m_pLastProgram = nullptr;
        // Gives up the reference from new, leaving the dictionary as the owner.
        program->release();
    }
}

void CCShaderCache::loadDefaultShader(CCGLProgram* program, int type) {
    if (type < 0 || type >= kBuiltInCount) {
        return;
    }
    const BuiltInProgram& row = kBuiltIns[type];
    program->initWithVertexShaderByteArray(*row.vertexSource, *row.fragmentSource);
    // Attribute slots take effect only at linking, so they are bound before it; uniform locations
    // exist only afterwards, so updateUniforms comes last.
    bindAttributes(program, row.attributes);
    program->link();
    program->updateUniforms();
}

}  // namespace engine
