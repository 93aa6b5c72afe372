#include "combat/traps/Trap_Slot.h"

#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "combat/units/Unit.h"
#include "core/GameConstants.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "engine/text/Format.h"
#include "map/Field.h"
#include "map/tiles/Tile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

constexpr int DrawRange = 1000;
// The upper ends of the bands after the explosion's, tested in this order.
constexpr int LightningBand = 150;
constexpr int SmallCoinBand = 400;
constexpr int BigCoinBand = 450;
constexpr int ExperienceBand = 650;
// The luckier the machine has been, the likelier it blows up.
constexpr float LuckPenalty = 1.0f;
// Experience that came too late to count.
constexpr float WastedLuckPenalty = 100.0f;

constexpr int BigCoinGold = 200;
constexpr int SmallCoinGold = 50;
constexpr int ExplosionSortingOrder = 18;

constexpr int MaxLightningTargets = 20;
constexpr float LightningHPShare = 0.1f;
constexpr float MaxLightningBonus = 100.0f;

// The symbol's fall into the window and its small bounce, in seconds and world units.
constexpr float DropTime = 0.7f;
constexpr float DropHeight = 0.07f;
constexpr float SettleTime = 0.05f;
constexpr float SettleDepth = 0.01f;
constexpr float SymbolDepth = 0.1f;
constexpr float ResultPause = 1.0f;

constexpr std::array LightningSounds{"zap1", "zap2", "zap3"};

struct Outcome {
    Trap_Slot::ResultType result;
    std::string_view symbol;
};

// From 1 down to 0 along a quarter of a sine.
float Ease(float elapsed, float duration) {
    return 1.0f + std::sin(-std::numbers::pi_v<float> * 0.5f * elapsed / duration);
}

} // namespace

void Trap_Slot::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_resultSprite", _resultSprite);
    fields.Add("_loopMax", _loopMax);
    fields.Add("_resultWaitTime", _resultWaitTime);
    fields.Add("_explosionOdd", _explosionOdd);
}

void Trap_Slot::OnInstallAction() {
    if (_animator)
        _animator->eventFrameReached.Subscribe(*this, &Trap_Slot::OnLoopAction);
}

void Trap_Slot::OnClickAction(Vector2 /*position*/) {
    if (!IsSkillUsable())
        return;
    UseSkill();
    // The last result leaves the window as the reels start.
    if (Sprite* const symbol = _resultSprite.Get())
        symbol->SetAlpha(0.0f);
}

void Trap_Slot::OnLoopAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    _loopCount += 1.0f;
    if (_loopCount != _loopMax)
        return;
    DrawResult(Random::Range(0, DrawRange));
    _loopCount = 0.0f;
    StartRoutine(Coroutine_ShowResult());
}

void Trap_Slot::OnSkillAction(Animator& /*animator*/, const AnimationClip& /*clip*/, int /*frame*/) {
    // Already turning, the reels are left to turn.
    PlayAnimation("Loop");
}

void Trap_Slot::OnSkillComplete(Animator& animator, const AnimationClip& clip) {
    Trap::OnSkillComplete(animator, clip);
    if (clip.name.starts_with("Load"))
        PlayAnimation("Idle");
}

void Trap_Slot::DrawResult(int draw) {
    Outcome outcome{ResultType::Nothing, "slot_seven"};
    if (static_cast<float>(draw) < _explosionOdd) {
        outcome = {ResultType::Explosion, "slot_death"};
    } else if (draw < LightningBand) {
        outcome = {ResultType::Lightning, "slot_lightning"};
    } else if (draw < SmallCoinBand) {
        outcome = {ResultType::SmallCoin, "slot_cherry"};
    } else if (draw < BigCoinBand) {
        outcome = {ResultType::BigCoin, "slot_gold"};
        _explosionOdd += LuckPenalty;
    } else if (draw < ExperienceBand) {
        outcome = {ResultType::Experience, "slot_exp"};
        _explosionOdd += LuckPenalty;
    }
    _result = outcome.result;
    if (Sprite* const symbol = _resultSprite.Get())
        symbol->SetPicture(outcome.symbol);
}

Routine Trap_Slot::Coroutine_ShowResult() {
    Sprite* const symbol = _resultSprite.Get();
    const auto place = [&](float y) {
        if (symbol)
            symbol->Owner().SetLocalPosition({0.0f, y}, SymbolDepth);
    };
    if (symbol)
        symbol->SetAlpha(1.0f);
    for (float elapsed = 0.0f; elapsed < DropTime; elapsed += Time::Delta()) {
        const float height = Ease(elapsed, DropTime);
        place(DropHeight * height * height - SettleDepth);
        PlayAnimation("Result");
        co_await NextFrame();
    }
    for (float elapsed = 0.0f; elapsed < SettleTime; elapsed += Time::Delta()) {
        place(-SettleDepth * Ease(elapsed, SettleTime));
        PlayAnimation("Result");
        co_await NextFrame();
    }
    place(0.0f);
    co_await Wait(ResultPause);
    ResolveResult();
}

void Trap_Slot::ResolveResult() {
    GameManager* const manager = GameManager::Instance.Get();
    const Vector2 textPosition = Owner().WorldPosition();
    switch (_result) {
    case ResultType::Explosion:
        PlayAnimation("Result Bad");
        EffectManager::SpawnExplosion(Position(), ExplosionSortingOrder);
        if (Field* const field = Field::Instance.Get(); field && _parentTile) {
            // Gone like a sold trap, but nothing is paid back, and nothing of it reloads.
            field->RemoveTrap(_parentTile->Row(), _parentTile->Col());
            return;
        }
        break;
    case ResultType::Death:
    case ResultType::Count:
        break;
    case ResultType::Lightning:
        PlayAnimation("Result Good");
        ShotLightnings();
        break;
    case ResultType::BigCoin:
    case ResultType::SmallCoin: {
        const int gold = _result == ResultType::BigCoin ? BigCoinGold : SmallCoinGold;
        PlayAnimation("Result Good");
        GameConstants::PlaySFX("cashregister");
        EffectManager::SpawnTextEffect(textPosition, Format("${0}", gold), Color::White);
        if (manager)
            manager->SetGold(manager->Gold() + gold);
        break;
    }
    case ResultType::Experience:
        PayExperience();
        break;
    case ResultType::Nothing:
        PlayAnimation("Result Bad");
        GameConstants::PlaySFX("slot_beep");
        break;
    }
    StartRoutine(Coroutine_Reload());
}

void Trap_Slot::PayExperience() {
    GameManager* const manager = GameManager::Instance.Get();
    const Vector2 textPosition = Owner().WorldPosition();
    if (manager && manager->IncreaseExpUsingSlotMachine(_expBonus)) {
        PlayAnimation("Result Good");
        GameConstants::PlaySFX("shaker");
        EffectManager::SpawnTextEffect(textPosition, Format("@{0}", _expBonus), Color::White);
        return;
    }
    // The waves are all out: nothing to learn from any more, and the machine grows greedy.
    PlayAnimation("Result Bad");
    GameConstants::PlaySFX("slot_beep");
    EffectManager::SpawnTextEffect(textPosition, Format("@{0}", 0), Color::White);
    _explosionOdd += WastedLuckPenalty;
}

Routine Trap_Slot::Coroutine_Reload() {
    co_await Wait(_resultWaitTime);
    // The result has been shown long enough; the reloaded machine shows its own reels again.
    if (Sprite* const symbol = _resultSprite.Get())
        symbol->SetAlpha(0.0f);
    // The end of this clip loads the machine and ends the pull.
    PlayAnimation("Load");
}

void Trap_Slot::ShotLightnings() {
    const std::vector<Unit*> targets = FindTargetUnits();
    for (const char* const sound : LightningSounds)
        GameConstants::PlaySFX(sound, Position());
    const size_t count = std::min(targets.size(), static_cast<size_t>(MaxLightningTargets));
    for (size_t i = 0; i < count; ++i) {
        Unit& unit = *targets[i];
        const float bonus = unit.Type() == UnitType::Boss_Robot
                                ? 0.0f
                                : std::min(unit.MaxHP() * LightningHPShare, MaxLightningBonus);
        EffectManager::CreateLightning(*this, unit, bonus + _damage);
    }
}

} // namespace kestrune
