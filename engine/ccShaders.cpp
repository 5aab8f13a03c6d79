/*
 * Holds GLSL ES text that is paired into programs, a vertex source handing interpolated values to
 * a fragment source. The varyings of a pair must agree in name and type, or the program fails to
 * link. CC_MVPMatrix is used here without a declaration and has to come from the text put in
 * front. That text must also set a default float precision, which fragment shaders lack and
 * several sources here depend on.
 */
#include "engine/ccShaders.h"

namespace engine {

// Colours travel at low precision, texture coordinates at medium: enough for
// 8-bit channels and for textures up to the GL's maximum size.

const char* const ccPositionTextureColorVertexSource = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;

varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;

void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// The product covers alpha too: a texel alpha of 0.5 under a vertex alpha of 0.5 gives 0.25.
// Opaque white leaves the texel unchanged.
const char* const ccPositionTextureColorFragmentSource = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;

void main()
{
    gl_FragColor = v_fragmentColor * texture2D(CC_Texture0, v_texCoord);
}
)";

// Tile layers cut out the transparent parts of their tiles instead of
// blending them.
const char* const ccPositionTextureColorAlphaTestFragmentSource = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;
uniform float CC_alpha_value;

void main()
{
    vec4 texColor = texture2D(CC_Texture0, v_texCoord);
    if (texColor.a <= CC_alpha_value)
        discard;
    gl_FragColor = texColor * v_fragmentColor;
}
)";

// Needs no texture coordinates, so a draw with it can leave that attribute disabled.
const char* const ccPositionColorVertexSource = R"(
attribute vec4 a_position;
attribute vec4 a_color;

varying lowp vec4 v_fragmentColor;

void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

// The colour is interpolated between the vertices, so corners of different colours produce a
// gradient.
const char* const ccPositionColorFragmentSource = R"(
varying lowp vec4 v_fragmentColor;

void main()
{
    gl_FragColor = v_fragmentColor;
}
)";

// Reads no colour attribute; vertex colours have no effect on programs built with it.
const char* const ccPositionTextureVertexSource = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;

varying mediump vec2 v_texCoord;

void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

// Writes the texel as sampled, so any tint or fade must come from another program.
const char* const ccPositionTextureFragmentSource = R"(
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;

void main()
{
    gl_FragColor = texture2D(CC_Texture0, v_texCoord);
}
)";

// The tint is applied in the fragment stage, so the plain textured vertex source serves here as
// well; an edit to that text changes both programs.
const char* const ccPositionTexture_uColorVertexSource = ccPositionTextureVertexSource;

// One tint for the whole draw call. A uniform is zero after linking, so until u_color is set
// everything comes out as transparent black.
const char* const ccPositionTexture_uColorFragmentSource = R"(
uniform vec4 u_color;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;

void main()
{
    gl_FragColor = texture2D(CC_Texture0, v_texCoord) * u_color;
}
)";

// Alpha-only textures (glyph masks) tinted by the vertex colour.
const char* const ccPositionTextureA8ColorFragmentSource = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;

void main()
{
    gl_FragColor = vec4(v_fragmentColor.rgb,
                        v_fragmentColor.a * texture2D(CC_Texture0, v_texCoord).a);
}
)";

// u_pointSize matters when drawing GL_POINTS, and like u_color it is zero until set. The colour is
// read here and passed on as a varying, so the fragment source needs no uniform.
const char* const ccPosition_uColorVertexSource = R"(
attribute vec4 a_position;
uniform vec4 u_color;
uniform float u_pointSize;

varying lowp vec4 v_fragmentColor;

void main()
{
    gl_Position = CC_MVPMatrix * a_position;
    gl_PointSize = u_pointSize;
    v_fragmentColor = u_color;
}
)";

const char* const ccPosition_uColorFragmentSource = R"(
varying lowp vec4 v_fragmentColor;

void main()
{
    gl_FragColor = v_fragmentColor;
}
)";

// Antialiased thick lines: the texture coordinate measures the distance from
// the line's centre, and everything beyond 1 is outside the stroke.
const char* const ccPositionLengthTextureColorVertexSource = R"(
attribute mediump vec4 a_position;
attribute mediump vec2 a_texcoord;
attribute lowp vec4 a_color;

varying lowp vec4 v_color;
varying mediump vec2 v_texcoord;

void main()
{
    v_color = vec4(a_color.rgb * a_color.a, a_color.a);
    v_texcoord = a_texcoord;
    gl_Position = CC_MVPMatrix * a_position;
}
)";

// For example, (0.6, 0.6) has length 0.85 and is painted, while (0.8, 0.8) has length 1.13 and
// becomes transparent. The vertex source has already multiplied the colour by its alpha, which
// suits a GL_ONE source factor.
const char* const ccPositionLengthTextureColorFragmentSource = R"(
varying lowp vec4 v_color;
varying mediump vec2 v_texcoord;

void main()
{
    if (length(v_texcoord) <= 1.0)
        gl_FragColor = v_color;
    else
        gl_FragColor = vec4(0.0, 0.0, 0.0, 0.0);
}
)";

// Switch controls: the knob track is cut by a mask texture's alpha.
const char* const ccControlSwitchFragmentSource = R"(
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_mask;

void main()
{
    vec4 texColor = texture2D(u_texture, v_texCoord);
    vec4 maskColor = texture2D(u_mask, v_texCoord);
    vec4 finalColor = vec4(texColor.r, texColor.g, texColor.b, maskColor.a * texColor.a);
    gl_FragColor = v_fragmentColor * finalColor;
}
)";

}  // namespace engine
