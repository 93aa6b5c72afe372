/*
 * Keeps GL textures in step with surfaces held in memory. The first Upload of a surface allocates
 * its texture and puts it in the shared list; later ones send just the rows marked stale,
 * premultiplied on the way. A nonzero texture name marks a surface as already listed, so whatever
 * drops a copy but leaves the surface alive must also zero its names.
 */
#include "platform/graphics/SurfaceStore.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace kestrune::platform {
namespace {

Pixel Premultiplied(Pixel pixel) {
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255
    // leaves a colour unchanged and alpha 0 makes it black.
    const auto scale = [&](uint8_t value) { return static_cast<uint8_t>((value * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

void Allocate(Surface& surface) {
    glGenTextures(1, &surface.texture);
    glBindTexture(GL_TEXTURE_2D, surface.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, surface.image.width, surface.image.height);
    if (!surface.IsTarget()) {
        // Fresh storage holds no defined pixels, so every row counts as stale, whatever was marked
        // before.
        surface.staleBottom = 0;
        surface.staleTop = surface.image.height;
        return;
    }
    glGenFramebuffers(1, &surface.framebuffer);
    // Binding only the read target leaves the framebuffer being drawn into as it was.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, surface.framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, surface.texture, 0);
}

void Release(const Surface& surface) {
    // GL ignores the name 0, so a surface without a framebuffer needs no check.
    glDeleteFramebuffers(1, &surface.framebuffer);
    glDeleteTextures(1, &surface.texture);
}

} // namespace

SurfaceStore::~SurfaceStore() {
    for (const auto& surface : _surfaces)
        surface->texture = surface->framebuffer = 0;
}

void SurfaceStore::Upload(const std::shared_ptr<Surface>& surface) {
    if (surface->texture == 0) {
        Allocate(*surface);
        _surfaces.push_back(surface);
    }
    if (surface->staleTop > surface->staleBottom)
        UploadStaleRows(*surface);
}

void SurfaceStore::UploadStaleRows(Surface& surface) {
    const int rowCount = surface.staleTop - surface.staleBottom;
    const Pixel* first = &surface.image.At(0, surface.staleBottom);
    _staging.resize(static_cast<size_t>(rowCount * surface.image.width));
    std::transform(first, first + _staging.size(), _staging.begin(), Premultiplied);

    glBindTexture(GL_TEXTURE_2D, surface.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, surface.staleBottom, surface.image.width, rowCount, GL_RGBA,
                    GL_UNSIGNED_BYTE, _staging.data());
    surface.staleBottom = surface.staleTop = 0;
}

void SurfaceStore::ReleaseUnused() {
    // A count of 1 means that only this list still owns the surface. Erasing it then destroys the
    // surface, so its names need no reset.
    std::erase_if(_surfaces, [](const std::shared_ptr<Surface>& surface) {
        const bool isUnused = surface.use_count() == 1;
        if (isUnused)
            Release(*surface);
        return isUnused;
    });
}

void SurfaceStore::ReleaseAll() {
    for (const auto& surface : _surfaces) {
        Release(*surface);
        surface->texture = surface->framebuffer = 0;
    }
    _surfaces.clear();
}

} // namespace kestrune::platform
