/*
 * Registers the scene's effect service and makes the effects that are objects with a life of their
 * own. The static calls reach the scene's fields through Instance, which Wake sets. Bolts and trap
 * effects are instantiated from prefabs under the effect parent, while souls and texts are taken
 * from the pool "Game" and then handed to their Init.
 */
#include "battle/effects/EffectManager.h"

#include "battle/GameManager.h"
#include "battle/effects/DrawOrder.h"
#include "battle/effects/TextEffect.h"
#include "battle/effects/objects/Lightning.h"
#include "battle/effects/objects/SoulParticle.h"
#include "battle/effects/objects/TrapEffect.h"
#include "battle/effects/presets/Emitter.h"
#include "core/GameConstants.h"
#include "core/settings/OptionManager.h"
#include "core/utility/Utility.h"

namespace kestrune {

void EffectManager::Describe(Fields& fields) {
    fields.Add("_effectParent", _effectParent);
    fields.Add("_lightningPrefab", _lightningPrefab);
    fields.Add("_trapStunEffectPrefab", _trapStunEffectPrefab);
    fields.Add("_trapBoostEffectPrefab", _trapBoostEffectPrefab);
    fields.Add("_lightRenderer", _lightRenderer);
    fields.Add("_lightMaterial", _lightMaterial);
    fields.Add("_screenRenderer", _screenRenderer);
    fields.Add("_screenMaterial", _screenMaterial);
}

void EffectManager::Wake() {
    Instance = this;
}

void EffectManager::Start() {
    if (_lightRenderer && _lightMaterial)
        _lightRenderer->SetMaterial(*_lightMaterial);
    if (_screenRenderer && _screenMaterial)
        _screenRenderer->SetMaterial(*_screenMaterial);
    // Read once here; until then the level is High, and a later change has to come through
    // SetParticleLevel.
    _particleLevel = OptionManager::ParticleLevel();
}

void EffectManager::ShakeCamera(float magnitude) {
    if (GameManager::Instance)
        GameManager::Instance->ShakeCamera(magnitude);
}

// Takes a pointer to the member, not the prefab itself, so that the field is read only once
// Instance is known to be set. Without a service the result is null and the callers skip their
// setup.
template <class T>
T* EffectManager::Create(const Template* EffectManager::*prefab) {
    return Instance ? Utility::Instantiate<T>((*Instance).*prefab, Instance->EffectParent()) : nullptr;
}

// The bolt itself stuns the unit, and deals the damage when it ends, so without a bolt neither
// happens.
void EffectManager::CreateLightning(Trap& trap, Unit& unit, float damage) {
    if (auto* bolt = Create<Lightning>(&EffectManager::_lightningPrefab))
        bolt->Init(trap, unit, damage);
}

// The order matters: both units are stunned, but only unit2 takes the damage.
void EffectManager::CreateLightning(Unit& unit1, Unit& unit2, float damage) {
    if (auto* bolt = Create<Lightning>(&EffectManager::_lightningPrefab))
        bolt->Init(unit1, unit2, damage);
}

void EffectManager::CreateStunEffect(Trap& trap) {
    if (auto* effect = Create<Effect_TrapStun>(&EffectManager::_trapStunEffectPrefab))
        effect->SetParentTrap(trap);
}

void EffectManager::CreateBoostEffect(Trap& trap) {
    if (auto* effect = Create<Effect_Boost>(&EffectManager::_trapBoostEffectPrefab))
        effect->SetParentTrap(trap);
}

void EffectManager::SpawnSoulParticle(Vector2 position, Trap_Harvester& harvester) {
    auto* const soul = presets::TakeFromPool<SoulParticle>("Game", "Particle_Soul");
    if (!soul)
        return;
    soul->Owner().SetParent(Instance->EffectParent());
    soul->Init(position, harvester);
    // At 18 the soul is drawn over walls at 15 and units at 10.
    soul->_sprite->SetSortingOrder(DrawOrder::AboveWalls);
}

void EffectManager::SpawnTextEffect(Vector2 position, std::string_view message, Color color) {
    if (GameConstants::IsCinematicMode)
        return;
    if (auto* text = presets::TakeFromPool<TextEffect>("Game", "Effect_Text"))
        text->Init(position, message, color);
}

} // namespace kestrune
