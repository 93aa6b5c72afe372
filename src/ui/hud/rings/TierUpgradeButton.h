#pragma once

#include "core/types/TrapTypes.h"
#include "engine/scene/Object.h"

#include <string>
#include <string_view>

namespace kestrune {

class GameUIManager;
class Hoverable;
class Sprite;
class TextMesh;
class Trap;
class TrapMenu;
struct TrapTierData;

// One choice of the trap ring: -1 sells, -2 chooses the rally point again, a tier number upgrades to it.
class TierUpgradeButton : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(TrapType type, int tierIndex, const TrapTierData* tierData, Trap* trap);
    void UpdateGold(int gold);
    virtual void OnClick();
    void OnToggleHover(Hoverable& item);

    int Index() const { return _index; }
    const TrapTierData* TierData() const { return _tierData; }
    TrapType Type() const { return _trapType; }
    int Price() const { return _price; }
    bool SatisfiesRequirement() const { return _satisfyPassiveRequirement; }
    Sprite* Face() const { return _onSprite.Get(); }
    TextMesh* PriceText() const { return _priceText.Get(); }

    // The mastery level that a tier asks for.
    static int RequiredMastery(int tierIndex);
    // How many traps of one kind may stand at a final tier.
    static int FinalTierLimit();

    Ref<kestrune::GameUIManager> GameUIManager;
    Ref<kestrune::TrapMenu> TrapMenu;

private:
    void SetFace(std::string_view sprite);
    void SetPriceText(const std::string& text, float spacing);
    void ShowPriceText(bool isShown);

    Ref<Sprite> _onSprite;
    Ref<Sprite> _offSprite;
    Ref<TextMesh> _priceText;
    Ref<TextMesh> _priceTextShadow;
    int _index = 0;
    const TrapTierData* _tierData = nullptr;
    int _tooltipViewIndex = -1;
    TrapType _trapType = TrapType::Count;
    int _price = 0;
    bool _satisfyPassiveRequirement = false;
};

} // namespace kestrune
