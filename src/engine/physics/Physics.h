#pragma once

#include "engine/physics/Collider.h"

#include <optional>
#include <span>
#include <vector>

namespace kestrune {

struct CastHit {
    Collider* collider = nullptr;
    // How far the ray or the circle's centre came, and where it was then.
    float distance = 0.0f;
    Vector2 position;
};

// The world's gravity and its queries. A query tests the real shapes of all enabled colliders, triggers
// included, whose layer has its bit in `layers`, just as they are at the moment of the call. Overlaps come in
// the order the colliders were enabled, hits nearest first. An answer belongs to its caller, who may go on
// querying while walking it; its pointers hold until the end of the frame.
namespace Physics {

// Seconds of scaled time.
inline constexpr float StepTime = 0.02f;
inline constexpr uint32_t AllLayers = ~0U;

// Survives scene loads.
Vector2 Gravity();
void SetGravity(Vector2 gravity);

std::vector<Collider*> OverlapCircle(Vector2 center, float radius, uint32_t layers = AllLayers);
// Between two opposite corners in any order.
std::vector<Collider*> OverlapArea(Vector2 corner, Vector2 opposite, uint32_t layers = AllLayers);
std::vector<Collider*> OverlapPoint(Vector2 point, uint32_t layers = AllLayers);

// The same without allocating: each answers the part of `buffer` it filled. What does not fit is left out.
std::span<Collider*> OverlapCircle(Vector2 center, float radius, uint32_t layers,
                                   std::span<Collider*> buffer);
std::span<Collider*> OverlapArea(Vector2 corner, Vector2 opposite, uint32_t layers,
                                 std::span<Collider*> buffer);
std::span<Collider*> OverlapPoint(Vector2 point, uint32_t layers, std::span<Collider*> buffer);
// The same, and with `EffectorMarks::Skipped` without the colliders marked as used by effectors.
std::span<Collider*> OverlapCircle(Vector2 center, float radius, uint32_t layers, std::span<Collider*> buffer,
                                   EffectorMarks marked);

// `direction` may have any length. A ray does not hit a collider that it starts in, such as its caster's.
std::optional<CastHit> CastRay(Vector2 origin, Vector2 direction, float distance,
                               uint32_t layers = AllLayers);
std::vector<CastHit> CastRayAll(Vector2 origin, Vector2 direction, float distance,
                                uint32_t layers = AllLayers);

// A circle hits what it overlaps at the start, at distance 0.
std::optional<CastHit> CastCircle(Vector2 origin, float radius, Vector2 direction, float distance,
                                  uint32_t layers = AllLayers);
std::vector<CastHit> CastCircleAll(Vector2 origin, float radius, Vector2 direction, float distance,
                                   uint32_t layers = AllLayers);

} // namespace Physics

} // namespace kestrune
