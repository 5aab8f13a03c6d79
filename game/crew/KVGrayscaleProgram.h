// The GL program that draws locked or empty entries of the crew screens in
// gray: the engine's position-texture-colour vertex shader with the
// fragment shader file "shaders/shader_frag_grayscale.vsh".
#pragma once

namespace engine {
class CCGLProgram;
}  // namespace engine

class KVGrayscaleProgram {
public:
    // Autoreleased; null when the shader file is missing or does not build
    // (the entries then keep their colours).
    static engine::CCGLProgram* create();
};
