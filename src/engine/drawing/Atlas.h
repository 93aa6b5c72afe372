#pragma once

#include "engine/Service.h"
#include "engine/data/Codec.h"
#include "engine/data/NameMap.h"
#include "engine/math/Math.h"
#include "engine/math/Rect.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

class Texture;

// One named picture: a block of a texture, in pixels.
struct Picture {
    std::string name;
    const Texture* texture = nullptr;
    // From the texture's bottom left.
    Rect texels;
    // The point that lies on the object's position, from the picture's bottom left.
    Vector2 pivot;
    // The widths that slicing leaves unstretched: left, bottom, right, top.
    std::array<float, 4> border{};

    // What it covers around its pivot, in world units.
    Rect Area() const {
        return {-pivot.x / PixelsPerUnit, -pivot.y / PixelsPerUnit, texels.width / PixelsPerUnit,
                texels.height / PixelsPerUnit};
    }
};

// Every baked picture by name, from "Atlas/Sprites". Pictures stay where they are while the engine runs.
class Atlas : public Service<Atlas> {
public:
    Atlas();
    ~Atlas();

    // Null for an unknown name.
    static const Picture* Find(std::string_view name);
    // The same, but an unknown name is logged as an error.
    static const Picture* Require(std::string_view name);

private:
    void Load();

    std::vector<std::unique_ptr<Texture>> _pages;
    NameMap<Picture> _pictures;
};

// A field that names a picture, or is null.
template <>
struct Codec<const Picture*> {
    static void Read(const Json& json, const Picture*& value, JsonReader& reader);
};

} // namespace kestrune
