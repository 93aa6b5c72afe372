#include "battle/effects/objects/Lightning.h"

#include "battle/effects/EffectManager.h"
#include "core/GameConstants.h"
#include "engine/drawing/Atlas.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/text/Format.h"

#include <cmath>
#include <iterator>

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
constexpr float StaticScaleMin = 1.0f;
constexpr float StaticScaleMax = 2.0f;
// How much thicker than long each layer is drawn, drawn afresh every pass.
constexpr float BigWidthMin = 0.2f;
constexpr float ThinWidthMin = 0.1f;
constexpr float WidthMax = 1.0f;
constexpr float GlowWidthMin = 0.2f;
constexpr float GlowWidthMax = 0.5f;
constexpr float BigAlphaMin = 0.85f;
constexpr float MediumAlphaMin = 0.5f;
constexpr float SmallAlphaMin = 0.6f;
// A layer's draw runs from 1 to 9; the lowest few show it.
constexpr int LayerOdds = 10;
constexpr int MediumShownDraws = 3;
constexpr int SmallShownDraws = 1;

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
        // The draws come in a fixed order, one to a statement: pictures, then widths, then opacities.
        if (Sprite* const big = _bigSprite.Get())
            big->SetPicture(_bigPictures[Pick(_bigPictures.size())]);
        if (Sprite* const medium = _mediumSprite.Get())
            medium->SetPicture(_mediumPictures[Pick(_mediumPictures.size())]);
        if (Sprite* const small = _smallSprite.Get())
            small->SetPicture(_smallPictures[Pick(_smallPictures.size())]);

        const float s = _scale;
        Sprite* const layers[] = {_bigSprite.Get(), _mediumSprite.Get(), _smallSprite.Get()};
        constexpr float WidthMin[] = {BigWidthMin, ThinWidthMin, ThinWidthMin};
        for (size_t layer = 0; layer < std::size(layers); ++layer) {
            const float width = Random::Range(WidthMin[layer], WidthMax);
            if (Sprite* const sprite = layers[layer])
                sprite->SetScale({s, s + width});
        }
        const float glowWidth = Random::Range(GlowWidthMin, GlowWidthMax);
        if (Sprite* const light = _lightSprite.Get())
            light->SetScale({s, s + glowWidth});

        const float bigAlpha = Random::Range(BigAlphaMin, 1.0f);
        if (Sprite* const big = _bigSprite.Get())
            big->SetColor({1.0f, 1.0f, 1.0f, bigAlpha});
        // The medium layer shows in three passes of nine, the small one in one.
        const int mediumDraw = Random::Range(1, LayerOdds);
        const float mediumAlpha = mediumDraw <= MediumShownDraws ? Random::Range(MediumAlphaMin, 1.0f) : 0.0f;
        if (Sprite* const medium = _mediumSprite.Get())
            medium->SetAlpha(mediumAlpha);
        const int smallDraw = Random::Range(1, LayerOdds);
        const float smallAlpha = smallDraw <= SmallShownDraws ? Random::Range(SmallAlphaMin, 1.0f) : 0.0f;
        if (Sprite* const small = _smallSprite.Get())
            small->SetAlpha(smallAlpha);

        if (Random::Range(0, SparkChance) == 0) {
            if (const Unit* const target = _unit2.Get()) {
                EffectManager::SpawnSpark(target->Position(), SparkColor);
                EffectManager::SpawnStatic(target->Position(), Random::Range(StaticScaleMin, StaticScaleMax));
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
