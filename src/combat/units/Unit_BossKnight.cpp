/*
 * Gives the shared rider code a boss's trample, dust and gallop. Each move step first steers him,
 * by the ordinary unit's movement in tier 0 or straight at his target point otherwise, and then
 * tramples and raises dust from where he is. Damage is answered separately and in tier 0 only,
 * with gore for a heavy hit and with sounds and an achievement for his death.
 */
#include "combat/units/Unit_BossKnight.h"

#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "core/GameConstants.h"
#include "core/services/AchievementManager.h"
#include "engine/math/Random.h"

#include <array>

namespace kestrune {
namespace {

constexpr UnitRider::TrampleRule Trample{.radius = 0.14f,
                                         .blackListTime = 0.01f,
                                         .damage = 5.0f,
                                         .selfDamage = 0.0f,
                                         .minHorizontalForce = 130.0f,
                                         .maxHorizontalForce = 300.0f,
                                         .minVerticalForce = 2.5f,
                                         .maxVerticalForce = 5.0f};
constexpr UnitRider::DustRule Dust{.puffs = 3, .spread = 0.06f};

constexpr float GallopVolume = 1.0f;
// A heavier horse, a deeper beat.
constexpr float GallopPitch = 0.8f;

// A single hit this strong tears pieces off him.
constexpr float HeavyHit = 90.0f;
constexpr int BloodSmokes = 3;
constexpr std::array BloodPoolScales{1.5f, 1.0f, 2.0f};

struct GoreSet {
    std::string_view prefix;
    int count;
    float minSpeed;
    float maxSpeed;
};
constexpr std::array GoreSets{
    GoreSet{"gore_bossknight_", 8, 1.0f, 4.0f},
    GoreSet{"gore_heavyarmor_", 4, 1.0f, 4.0f},
    GoreSet{"gore_meat_", 10, 0.5f, 4.0f},
};

} // namespace

Unit_BossKnight::Unit_BossKnight() : UnitRider(Trample, Dust) {}

void Unit_BossKnight::Start() {
    Unit::Start();
    StartGallop(GallopVolume, GallopPitch);
}

void Unit_BossKnight::OnDamaged(float currentHP, float previousHP) {
    if (_tier != 0)
        return;
    // Measures the health lost in this one hit: 200 to 110 is 90 and throws gore, 200 to 111 does
    // not. A killing blow can pass both this test and the next.
    if (previousHP - currentHP >= HeavyHit)
        ThrowGore();
    if (currentHP <= 0.0f) {
        // A boss's fall is heard across the whole map.
        GameConstants::PlaySFX("horse_fall");
        GameConstants::PlaySFX("death_bossknight");
        // An achievement of battles: the title's demonstration earns none.
        if (GameManager::Instance)
            AchievementManager::SetAchievement(AchievementType::BossKnight);
    }
}

void Unit_BossKnight::ThrowGore() {
    const Vector2 position = Position();
    for (const GoreSet& gore : GoreSets) {
        const float speed = Random::Range(gore.minSpeed, gore.maxSpeed);
        EffectManager::SpawnCharacterSpecificGore(position, speed, gore.prefix, gore.count);
    }
    for (int i = 0; i < BloodSmokes; ++i)
        EffectManager::SpawnBloodSmoke(position);
    for (const float scale : BloodPoolScales)
        EffectManager::SpawnBloodPool(position, scale);
    EffectManager::SpawnBloodExplosion(position);
}

void Unit_BossKnight::Update_Move(Tile& currentTile) {
    if (_tier == 0)
        Unit::Update_Move(currentTile);
    else
        // A template that starts him in another tier sends him straight at his target point.
        MoveTo((_targetPoint - Position()).Normalized());
    CheckUnitHit();
    UpdateDustTrail();
}

void Unit_BossKnight::OnContactBegin(Collider& other) {
    // SmashDoor does the sorting: a contact while he is dead or thrown, or with a body that is no
    // DestructibleBody, has no effect.
    SmashDoor(other);
}

} // namespace kestrune
