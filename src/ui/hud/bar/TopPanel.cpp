/*
 * Fills a HUD panel with texts, a number and a bar for the latest selection, and slides it in and
 * out. A SetInfo call opens the panel through Show, stores the selection through Remember and
 * draws it; Update then redraws a trap, object or mine cart while it exists. Otherwise Update
 * counts _visibleTime down and calls Hide. That value above zero means open, so Show must read it
 * before a SetInfo overload writes its own duration. Both slide routines move the same object, so
 * StopSlides runs before either one starts.
 */
#include "ui/hud/bar/TopPanel.h"

#include "combat/traps/Trap.h"
#include "combat/traps/Trap_Barricade.h"
#include "combat/traps/Trap_Grind.h"
#include "combat/traps/Trap_Harvester.h"
#include "combat/traps/Trap_Spawner.h"
#include "combat/traps/Trap_Tar.h"
#include "combat/traps/Trap_Wind.h"
#include "combat/traps/circuits/Trap_Blade.h"
#include "combat/units/Unit.h"
#include "core/data/CampaignData.h"
#include "core/data/TrapData.h"
#include "core/text/TextManager.h"
#include "engine/controls/ProgressBar.h"
#include "engine/scene/Time.h"
#include "engine/text/TextMesh.h"
#include "map/objects/Decoration.h"
#include "map/objects/Decoration_Boulder.h"
#include "map/objects/DestructibleBody.h"
#include "map/objects/MineCart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

constexpr float SlideTime = 0.2f;
// The slide-in starts part way when the two heights lie closer together than this.
constexpr float FullSlideDistance = 0.41f;
constexpr float TrapVisibleTime = 1.0f;
constexpr float TitleVisibleTime = 2.0f;
// Level 4 stands for both final forms.
constexpr int HighestShownLevel = 4;
// The 5.0 is part of the text and does not follow the trap's own cooldown; the label is the one
// thing filled in.
constexpr std::string_view LightningCooldownLine = "{0}: 5.0";

// A quarter sine, quick at first and flat at the end: 0 gives 0, 0.5 gives about 0.71 and 1 gives
// 1. Coroutine_Show inverts this curve with asin, so the two have to change together.
float Ease(float p) {
    return std::sin(p * std::numbers::pi_v<float> / 2.0f);
}

// Rounds to the nearest whole percent for fractions from 0 up: 0.256 becomes 26.1 before the cut
// and prints as 26.
int Percentage(float fraction) {
    return static_cast<int>(fraction * 100.0f + 0.5f);
}

// A whole of zero gives an empty bar in place of a division by zero.
float Fraction(float part, float whole) {
    return whole > 0.0f ? part / whole : 0.0f;
}

std::string Label(std::string_view key) {
    return TextManager::GetLocalizedText(key);
}

// What the panel shows of a trap below its title and level.
struct TrapLines {
    std::string stat1;
    std::string stat2;
    std::string number;
    float bar = 0.0f;
};

// Damage, cooldown and the seconds left of the reload, which most kinds show.
TrapLines DefaultLines(const Trap& trap) {
    const float cooldown = trap.AdjustedCooldown();
    // This is the share of the reload still to come, so the bar runs the other way: with a
    // cooldown of 4.0 and a progress of 0.25 the number reads 1.0 and the bar stands at 0.75. At
    // exactly 0 the number is blank and the bar full.
    const float progress = trap.CooldownProgress();
    return {
        .stat1 = Format("{0}: {1:F1}", Label("@UI_Damage"), trap.DamageValue()),
        .stat2 = Format("{0}: {1:F2}", Label("@UI_Cooldown"), cooldown),
        .number = progress != 0.0f ? Format("{0:F1}", cooldown * progress) : std::string(),
        .bar = 1.0f - progress,
    };
}

// Starts from the common lines and lets a kind replace them. Where a case assigns a whole new
// TrapLines, the members it does not name become empty; where it sets one member, the other
// defaults stay. A failed cast leaves the default lines in place.
TrapLines LinesOf(Trap& trap) {
    TrapLines lines = DefaultLines(trap);
    switch (trap.Type()) {
    case TrapType::Barricade:
        if (const auto* const barricade = trap.As<Trap_Barricade>()) {
            lines = {
                .stat2 = Format("{0}: {1}", Label("@UI_HP"), barricade->MaxHP()),
                .number = std::to_string(barricade->HP()),
                .bar = Fraction(static_cast<float>(barricade->HP()), static_cast<float>(barricade->MaxHP())),
            };
        }
        break;
    case TrapType::Wind:
        // The multiplier is what remains of the speed, so 0.6 is written as a slow of 40%. Number
        // and bar come from the external cooldown, not from the one that DefaultLines read.
        if (const auto* const wind = trap.As<Trap_Wind>()) {
            lines = {
                .stat1 =
                    Format("{0}: {1}%", Label("@UI_Slow"), Percentage(1.0f - wind->MoveSpeedMultiplier())),
                .stat2 = Format("{0}: {1:F1}", Label("@UI_Duration"), wind->Duration()),
                .number = Format("{0:F1}", wind->CooldownExternal()),
                .bar = wind->CooldownProgressExternal(),
            };
        }
        break;
    case TrapType::Grind:
        // Number and bar show the room left before the jam: a threshold of 12.5 with 5.0 used
        // gives a capacity of 12.0, a number of 7.5 and a bar at 0.6.
        if (const auto* const grind = trap.As<Trap_Grind>()) {
            lines = {
                .stat1 = Format("{0}: {1:F1}", Label("@UI_Damage"), trap.DamageValue()),
                // Cut to whole units, and written with one decimal like the damage above it.
                .stat2 = Format("{0}: {1:F1}", Label("@UI_Capacity"), std::trunc(grind->JamThreshold())),
                .number = Format("{0:F1}", grind->JamThreshold() - grind->JamAmount()),
                .bar = 1.0f - Fraction(grind->JamAmount(), grind->JamThreshold()),
            };
        }
        break;
    case TrapType::Blade:
        if (const auto* const blade = trap.As<Trap_Blade>())
            lines.stat1 =
                Format("{0}: {1:F1}", Label("@UI_Damage"), trap.DamageValue() - blade->DamagePenalty());
        break;
    case TrapType::Lightning:
        lines.stat2 = Format(LightningCooldownLine, Label("@UI_Cooldown"));
        break;
    case TrapType::Tar:
        if (const auto* const tar = trap.As<Trap_Tar>()) {
            lines = {
                .stat1 = Format("{0}: {1}%", Label("@UI_Slow"), Percentage(1.0f - tar->SpeedMultiplier())),
                .bar = 0.0f,
            };
        }
        break;
    case TrapType::Spawner_Demon:
    case TrapType::Spawner_Necromancer:
        if (const auto* const spawner = trap.As<Trap_Spawner>()) {
            lines.stat1 =
                Format("{0}: {1}/{2}", Label("@UI_Units"), spawner->AliveUnitCount(), spawner->MaxUnitCount);
        }
        break;
    case TrapType::Harvester:
        if (const auto* const harvester = trap.As<Trap_Harvester>()) {
            lines = {
                .stat1 = Format("{0}: {1}", Label("@UI_GoldPerUnit"), harvester->GoldBonus()),
                .stat2 = Format("{0}: {1}", Label("@UI_EarnedGold"), harvester->TotalEarnedGold()),
                .bar = 0.0f,
            };
        }
        break;
    default:
        break;
    }
    return lines;
}

// A trap that is sold or broken this frame is gone already for the panel.
bool IsPresent(const Ref<Trap>& trap) {
    return trap && !trap->Owner().IsDoomed();
}

} // namespace

void TopPanel::Describe(Fields& fields) {
    fields.Add("_topPanelTransform", _topPanelTransform);
    fields.Add("_trapNameText", _trapNameText);
    fields.Add("_cooldownProgress", _cooldownProgress);
    fields.Add("_levelText", _levelText);
    fields.Add("_stat1Text", _stat1Text);
    fields.Add("_stat2Text", _stat2Text);
    fields.Add("_cooldownText", _cooldownText);
    fields.Add("showY", showY);
    fields.Add("hideY", hideY);
}

void TopPanel::Update() {
    // Zero also covers a panel that is sliding out, so nothing is redrawn or counted during that
    // slide.
    if (_visibleTime <= 0.0f)
        return;
    // No countdown while a trap, unit or cart is shown: the trap ring closes the panel.
    if (IsPresent(_lastTrap)) {
        UpdateTrapInfo(*_lastTrap);
        return;
    }
    // Remember leaves at most one reference set, so the order of these three tests does not choose
    // between selections.
    if (_lastObject && !_lastObject->Owner().IsDoomed()) {
        UpdateObjectInfo(*_lastObject);
        return;
    }
    if (_lastMineCart && !_lastMineCart->Owner().IsDoomed()) {
        UpdateMineCartInfo(*_lastMineCart);
        return;
    }
    // Reached for a plain title, for a boulder and for a selection that has gone, whose last texts
    // stay up until the time runs out. Unscaled time keeps the countdown going while game time is
    // slowed or stopped.
    _visibleTime -= Time::UnscaledDelta();
    if (_visibleTime <= 0.0f)
        Hide();
}

void TopPanel::SetInfo(Trap* trap) {
    if (!trap)
        return;
    Show();
    Remember(trap, nullptr, nullptr, nullptr);
    _visibleTime = TrapVisibleTime;
    UpdateTrapInfo(*trap);
}

void TopPanel::SetInfo(std::string_view title, std::string_view description, int count, int maxCount) {
    Show();
    _visibleTime = TitleVisibleTime;
    Remember(nullptr, nullptr, nullptr, nullptr);
    SetTexts(title, description, {}, {});
    // Both at zero means that there is nothing to count. Otherwise 3 and 5 read "3 / 5" with the
    // bar at 0.6.
    if (count == 0 && maxCount == 0) {
        SetNumber({}, 0.0f);
        return;
    }
    SetNumber(Format("{0} / {1}", count, maxCount),
              Fraction(static_cast<float>(count), static_cast<float>(maxCount)));
}

void TopPanel::SetInfo(HittableObject* hittableObject) {
    if (!hittableObject)
        return;
    Show();
    Remember(nullptr, hittableObject, nullptr, nullptr);
    _visibleTime = TrapVisibleTime;
    UpdateObjectInfo(*hittableObject);
}

void TopPanel::SetInfo(MineCart* mineCart) {
    if (!mineCart)
        return;
    Show();
    Remember(nullptr, nullptr, mineCart, nullptr);
    _visibleTime = TrapVisibleTime;
    UpdateMineCartInfo(*mineCart);
}

void TopPanel::SetInfo(Decoration* decoration) {
    if (!decoration || !IsBoulder(*decoration))
        return;
    Show();
    // Update does not look at the decoration, so a boulder's text is drawn once and closes after
    // TrapVisibleTime.
    Remember(nullptr, nullptr, nullptr, decoration);
    _visibleTime = TrapVisibleTime;
    UpdateDecorationInfo(*decoration);
}

void TopPanel::Hide() {
    if (!Owner().IsActive())
        return;
    // Cleared before the slide starts, so IsShown turns false at once and a Show during the slide
    // counts as a fresh opening.
    _visibleTime = 0.0f;
    StopSlides();
    StartRoutine("Coroutine_Hide", Coroutine_Hide());
}

void TopPanel::Show() {
    const bool wasShown = _visibleTime > 0.0f;
    _visibleTime = TrapVisibleTime;
    if (wasShown)
        return;
    // A slide-out may still be running here; left alone, it would switch the panel off and drop
    // the new selection when it ended.
    StopSlides();
    Owner().SetActive(true);
    StartRoutine("Coroutine_Show", Coroutine_Show());
}

void TopPanel::StopSlides() {
    StopRoutine("Coroutine_Show");
    StopRoutine("Coroutine_Hide");
}

void TopPanel::Remember(Trap* trap, HittableObject* hittableObject, MineCart* mineCart,
                        Decoration* decoration) {
    _lastTrap = trap;
    _lastObject = hittableObject;
    _lastMineCart = mineCart;
    _lastDecoration = decoration;
}

bool TopPanel::IsBoulder(const Decoration& decoration) {
    return dynamic_cast<const Decoration_Boulder*>(&decoration) != nullptr;
}

void TopPanel::UpdateTrapInfo(Trap& trap) {
    const TrapData* const data = trap.Data();
    // Tiers count from 0: tier 0 reads level 1, and tiers 3 and 4 both read level 4.
    const int level = std::min(trap.Tier() + 1, HighestShownLevel);
    // Kept in a local because SetTexts and SetNumber receive views into its strings.
    const TrapLines lines = LinesOf(trap);
    SetTexts(data ? std::string_view(data->Name) : std::string_view(),
             Format("{0}: {1}", Label("@UI_Level"), level), lines.stat1, lines.stat2);
    SetNumber(lines.number, lines.bar);
}

void TopPanel::UpdateObjectInfo(HittableObject& hittableObject) {
    if (const Unit* const unit = hittableObject.As<Unit>()) {
        const EnemyData* const data = unit->Data();
        std::string_view title;
        std::string_view description;
        if (data) {
            // Keeps the tier inside the name list: with three names, tier -1 reads entry 0 and
            // tier 7 reads entry 2.
            const size_t tier =
                std::min(static_cast<size_t>(std::max(unit->Tier(), 0)), data->Name.size() - 1);
            title = data->Name[tier];
            description = data->Desc;
        }
        const float damage =
            unit->AvailableBasicSkill() > 0 ? std::max(unit->Strength(), unit->Intelligence()) : 0.0f;
        SetTexts(title, description, Format("{0}: {1:F1}", Label("@UI_Damage"), damage), {});
        SetNumber(std::to_string(std::max(0, static_cast<int>(unit->HP()))),
                  Fraction(unit->HP(), unit->MaxHP()));
        return;
    }
    // The hit points of a door belong to the parent of the body, so they are read there.
    const auto* const body = hittableObject.As<DestructibleBody>();
    if (const DestructibleObject* const door = body ? body->ParentDestructible() : nullptr) {
        SetTexts(Label("@UI_Door"), {}, {}, {});
        SetNumber(std::to_string(static_cast<int>(door->HP())), Fraction(door->HP(), door->MaxHP()));
    }
}

void TopPanel::UpdateMineCartInfo(MineCart& mineCart) {
    std::string_view title = "@UI_Minecart";
    if (mineCart.Type() == MineCartType::Bomb)
        title = "@UI_BombMinecart";
    else if (mineCart.Type() == MineCartType::Gold)
        title = "@UI_HeavyMinecart";
    SetTexts(Label(title), {}, {}, {});
    SetNumber(std::to_string(static_cast<int>(std::max(mineCart.Health(), 0.0f))),
              Fraction(mineCart.Health(), mineCart.MaxHealth()));
}

void TopPanel::UpdateDecorationInfo(Decoration&) {
    SetTexts(Label("@UI_Boulder"), Label("@UI_BoulderDesc"), {}, {});
    SetNumber({}, 0.0f);
}

// Writes the four lines on each call, so an empty argument clears what the last selection left
// there. A text that is not assigned is skipped.
void TopPanel::SetTexts(std::string_view title, std::string_view level, std::string_view stat1,
                        std::string_view stat2) {
    if (_trapNameText)
        _trapNameText->SetText(title);
    if (_levelText)
        _levelText->SetText(level);
    if (_stat1Text)
        _stat1Text->SetText(stat1);
    if (_stat2Text)
        _stat2Text->SetText(stat2);
}

void TopPanel::SetNumber(std::string_view number, float bar) {
    if (_cooldownText)
        _cooldownText->SetText(number);
    if (_cooldownProgress)
        _cooldownProgress->SetValue(bar);
}

Routine TopPanel::Coroutine_Show() {
    const Vector2 start{0.0f, hideY + YPositionOffset};
    const Vector2 target{0.0f, showY + YPositionOffset};
    Owner().SetLocalPosition(start);
    // Heights closer than a full slide start part way in. The sine is kept inside its domain, so that
    // heights further apart than that start at the beginning.
    const float along = std::clamp(1.0f - (hideY - showY) / FullSlideDistance, -1.0f, 1.0f);
    // The asin undoes Ease: heights 0.205 apart make along 0.5, the timer starts at 0.067 of 0.2
    // seconds, and Ease returns 0.5 there. The default heights lie 0.51 apart, so along is about
    // -0.24 and the timer starts below zero; the clamp in the loop lifts it to 0 or more.
    float timer = SlideTime * std::asin(along) / (std::numbers::pi_v<float> / 2.0f);
    while (timer < SlideTime) {
        timer = std::clamp(timer + Time::UnscaledDelta(), 0.0f, SlideTime);
        const float e = Ease(timer / SlideTime);
        Owner().SetLocalPosition(start * (1.0f - e) + target * e);
        co_await NextFrame();
    }
}

Routine TopPanel::Coroutine_Hide() {
    // Begins where the panel is now, so a slide-in that was cut short turns back without a jump.
    const Vector2 start = Owner().LocalPosition();
    const Vector2 target{0.0f, hideY + YPositionOffset};
    float timer = 0.0f;
    while (timer < SlideTime) {
        timer = std::clamp(timer + Time::UnscaledDelta(), 0.0f, SlideTime);
        const float e = Ease(timer / SlideTime);
        Owner().SetLocalPosition(start * (1.0f - e) + target * e);
        co_await NextFrame();
    }
    _lastTrap = nullptr;
    _lastObject = nullptr;
    Owner().SetActive(false);
}

} // namespace kestrune
