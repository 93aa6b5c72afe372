#pragma once

#include "core/types/UnitTypes.h"
#include "engine/scene/Object.h"

#include <string>

namespace kestrune {

class Animator;
class TextMesh;
class Unit;

// One row of the encyclopedia: an enemy walking beside its numbers, read from its own template, or question
// marks for one that no played stage has brought yet.
class EncyclopediaItem : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;

    // `Count` stands for an undiscovered entry.
    void Init(UnitType type);
    UnitType Type() const { return _type; }

    // What a unit's first basic attack deals, or the text key of "N/A": the projectile's damage for a shot,
    // the unit's strength for a blow.
    static std::string DamageText(const Unit& unit);

private:
    void ShowUndiscovered();
    // A large enemy is shrunk to fit its place in the row.
    void FitPortrait();

    Ref<Animator> _animator;
    Ref<TextMesh> _nameText;
    Ref<TextMesh> _hpText;
    Ref<TextMesh> _descText;
    Ref<TextMesh> _bountyText;
    Ref<TextMesh> _expText;
    Ref<TextMesh> _damageText;
    Ref<TextMesh> _lockedText;
    UnitType _type = UnitType::Count;
    // The largest picture, in pixels a side, that a portrait shows at full size; most of a unit's picture is
    // clear margin, so it may be larger than the socket.
    float _portraitSize = 28.0f;
};

} // namespace kestrune
