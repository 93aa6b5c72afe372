/*
 * Answers the game's questions about which colliders lie in a place or along a way. Overlap
 * queries go through FindOverlaps and casts through FindHits; both let the simulation's grid
 * propose candidates, test each one exactly and sort what remains, so that answers do not depend
 * on the order of the grid's cells. Both keep their findings in static lists that are reused from
 * call to call, and the public functions copy out of these before they return. Gravity is merely
 * passed on to the simulation.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Simulation.h"

#include <algorithm>
#include <utility>

namespace kestrune::Physics {
namespace {

// An endless cast ends here, far beyond any map.
constexpr float MaxCastDistance = 1000.0f;

// Whether a cast reports what it already meets at fraction 0. Rays ignore it, so a ray that sets
// out from within a collider can look past it; circles report it.
enum class AtStart { Hit, Ignore };

using Overlaps = std::vector<std::pair<uint64_t, Collider*>>;

// In the order the colliders were enabled, each with its serial beside it, which spares a visit to each
// collider per comparison. The answer holds until the next query.
const Overlaps& FindOverlaps(const Shape& shape, uint32_t layers,
                             EffectorMarks marked = EffectorMarks::Included) {
    static Overlaps found;
    found.clear();
    size_t count = 0;
    Simulation::Get().Grid().Search(
        shape, {}, layers,
        [&](Collider& collider, const Shape& other, uint64_t serial) {
            // Every candidate is written and only those that overlap are kept,
            // without a branch, since in a crowd whether one overlaps cannot be
            // foreseen.
            if (found.size() == count)
                found.emplace_back();
            // A miss leaves `count` as it was, so the next candidate overwrites it: with hit,
            // miss, hit, the third lands in entry 1 and `count` ends at 2.
            found[count] = {serial, &collider};
            count += Overlap(shape, other) ? 1 : 0;
        },
        marked);
    // Drops the entry that a miss at the end may have left behind.
    found.resize(count);
    std::ranges::sort(found, {}, &Overlaps::value_type::first);
    return found;
}

std::vector<Collider*> List(const Overlaps& found) {
    std::vector<Collider*> list(found.size());
    std::ranges::transform(found, list.begin(), &Overlaps::value_type::second);
    return list;
}

// Colliders beyond the buffer's size are left out without notice. As the findings are sorted, a
// buffer of 2 with 5 found gets the two that were enabled first. The returned part tells how many
// entries were written; the rest of the buffer keeps its old content.
std::span<Collider*> Fill(std::span<Collider*> buffer, const Overlaps& found) {
    const std::span<Collider*> filled = buffer.first(std::min(buffer.size(), found.size()));
    std::ranges::transform(found.begin(), found.begin() + static_cast<ptrdiff_t>(filled.size()),
                           filled.begin(), &Overlaps::value_type::second);
    return filled;
}

Shape Area(Vector2 corner, Vector2 opposite) {
    return Shape::Box((corner + opposite) * 0.5f, opposite - corner);
}

// The answer holds until the next query.
const std::vector<CastHit>& FindHits(const Shape& shape, Vector2 direction, float distance, uint32_t layers,
                                     AtStart atStart) {
    static std::vector<CastHit> hits;
    hits.clear();
    // A negative distance becomes 0, and an infinite one the maximum.
    const float length = std::clamp(distance, 0.0f, MaxCastDistance);
    const Vector2 path = direction.Normalized() * length;
    Simulation::Get().Grid().Search(
        shape, path, layers, [&](Collider& collider, const Shape& other, uint64_t /*serial*/) {
            // The fraction is a share of the path: 0.25 of a cast of length 8 gives distance 2.
            // The point kept with it is the centre of the moving shape at that moment, not the
            // spot where the two touch.
            const std::optional<float> fraction = Sweep(shape, path, other);
            if (fraction && (*fraction > 0.0f || atStart == AtStart::Hit))
                hits.push_back({&collider, length * *fraction, shape.center + path * *fraction});
        });
    // Colliders met at the same distance go by their serials, the one enabled first in front.
    std::ranges::sort(hits, {},
                      [](const CastHit& hit) { return std::pair(hit.distance, hit.collider->Serial()); });
    return hits;
}

// The hits come sorted, so the front one is the nearest.
std::optional<CastHit> First(const std::vector<CastHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

} // namespace

Vector2 Gravity() {
    return Simulation::Get().Gravity();
}

void SetGravity(Vector2 gravity) {
    Simulation::Get().SetGravity(gravity);
}

std::vector<Collider*> OverlapCircle(Vector2 center, float radius, uint32_t layers) {
    return List(FindOverlaps(Shape::Circle(center, radius), layers));
}

std::vector<Collider*> OverlapArea(Vector2 corner, Vector2 opposite, uint32_t layers) {
    return List(FindOverlaps(Area(corner, opposite), layers));
}

std::vector<Collider*> OverlapPoint(Vector2 point, uint32_t layers) {
    // A point is a circle of radius 0, so it shares that query's order and rules.
    return OverlapCircle(point, 0.0f, layers);
}

std::span<Collider*> OverlapCircle(Vector2 center, float radius, uint32_t layers,
                                   std::span<Collider*> buffer) {
    return Fill(buffer, FindOverlaps(Shape::Circle(center, radius), layers));
}

std::span<Collider*> OverlapCircle(Vector2 center, float radius, uint32_t layers, std::span<Collider*> buffer,
                                   EffectorMarks marked) {
    return Fill(buffer, FindOverlaps(Shape::Circle(center, radius), layers, marked));
}

std::span<Collider*> OverlapArea(Vector2 corner, Vector2 opposite, uint32_t layers,
                                 std::span<Collider*> buffer) {
    return Fill(buffer, FindOverlaps(Area(corner, opposite), layers));
}

std::span<Collider*> OverlapPoint(Vector2 point, uint32_t layers, std::span<Collider*> buffer) {
    return OverlapCircle(point, 0.0f, layers, buffer);
}

std::optional<CastHit> CastRay(Vector2 origin, Vector2 direction, float distance, uint32_t layers) {
    // Only the centre is given, so the shape keeps its defaults for everything else.
    return First(FindHits({.center = origin}, direction, distance, layers, AtStart::Ignore));
}

std::vector<CastHit> CastRayAll(Vector2 origin, Vector2 direction, float distance, uint32_t layers) {
    // Returning by value copies the shared list, so the caller's hits outlast the next cast.
    return FindHits({.center = origin}, direction, distance, layers, AtStart::Ignore);
}

std::optional<CastHit> CastCircle(Vector2 origin, float radius, Vector2 direction, float distance,
                                  uint32_t layers) {
    return First(FindHits(Shape::Circle(origin, radius), direction, distance, layers, AtStart::Hit));
}

std::vector<CastHit> CastCircleAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                   uint32_t layers) {
    return FindHits(Shape::Circle(origin, radius), direction, distance, layers, AtStart::Hit);
}

} // namespace kestrune::Physics
