#pragma once

#include "engine/physics/Shape.h"
#include "engine/scene/Object.h"

#include <optional>

namespace kestrune {

class Body;

// How a solid collider rubs and rebounds. A pair takes the geometric mean of the frictions and the greater
// bounce.
struct Surface {
    float friction = 0.4f;
    float bounce = 0.0f;

    void Describe(Fields& fields);
    bool operator==(const Surface&) const = default;
};

// Which colliders a search looks at, by the game's mark on them.
enum class EffectorMarks { Included, Skipped };

// Gives its object a shape, on the object's layer, that queries find and that other colliders touch. It
// follows the object's place, turn and scale, and belongs to the nearest Body on the object or above it;
// without one it is an obstacle that nothing pushes. Anything about it may change at any time.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override { MarkStale(); }
    void OnLayerChanged() override { MarkStale(); }

    Vector2 Offset() const { return _offset; }
    void SetOffset(Vector2 offset);

    // A trigger stops nothing. It reports what it meets along its way, however that way was made; to jump
    // without meeting anything, switch it off and on.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }

    const Surface& GetSurface() const { return _surface; }
    void SetSurface(const Surface& surface) { _surface = surface; }

    // A mark for the game's searches, which may pass over the marked ones; the simulation ignores it.
    bool IsUsedByEffector() const { return _isUsedByEffector; }
    void SetUsedByEffector(bool isUsed);

    // Null when there is none.
    Body* GetBody() const;

    virtual Shape WorldShape() const = 0;

    // Grows with every enabling of a collider: it orders answers, and tells a pooled item's lives apart.
    uint64_t Serial() const { return _serial; }

protected:
    void MarkStale();

private:
    friend class ColliderGrid;
    friend class Simulation;

    // The grid cells that a shape reaches into, both ends included.
    struct Cells {
        int left = 0;
        int bottom = 0;
        int right = -1;
        int top = -1;

        bool operator==(const Cells&) const = default;
    };

    void AnchorSweep();

    static constexpr uint32_t NoSlot = ~0U;

    // Its entry in the grid's table, while it has one.
    uint32_t _slot = NoSlot;
    uint64_t _serial = 0;
    Cells _cells;
    // The grid it is filed in: its layer's, or for a marked one, the layer's marked grid.
    int _filedGrid = 0;
    // Its body as the present step found it: nothing within a step can change it, and looking it up costs a
    // walk through the ancestors of every wall that a crowd touches.
    Body* _stepBody = nullptr;
    bool _isStale = false;

    bool _isTrigger = false;
    bool _isUsedByEffector = false;
    Vector2 _offset;
    Surface _surface;
    // Where a trigger's centre was after the last step.
    std::optional<Vector2> _sweepStart;
    // How far it came in the present step.
    Vector2 _way;
};

} // namespace kestrune
