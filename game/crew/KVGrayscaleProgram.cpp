/*
 * Builds a new program on each call, with the engine's vertex source and a fragment source read
 * from a file.
 */
#include "game/crew/KVGrayscaleProgram.h"

#include <string>

#include "engine/CCFileUtils.h"
#include "engine/CCGLProgram.h"
#include "engine/CCString.h"
#include "engine/ccShaders.h"

engine::CCGLProgram* KVGrayscaleProgram::create() {
    const std::string path =
        engine::CCFileUtils::sharedFileUtils()->fullPathForFilename("shaders/shader_frag_grayscale.vsh");
    engine::CCString* fragment = engine::CCString::createWithContentsOfFile(path.c_str());
    engine::CCGLProgram* program = engine::CCGLProgram::create();
    // The fragment test must come first, as getCString is called on it in the last condition.
    if (fragment == nullptr || program == nullptr ||
        !program->initWithVertexShaderByteArray(engine::ccPositionTextureColorVertexSource, fragment->getCString())) {
        return nullptr;
    }
    // Attribute locations take effect only at linking, so they are bound before link().
    program->addAttribute(engine::kCCAttributeNamePosition, engine::kCCVertexAttrib_Position);
    program->addAttribute(engine::kCCAttributeNameColor, engine::kCCVertexAttrib_Color);
    program->addAttribute(engine::kCCAttributeNameTexCoord, engine::kCCVertexAttrib_TexCoords);
    program->link();
    // Uniform locations exist only once the program is linked.
    program->updateUniforms();
    return program;
}
