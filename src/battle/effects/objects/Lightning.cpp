#include "battle/effects/objects/Lightning.h"

#include "battle/effects/EffectManager.h"
#include "core/GameConstants.h"
#include "engine/drawing/Atlas.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"

#include <cmath>

namespace kestrune {
namespace {

// Both ends are held for the bolt's whole life.
constexpr float StunTime = 0.3f;
constexpr float LifeTime = 0.3f;
// The length of the bolt's sprites in world units, at scale 1.
constexpr float SpriteLength = 0.48f;
// Short enough that it passes once a frame.
constexpr float FlickerStep = 0.01f;
constexpr Color SparkColor{0.0f, 1.0f, 1.0f, 1.0f};
// One pass in so many throws sparks at the target, and one in so many shakes it.
constexpr int SparkChance = 30;
constexpr int ElectrocutionChance = 10;
constexpr float ElectrocutionScale = 1.2f;

// One of the first `count` pictures of a layer, numbered from 1 in their names.
size_t Pick(size_t count) {
    return static_cast<size_t>(Random::Range(1, static_cast<int>(count) + 1) - 1);
}

} // namespace

void Lightning::Describe(Fields& fields) {
    VisualObject::Describe(fields);
    fields.Add("_bigSprite", _bigSprite);
    fields.Add("_mediumSprite", _mediumSprite);
    fields.Add("_smallSprite", _smallSprite);
    fields.Add("_lightSprite", _lightSprite);
}

void Lightning::Init(Trap& trap1, Unit& unit2, float damage) {
    _damage = damage;
    _trap1 = &trap1;
    _unit2 = &unit2;
    unit2.SetStunTime(StunTime);
    Begin();
}

void Lightning::Init(Unit& unit1, Unit& unit2, float damage) {
    _damage = damage;
    _unit1 = &unit1;
    _unit2 = &unit2;
    unit1.SetStunTime(StunTime);
    unit2.SetStunTime(StunTime);
    Begin();
}

void Lightning::Begin() {
    // Looked up once, so that the flicker does no name look-up in the frame.
    for (size_t i = 0; i < _bigPictures.size(); ++i)
        _bigPictures[i] = Atlas::Require(Format("lightning_big_{0}", i + 1));
    for (size_t i = 0; i < _mediumPictures.size(); ++i)
        _mediumPictures[i] = Atlas::Require(Format("lightning_medium_{0}", i + 1));
    for (size_t i = 0; i < _smallPictures.size(); ++i)
        _smallPictures[i] = Atlas::Require(Format("lightning_small_{0}", i + 1));
    UpdatePosition();
    // A unit that was dead already ended the bolt just now.
    if (_hasEnded)
        return;
    StartRoutine(Coroutine_Flicker());
    StartRoutine(Coroutine_Life());
}

void Lightning::Update() {
    UpdatePosition();
}

void Lightning::UpdatePosition() {
    if (_hasEnded)
        return;
    const Unit* const target = _unit2.Get();
    if (!target)
        return;
    const Unit* const source = _unit1.Get();
    if ((source && source->IsDead()) || target->IsDead()) {
        End();
        return;
    }
    Vector2 from;
    if (const Trap* const trap = _trap1.Get())
        from = trap->Position();
    else if (source)
        from = source->Position();
    else
        return;
    const Vector2 to = target->Position();
    SetPosition((from + to) / 2.0f);
    _scale = Distance(from, to) / SpriteLength;
    Owner().SetLocalRotation(std::atan2(from.y - to.y, from.x - to.x) * RadiansToDegrees);
}

Routine Lightning::Coroutine_Flicker() {
    for (;;) {
        const float s = _scale;
        // Each layer's draws come one after the other, never two in one expression.
        if (Sprite* const big = _bigSprite.Get()) {
            big->SetPicture(_bigPictures[Pick(_bigPictures.size())]);
            const float width = Random::Range(0.2f, 1.0f);
            big->SetScale({s, s + width});
            big->SetColor({1.0f, 1.0f, 1.0f, Random::Range(0.85f, 1.0f)});
        }
        if (Sprite* const medium = _mediumSprite.Get()) {
            medium->SetPicture(_mediumPictures[Pick(_mediumPictures.size())]);
            const float width = Random::Range(0.1f, 1.0f);
            medium->SetScale({s, s + width});
            const int shown = Random::Range(1, 10);
            const float alpha = Random::Range(0.5f, 1.0f);
            medium->SetAlpha(shown <= 3 ? alpha : 0.0f);
        }
        if (Sprite* const small = _smallSprite.Get()) {
            small->SetPicture(_smallPictures[Pick(_smallPictures.size())]);
            const float width = Random::Range(0.1f, 1.0f);
            small->SetScale({s, s + width});
            const int shown = Random::Range(1, 10);
            const float alpha = Random::Range(0.6f, 1.0f);
            small->SetAlpha(shown == 1 ? alpha : 0.0f);
        }
        if (Sprite* const light = _lightSprite.Get()) {
            const float width = Random::Range(0.2f, 0.5f);
            light->SetScale({s, s + width});
        }
        if (Random::Range(0, SparkChance) == 0) {
            if (const Unit* const target = _unit2.Get()) {
                EffectManager::SpawnSpark(target->Position(), SparkColor);
                EffectManager::SpawnStatic(target->Position(), Random::Range(1.0f, 2.0f));
            }
        }
        if (Random::Range(0, ElectrocutionChance) == 0) {
            if (Unit* const target = _unit2.Get())
                EffectManager::SpawnUnitElectrocutionEffect(*target, ElectrocutionScale);
        }
        co_await Wait(FlickerStep);
    }
}

Routine Lightning::Coroutine_Life() {
    co_await Wait(LifeTime);
    End();
}

void Lightning::End() {
    // Both a dying unit and the end of the bolt's life lead here, sometimes in one frame; the damage is
    // dealt only the first time.
    if (_hasEnded)
        return;
    _hasEnded = true;
    if (Unit* const target = _unit2.Get()) {
        EffectManager::SpawnSpark(target->Position(), SparkColor);
        target->Damage(_damage, AttackType::Magic, DamageType::Once,
                       GameConstants::GetDamageSourceIndex(TrapType::Lightning));
    }
    Owner().Destroy();
}

} // namespace kestrune
