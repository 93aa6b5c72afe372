/*
 * Dresses a button as one trap, consumable or account upgrade and answers its taps, price changes,
 * recharge and flash. The SetType overloads share one state: they clear the other two kinds, so at
 * most one of the three data pointers is set, and the later methods branch on which one it is. The
 * base click also needs a manager from SetGameUIManager, and a build goes to the tile stored by
 * SetSelectedTile. AvailableTrapButton keeps the same faces but sends its clicks to the load-out
 * menu or the upgrade window instead.
 */
#include "ui/hud/bar/BuildButton.h"

#include "battle/GameManager.h"
#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/data/UpgradeData.h"
#include "core/text/TextManager.h"
#include "engine/controls/Hoverable.h"
#include "engine/drawing/ClippedSprite.h"
#include "engine/drawing/Sprite.h"
#include "engine/scene/Time.h"
#include "engine/sound/Sound.h"
#include "engine/text/TextMesh.h"
#include "map/tiles/Tile.h"
#include "ui/hud/GameUIManager.h"
#include "ui/windows/loadout/LoadOutMenu.h"
#include "ui/windows/mastery/UpgradeWindow.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace kestrune {
namespace {

constexpr Color Grey{0.15f, 0.15f, 0.15f, 1.0f};
constexpr Color Red{1.0f, 0.0f, 0.0f, 1.0f};
// The tooltip stands this far above the button, so that it never covers it.
constexpr Vector3 TooltipOffset{0.0f, 0.16f, 0.0f};
constexpr float FlashRiseTime = 0.1f;
constexpr float FlashFallTime = 0.3f;

// The pop curve, which overshoots the linear rise a little at first.
float Pop(float p) {
    constexpr float QuarterTurn = 1.57f;
    // At the ends it gives 0 and very nearly 1; halfway, at 0.5, it is already about 0.90, so a
    // flash is bright for most of its length.
    return std::sin(QuarterTurn * std::sin(QuarterTurn * p));
}

void SetFaceColor(Sprite* face, Color color) {
    if (face)
        face->SetColor(color);
}

void SetFacePicture(Sprite* face, std::string_view name) {
    if (face)
        face->SetPicture(name);
}

} // namespace

void BuildButton::Describe(Fields& fields) {
    fields.Add("_onSprite", _onSprite);
    fields.Add("_offSprite", _offSprite);
    fields.Add("_whiteSprite", _whiteSprite);
    fields.Add("_priceText", _priceText);
    fields.Add("_priceTextShadow", _priceTextShadow);
    fields.Add("_onCooldownSprite", _onCooldownSprite);
    fields.Add("_offCooldownSprite", _offCooldownSprite);
    fields.Add("_trapBlockSpriteName", _trapBlockSpriteName);
    fields.Add("_consumableBlockSpriteName", _consumableBlockSpriteName);
    fields.Add("_consumableWhiteSpriteName", _consumableWhiteSpriteName);
    fields.Add("TooltipOnly", TooltipOnly);
    fields.Add("IsFreeBarricadeButton", IsFreeBarricadeButton);
    // Both handlers point to virtual methods, so a tap or hover on an AvailableTrapButton reaches
    // its override, and that class need not register them again.
    fields.AddHandler<&BuildButton::OnClick>("OnClick", *this);
    fields.AddHandler<&BuildButton::OnToggleHover>("OnToggleHover", *this);
}

void BuildButton::Start() {
    // "BuildButton_3" is the third slot; a name without a number after its first "_" keeps the index.
    const std::string& name = Owner().Name();
    const size_t underscore = name.find('_');
    if (underscore == std::string::npos)
        return;
    const size_t begin = underscore + 1;
    // Without a second "_" the find returns npos, which the min turns into the name's length. In
    // "BuildButton_3" the digits run from 12 to 13.
    const size_t end = std::min(name.find('_', begin), name.size());
    int index = 0;
    const char* const first = name.data() + begin;
    const char* const last = name.data() + end;
    const auto [stop, error] = std::from_chars(first, last, index);
    // The whole part must be a number: "3a" stops before the end and is refused, and an empty part
    // is an error. The number is stored as it stands, so "BuildButton_3" gives index 3, not 2.
    if (error == std::errc() && stop == last && first != last)
        _index = index;
}

// Count means no trap. The colours go back to white whatever the gold is, so a trap that is too
// dear stays white until the next UpdateGold.
void BuildButton::SetType(TrapType type) {
    _consumableType = ConsumableTrapType::Count;
    _scalableType = ScalableUpgradeType::Count;
    _consumableData = nullptr;
    _scalableData = nullptr;
    _type = type;
    SetFaceColor(_onSprite.Get(), Color::White);
    SetFaceColor(_offSprite.Get(), Color::White);
    if (_priceText)
        _priceText->SetColor(Color::White);

    _data = type == TrapType::Count ? nullptr : DataManager::GetTrapData(type);
    // Count and a trap without data end alike, with the blocked picture and no price. In the
    // second case Type() still returns the type that was passed in, while clicks and gold changes
    // do nothing because they test the data.
    if (!_data) {
        SetFacePicture(_onSprite.Get(), _trapBlockSpriteName);
        SetFacePicture(_offSprite.Get(), _trapBlockSpriteName);
        SetPriceVisibility(false);
        return;
    }
    SetFacePicture(_onSprite.Get(), _data->Icon);
    SetFacePicture(_offSprite.Get(), _data->Icon);
    SetPriceText(DataManager::GetTrapPrice(type));
    SetPriceVisibility(true);
}

// Unlike a trap's, this price comes straight from the data record and is written once: UpdateGold
// skips a button without trap data, so neither the number nor its colour follows the gold.
void BuildButton::SetType(ConsumableTrapType type) {
    _type = TrapType::Count;
    _scalableType = ScalableUpgradeType::Count;
    _data = nullptr;
    _scalableData = nullptr;
    _consumableType = type;
    SetFaceColor(_onSprite.Get(), Color::White);
    SetFaceColor(_offSprite.Get(), Color::White);
    if (_priceText)
        _priceText->SetColor(Color::White);

    _consumableData = type == ConsumableTrapType::Count ? nullptr : DataManager::GetConsumableTrapData(type);
    if (!_consumableData) {
        SetFacePicture(_onSprite.Get(), _consumableBlockSpriteName);
        SetFacePicture(_offSprite.Get(), _consumableBlockSpriteName);
        SetFacePicture(_whiteSprite.Get(), _consumableWhiteSpriteName);
        SetPriceVisibility(false);
        return;
    }
    SetFacePicture(_onSprite.Get(), _consumableData->Icon);
    SetFacePicture(_offSprite.Get(), _consumableData->Icon);
    // The cooldown faces take the same icon as the button, so the part that SetCooldown clips has
    // the same shape as the face.
    SetFacePicture(_onCooldownSprite.Get(), _consumableData->Icon);
    SetFacePicture(_offCooldownSprite.Get(), _consumableData->Icon);
    SetPriceText(_consumableData->Price);
    SetPriceVisibility(true);
}

// The price is hidden before the lookup, so one left by an earlier trap or consumable goes away
// whether or not the upgrade has data.
void BuildButton::SetType(ScalableUpgradeType type) {
    _type = TrapType::Count;
    _consumableType = ConsumableTrapType::Count;
    _data = nullptr;
    _consumableData = nullptr;
    _scalableType = type;
    SetFaceColor(_onSprite.Get(), Color::White);
    SetFaceColor(_offSprite.Get(), Color::White);
    if (_priceText)
        _priceText->SetColor(Color::White);
    // An account upgrade has no price to show.
    SetPriceVisibility(false);

    _scalableData = type == ScalableUpgradeType::Count ? nullptr : DataManager::GetScalableUpgradeData(type);
    if (!_scalableData) {
        SetFacePicture(_onSprite.Get(), _trapBlockSpriteName);
        SetFacePicture(_offSprite.Get(), _trapBlockSpriteName);
        return;
    }
    SetFacePicture(_onSprite.Get(), _scalableData->Icon);
    SetFacePicture(_offSprite.Get(), _scalableData->Icon);
    SetFacePicture(_onCooldownSprite.Get(), _scalableData->Icon);
    SetFacePicture(_offCooldownSprite.Get(), _scalableData->Icon);
}

// TooltipOnly is tested before the build, so such a button explains its item and never builds.
// Otherwise just a trap acts here; a tap on a consumable or an upgrade does nothing.
void BuildButton::OnClick() {
    if (!_gameUIManager)
        return;
    if (TooltipOnly) {
        ShowTooltip();
        return;
    }
    if (_data) {
        Sound::Play("metal_lock");
        _gameUIManager->OnClickBuildButton(_type, _selectedTile.Get());
    }
}

// Uses the manager without a test, so a caller must check it first, as OnClick does. The
// free-barricade flag wins over any item the button holds, and an upgrade gets no tooltip.
void BuildButton::ShowTooltip() {
    const Vector2 position = Owner().WorldPosition();
    const Vector3 at = Vector3{position.x, position.y, Owner().WorldZ()} + TooltipOffset;
    if (IsFreeBarricadeButton) {
        // Outside a battle there is no GameManager and the count reads 0. Counts of 0 and 1 take
        // no plural ending; 2 and more do.
        const int count = GameManager::Instance ? GameManager::Instance->FreeBarricadeCount() : 0;
        const std::string ending =
            count < 2 ? std::string() : TextManager::GetLocalizedText("@UI_PluralEnding");
        const std::string title = TextManager::GetLocalizedText("@UI_FreeBarricadeTitle");
        const std::string text = TextManager::Format("@UI_FreeBarricadeDesc", count, ending);
        _tooltipViewIndex = _gameUIManager->ShowTooltip(title, text, at, true);
    } else if (_consumableData) {
        _tooltipViewIndex = _gameUIManager->ShowTooltip(_consumableType, at);
    } else if (_data) {
        _tooltipViewIndex = _gameUIManager->ShowTooltip(_type, at);
    }
}

void BuildButton::OnToggleHover(Hoverable&) {}

void BuildButton::UpdateGold(int gold) {
    if (!_data)
        return;
    // The price follows the battle, as a free barricade's does once the free ones are used up, so it is
    // read again with every change of gold and the shown price never lags behind the greying.
    const int price = DataManager::GetTrapPrice(_type);
    SetPriceText(price);
    // Gold equal to the price is enough: at a price of 50, 50 gold keeps the button white, while
    // 49 turns the faces grey and the price red.
    const bool isAffordable = gold >= price;
    SetFaceColor(_onSprite.Get(), isAffordable ? Color::White : Grey);
    SetFaceColor(_offSprite.Get(), isAffordable ? Color::White : Grey);
    if (_priceText)
        _priceText->SetColor(isAffordable ? Color::White : Red);
}

// The value moves the second number of the clip: 0.25 gives 0, 0.25, 1, 1, and 1.2 is cut to 1.
// Both faces get the same clip, so switching between them shows the same recharge.
void BuildButton::SetCooldown(float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    const Rect clip{0.0f, v, 1.0f, 1.0f};
    if (_onCooldownSprite)
        _onCooldownSprite->SetClip(clip);
    if (_offCooldownSprite)
        _offCooldownSprite->SetClip(clip);
}

// The running flash is stopped first; two at once would both write the alpha each frame. A
// repeated call therefore starts again from dark.
void BuildButton::Flash() {
    StopRoutine("Coroutine_Flash");
    StartRoutine("Coroutine_Flash", Coroutine_Flash());
}

Routine BuildButton::Coroutine_Flash() {
    if (!_whiteSprite)
        co_return;
    // Game time, so that a flash stops with the battle's pause.
    _whiteSprite->SetColor(Color::White);
    // The first pass sets the alpha to 0 before it yields, so the full white set above is not seen
    // for a frame.
    for (float t = 0.0f; t < FlashRiseTime; t += Time::Delta()) {
        _whiteSprite->SetAlpha(Pop(t / FlashRiseTime));
        co_await NextFrame();
    }
    // Runs the same curve backwards: 0.15 seconds into the fall the argument is 0.5 and the alpha
    // is still about 0.90.
    for (float t = 0.0f; t < FlashFallTime; t += Time::Delta()) {
        _whiteSprite->SetAlpha(Pop(1.0f - t / FlashFallTime));
        co_await NextFrame();
    }
    // The last pass stops short of the end of the curve, so without this line a faint white would
    // remain.
    _whiteSprite->SetAlpha(0.0f);
}

void BuildButton::SetGameUIManager(GameUIManager* manager) {
    _gameUIManager = manager;
}

void BuildButton::SetSelectedTile(Tile* tile) {
    _selectedTile = tile;
}

Tile* BuildButton::SelectedTile() const {
    return _selectedTile.Get();
}

void BuildButton::SetPriceText(int price) {
    const std::string text = std::to_string(price);
    if (_priceText)
        _priceText->SetText(text);
    if (_priceTextShadow)
        _priceTextShadow->SetText(text);
}

void BuildButton::SetPriceVisibility(bool isShown) {
    if (_priceText)
        _priceText->Owner().SetActive(isShown);
    if (_priceTextShadow)
        _priceTextShadow->Owner().SetActive(isShown);
}

void AvailableTrapButton::Describe(Fields& fields) {
    BuildButton::Describe(fields);
    fields.Add("_loadOutMenu", _loadOutMenu);
    fields.Add("_upgradeWindow", _upgradeWindow);
    fields.Add("_highlightSprite", _highlightSprite);
    fields.Add("_levelTexts", _levelTexts);
}

// Level 0 hides the first text's object and leaves the old number in place. Other levels write the
// same number to both texts, but the second one's own object is not switched here.
void AvailableTrapButton::SetLevel(int level) {
    if (_levelTexts[0])
        _levelTexts[0]->Owner().SetActive(level != 0);
    if (level == 0)
        return;
    const std::string text = std::to_string(level);
    for (const Ref<TextMesh>& levelText : _levelTexts) {
        if (levelText)
            levelText->SetText(text);
    }
}

void AvailableTrapButton::SetLoadOutMenu(LoadOutMenu* menu) {
    _loadOutMenu = menu;
}

void AvailableTrapButton::SetUpgradeWindow(UpgradeWindow* window) {
    _upgradeWindow = window;
}

void AvailableTrapButton::SetHighlight(bool state) {
    if (_highlightSprite)
        _highlightSprite->Owner().SetActive(state);
}

// The base click is not called, so there is no manager, tooltip or sound here. With both targets
// set the load-out menu wins, and it ignores account upgrades, which go to the upgrade window
// alone.
void AvailableTrapButton::OnClick() {
    if (_loadOutMenu) {
        if (_data)
            _loadOutMenu->OnClickTrapButton(_type);
        else if (_consumableData)
            _loadOutMenu->OnClickTrapButton(_consumableType);
    } else if (_upgradeWindow) {
        if (_data)
            _upgradeWindow->OnClickTrapButton(_type);
        else if (_consumableData)
            _upgradeWindow->OnClickTrapButton(_consumableType);
        else if (_scalableData)
            _upgradeWindow->OnClickTrapButton(_scalableType);
    }
}

// The handler is called with the hover item, and the call is dropped when the pointer is no longer
// over it, so the menu hears of no hover ending. The upgrade window takes no part in hovering.
void AvailableTrapButton::OnToggleHover(Hoverable& item) {
    if (!_loadOutMenu || !item.IsOver())
        return;
    if (_data)
        _loadOutMenu->OnHoverTrapButton(_type);
    else if (_consumableData)
        _loadOutMenu->OnHoverTrapButton(_consumableType);
}

} // namespace kestrune
