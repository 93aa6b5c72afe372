#include "battle/effects/objects/SoulParticle.h"

#include "engine/math/Random.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"

namespace kestrune {
namespace {

constexpr float LifeTimeMin = 0.8f;
constexpr float LifeTimeMax = 1.2f;
// How far the curve's control point may lie from where the soul rose.
constexpr float Bend = 0.5f;

} // namespace

void SoulParticle::Init(Vector2 position, Trap_Harvester& parentTrap) {
    _parentTrap = &parentTrap;
    _lifeTime = Random::Range(LifeTimeMin, LifeTimeMax);
    _startPosition = position;
    const float x = Random::Range(-Bend, Bend);
    const float y = Random::Range(-Bend, Bend);
    _controlPosition = position + Vector2{x, y};
    _endPosition = parentTrap.Position();
    _timer = 0.0f;
    Owner().SetWorldPosition(position);
    Owner().SetLocalZ(0.0f);
}

void SoulParticle::Update() {
    _timer += Time::Delta();
    if (_timer > _lifeTime) {
        if (Trap_Harvester* const harvester = _parentTrap.Get())
            harvester->Activate();
        _parentTrap = nullptr;
        if (Pool* const pool = Pool::Find("Game"))
            pool->Despawn(Owner());
        return;
    }
    // Eased: the soul lingers where it rose, then hurries to the harvester.
    const float t = _timer / _lifeTime;
    const float u = t * t;
    const Vector2 position = _startPosition * ((1.0f - u) * (1.0f - u)) +
                             _controlPosition * (2.0f * u * (1.0f - u)) + _endPosition * (u * u);
    Owner().SetWorldPosition(position);
    Owner().SetLocalZ(0.0f);
}

} // namespace kestrune
