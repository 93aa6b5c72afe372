/*
 * Declares a panel component whose SetInfo overloads replace the current selection, while Update
 * keeps it drawn and later closes it. Other code opens it with SetInfo, closes it with Hide and
 * asks IsShown; the private methods serve those calls and Update.
 */
#pragma once

#include "engine/scene/Object.h"

#include <string_view>

namespace kestrune {

class Decoration;
class HittableObject;
class MineCart;
class ProgressBar;
class TextMesh;
class Trap;

// The info panel that slides down from the top edge with the numbers of what the player selected.
class TopPanel : public Component {
public:
    void Describe(Fields& fields) override;
    void Update() override;

    void SetInfo(Trap* trap);
    void SetInfo(std::string_view title, std::string_view description, int count, int maxCount);
    void SetInfo(HittableObject* hittableObject);
    void SetInfo(MineCart* mineCart);
    void SetInfo(Decoration* decoration);
    void Hide();
    // Turns false when Hide begins, while the panel may still be sliding out.
    bool IsShown() const { return _visibleTime > 0.0f; }

    // Added to both heights below, so it shifts the whole slide without changing its length.
    float YPositionOffset = 0.0f;
    float showY = 1.19f;
    float hideY = 1.7f;

private:
    void Show();
    void StopSlides();
    void Remember(Trap* trap, HittableObject* hittableObject, MineCart* mineCart, Decoration* decoration);
    static bool IsBoulder(const Decoration& decoration);
    void SetTexts(std::string_view title, std::string_view level, std::string_view stat1,
                  std::string_view stat2);
    void SetNumber(std::string_view number, float bar);
    void UpdateTrapInfo(Trap& trap);
    void UpdateObjectInfo(HittableObject& hittableObject);
    void UpdateMineCartInfo(MineCart& mineCart);
    void UpdateDecorationInfo(Decoration& decoration);
    Routine Coroutine_Show();
    Routine Coroutine_Hide();

    Ref<Object> _topPanelTransform;
    Ref<TextMesh> _trapNameText;
    Ref<ProgressBar> _cooldownProgress;
    Ref<TextMesh> _levelText;
    Ref<TextMesh> _stat1Text;
    Ref<TextMesh> _stat2Text;
    Ref<TextMesh> _cooldownText;
    // Remember sets at most one of these four and clears the others.
    Ref<Trap> _lastTrap;
    Ref<HittableObject> _lastObject;
    Ref<Decoration> _lastDecoration;
    Ref<MineCart> _lastMineCart;
    // Seconds left before the panel closes by itself; zero or less means closed or closing.
    float _visibleTime = 0.0f;
};

} // namespace kestrune
