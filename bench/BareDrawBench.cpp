// The floor that drawing is held against: the picture in one call, on GL alone.

#include "DrawPicture.h"
#include "platform/window/Window.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <array>

namespace kestrune {
namespace {

// Draws the whole picture as one textured, tinted triangle list, to time what the same picture
// costs without the engine. The three setup functions create a program, a texture and two buffers
// and leave them bound; drawFrame passes none of them along and relies on those bindings, so setup
// has to come first and nothing may rebind in between. AddQuad fills the vertex array once, and
// each frame uploads it again, draws it in a single call and waits for the result. Positions
// arrive in 0..1, and the vertex shader stretches them to GL's -1..1, so 0.5 becomes 0, the middle
// of the screen.
constexpr const char* VertexSource = R"(#version 300 es
layout(location = 0) in vec4 placeAndTexel;
layout(location = 1) in vec4 vertexTint;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = vec4(placeAndTexel.xy * 2.0 - 1.0, 0.0, 1.0);
    uv = placeAndTexel.zw;
    tint = vertexTint;
})";

// The sampler is never set and so keeps its initial value 0, which is the texture unit that
// UseSheet binds to.
constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D sheet;
in vec2 uv;
in vec4 tint;
out vec4 color;
void main() {
    color = texture(sheet, uv) * tint;
})";

// Place and texel must stay next to each other and first: the shader reads both as one vec4 from
// offset 0.
struct BareVertex {
    Vector2 place;
    Vector2 texel;
    Pixel tint{255, 255, 255, 255};
};

// A stage that fails to compile makes the link fail too; glUseProgram then records an error, which
// BareDraw reads after its loop.
void UseProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [stage, source] : {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, VertexSource},
                                        {GL_FRAGMENT_SHADER, FragmentSource}}) {
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
    }
    glLinkProgram(program);
    glUseProgram(program);
}

void UseSheet(const Image& sheet) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, sheet.width, sheet.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 sheet.pixels.data());
    // The default minifying filter needs mipmaps; with only level 0 uploaded, the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UseBuffers(int quadCount) {
    std::array<GLuint, 2> buffers{};
    glGenBuffers(buffers.size(), buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    // The pointer remembers the buffer bound at this moment, which has no data yet. Later uploads
    // go to the same buffer, so it need not be set again.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(BareVertex), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(BareVertex),
                          reinterpret_cast<const void*>(offsetof(BareVertex, tint)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);

    std::vector<GLushort> indices;
    for (int quad = 0; quad < quadCount; ++quad) {
        // Two triangles share the diagonal from corner 0 to corner 2, so quad 2 gives 8, 9, 10, 8,
        // 10, 11. With 5001 quads the highest index is 20003, well within 16 bits; more than 16384
        // quads would overflow.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
}

void AddQuad(std::vector<BareVertex>& vertices, Vector2 place, const Rect& texels) {
    using namespace DrawPicture;
    // The corners go round the edge, as the index pattern expects. The same offset moves place and
    // texel, so one texel covers one pixel.
    for (const Vector2 corner : {Vector2{}, {texels.width, 0.0f}, texels.Size(), {0.0f, texels.height}}) {
        const Vector2 point = place + corner;
        const Vector2 texel = texels.Min() + corner;
        vertices.push_back(
            {{point.x / Width, point.y / Height}, {texel.x / Width, texel.y / (Height + QuadSize)}});
    }
}

void BareDraw(benchmark::State& state) {
    using namespace DrawPicture;
    const platform::Window window(Resolution{Width, Height});
    UseProgram();
    UseSheet(Sheet());
    UseBuffers(QuadCount + 1);
    glViewport(0, 0, Width, Height);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<BareVertex> vertices;
    // The background goes first because there is no depth test: later quads blend over earlier
    // ones.
    AddQuad(vertices, {}, BackgroundTexels);
    for (const Vector2 place : Places())
        AddQuad(vertices, place, FigureTexels);

    const auto drawFrame = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BareVertex)),
                     vertices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, (QuadCount + 1) * 6, GL_UNSIGNED_SHORT, nullptr);
        // Waits until the picture is finished; otherwise the time would cover little more than
        // queueing the commands.
        glFinish();
    };
    // The driver compiles its shaders in the first frame.
    drawFrame();
    for ([[maybe_unused]] auto iteration : state)
        drawFrame();
    if (glGetError() != GL_NO_ERROR)
        state.SkipWithError("GL reported an error");
}
BENCHMARK(BareDraw)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrune
