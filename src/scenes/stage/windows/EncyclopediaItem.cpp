/*
 * Fills one row of the encyclopedia from a unit's template and its campaign data, or with question
 * marks when either is lacking. Init makes that choice and leaves the outcome in _type, which
 * Start reads to decide whether the portrait walks. The numbers are read from the components that
 * the template itself holds, so no unit has to be spawned for them. The texts, the animator and
 * its sprite are each checked before use, so a row that lacks one of them still shows the rest.
 */
#include "scenes/stage/windows/EncyclopediaItem.h"

#include "combat/projectiles/Projectile.h"
#include "combat/units/Unit.h"
#include "core/data/CampaignData.h"
#include "core/data/DataManager.h"
#include "core/text/TextManager.h"
#include "engine/animation/Animator.h"
#include "engine/data/Enum.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Template.h"
#include "engine/text/Format.h"
#include "engine/text/TextMesh.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

constexpr std::string_view UnitTemplate = "Prefab/Units/Unit_{}";
constexpr std::string_view ProjectileTemplate = "Prefab/Projectile_{}";
constexpr std::string_view WalkClip = "Walk_0";
constexpr std::string_view EmptySprite = "empty";
constexpr std::string_view Unknown = "?";
// Said in every language, for an enemy that deals no damage of its own.
constexpr std::string_view NoDamage = "@UI_NoDamage";
constexpr std::string_view DamageStyle = "{0:0.#}";

void SetText(const Ref<TextMesh>& mesh, std::string_view text) {
    if (mesh)
        mesh->SetText(text);
}

} // namespace

void EncyclopediaItem::Describe(Fields& fields) {
    fields.Add("_animator", _animator);
    fields.Add("_nameText", _nameText);
    fields.Add("_hpText", _hpText);
    fields.Add("_descText", _descText);
    fields.Add("_bountyText", _bountyText);
    fields.Add("_expText", _expText);
    fields.Add("_damageText", _damageText);
    fields.Add("_lockedText", _lockedText);
    fields.Add("_portraitSize", _portraitSize);
}

// Plays nothing unless Init has already accepted an enemy, as _type starts out as Count.
void EncyclopediaItem::Start() {
    if (_type != UnitType::Count && _animator && _animator->IsEnabled())
        _animator->Play(WalkClip);
}

void EncyclopediaItem::Init(UnitType type) {
    _type = type;
    // The lookups form a chain: Count, a type without a template, a template without a Unit and a
    // unit without enemy data all end with data null, so the one check below covers them.
    const Template* const source =
        type == UnitType::Count ? nullptr : Template::Find(fmt::format(UnitTemplate, EnumName(type)));
    const Unit* const unit = source ? source->Get<Unit>() : nullptr;
    const EnemyData* const data = unit ? DataManager::GetEnemyData(type) : nullptr;
    if (!data) {
        // Also overwrites a real type whose data was not found, so that Type() and Start treat the
        // row like any undiscovered one.
        _type = UnitType::Count;
        ShowUndiscovered();
        return;
    }
    if (_animator) {
        const Animator* const model = unit->GetAnimator();
        _animator->SetEnabled(true);
        // The library goes in before FitPortrait, which asks this same animator for its walk clip.
        _animator->SetLibrary(model ? model->Library() : nullptr);
        FitPortrait();
    }
    SetText(_nameText, data->Name[0]);
    SetText(_hpText, FormatNumber(unit->MaxHP()));
    SetText(_descText, "> " + TextManager::GetText(data->Desc));
    SetText(_bountyText, Format("${0}", data->Gold));
    // The blank keeps the experience mark clear of the gold before it.
    SetText(_expText, Format(" @{0}", data->Exp));
    SetText(_damageText, DamageText(*unit));
    SetText(_lockedText, "");
}

std::string EncyclopediaItem::DamageText(const Unit& unit) {
    if (unit.AvailableBasicSkill() <= 0)
        return std::string(NoDamage);
    const UnitSkillInfo& skill = unit.BasicSkill1();
    switch (skill.EffectFunctionType) {
    case SkillEffectFunctionType::ShotProjectile: {
        if (skill.IntValues.empty())
            return std::string(NoDamage);
        // A shot carries its projectile's kind as the first integer value. The kind's name
        // completes the template's path, so a value that names no kind, or a kind without a
        // template, ends as no damage.
        const auto kind = static_cast<ProjectileType>(static_cast<int>(skill.IntValues.front()));
        const std::string_view name = EnumName(kind);
        const Template* const shot =
            name.empty() ? nullptr : Template::Find(fmt::format(ProjectileTemplate, name));
        const Projectile* const projectile = shot ? shot->Get<Projectile>() : nullptr;
        return projectile ? Format(DamageStyle, projectile->Damage()) : std::string(NoDamage);
    }
    case SkillEffectFunctionType::PhysicalDamage:
        return Format(DamageStyle, unit.Strength());
    default:
        return std::string(NoDamage);
    }
}

void EncyclopediaItem::ShowUndiscovered() {
    if (_animator) {
        _animator->Stop();
        _animator->SetEnabled(false);
        if (Sprite* const sprite = _animator->Owner().Get<Sprite>()) {
            sprite->SetPicture(EmptySprite);
            sprite->SetScale(1.0f);
        }
        // Takes back the shift that FitPortrait may have given.
        _animator->Owner().SetLocalPosition({});
    }
    // _lockedText is included, though a known enemy's row leaves that one empty.
    for (const Ref<TextMesh>* mesh :
         {&_nameText, &_hpText, &_descText, &_bountyText, &_expText, &_damageText, &_lockedText})
        SetText(*mesh, Unknown);
}

void EncyclopediaItem::FitPortrait() {
    Sprite* const sprite = _animator->Owner().Get<Sprite>();
    const AnimationClip* const walk = _animator->FindClip(WalkClip);
    if (!sprite || !walk || walk->frames.empty() || !walk->frames.front())
        return;
    const Picture& frame = *walk->frames.front();
    sprite->SetPicture(&frame);
    // Whole fractions only, so that the pixels stay square.
    const float size = std::max(frame.texels.width, frame.texels.height);
    // With the usual size of 28, a side of 28 stays whole, 29 to 56 is halved, and 60 gives
    // ceil(2.14) = 3, so it is drawn at a third, 20 pixels.
    const float shrink = size > _portraitSize ? std::ceil(size / _portraitSize) : 1.0f;
    sprite->SetScale(1.0f / shrink);
    // The middle of the picture, not its pivot at the feet, goes to the middle of the socket, on whole
    // pixels.
    const Vector2 middle{frame.texels.width * 0.5f - frame.pivot.x,
                         frame.texels.height * 0.5f - frame.pivot.y};
    // A frame of 40 by 40 with its pivot at (20, 4) has its middle 16 pixels above the pivot.
    // Halved, that makes 8, so the portrait moves down by 8 pixels, turned into world units.
    const Vector2 offset{std::round(middle.x / shrink), std::round(middle.y / shrink)};
    _animator->Owner().SetLocalPosition(offset * (-1.0f / PixelsPerUnit));
}

} // namespace kestrune
