#include "combat/units/UnitRider.h"

#include "battle/effects/EffectManager.h"
#include "core/GameConstants.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "map/objects/DestructibleBody.h"

#include <algorithm>

namespace kestrune {
namespace {

// The share r of the push drawn for each trampled unit: r of the way from the lower to the upper end
// along the ground, and the rest of it upwards.
constexpr float MinPushShare = 0.5f;
constexpr float MaxPushShare = 0.7f;
constexpr float DoorSmashDamage = 100.0f;
constexpr float DustLifeTime = 1.0f;
constexpr float MinDustInterval = 0.1f;
constexpr float MaxDustInterval = 0.2f;

} // namespace

void UnitRider::StartGallop(float volume, float pitch) {
    _audioSource = Sound::PlayLoop("horse_gallop", Owner(), volume, pitch);
}

void UnitRider::CheckUnitHit() {
    _lifeTime += Time::Delta();
    const bool wasTick = _isUnitHitTick;
    _isUnitHitTick = !_isUnitHitTick;
    if (wasTick)
        return;
    PruneBlackList();

    // Gathered first: a victim that dies may blow up and query the world in turn. The list is the rider's
    // own and keeps its room, since the check runs every other frame.
    _victims.clear();
    for (Collider* const collider : Physics::OverlapCircle(Position(), _trample.radius,
                                                           GameConstants::UnitLayer, Formula::_castBuffer)) {
        Unit* const unit = collider->Owner().Get<Unit>();
        if (!unit || unit == this || unit->IsDead() || IsBlackListed(*unit) ||
            std::ranges::find(_victims, Ref<Unit>(unit)) != _victims.end())
            continue;
        _victims.emplace_back(unit);
    }

    for (const Ref<Unit>& victim : _victims) {
        // A horse that its own trampling kills still runs down the others it has reached.
        if (!victim || victim->IsDead())
            continue;
        const float r = Random::Range(MinPushShare, MaxPushShare);
        const float forceH =
            _trample.minHorizontalForce + (_trample.maxHorizontalForce - _trample.minHorizontalForce) * r;
        const float forceV =
            _trample.minVerticalForce + (_trample.maxVerticalForce - _trample.minVerticalForce) * (1.0f - r);
        victim->Knockback((victim->Position() - Position()).Normalized(), forceH, forceV);
        victim->Damage(_trample.damage, AttackType::Physical, DamageType::Once, DamageSourceIndex());
        if (_trample.selfDamage > 0.0f)
            Damage(_trample.selfDamage, AttackType::Physical, DamageType::Once,
                   GameConstants::DamageSourceIndex_None);
        if (victim) {
            if (BlackListEntry* const entry = FindEntry(*victim))
                entry->time = _lifeTime;
            else
                _blackList.push_back({victim, _lifeTime});
        }
    }
}

bool UnitRider::IsBlackListed(const Unit& unit) const {
    const auto entry =
        std::ranges::find_if(_blackList, [&unit](const BlackListEntry& e) { return e.unit == &unit; });
    return entry != _blackList.end() && _lifeTime - entry->time < _trample.blackListTime;
}

UnitRider::BlackListEntry* UnitRider::FindEntry(const Unit& unit) {
    const auto entry =
        std::ranges::find_if(_blackList, [&unit](const BlackListEntry& e) { return e.unit == &unit; });
    return entry == _blackList.end() ? nullptr : &*entry;
}

void UnitRider::PruneBlackList() {
    std::erase_if(_blackList, [this](const BlackListEntry& e) {
        return !e.unit || _lifeTime - e.time >= _trample.blackListTime;
    });
}

void UnitRider::SmashDoor(Collider& other) {
    if (IsDead() || _state == UnitState::Knockback || !other.Owner().IsOnLayers(GameConstants::ObjectLayer))
        return;
    if (DestructibleBody* const door = other.Owner().Get<DestructibleBody>())
        door->Damage(DoorSmashDamage, AttackType::Physical, DamageType::Once,
                     GameConstants::DamageSourceIndex_None);
}

void UnitRider::UpdateDustTrail() {
    _smokeTrailTimer += Time::Delta();
    if (_smokeTrailTimer <= _smokeTrailInterval)
        return;
    _smokeTrailTimer = 0.0f;
    _smokeTrailInterval = Random::Range(MinDustInterval, MaxDustInterval);
    for (int i = 0; i < _dust.puffs; ++i) {
        const float dx = Random::Range(-_dust.spread, _dust.spread);
        const float dy = Random::Range(-_dust.spread, _dust.spread);
        EffectManager::SpawnSmallSmoke(Position() + Vector2{dx, dy}, DustLifeTime, 1, true);
    }
}

} // namespace kestrune
