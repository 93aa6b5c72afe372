#pragma once

#include "platform/graphics/Surface.h"

#include <memory>
#include <vector>

namespace kestrune::platform {

// The GraphicsDevice's copies of the surfaces it has used, with alpha premultiplied.
class SurfaceStore {
public:
    SurfaceStore() = default;
    SurfaceStore(const SurfaceStore&) = delete;
    SurfaceStore& operator=(const SurfaceStore&) = delete;
    // Calls no GL, and leaves every surface fit for another device.
    ~SurfaceStore();

    // Makes the copy, or brings it up to date.
    void Upload(const std::shared_ptr<Surface>& surface);

    // Frees the copies of the surfaces that nobody else holds.
    void ReleaseUnused();
    void ReleaseAll();

private:
    void UploadStaleRows(Surface& surface);

    std::vector<std::shared_ptr<Surface>> _surfaces;
    std::vector<Pixel> _staging;
};

} // namespace kestrune::platform
