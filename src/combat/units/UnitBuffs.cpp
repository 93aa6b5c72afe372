// The unit's side of its buffs: how a new one takes its slot, what they do to the stats and the colour, and
// the per-frame step that ticks them and shows burning and bleeding.
#include "battle/effects/EffectManager.h"
#include "combat/traps/Trap_Harvester.h"
#include "combat/units/Unit.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <bit>

namespace kestrune {
namespace {

// A flame arriving while the burn has this long left or less burns hotter, up to the cap.
constexpr float FlameStackWindow = 3.5f;
// A burn of 0.5 a tick rises to 0.833 with one such flame and stops at 1.0 with the next.
constexpr float FlameStackDamage = 0.333f;
constexpr float MaxFlameDamagePerTick = 1.0f;
constexpr float BurnEffectInterval = 0.333f;
constexpr float BleedingDropSpread = 0.05f;

static_assert(ToIndex(BuffType::Count) <= 32, "a buff's slot has a bit of a 32-bit word");

uint32_t BitOf(size_t slot) {
    return uint32_t{1} << slot;
}

uint32_t BitOf(BuffType type) {
    return BitOf(ToIndex(type));
}

} // namespace

// Each type has one slot. A higher tier replaces the held buff whole, an equal tier can only
// lengthen it, and a lower tier leaves it as it is, except that flame stacking comes before the
// tiers are compared and so works for a weaker flame too.
void Unit::AddBuff(Buff buff) {
    if (buff.Type == BuffType::Count)
        return;
    std::optional<Buff>& slot = _buffs.at(ToIndex(buff.Type));
    if (!slot) {
        slot = buff;
        _heldBuffs |= BitOf(buff.Type);
    } else {
        Buff& existing = *slot;
        if (buff.Type == BuffType::Flame && existing.RemainLifeTime() <= FlameStackWindow)
            existing.DamagePerTick =
                std::min(existing.DamagePerTick + FlameStackDamage, MaxFlameDamagePerTick);
        if (existing.Tier() < buff.Tier()) {
            slot = buff;
        } else if (existing.Tier() == buff.Tier()) {
            if (buff.Type == BuffType::SoulHarvest)
                TakeNearerHarvester(existing, buff);
            // The longer time wins and the two are not added: with 1 second left, a 3-second buff
            // gives 3, while with 4 seconds left it stays at 4.
            existing.SetRemainLifeTime(std::max(existing.RemainLifeTime(), buff.LifeTime()));
        }
    }
    RecalcStat();
}

void Unit::TakeNearerHarvester(Buff& existing, const Buff& arriving) const {
    const Trap_Harvester* const offered = arriving.Harvester.Get();
    const Trap_Harvester* const kept = existing.Harvester.Get();
    if (!offered || offered == kept)
        return;
    // A sold harvester loses to any other.
    if (!kept || Distance(Position(), offered->Position()) < Distance(Position(), kept->Position()))
        existing.Harvester = arriving.Harvester;
}

// Testing the slot first keeps a spread copy from refreshing, stacking or replacing what the unit
// already holds.
void Unit::AddDuplicatedBuff(Buff buff) {
    if (buff.Type != BuffType::Count && !_buffs.at(ToIndex(buff.Type)))
        AddBuff(buff);
}

void Unit::RecalcStat() {
    _attackSpeedMultiplier = 1.0f;
    _receivedDamageMultiplier = 1.0f;
    _isFear = false;
    _colorFix = _baseColor;
    float moveFactor = 1.0f;
    // `rest &= rest - 1` drops the lowest set bit, so 0b1010 visits slot 1 and then slot 3. The
    // buff is read without a test because a bit is set exactly while its slot is filled.
    for (uint32_t rest = _heldBuffs; rest != 0; rest &= rest - 1) {
        const std::optional<Buff>& buff = _buffs[static_cast<size_t>(std::countr_zero(rest))];
        moveFactor *= buff->MoveSpeedMultiplier;
        _attackSpeedMultiplier *= buff->AttackSpeedMultiplier;
        _receivedDamageMultiplier *= buff->ReceivedDamageMultiplier;
        _isFear = _isFear || buff->_fear;
        _colorFix = _colorFix + buff->UnitColorFix();
    }
    _adjustedMoveSpeed = moveFactor * _moveSpeed;
    // A corpse keeps its colour, and its fade.
    if (_sprite && !IsDead())
        _sprite->SetColor(_totalColorFix());
}

const Buff* Unit::FindBuff(BuffType type) const {
    if (type == BuffType::Count)
        return nullptr;
    const auto& slot = _buffs.at(ToIndex(type));
    return slot ? &*slot : nullptr;
}

void Unit::AddBuffEffect(BuffType linkedBuffType, Object& effect) {
    if (linkedBuffType == BuffType::Count)
        return;
    Ref<Object>& stored = _buffEffects.at(ToIndex(linkedBuffType));
    if (!stored)
        stored = &effect;
}

void Unit::RemoveBuffEffect(BuffType linkedBuffType) {
    if (linkedBuffType == BuffType::Count)
        return;
    Ref<Object>& stored = _buffEffects.at(ToIndex(linkedBuffType));
    if (stored)
        stored->Destroy();
    stored = nullptr;
}

bool Unit::HasBuff(BuffType buffType) const {
    return buffType != BuffType::Count && static_cast<bool>(_buffEffects.at(ToIndex(buffType)));
}

// Both effect timers stand still while their buff is absent and go on from where they stopped when
// it comes back. The bleeding timer starts at 0, so a first bleeding shows a drop in its first
// frame.
void Unit::Update_Buff() {
    const float dt = Time::Delta();
    if ((_heldBuffs & BitOf(BuffType::Flame)) != 0) {
        _flameTimer -= dt;
        if (_flameTimer <= 0.0f) {
            EffectManager::SpawnBurnEffect(Position());
            _flameTimer = BurnEffectInterval;
        }
    }
    if ((_heldBuffs & BitOf(BuffType::Bleeding)) != 0) {
        _bleedingTimer -= dt;
        if (_bleedingTimer <= 0.0f) {
            const float dx = Random::Range(-BleedingDropSpread, BleedingDropSpread);
            const float dy = Random::Range(-BleedingDropSpread, BleedingDropSpread);
            EffectManager::SpawnBleedingEffect(Position() + Vector2{dx, dy}, IsLargeUnit());
            _bleedingTimer = Random::Range(0.3f, 0.45f);
        }
    }
    bool hasEnded = false;
    // Slot by slot in order, taking in those that a buff's step fills further on, as a walk over every slot
    // would.
    for (size_t i = 0; i < _buffs.size(); ++i) {
        // Keeps the bits from slot i upwards: with slots 1 and 4 held and i at 2, 0b10010 is
        // masked to 0b10000 and i jumps to 4. The held bits are read afresh on each pass.
        const uint32_t further = _heldBuffs & ~(BitOf(i) - 1);
        if (further == 0)
            break;
        i = static_cast<size_t>(std::countr_zero(further));
        std::optional<Buff>& slot = _buffs[i];
        if (!slot->Update()) {
            // The slot and its bit are cleared together; a bit left behind would make RecalcStat
            // read an empty slot.
            slot.reset();
            _heldBuffs &= ~BitOf(i);
            RemoveBuffEffect(static_cast<BuffType>(i));
            hasEnded = true;
        }
    }
    // Done once after the walk, however many buffs ended in this frame.
    if (hasEnded)
        RecalcStat();
}

} // namespace kestrune
