/*
 * Flies one chain hook from its start toward its target, then lets it shake where it struck.
 * Launch sets the state to Flying, Update moves the hook until the travel time is up, and Land
 * spawns the effects and starts the shake routine. That routine and Update share _shakeOffset: the
 * routine writes it and Update applies it. When the shake fades, the routine sets the state to
 * Idle and Update leaves the hook alone.
 */
#include "battle/effects/EffectManager.h"
#include "engine/drawing/Sprite.h"
#include "engine/drawing/TiledSprite.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/sound/Sound.h"
#include "ui/transitions/LoadingDoor.h"

#include <cmath>

namespace kestrune {
namespace {

constexpr float TravelTimeMin = 0.2f;
constexpr float TravelTimeMax = 0.35f;
// Of a half turn: the hook overshoots its target at 5/7 of the flight and is pulled back to about 0.81 of
// the way when it lands.
constexpr float FlightArc = 0.7f;
// In front of the doors, as the template also places the hook and the tile.
constexpr float ChainDepth = -9.9f;
constexpr float TileWidth = 18.0f;

constexpr float FireVolume = 0.2f;
constexpr float HitVolume = 0.3f;
constexpr float PitchMin = 0.7f;
constexpr float PitchMax = 1.6f;

constexpr float ImpactForce = 3.0f;
constexpr int ImpactDustMin = 5;
constexpr int ImpactDustMax = 7;
constexpr float FragmentForce = 10.0f;
constexpr int FragmentsMin = 1;
constexpr int FragmentsMax = 3;

constexpr float ShakeMagnitude = 0.05f;
constexpr float ShakeStep = 0.005f;
// Magnitude lost per second. At 60 frames a second each round takes off 0.02, so the magnitude
// goes 0.05, 0.03, 0.01 and the shake ends after three rounds.
constexpr float ShakeDecay = 1.2f;

} // namespace

void LoadingChain::Describe(Fields& fields) {
    fields.Add("_chainHook", _chainHook);
    fields.Add("_chainTile", _chainTile);
    fields.Add("_travelTime", _travelTime);
}

void LoadingChain::Launch(Vector2 startPos, Vector2 targetPos, bool isFlipped) {
    // Replaces whatever value the field was given through Describe.
    _travelTime = Random::Range(TravelTimeMin, TravelTimeMax);
    Sound::Play("harpoon_fire", FireVolume, Random::Range(PitchMin, PitchMax));

    _startPos = {startPos.x, startPos.y, ChainDepth};
    _targetPos = {targetPos.x, targetPos.y, ChainDepth};
    _timer = 0.0f;
    _state = State::Flying;
    _chainHook->Owner().SetWorldPosition(startPos);
    _chainTile->Owner().SetWorldPosition(startPos);
    if (isFlipped) {
        _isFlipped = true;
        _chainHook->Owner().SetLocalScale({-1.0f, 1.0f});
        _chainTile->Owner().SetLocalScale({-1.0f, 1.0f});
    }
    // LoadingDoor hands the chain over inactive. It is activated last, when position, timer and
    // state are already set.
    Owner().SetActive(true);
}

void LoadingChain::Update() {
    switch (_state) {
    case State::Flying:
        _timer += Time::UnscaledDelta();
        if (_timer < _travelTime)
            Fly();
        else
            Land();
        break;
    case State::Landed:
        // Added to the fixed landing point, not to the current position, so the offsets cannot add
        // up and carry the hook away.
        _chainHook->Owner().SetWorldPosition(_finalPos.XY() + _shakeOffset);
        break;
    default:
        // Idle: the hook rests where it struck and moves with its door.
        break;
    }
}

void LoadingChain::Fly() {
    const Vector2 start = _startPos.XY();
    // The share of the way covered, never above 1. With a travel time of 0.3, the hook has covered
    // sin(0.35 * Pi), about 0.89 of the way, after 0.15 seconds.
    const float reach = std::sin(_timer / _travelTime * FlightArc * Pi);
    const Vector2 hook = start + (_targetPos.XY() - start) * reach;
    const Vector2 span = hook - start;
    const float degrees = std::atan2(span.y, span.x) * RadiansToDegrees;

    Object& tile = _chainTile->Owner();
    // The tile is centred between start and hook and made as long as the gap, so the chain always
    // joins the two.
    tile.SetWorldPosition((start + hook) * 0.5f);
    // The chain's length runs along its height, hence the quarter turn. An unflipped flight
    // straight right has 0 degrees and turns the tile to 90; a flipped one straight left has 180
    // and also gives 90.
    tile.SetLocalRotation(_isFlipped ? degrees - 90.0f : degrees + 90.0f);
    _chainTile->SetSize({TileWidth, span.Length() * PixelsPerUnit});
    _chainHook->Owner().SetWorldPosition(hook);
    _chainHook->Owner().SetLocalRotation(degrees - 90.0f);
}

void LoadingChain::Land() {
    // The hook stays where the last Fly put it, so the effects appear at the hook and not at
    // _targetPos.
    const Vector2 hook = _chainHook->Owner().WorldPosition();
    Sound::Play("hit9", HitVolume, Random::Range(PitchMin, PitchMax));
    const Vector2 back = (_startPos.XY() - _targetPos.XY()).Normalized();
    const int dust = Random::Range(ImpactDustMin, ImpactDustMax);
    EffectManager::SpawnUIImpactDust(hook, ImpactForce, back, dust);
    // Drawn in statements of their own, because C++ leaves the order in which function arguments
    // are evaluated open.
    const float fragmentX = Random::Range(0.0f, 1.0f);
    const float fragmentY = Random::Range(0.0f, 1.0f);
    const int fragments = Random::Range(FragmentsMin, FragmentsMax);
    EffectManager::SpawnUIWoodFragments(hook, FragmentForce, {fragmentX, fragmentY}, fragments, true);
    _state = State::Landed;
    _finalPos = {hook.x, hook.y, ChainDepth};
    StartRoutine("Coroutine_Shake", Coroutine_Shake(ShakeMagnitude));
}

Routine LoadingChain::Coroutine_Shake(float magnitude) {
    while (magnitude > 0.0f) {
        // Each round blends from where the last one ended, so the hook does not jump between two
        // random offsets.
        const Vector2 from = _shakeOffset;
        const float x = Random::Range(-magnitude, magnitude);
        const float y = Random::Range(-magnitude, magnitude);
        const Vector2 to{x, y};
        float time = 0.0f;
        do {
            time += Time::Delta();
            _shakeOffset = Lerp(from, to, Clamp01(time / ShakeStep));
            co_await NextFrame();
        } while (time < ShakeStep);
        magnitude -= ShakeDecay * Time::Delta();
    }
    // From here Update no longer writes a world position, which would hold the hook in place while
    // its door slides away.
    _state = State::Idle;
    _shakeOffset = {};
}

} // namespace kestrune
