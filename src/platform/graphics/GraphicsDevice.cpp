/*
 * Draws lists of textured quads with OpenGL ES 3, adds a glow to a finished picture and reads
 * pictures back. GraphicsDevice forwards to Backend, which owns the GL objects. Each drawing step
 * follows the same path: Aim chooses the target and notes its size, Stream uploads the vertices,
 * Use binds source and shader, and DrawQuads issues the call. The order matters, because Use
 * passes on the size that Aim noted and DrawQuads relies on the indices that Stream prepared.
 */
#include "platform/graphics/GraphicsDevice.h"

#include "platform/graphics/Shader.h"
#include "platform/graphics/SurfaceStore.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstddef>
#include <map>
#include <span>
#include <stdexcept>

namespace kestrune::platform {
namespace {

// Corners run around the quad, and the two triangles share the diagonal from 0 to 2.
constexpr std::array<GLuint, 6> QuadIndices{0, 1, 2, 0, 2, 3};
constexpr size_t QuadCorners = 4;

// Divides each side, so a target of 1280 x 720 gets bloom surfaces of 320 x 180.
constexpr int BloomShrink = 4;
constexpr uint8_t BloomStrength = 220;

// While a buffer is bound, GL takes the pointer argument as a distance in bytes from the buffer's
// start.
const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): GL's convention
}

// A bound sampler overrides the texture's own filter settings, so one surface can be read sharply
// in one batch and smoothly in the next.
GLuint MakeSampler(GLint filter) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, filter);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return sampler;
}

void SetBlending(Blending blending) {
    if (blending == Blending::Opaque) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    // Colours are premultiplied, hence GL_ONE for the source. Glowing adds no alpha of its own and
    // only scales down the target's: a fully opaque quad takes it from 1 to 0, which the gathering
    // shader reads as full glow.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, blending == Blending::Glowing ? GL_ZERO : GL_ONE,
                        GL_ONE_MINUS_SRC_ALPHA);
}

// Counts in quads: `first` = 3 skips 3 * 24 = 72 bytes of indices. Stream must have run before, so
// that the index buffer reaches far enough.
void DrawQuads(size_t first, size_t count) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * QuadIndices.size()), GL_UNSIGNED_INT,
                   BufferOffset(first * sizeof(QuadIndices)));
}

} // namespace

// The constructor leaves its vertex array and both buffers bound, and Stream fills whatever is
// bound. Code that binds others in the same context has to restore these before the next drawing.
class GraphicsDevice::Backend {
public:
    Backend();
    ~Backend();

    void Draw(const DrawList& list, const std::shared_ptr<Surface>& target);
    void AddBloom(const std::shared_ptr<Surface>& target);
    Image Read(const std::shared_ptr<Surface>& target);

private:
    void Aim(const std::shared_ptr<Surface>& target, int width, int height);
    void Stream(std::span<const Vertex> vertices);
    const Shader& Use(const ShaderChoice& choice, const std::shared_ptr<Surface>& source, bool isFiltered);
    void Prepare(const Batch& batch);
    // Sets up one quad that stretches the whole source over the whole target.
    const Shader& PrepareStretch(Effect effect, const std::shared_ptr<Surface>& source,
                                 const std::shared_ptr<Surface>& target, uint8_t light = 0);

    // Remembered so that the destructor can tell whether its GL names still mean anything.
    SDL_GLContext _context = SDL_GL_GetCurrentContext();
    GLuint _vertexArray = 0;
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    // How many quads the index buffer covers. It only grows.
    size_t _indexedQuads = 0;
    GLuint _nearest = 0;
    GLuint _linear = 0;
    // Filled on first use, one program for each combination of options, and kept until the end.
    std::map<ShaderChoice, Shader> _shaders;
    SurfaceStore _surfaces;
    // Two, because a blur pass must not read the surface it draws into.
    std::array<std::shared_ptr<Surface>, 2> _bloom;
    float _targetWidth = 0.0f;
    float _targetHeight = 0.0f;
};

GraphicsDevice::Backend::Backend() {
    if (!_context)
        throw std::logic_error("drawing needs a window");

    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // Bound first, since the vertex array records the index buffer and the attribute layout that
    // follow.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    // One attribute of four floats covers x, y, u and v, which therefore have to stay adjacent in
    // Vertex.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(offsetof(Vertex, x)));
    // Normalised, so the shader sees a byte of 255 as 1.0.
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          BufferOffset(offsetof(Vertex, tint)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          BufferOffset(offsetof(Vertex, lift)));
    for (const GLuint attribute : {0U, 1U, 2U})
        glEnableVertexAttribArray(attribute);

    _nearest = MakeSampler(GL_NEAREST);
    _linear = MakeSampler(GL_LINEAR);
    glDisable(GL_DITHER);
}

GraphicsDevice::Backend::~Backend() {
    // GL names are just numbers within a context. Under another context, the same numbers could
    // belong to somebody else's objects.
    if (SDL_GL_GetCurrentContext() != _context)
        return;
    _surfaces.ReleaseAll();
    for (const auto& [choice, shader] : _shaders)
        glDeleteProgram(shader.program);
    glDeleteSamplers(1, &_nearest);
    glDeleteSamplers(1, &_linear);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void GraphicsDevice::Backend::Draw(const DrawList& list, const std::shared_ptr<Surface>& target) {
    _surfaces.ReleaseUnused();
    Aim(target, list.width, list.height);
    glClearColor(list.background[0], list.background[1], list.background[2], 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);

    Stream(list.vertices);
    size_t firstQuad = 0;
    for (const Batch& batch : list.batches) {
        const PixelBox& clip = batch.state.clip;
        // A clip that covers the whole picture needs no scissor test. Each batch sets the test one
        // way or the other, so none inherits it from its predecessor.
        if (clip == PixelBox{0, 0, list.width, list.height}) {
            glDisable(GL_SCISSOR_TEST);
        } else {
            glEnable(GL_SCISSOR_TEST);
            glScissor(clip.x, clip.y, clip.width, clip.height);
        }
        Prepare(batch);
        DrawQuads(firstQuad, static_cast<size_t>(batch.quadCount));
        // Batches hold no offset of their own; their quads lie one after another in the vertices,
        // so the running sum finds the next batch's start.
        firstQuad += static_cast<size_t>(batch.quadCount);
    }
}

// All but the last step work on a sixteenth of the pixels.
void GraphicsDevice::Backend::AddBloom(const std::shared_ptr<Surface>& target) {
    // Carries a size but no pixels. The division drops remainders, and a target of another size
    // makes both surfaces anew.
    const Image size{target->image.width / BloomShrink, target->image.height / BloomShrink};
    for (std::shared_ptr<Surface>& surface : _bloom) {
        if (!surface || surface->image.width != size.width || surface->image.height != size.height)
            surface = std::make_shared<Surface>(Surface{size});
    }

    // Holds for the next three passes, as PrepareStretch leaves the blending alone.
    SetBlending(Blending::Opaque);
    PrepareStretch(Effect::GatherGlow, target, _bloom[0]);
    DrawQuads(0, 1);
    // The argument is evaluated first and makes its program current, which is the one that
    // glUniform2f writes to. This pass blurs sideways, the next one upwards and back into the
    // first surface.
    glUniform2f(PrepareStretch(Effect::Blur, _bloom[0], _bloom[1]).blurStep, 1.0f, 0.0f);
    DrawQuads(0, 1);
    glUniform2f(PrepareStretch(Effect::Blur, _bloom[1], _bloom[0]).blurStep, 0.0f, 1.0f);
    DrawQuads(0, 1);

    // Adds less where the picture is bright already, so that a lake of lava keeps its pattern.
    glEnable(GL_BLEND);
    // Scales the glow by what the target lacks: where it holds 0.75, a glow of 0.4 adds only 0.1
    // and gives 0.85.
    glBlendFunc(GL_ONE_MINUS_DST_COLOR, GL_ONE);
    PrepareStretch(Effect::Sprite, _bloom[0], target, BloomStrength);
    DrawQuads(0, 1);
}

// The target must not be null here, unlike in Draw. GL delivers the bottom row first, just as
// Image stores it.
Image GraphicsDevice::Backend::Read(const std::shared_ptr<Surface>& target) {
    Image image = Image::Blank(target->image.width, target->image.height);
    Aim(target, image.width, image.height);
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // Glowing quads lower the target's alpha as a mark for the bloom, which would look like
    // transparency in a picture.
    for (Pixel& pixel : image.pixels)
        pixel.a = UINT8_MAX;
    return image;
}

void GraphicsDevice::Backend::Aim(const std::shared_ptr<Surface>& target, int width, int height) {
    if (target)
        _surfaces.Upload(target);
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer : 0);
    glViewport(0, 0, width, height);
    // A scissor left over from the last batch would also cut off the next clearing or stretched
    // quad.
    glDisable(GL_SCISSOR_TEST);
    _targetWidth = static_cast<float>(width);
    _targetHeight = static_cast<float>(height);
}

// Replaces the earlier vertices entirely, so everything streamed before must have been drawn
// already.
void GraphicsDevice::Backend::Stream(std::span<const Vertex> vertices) {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);

    const size_t quadCount = vertices.size() / QuadCorners;
    if (quadCount <= _indexedQuads)
        return;
    // Twice the need, so that slowly growing pictures seldom rebuild it: 100 quads index 200, and
    // a later 150 change nothing. The indices depend only on a quad's position; quad 2 always gets
    // 8, 9, 10, 8, 10, 11.
    _indexedQuads = quadCount * 2;
    std::vector<GLuint> indices;
    for (size_t quad = 0; quad < _indexedQuads; ++quad) {
        for (const GLuint corner : QuadIndices)
            indices.push_back(static_cast<GLuint>(quad * QuadCorners) + corner);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
                 indices.data(), GL_STATIC_DRAW);
}

const Shader& GraphicsDevice::Backend::Use(const ShaderChoice& choice, const std::shared_ptr<Surface>& source,
                                           bool isFiltered) {
    _surfaces.Upload(source);
    glBindTexture(GL_TEXTURE_2D, source->texture);
    glBindSampler(0, isFiltered ? _linear : _nearest);

    // A new entry has program 0 until Build succeeds. If Build throws, the entry stays at 0 and
    // the next use tries again.
    Shader& shader = _shaders[choice];
    if (shader.program == 0)
        shader = Shader::Build(choice);
    glUseProgram(shader.program);
    // Uniforms belong to the program, and both sizes can change between uses, so they are set each
    // time.
    glUniform2f(shader.targetSize, _targetWidth, _targetHeight);
    glUniform2f(shader.surfaceSize, static_cast<float>(source->image.width),
                static_cast<float>(source->image.height));
    return shader;
}

void GraphicsDevice::Backend::Prepare(const Batch& batch) {
    const Hole& hole = batch.state.hole;
    const ShaderChoice choice{
        .lifts = batch.lifts, .evensTexels = batch.evensTexels, .hasHole = hole.grain > 0.0f};
    // Evened texels need the linear sampler, because their shader blends by reading between two
    // texels.
    const Shader& shader = Use(choice, batch.surface, batch.evensTexels);
    if (choice.hasHole) {
        glUniform4f(shader.holeBox, hole.centerX, hole.centerY, hole.halfWidth, hole.halfHeight);
        glUniform2f(shader.holeShape, hole.radius, hole.grain);
    }
    SetBlending(batch.state.blending);
}

const Shader& GraphicsDevice::Backend::PrepareStretch(Effect effect, const std::shared_ptr<Surface>& source,
                                                      const std::shared_ptr<Surface>& target, uint8_t light) {
    // Has to come first, as the corners below use the target size that it stores.
    Aim(target, target->image.width, target->image.height);
    const auto u = static_cast<float>(source->image.width);
    const auto v = static_cast<float>(source->image.height);
    // No alpha in the tint means that the stretched sprite adds light and leaves the target's
    // alpha as it is. The other effects ignore the tint, so they can leave `light` at 0.
    const std::array<uint8_t, 4> tint{light, light, light, 0};
    const std::array<Vertex, QuadCorners> quad{{{0.0f, 0.0f, 0.0f, 0.0f, tint},
                                                {_targetWidth, 0.0f, u, 0.0f, tint},
                                                {_targetWidth, _targetHeight, u, v, tint},
                                                {0.0f, _targetHeight, 0.0f, v, tint}}};
    Stream(quad);
    return Use({.effect = effect}, source, true);
}

GraphicsDevice::GraphicsDevice() : _backend(std::make_unique<Backend>()) {}

GraphicsDevice::~GraphicsDevice() = default;

void GraphicsDevice::Draw(const DrawList& list, const std::shared_ptr<Surface>& target) {
    _backend->Draw(list, target);
}

void GraphicsDevice::AddBloom(const std::shared_ptr<Surface>& target) {
    _backend->AddBloom(target);
}

Image GraphicsDevice::Read(const std::shared_ptr<Surface>& target) {
    return _backend->Read(target);
}

} // namespace kestrune::platform
