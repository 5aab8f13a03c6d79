// Grey-scale look for locked items. Runs after the engine's
// position-texture-colour vertex stage: the sprite's texel tinted by its
// vertex colour, turned to luminance (Rec. 601 weights), alpha kept.
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D CC_Texture0;

void main()
{
    vec4 color = texture2D(CC_Texture0, v_texCoord) * v_fragmentColor;
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(grey, grey, grey, color.a);
}
