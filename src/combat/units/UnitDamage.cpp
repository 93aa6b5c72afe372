// Everything that hurts, throws or ends a unit: damage and kill credit, the health gauge and the hit flash,
// knockback, height and falling, and death with its visible end.
#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/effects/particles/Particle.h"
#include "combat/traps/Trap_Harvester.h"
#include "combat/traps/Trap_Spawner.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "core/data/TilesetData.h"
#include "core/services/AchievementManager.h"
#include "core/settings/OptionManager.h"
#include "engine/animation/Animator.h"
#include "engine/controls/ProgressBar.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"
#include "map/Field.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

constexpr std::string_view GaugePool = "Game";
constexpr std::string_view GaugeItem = "HPGauge";
constexpr Vector2 GaugeOffset{0.0f, 0.12f};
// HP may sink below 0 so that a death can tell a narrow kill from a heavy one; this floor lies
// well under the corpse limit.
constexpr float MinHP = -10.0f;
// A unit that ends at this HP or below is torn apart rather than left as a corpse.
constexpr float CorpseMinHP = -3.0f;
constexpr float BlinkTime = 0.08f;
// At most one hurt sound a second for damage over time.
constexpr float TickSoundInterval = 1.0f;
constexpr float MaxKnockbackSpeed = 5.0f;
constexpr float KnockbackImpulseScale = GameConstants::MoveMultiplier * 0.02f;
constexpr float KnockbackRestSpeed = 0.05f;
// Negative because downward speed is negative: Update_Height takes the larger of the two values,
// so a fall never goes faster than 1 per second.
constexpr float MaxFallSpeed = -1.0f;
// A source hit again counts as if it had hit at least this long ago.
constexpr float RepeatedSourceAge = 1.5f;
constexpr int MaxCombo = 5;
constexpr float CorpseTime = 5.0f;
constexpr float CorpseFadeTime = 0.5f;
constexpr int CorpseSortingOrder = 7;
constexpr int SplashSortingOrder = 9;
constexpr Vector2 FloatingTextOffset{0.0f, 0.12f};

constexpr std::string_view BlinkRoutine = "Blink";

// Eases in and out: 0 at 0, 1 at 1.
float EaseInOut(float t) {
    // At 0.25 this gives 0.0625 / 0.625 = 0.1, and at 0.5 it gives 0.5. The divisor cannot be 0,
    // since t and 1 - t are never both 0.
    const float in = t * t;
    const float out = (1.0f - t) * (1.0f - t);
    return in / (in + out);
}

float HeadingOf(Vector2 direction) {
    // The added 90 degrees makes straight down, (0, -1), heading 0 and right, (1, 0), heading 90.
    return std::atan2(direction.y, direction.x) * RadiansToDegrees + 90.0f;
}

// A random blood pool under a hit, one time in `odds`.
void MaybeSpillBlood(Vector2 position, int odds) {
    if (Random::Range(1, odds + 1) != 1)
        return;
    const float scale = Random::Range(0.8f, 1.2f);
    EffectManager::SpawnBloodPool(position, scale);
}

int GoreCount(UnitType type) {
    return type == UnitType::Brute || type == UnitType::Golem || type == UnitType::HeavyArmor ? 4 : 3;
}

} // namespace

// A new source restarts the whole window, while a repeated one only makes sure that the last
// change lies no more than 1.5 seconds back. With the last change at 10, a repeat at 11 alters
// nothing, as 9.5 is earlier, and a repeat at 13 moves it to 11.5.
void RecentDamageSources::Add(int sourceIndex, float now) {
    if (!_sources.empty() && now - _damageSourceUpdatedTime > GameConstants::DamageSourceDuration)
        _sources.clear();
    if (_sources.contains(sourceIndex)) {
        _damageSourceUpdatedTime = std::max(_damageSourceUpdatedTime, now - RepeatedSourceAge);
    } else {
        _sources.insert(sourceIndex);
        _damageSourceUpdatedTime = now;
    }
}

// Expired sources count as 0 here but stay in the set until the next Add clears them.
int RecentDamageSources::Count(float now) const {
    if (now - _damageSourceUpdatedTime > GameConstants::DamageSourceDuration)
        return 0;
    return static_cast<int>(_sources.size());
}

// Scales the blow by resistance and buffs, credits its source and hands the rest to SetHP, which
// may run the whole death before it returns. The result tells whether the unit is dead now, so it
// is also true for a blow to a corpse.
bool Unit::Damage(float damage, AttackType type, DamageType damageType, int damageSourceIndex) {
    // Stored before anything can kill the unit, because SpawnDeadEffect reads it to choose how the
    // unit ends.
    _latestReceivedAttackType = type;
    switch (type) {
    case AttackType::SpikeTrap:
        // With damage 4, a resistance of 0.25 and a received-damage multiplier of 2, this gives 4
        // * 0.75 * 2 = 6.
        damage *= (1.0f - _physicalResistance) * _receivedDamageMultiplier;
        MaybeSpillBlood(Position(), 2);
        // Spikes tear a corpse apart.
        if (IsDead() && !_destroyReserved)
            SpawnDeadEffect(UnitDeathReason::CrushedByBarricade);
        break;
    case AttackType::Physical:
        damage *= (1.0f - _physicalResistance) * _receivedDamageMultiplier;
        MaybeSpillBlood(Position(), 3);
        break;
    case AttackType::Magic:
        damage *= (1.0f - _magicResistance) * _receivedDamageMultiplier;
        break;
    // Other attack types pass both the resistances and the received-damage multiplier by.
    default:
        break;
    }
    // Credit comes before SetHP: a fatal blow runs Dead inside that call, and Dead counts the
    // sources for the combo.
    if (damageSourceIndex != GameConstants::DamageSourceIndex_None)
        AddDamageSource(damageSourceIndex);
    // Traps hurt the player's own units less.
    if (damageSourceIndex < GameConstants::DamageSourceIndex_FirstConsumable && _side == SideType::Player)
        damage *= GameConstants::FriendlyFireDamageRatio;
    SetHP(HP() - damage);
    PlayHurtSound(damageType);
    return IsDead();
}

// Tick damage is silent while the flag is down; other damage neither reads nor lowers it, so a
// direct hit can sound at any time.
void Unit::PlayHurtSound(DamageType damageType) {
    if (damageType == DamageType::Tick) {
        if (!_tickSoundAvailable)
            return;
        StartRoutine(Coroutine_HurtSound());
    }
    const int roll = Random::Range(1, 100);
    GameConstants::PlaySFXPool(roll <= _hurtSoundPlayChance ? std::string_view(_hurtSoundName) : "hit",
                               Position());
}

Routine Unit::Coroutine_HurtSound() {
    _tickSoundAvailable = false;
    co_await Wait(TickSoundInterval);
    _tickSoundAvailable = true;
}

// The new value is stored before anything else runs, so OnDamaged and the death steps read the
// final HP. OnDamaged comes before Dead, so a kind hears of the fatal blow while the unit still
// counts as alive.
void Unit::SetHP(float value) {
    const float previous = _HP;
    _HP = std::clamp(value, MinHP, _maxHP);
    const bool wentDown = _HP < previous;
    if (_HP != previous) {
        if (GameManager::Instance && GameManager::Instance->IsHealthbarEnabled() &&
            !GameConstants::IsCinematicMode) {
            if (IsDead())
                return;
            UpdateGauge();
        }
        if (wentDown)
            OnDamaged(_HP, previous);
    }
    // The test for a dead unit keeps a blow to a corpse from starting a second death. A fatal blow
    // goes to Dead in place of the flash.
    if (!IsDead() && _HP <= 0.0f)
        Dead(UnitDeathReason::Damage);
    else if (wentDown)
        Blink();
}

void Unit::UpdateGauge() {
    // The gauge is fetched from the pool at the first change of HP that needs it, so an unhurt
    // unit has none. If the pool or the item is missing, the unit goes without and the next change
    // tries again.
    if (!_HPBar) {
        Pool* const pool = Pool::Find(GaugePool);
        Object* const gauge = pool ? pool->Spawn(GaugeItem) : nullptr;
        if (!gauge)
            return;
        gauge->SetParent(&Owner());
        gauge->SetLocalPosition(GaugeOffset, 0.0f);
        _HPBar = gauge->GetInChildren<ProgressBar>();
    }
    // HP below 0 shows as an empty bar: 3 of 12 gives 0.25, and -2 gives 0.
    if (_HPBar)
        _HPBar->SetValue(_HP < 0.0f ? 0.0f : _HP / _maxHP);
}

void Unit::ReleaseGauge() {
    if (!_HPBar)
        return;
    Object& gauge = _HPBar->Owner();
    // Cleared before the gauge goes back, since the pool may hand it to another unit and this one
    // must not write to it any more.
    _HPBar = nullptr;
    // Found from the bar's root, in case the bar sits on a child of the gauge.
    Object* root = &gauge;
    // Climbs until the parent is the unit itself, so that the whole gauge is handed back but never
    // the unit.
    while (root->Parent() && root->Parent() != &Owner())
        root = root->Parent();
    if (Pool* const pool = Pool::Find(GaugePool))
        pool->Despawn(*root);
    else
        root->Destroy();
}

void Unit::Blink() {
    // Without the stop, the routine of an earlier hit would end the flash of a later one: hits at
    // 0 and 0.05 seconds would go dark at 0.08 instead of 0.13.
    StopRoutine(BlinkRoutine);
    StartRoutine(BlinkRoutine, Coroutine_Blink());
}

// `_totalColorFix` looks at the flag only when it is called, so the colour has to be set again
// after each change of the flag.
Routine Unit::Coroutine_Blink() {
    _onHitEffect = true;
    if (_sprite)
        _sprite->SetColor(_totalColorFix());
    co_await Wait(BlinkTime);
    _onHitEffect = false;
    if (_sprite)
        _sprite->SetColor(_totalColorFix());
}

// Sources are timed by the battle clock; with no GameManager nothing is recorded, and the count is
// 0.
void Unit::AddDamageSource(int sourceIndex) {
    if (GameManager::Instance)
        _damageSources.Add(sourceIndex, GameManager::Instance->PlayingTime());
}

int Unit::GetDamageSourceCount() const {
    return GameManager::Instance ? _damageSources.Count(GameManager::Instance->PlayingTime()) : 0;
}

void Unit::Knockback(Vector2 direction, float forceH, float forceV) {
    // A corpse touches nothing, so a push would carry it through walls.
    if (_isFalling || !_body || IsDead())
        return;
    SetState(UnitState::Knockback);
    PlayAnimation(UnitAnimation::Idle);
    // The impulse adds to the speed the body already has, so several pushes could pile up. The
    // limit that follows shortens the velocity and keeps its direction: (6, 8), of length 10,
    // becomes (3, 4).
    _body->AddImpulse(direction * (forceH * KnockbackImpulseScale));
    if (_body->Velocity().Length() > MaxKnockbackSpeed)
        _body->SetVelocity(_body->Velocity().Normalized() * MaxKnockbackSpeed);
    _lastKnockbackVelocity = _body->Velocity().Length();
    // The upward speed is set, not added, so a new push replaces a rise still under way. A forceV
    // of 4 on a mass of 2 gives 1.0, which Update_Height then wears down by gravity.
    _zVelocity = 0.5f * forceV / _body->Mass();
}

void Unit::ReserveKnockback(Vector2 direction, float forceH, float forceV) {
    StartRoutine(Coroutine_ReserveKnockback(direction, forceH, forceV));
}

Routine Unit::Coroutine_ReserveKnockback(Vector2 direction, float forceH, float forceV) {
    // Knockback makes its checks when the push is carried out, so a unit that died or began to
    // fall in the meantime is left alone.
    co_await NextFrame();
    Knockback(direction, forceH, forceV);
}

void Unit::Update_Knockback(Tile& currentTile) {
    _lastKnockbackVelocity = _body ? _body->Velocity().Length() : 0.0f;
    // Exact comparison works because Update_Height assigns these very values on landing. A body
    // that is slow but still in the air stays in Knockback until it comes down.
    const bool isGrounded = Height() == currentTile.BaseHeight() || Height() == _baseHeight;
    if (_lastKnockbackVelocity < KnockbackRestSpeed && isGrounded) {
        // A stun that has time left takes over now; otherwise the unit asks for its side's default
        // state.
        SetState(_stunTime > 0.0f ? UnitState::Stun : UnitState::Default);
        _lastKnockbackVelocity = 0.0f;
    }
}

void Unit::Update_Height(Tile& currentTile) {
    const float dt = Time::Delta();
    _zVelocity = std::max(_zVelocity + GameConstants::Gravity * dt, MaxFallSpeed);
    float height = Height() + _zVelocity * dt;
    // The base height is the lowest a unit can go. One whose base is 0 or more never gets below 0,
    // so it crosses a hole without sinking.
    if (height <= _baseHeight) {
        height = _baseHeight;
        _zVelocity = 0.0f;
    }
    // At the bottom of a hole Dead runs first; after it the sinking block below is skipped and
    // SetHeight returns at once, so the corpse keeps its last drawn height.
    if (height <= currentTile.BaseHeight()) {
        _zVelocity = 0.0f;
        if (currentTile.IsHole())
            Dead(UnitDeathReason::Fall);
        height = currentTile.BaseHeight();
    }
    if (height < 0.0f && !IsDead()) {
        // Sinking into a hole: the body is drawn towards its middle as it goes down.
        if (_state != UnitState::Knockback)
            SetState(UnitState::Knockback);
        // This step runs every frame of the fall, and the flag keeps it from starting the routine
        // again.
        if (!_isFalling)
            StartRoutine(FallingRoutine, Coroutine_Falling());
        if (_bodyTransform)
            _bodyTransform->SetLocalPosition(currentTile.CalcFallProjectionOffset(Position(), height));
    }
    SetHeight(height);
}

void Unit::SetHeight(float value) {
    if (IsDead() || value == _height)
        return;
    _height = value;
    _zOffset = -value;
    if (_sprite) {
        // A unit at rest is drawn at its size, and one sinking into a hole shrinks to nothing.
        _sprite->SetScale(std::clamp(value + 1.0f - std::max(_baseHeight, 0.0f), 0.0f, 2.0f));
    }
    Owner().SetLocalZ(Y() + _zOffset);
}

// Runs beside Update_Height, which lowers the unit; this part only hides what is attached, plays
// the sounds and swings the body. It ends when Dead changes the state.
Routine Unit::Coroutine_Falling() {
    _isFalling = true;
    for (const Ref<Particle>& particle : _attachedParticles) {
        if (particle && particle->_sprite)
            particle->_sprite->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    }
    if (_HPBar)
        _HPBar->Owner().SetActive(false);
    // Stops the sideways motion, so that the unit goes down where it stands.
    if (_body)
        _body->SetVelocity({});
    PlayAnimation(UnitAnimation::Walk, 30.0f);
    if (_type == UnitType::Horseman)
        GameConstants::PlaySFX("horse_fall", Position());
    else if (_type != UnitType::Critter)
        GameConstants::PlaySFXPool("fall", Position());

    // The body flails: it swings to a random angle, eased, then picks another.
    float angle = Random::Range(-360.0f, 360.0f);
    float time = Random::Range(0.2f, 0.5f);
    float timer = 0.0f;
    Vector2 front = FrontVector();
    while (!IsDead()) {
        timer += Time::Delta();
        if (timer >= time) {
            timer = 0.0f;
            angle = Random::Range(-360.0f, 360.0f);
            time = Random::Range(0.2f, 0.5f);
            front = FrontVector();
        }
        // `time` is both the length of the swing and a factor of its size: with 0.4 seconds and an
        // angle of 180, the body turns 36 degrees by half time and 72 in all.
        if (_bodyTransform)
            _bodyTransform->SetLocalRotation(HeadingOf(front) + time * EaseInOut(timer / time) * angle);
        co_await NextFrame();
    }
}

// The state changes before anything is shown or reported, so that a nested call finds the unit
// dead and returns. ShowDeath may already have asked for the removal, but that waits a frame, and
// the steps below can still read the buffs, the spawner and the body.
void Unit::Dead(UnitDeathReason reason) {
    if (IsDead())
        return;
    const Vector2 position = Position();
    SetState(UnitState::Dead);
    ReleaseGauge();
    ShowDeath(reason);
    OnDead(reason);

    // Stays -1 for every death but a fall, and for a fall when no tile is found there.
    int pitIndex = -1;
    if (reason == UnitDeathReason::Fall && Field::Instance) {
        if (const Tile* const tile = Field::Instance->GetTile(position.x, position.y))
            pitIndex = tile->_sacrificialPitIndex;
    }
    if (const Buff* const harvest = FindBuff(BuffType::SoulHarvest)) {
        // The harvester may have been sold meanwhile.
        if (Trap_Harvester* const harvester = harvest->Harvester.Get())
            EffectManager::SpawnSoulParticle(position, *harvester);
    }
    if (GameManager::Instance) {
        // A death without a recent source, such as walking into a portal unhurt, still counts as
        // 1, and seven sources count as 5.
        const int combo = std::clamp(GetDamageSourceCount(), 1, MaxCombo);
        GameManager::Instance->OnUnitDead(_type, _side, position, reason, pitIndex, combo);
    }
    // A spawner that is itself the cause of the death is not told of it.
    if (Trap_Spawner* const spawner = _spawnerTrap.Get();
        spawner && reason != UnitDeathReason::SpawnerRemoved)
        spawner->OnUnitDead(*this);
    if (FindBuff(BuffType::Midas) && GameManager::Instance) {
        GameManager::Instance->SetGold(GameManager::Instance->Gold() + GameConstants::MidasGoldBonus);
        EffectManager::SpawnTextEffect(position + FloatingTextOffset,
                                       "$" + std::to_string(GameConstants::MidasGoldBonus), Color::White);
    }
    if (reason == UnitDeathReason::Damage && FindBuff(BuffType::RaiseDead))
        RaiseSkeleton(position);

    // Looked up here when no body has been stored yet, so that it is put to sleep in that case
    // too.
    if (!_body)
        _body = Owner().Get<Body>();
    if (_body)
        _body->Sleep();
    // Off the unit and air layers, so that no search finds it any more.
    Owner().SetLayer(0);
}

// The first group may leave remains, which SpawnDeadEffect chooses; the others vanish through
// SafeDestroy.
void Unit::ShowDeath(UnitDeathReason reason) {
    switch (reason) {
    case UnitDeathReason::Damage:
    case UnitDeathReason::CrushedByBarricade:
    case UnitDeathReason::SpawnerRemoved:
    case UnitDeathReason::ImpaledOnSpikedWall:
        SpawnDeadEffect(reason);
        break;
    case UnitDeathReason::Fall:
        Splash();
        SafeDestroy();
        break;
    case UnitDeathReason::EnterPortal:
        EffectManager::SpawnDemonSummonEffect(Position());
        GameConstants::PlaySFX("sinisterbell");
        SafeDestroy();
        break;
    case UnitDeathReason::StuckInWall:
    case UnitDeathReason::Hex:
        SafeDestroy();
        break;
    }
}

void Unit::Splash() {
    if (!OptionManager::ShowLiquid() || !Tile::Tileset)
        return;
    const std::string& effect = Tile::Tileset->GetFluidSplashEffectName();
    if (effect.empty())
        return;
    GameConstants::PlaySFXPool("splash", Position());
    // A sinking body is drawn off the unit's own position, towards the middle of the hole; the
    // offset puts the splash where the body is seen.
    const Vector2 bodyOffset = _bodyTransform ? _bodyTransform->LocalPosition() : Vector2{};
    EffectManager::SpawnAnimatedStationaryParticle(effect, Position() + bodyOffset, SplashSortingOrder, true);
}

void Unit::RaiseSkeleton(Vector2 position) {
    // Nothing rises without a field that has a route 0.
    if (!Field::Instance || !Field::Instance->RouteInfos().contains(0))
        return;
    Field::Instance->SpawnUnit(UnitType::Skeleton, position, 0);
    EffectManager::SpawnDemonSummonEffect(position);
}

// The first case that fits decides: removal, then frozen, then Midas, then a corpse or torn apart.
// Damage also calls this for a corpse hit by spikes, with the reason CrushedByBarricade, which
// rules out leaving a corpse once more.
void Unit::SpawnDeadEffect(UnitDeathReason reason) {
    const Vector2 position = Position();
    if (_latestReceivedAttackType == AttackType::Removal) {
        SafeDestroy();
        return;
    }
    if (FindBuff(BuffType::Frost) || FindBuff(BuffType::Ice)) {
        Shatter(position);
        SafeDestroy();
        return;
    }
    if (FindBuff(BuffType::Midas)) {
        GameConstants::PlaySFXPool("coinpickup", position);
        EffectManager::SpawnCoinExplosion(position, Random::Range(10, 15));
        SafeDestroy();
        return;
    }
    // The unit must stand at exactly height 0, so one hit in the air is torn apart. From 2 HP, a
    // blow of 4 ends at -2 and may leave a corpse, while a blow of 6 ends at -4 and does not.
    const bool leavesCorpse = HasAnimation(UnitAnimation::Dead) && Height() == 0.0f && HP() > CorpseMinHP &&
                              Random::Range(0, 50) > 0 && reason != UnitDeathReason::CrushedByBarricade &&
                              reason != UnitDeathReason::ImpaledOnSpikedWall;
    if (leavesCorpse) {
        // No SafeDestroy on this path: the corpse has to stay, and the routine that LeaveCorpse
        // starts removes it later.
        LeaveCorpse(position);
        return;
    }
    TearApart(position);
    SafeDestroy();
}

void Unit::Shatter(Vector2 position) {
    EffectManager::SpawnBloodExplosion(position);
    EffectManager::SpawnIcyExplosion(position);
    const int shards = Random::Range(4, 6);
    const float speed = Random::Range(0.5f, 1.5f);
    EffectManager::SpawnIce(position, 0.0f, 360.0f, speed, shards);
    GameConstants::PlaySFXPool("shatter", position);
    // An achievement of battles: the title's demonstration earns none.
    if (GameManager::Instance)
        AchievementManager::OnUnitShattered();
}

void Unit::LeaveCorpse(Vector2 position) {
    if (Random::Range(1, 100) <= _deathSoundPlayChance)
        GameConstants::PlaySFXPool(_deathSoundName, position);
    PlayAnimation(UnitAnimation::Dead);
    if (_sprite)
        _sprite->SetSortingOrder(CorpseSortingOrder);
    StartRoutine(Coroutine_ClearCorpse());
    if (_type == UnitType::Wizard || _type == UnitType::Golem)
        EffectManager::SpawnSimpleSmoke(position, Random::Range(4, 6));
    else if (_type == UnitType::King)
        EffectManager::SpawnCoinExplosion(position, 5);
    // The bolts stuck in the body lie bent on the corpse.
    for (const Ref<Particle>& particle : _attachedParticles) {
        if (!particle)
            continue;
        Object& bolt = particle->Owner();
        bolt.SetLocalRotation(bolt.LocalRotation() + static_cast<float>(Random::Range(-45, 45)));
        bolt.SetLocalScale({1.0f, Random::Range(0.2f, 0.9f)});
    }
}

void Unit::TearApart(Vector2 position) {
    if (_type == UnitType::Bloon) {
        EffectManager::SpawnImpact(position, 0.5f);
        GameConstants::PlaySFX(_deathSoundName, position);
    } else {
        EffectManager::SpawnBloodExplosion(position);
        GameConstants::PlaySFXPool("gib", position);
        // A unit with gore of its own sheds fewer scraps of meat, and the Golem none.
        if (!_characterSpecificGorePrefix.empty()) {
            const float speed = Random::Range(0.5f, 2.0f);
            EffectManager::SpawnCharacterSpecificGore(position, speed, _characterSpecificGorePrefix,
                                                      GoreCount(_type));
            if (_type != UnitType::Golem)
                SpawnMeat(position, Random::Range(2, 4));
        } else {
            SpawnMeat(position, Random::Range(5, 7));
        }
    }
    if (_type == UnitType::Wizard || _type == UnitType::Golem)
        EffectManager::SpawnSimpleSmoke(position, Random::Range(4, 6));
    else if (_type == UnitType::King)
        EffectManager::SpawnCoinExplosion(position, 2);
}

void Unit::SpawnMeat(Vector2 position, int count) {
    const float speed = Random::Range(0.5f, 2.0f);
    EffectManager::SpawnMeat(position, 0.0f, 360.0f, speed, count);
}

Routine Unit::Coroutine_ClearCorpse() {
    co_await Wait(CorpseTime);
    // Set only after the corpse has lain its time. Until then spikes can still tear it apart; from
    // here on Damage leaves it to its fade.
    _destroyReserved = true;
    for (float t = 0.0f; t < CorpseFadeTime; t += Time::Delta()) {
        if (_sprite)
            _sprite->SetColor({1.0f, 1.0f, 1.0f, 1.0f - t / CorpseFadeTime});
        co_await NextFrame();
    }
    // The loop stops once t passes the fade time, so its last colour may still be faintly visible;
    // full transparency is set here and kept for a frame before the removal.
    if (_sprite)
        _sprite->SetAlpha(0.0f);
    co_await NextFrame();
    Owner().Destroy();
}

// The flag is raised at once but the object goes a frame later, because the callers, Dead above
// all, still use the unit after this returns.
void Unit::SafeDestroy() {
    _isBeingRemoved = true;
    StartRoutine(Coroutine_SafeDestroy());
}

Routine Unit::Coroutine_SafeDestroy() {
    _destroyReserved = true;
    co_await NextFrame();
    Owner().Destroy();
}

// The falling routine hides these and the corpse bends them; both test each Ref, as a particle may
// be gone by then.
void Unit::AddAttachedParticle(Particle& particle) {
    _attachedParticles.emplace_back(&particle);
}

} // namespace kestrune
