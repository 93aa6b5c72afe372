/*
 * Holds the GLSL sources and builds a program for a chosen effect and set of options. Build puts a
 * preamble of #define lines before the shared vertex source and before the effect's fragment
 * source, so options are settled when compiling and cost nothing per pixel when off. It then links
 * the two stages and looks up the uniforms by name. A GL context must be current.
 */
#include "platform/graphics/Shader.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace kestrune::platform {
namespace {

// Maps pixels to GL's range from -1 to 1: on a target 320 wide, x = 80 becomes 80 * 2 / 320 - 1 =
// -0.5. With EVENS_TEXELS, uv stays in texels, because the fragment stage has to find the seams
// between them.
constexpr const char* VertexSource = R"(
layout(location = 0) in vec4 placeAndTexel;
layout(location = 1) in vec4 vertexTint;
layout(location = 2) in vec4 vertexLift;
uniform vec2 targetSize;
uniform vec2 surfaceSize;
out vec2 uv;
out vec4 tint;
out vec3 lift;

void main() {
    gl_Position = vec4(placeAndTexel.xy * 2.0 / targetSize - 1.0, 0.0, 1.0);
#ifdef EVENS_TEXELS
    uv = placeAndTexel.zw;
#else
    uv = placeAndTexel.zw / surfaceSize;
#endif
    tint = vertexTint;
    lift = vertexLift.rgb;
}
)";

// The high precision is also needed for linking: surfaceSize appears in both stages and must have
// the same precision there, and the vertex stage defaults to highp.
constexpr const char* FragmentInputs = R"(
precision highp float;
uniform sampler2D surface;
uniform vec2 surfaceSize;
in vec2 uv;
in vec4 tint;
in vec3 lift;
out vec4 color;
)";

// With texels four pixels wide, uv = 3.3 lies 0.3 past the seam at 3; 0.3 / 0.25 is clamped to
// 0.5, so the read hits the texel's centre at 3.5. The lift is scaled by alpha and capped at it to
// keep the colour premultiplied. The hole's distance is measured from the middle of a grain step:
// with a grain of 4, an offset of 5 counts as 6, which makes the outline stepped.
constexpr const char* SpriteSource = R"(
uniform vec4 holeBox;   // centre, half size
uniform vec2 holeShape; // radius, grain

void main() {
#ifdef EVENS_TEXELS
    // Linear filtering, narrowed to the one pixel in which two texels meet.
    vec2 seam = floor(uv + 0.5);
    vec2 across = clamp((uv - seam) / max(fwidth(uv), 1e-5), -0.5, 0.5);
    vec4 texel = texture(surface, (seam + across) / surfaceSize);
#else
    vec4 texel = texture(surface, uv);
#endif
#ifdef LIFTS
    texel.rgb = min(texel.rgb + lift * texel.a, texel.a);
#endif
    color = texel * tint;
#ifdef HAS_HOLE
    vec2 offset = (floor((gl_FragCoord.xy - holeBox.xy) / holeShape.y) + 0.5) * holeShape.y;
    vec2 beyond = max(abs(offset) - holeBox.zw, 0.0);
    color *= float(length(beyond) > holeShape.x);
#endif
}
)";

// Shrinks to a quarter each way. Dull pixels are left out, so that a torch's flame blooms but not its stick.
constexpr const char* GatherGlowSource = R"(
vec3 GlowAt(vec2 offset) {
    vec4 texel = texture(surface, uv + offset / surfaceSize);
    float brightness = max(texel.r, max(texel.g, texel.b));
    return texel.rgb * (1.0 - texel.a) * smoothstep(0.25, 0.75, brightness);
}

void main() {
    color = vec4(0.25 * (GlowAt(vec2(-1, -1)) + GlowAt(vec2(1, -1)) + GlowAt(vec2(-1, 1)) + GlowAt(vec2(1, 1))), 1.0);
}
)";

// Five texels weighted 1 4 6 4 1, in three filtered reads.
constexpr const char* BlurSource = R"(
uniform vec2 blurStep;

void main() {
    vec2 reach = 1.2 * blurStep / surfaceSize;
    color = 0.375 * texture(surface, uv) + 0.3125 * (texture(surface, uv - reach) + texture(surface, uv + reach));
}
)";

// Indexed by the numeric value of Effect, so the order here must match the enum's.
constexpr std::array EffectSources{SpriteSource, GatherGlowSource, BlurSource};

std::string Preamble(const ShaderChoice& choice) {
    // GLSL ES demands the version line at the very start, so nothing may be put before this text.
    std::string text = "#version 300 es\n";
    if (choice.lifts)
        text += "#define LIFTS\n";
    if (choice.evensTexels)
        text += "#define EVENS_TEXELS\n";
    if (choice.hasHole)
        text += "#define HAS_HOLE\n";
    return text;
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; it lives on while the program holds it. A compile error
    // is not examined here but shows up as a failed link in Build.
    glDeleteShader(shader);
}

} // namespace

Shader Shader::Build(const ShaderChoice& choice) {
    const GLuint program = glCreateProgram();
    const std::string preamble = Preamble(choice);
    Attach(program, GL_VERTEX_SHADER, preamble + VertexSource);
    Attach(program, GL_FRAGMENT_SHADER,
           preamble + FragmentInputs + EffectSources[static_cast<size_t>(choice.effect)]);
    glLinkProgram(program);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (isLinked != GL_TRUE) {
        // Zero-filled, so the text ends properly even if the driver writes nothing. Longer logs
        // are cut off.
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error(std::string("the graphics driver refused a shader: ") + log.data());
    }

    // A uniform that the chosen variant does not use gets location -1, and GL silently ignores
    // values set there. Callers can therefore set the common sizes for every program.
    return {.program = program,
            .targetSize = glGetUniformLocation(program, "targetSize"),
            .surfaceSize = glGetUniformLocation(program, "surfaceSize"),
            .holeBox = glGetUniformLocation(program, "holeBox"),
            .holeShape = glGetUniformLocation(program, "holeShape"),
            .blurStep = glGetUniformLocation(program, "blurStep")};
}

} // namespace kestrune::platform
