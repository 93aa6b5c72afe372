/*
 * Carries a cart along a list of tiles, one leg between neighbouring cells at a time. Init resets
 * the ride and starts the sound; Update then moves the cart by a timer, turns it and throws dust.
 * The route cursor and the leg timer together fix where the cart is. At the last cell, or on a
 * route too short to ride, the cart is destroyed one frame later through SafeDestroy.
 */
#include "map/objects/MineCart.h"

#include "battle/effects/EffectManager.h"
#include "core/GameConstants.h"
#include "core/utility/Vector2Extension.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "map/tiles/Tile.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

constexpr float LoopVolume = 0.2f;
// The rolling sound is recorded for a cart of this speed.
constexpr float LoopPitchSpeed = 1.2f;

// Dust rises from behind both rear wheels, drawn for a cart facing down.
constexpr Vector2 LeftWheelDust{-0.05f, 0.05f};
constexpr Vector2 RightWheelDust{0.05f, 0.05f};
constexpr float MinDustForce = 0.1f;
constexpr float MaxDustForce = 0.5f;
constexpr int MinDustCount = 1;
constexpr int DustCountTop = 4;
constexpr float MinDustInterval = 0.01f;
// A loaded cart throws dust more often than a plain one.
constexpr float MaxNormalDustInterval = 0.6f;
constexpr float MaxLoadedDustInterval = 0.2f;

// Sprites face down; a heading of 0 degrees points right.
constexpr float SpriteFacing = 90.0f;

// Down, (0, -1), is -90 degrees and gives 0, the sprite's unturned state; right gives 90.
float HeadingOf(Vector2 direction) {
    return std::atan2(direction.y, direction.x) * RadiansToDegrees + SpriteFacing;
}

} // namespace

void MineCart::Describe(Fields& fields) {
    VisualObject::Describe(fields);
    fields.Add("_maxHealth", _maxHealth);
    fields.Add("_moveSpeed", _moveSpeed);
    fields.Add("_damage", _damage);
    fields.Add("_minHorizontalForceOnImpact", _minHorizontalForceOnImpact);
    fields.Add("_maxHorizontalForceOnImpact", _maxHorizontalForceOnImpact);
    fields.Add("_minVerticalForceOnImpact", _minVerticalForceOnImpact);
    fields.Add("_maxVerticalForceOnImpact", _maxVerticalForceOnImpact);
}

void MineCart::Init(const std::vector<Tile*>& route, MineCartType type) {
    _type = type;
    _route.assign(route.begin(), route.end());
    _routeCursor = 0;
    _movingTimer = 0.0f;
    // Seconds for one leg. Each leg takes this long whatever the distance between its cells, so
    // neighbours on the route should lie one tile apart.
    _movingTime = GameConstants::TileWidth / _moveSpeed;
    _blackList.clear();
    _health = _maxHealth;
    if (_route.size() < 2) {
        // A rail of one cell leads nowhere.
        SafeDestroy();
        return;
    }
    SetPosition(RoutePoint(0));
    UpdateHeading(0.0f);
    // A cart at speed 2.4 passes 2 here, one at 1.2 passes 1.
    _audioSource = Sound::PlayLoop("minecart_move", Owner(), LoopVolume, _moveSpeed / LoopPitchSpeed);
}

Vector2 MineCart::RoutePoint(size_t index) const {
    return _route.at(index)->Position();
}

void MineCart::Update() {
    // A cart with too short a route lives on until its delayed destruction, and reading its second
    // point would throw.
    if (_route.size() < 2)
        return;
    // A cart that the paused game holds still is silent.
    if (const bool isHeld = Time::Scale() <= 0.0f; isHeld != _isLoopMuted) {
        _isLoopMuted = isHeld;
        _audioSource.SetVolume(isHeld ? 0.0f : LoopVolume);
    }
    _movingTimer += Time::Delta();
    const Vector2 from = RoutePoint(static_cast<size_t>(_routeCursor));
    const Vector2 to = RoutePoint(static_cast<size_t>(_routeCursor) + 1);
    const Vector2 direction = (to - from).Normalized();
    float t = Clamp(_movingTimer / _movingTime, 0.0f, 1.0f);
    SetPosition(from + (to - from) * t);

    if (t >= 1.0f) {
        // With four cells the cursor goes 0, 1, 2; the leg from 2 to 3 is the last.
        if (static_cast<size_t>(_routeCursor) + 1 < _route.size() - 1) {
            ++_routeCursor;
            // Keeps the overshoot, so the frame rate does not slow the cart: a timer of 1.03 on a
            // leg of 1 second starts the next at 0.03. One frame advances at most one leg.
            _movingTimer -= _movingTime;
            t = 0.0f;
        } else {
            // Silences the loop at once, since the object itself stays for another frame.
            _audioSource.Stop();
            SafeDestroy();
        }
    }
    UpdateHeading(t);
    UpdateDust(direction);
}

// Bends the heading around an inner corner from the middle of one leg to the middle of the next.
void MineCart::UpdateHeading(float t) {
    const int last = static_cast<int>(_route.size()) - 1;
    // The cell nearest to the cart: the leg's start in its first half, its end after that.
    const int k = _routeCursor + (t > 0.5f ? 1 : 0);
    Vector2 incoming;
    Vector2 outgoing;
    if (k > 0 && k < last - 1) {
        incoming = (RoutePoint(static_cast<size_t>(k)) - RoutePoint(static_cast<size_t>(k - 1))).Normalized();
        outgoing = (RoutePoint(static_cast<size_t>(k + 1)) - RoutePoint(static_cast<size_t>(k))).Normalized();
    } else {
        const size_t j = static_cast<size_t>(std::max(k - 1, 0));
        incoming = (RoutePoint(j + 1) - RoutePoint(j)).Normalized();
        outgoing = incoming;
    }
    // Runs from 0 to 1 across the cell and is 0.5 at its centre, whether reached as t = 1 or as t
    // = 0 of the next leg, so the heading does not jump there. Turning from right to up, the
    // centre gives (0.5, 0.5), or 135 degrees.
    const float s = t > 0.5f ? t - 0.5f : t + 0.5f;
    Owner().SetLocalRotation(HeadingOf(incoming + (outgoing - incoming) * s));
}

void MineCart::UpdateDust(Vector2 direction) {
    _particleEmissionTimer += Time::Delta();
    if (_particleEmissionTimer <= _particleEmissionInterval)
        return;
    const Vector2 position = Position();
    // UpdateHeading has already run this frame, so the wheel offsets turn with the cart's present
    // heading.
    const float angle = Owner().LocalRotation();
    for (const Vector2 wheel : {LeftWheelDust, RightWheelDust}) {
        const float force = Random::Range(MinDustForce, MaxDustForce);
        const int count = Random::Range(MinDustCount, DustCountTop);
        EffectManager::SpawnImpactDust(position + Vector2Extension::RotateWithDegree(wheel, angle), force,
                                       direction, count);
    }
    _particleEmissionTimer = 0.0f;
    const float longest = _type == MineCartType::Normal ? MaxNormalDustInterval : MaxLoadedDustInterval;
    // A new random pause after each burst keeps the puffs from falling into a steady beat.
    _particleEmissionInterval = Random::Range(MinDustInterval, longest);
}

void MineCart::SafeDestroy() {
    // Repeated calls, as from an Update before the object is gone, start no second routine.
    if (_isDestroying)
        return;
    _isDestroying = true;
    StartRoutine("Coroutine_SafeDestroy", Coroutine_SafeDestroy());
}

Routine MineCart::Coroutine_SafeDestroy() {
    co_await NextFrame();
    _audioSource.Stop();
    Owner().Destroy();
}

} // namespace kestrune
