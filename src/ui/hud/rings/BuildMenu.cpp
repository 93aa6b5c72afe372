/*
 * Runs the ring that opens around a tile to build on it. One way in works out which traps the tile
 * can take and lays a button for each on a circle; a click then builds at once or, for a trap that
 * needs a direction, swaps the buttons for arrows. The other way in starts at the arrows with a
 * trap already chosen. Both share the picked tile, the reserved trap and a hiding flag that blocks
 * clicks while the ring closes. Opening starts slow motion, and a hide told to change the time
 * scale ends it. The ring is moved back onto its tile after each frame's updates.
 */
#include "ui/hud/rings/BuildMenu.h"

#include "engine/data/Enum.h"

#include "battle/CameraManager.h"
#include "battle/GameManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "combat/traps/Trap.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/data/TrapData.h"
#include "core/profile/UserProfile.h"
#include "core/utility/Utility.h"
#include "engine/data/Enum.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/scene/Time.h"
#include "map/Field.h"
#include "map/tiles/Tile.h"
#include "ui/Tweens.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/hud/rings/BuildRules.h"
#include "ui/hud/rings/RingPlacement.h"
#include "ui/hud/rings/TierUpgradeButton.h"
#include "ui/hud/rings/TrapMenu.h"
#include "ui/windows/UIEffect.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

constexpr float ButtonGrowTime = 0.3f;
constexpr float ButtonShrinkTime = 0.15f;
constexpr float RingFadeTime = 0.1f;
constexpr float CoverFadeInTime = 0.3f;
constexpr float CoverFadeOutTime = 0.3f;
constexpr float CoverAlpha = 0.6f;
constexpr float HighlightFadeInTime = 0.3f;
constexpr float HighlightFadeOutTime = 0.1f;
// The ring stays active this long after a hide, so that its shrinks and fades show their start.
constexpr float CloseDelay = 0.0666f;
// The hole in the cover is this much of the buttons' parent's scale.
constexpr float HoleRadiusFactor = 0.6f;

// The pop of a node: it overshoots to 1.03 over 0.2 s and then settles on 1.
constexpr float PopTime = 0.2f;
constexpr float PopPeak = 1.03f;
constexpr float PopCurveFactor = 1.57f;
constexpr float PopSettleSpeed = 40.0f;

// The ring's radius grows with the number of buttons, so that they never overlap.
constexpr float SmallRingRadius = 0.56f;
constexpr float MiddleRingRadius = 0.68f;
constexpr float LargeRingRadius = 0.80f;
constexpr int MiddleRingFrom = 4;
constexpr int LargeRingFrom = 8;

// The bits of Field::GetWallSimpleState, in the arrows' order: left, right, down, up.
constexpr std::array<int, 4> SideBits{1, 2, 4, 8};
// Runs parallel to SideBits, and ShowDirection uses the same index for _directionButtons. The
// arrows must therefore be listed left, right, down, up, and there may be no more than four.
constexpr std::array<Direction, 4> SideDirections{Direction::Left, Direction::Right, Direction::Down,
                                                  Direction::Up};
constexpr int AllSidesWalled = 15;

// Up to three buttons use 0.56, four to seven 0.68, and eight or more 0.80.
float RingRadius(int count) {
    if (count >= LargeRingFrom)
        return LargeRingRadius;
    return count >= MiddleRingFrom ? MiddleRingRadius : SmallRingRadius;
}

// Degrees clockwise from straight up. An odd count puts a button at the top, four buttons sit on
// the diagonals, and other even counts start at the right: two buttons stand at 90 and 270
// degrees, to either side of the tile.
float StartAngle(int count) {
    if (count == 4)
        return 45.0f;
    return count % 2 == 1 ? 0.0f : 90.0f;
}

} // namespace

void BuildMenu::Describe(Fields& fields) {
    fields.Add("_directionButtons", _directionButtons);
    fields.Add("_transform", _transform);
    fields.Add("_buildButtonPrefab", _buildButtonPrefab);
    fields.Add("_directionArrowTransform", _directionArrowTransform);
    fields.Add("_buildButtonParentTransform", _buildButtonParentTransform);
    fields.Add("_blackCover", _blackCover);
    fields.Add("_ringSprite", _ringSprite);
    fields.Add("_tileHighlight", _tileHighlight);
    fields.Add("_zPosition", _zPosition);
    fields.Add("_sellButton", _sellButton);
    fields.Add("_buttonScale", _buttonScale);
    fields.AddHandler<&BuildMenu::OnButtonLeft>("OnButtonLeft", *this);
    fields.AddHandler<&BuildMenu::OnButtonRight>("OnButtonRight", *this);
    fields.AddHandler<&BuildMenu::OnButtonUp>("OnButtonUp", *this);
    fields.AddHandler<&BuildMenu::OnButtonDown>("OnButtonDown", *this);
    fields.AddHandler<&BuildMenu::SellInstallableBarricade>("SellInstallableBarricade", *this);
    fields.AddHandler<&BuildMenu::OnButtonClick1>("OnButtonClick1", *this);
    fields.AddHandler<&BuildMenu::OnButtonClick2>("OnButtonClick2", *this);
    fields.AddHandler<&BuildMenu::OnButtonClick3>("OnButtonClick3", *this);
    fields.AddHandler<&BuildMenu::OnButtonClick4>("OnButtonClick4", *this);
    fields.AddHandler<&BuildMenu::OnButtonClick5>("OnButtonClick5", *this);
    fields.AddHandler<&BuildMenu::OnButtonClick6>("OnButtonClick6", *this);
}

BuildMenu::BuildMenu() {
    // True marks a kind that is built on floor, false one that is built on walls. A kind in
    // neither list is passed over by OfferedTraps, so a new trap has to be entered here before the
    // ring can offer it.
    for (const TrapType type : {TrapType::Spike, TrapType::Barricade, TrapType::Grind, TrapType::Lightning,
                                TrapType::Spring, TrapType::Tar, TrapType::Spin, TrapType::Blackhole})
        _trapInstallTerrainTypeDictionary[type] = true;
    for (const TrapType type :
         {TrapType::Push, TrapType::Wind, TrapType::Bolt, TrapType::Blade, TrapType::Dart, TrapType::Inferno,
          TrapType::Slot, TrapType::Spawner_Demon, TrapType::Spawner_Necromancer, TrapType::Harpoon,
          TrapType::Harvester, TrapType::Hex})
        _trapInstallTerrainTypeDictionary[type] = false;
}

void BuildMenu::Wake() {
    if (!_transform)
        _transform = &Owner();
    // A child of this name takes precedence over the cover set in the fields. Its material is kept
    // because UpdatePosition writes the hole's centre and radius into it.
    if (const Object* const cover = Owner().Find("BlackCover")) {
        if (auto* const sprite = cover->Get<Sprite>()) {
            _blackCover = sprite;
            _blackCoverMaterial = &sprite->GetMaterial();
        }
    }
    // Reached with a cover from the fields when no such child supplied a material.
    if (_blackCover && !_blackCoverMaterial)
        _blackCoverMaterial = &_blackCover->GetMaterial();
}

// Runs late so that the ring follows the tile's place on screen after the camera has moved, as it
// does when Show focuses on the tile.
void BuildMenu::LateUpdate() {
    UpdatePosition();
}

Tile* BuildMenu::PickedTile() const {
    return _pickedTile.Get();
}

// Gives the kinds that the tile can take, in deck order, or an empty list when there is no field,
// no stage profile, or the ground is neither floor nor wall. Gold plays no part: a trap that is
// too dear is still offered, and the click is what refuses it.
std::vector<TrapType> BuildMenu::OfferedTraps(const Tile& tile) const {
    std::vector<TrapType> offers;
    const Field* const field = Field::Instance.Get();
    const GameManager* const battle = GameManager::Instance.Get();
    UserStageProfile* const stageProfile = UserProfile::StageProfile();
    if (!field || !stageProfile)
        return offers;

    const Field::Enclosure blocked = field->IsBlocked(tile.Row(), tile.Col());
    const bool isRallyPointAvailable = field->IsRallyPointAvailable(tile.Row(), tile.Col());

    // A copy, so adding the barricade does not alter the player's deck. Free barricades are
    // offered even when the deck lacks them, and the search keeps a deck that has them from
    // listing them twice.
    std::vector<TrapType> candidates = stageProfile->Deck();
    if (std::ranges::find(candidates, TrapType::Barricade) == candidates.end() && battle &&
        battle->FreeBarricadeCount() > 0)
        candidates.push_back(TrapType::Barricade);

    // A tile that carries an installable barricade counts as wall, so it is offered the wall kinds
    // and no second barricade.
    const TileType ground = tile._trapInstallableBarricade ? TileType::Wall : tile.Type();
    if (ground != TileType::Floor && ground != TileType::Wall)
        return offers;

    for (const TrapType type : candidates) {
        const auto ground_ = _trapInstallTerrainTypeDictionary.find(type);
        const TrapData* const data = DataManager::GetTrapData(type);
        if (ground_ == _trapInstallTerrainTypeDictionary.end() || !data ||
            !BuildRules::IsUsableInStage(*data))
            continue;
        const bool isFloorKind = ground_->second;
        // A wall refuses floor kinds, and everything when it is enclosed all around. Blocked on
        // its sides only, it still takes kinds that need no direction; without a rally point it
        // refuses those that ask for a position. On floor the enclosure does not matter: wall
        // kinds drop out, and a barricade must also pass its own rule.
        if (ground == TileType::Wall) {
            if (isFloorKind || blocked.allAround || (blocked.onAllSides && data->UseDirection) ||
                (!isRallyPointAvailable && data->RequirePositionInput))
                continue;
        } else if (!isFloorKind || (type == TrapType::Barricade && !BuildRules::IsBarricadeAllowed(tile))) {
            continue;
        }
        offers.push_back(type);
    }
    return offers;
}

void BuildMenu::Show(Tile* tile, int gold) {
    if (!tile)
        return;
    TutorialManager::HideTutorial(TutorialType::BuildTrap2);
    TutorialManager::HideTutorial(TutorialType::BuildTrap1);
    if (_tileHighlight)
        _tileHighlight->Owner().SetLocalScale(RingPlacement::Zoom());

    _pickedTile = tile;
    std::vector<TrapType> offers = OfferedTraps(*tile);
    // Tested before slow motion and Open, so a tile that can take nothing neither slows the battle
    // nor brings up the ring. The traps of the previous opening also stay in place.
    if (offers.empty())
        return;
    _availableTraps = std::move(offers);
    const int count = static_cast<int>(_availableTraps.size());

    if (GameManager* const battle = GameManager::Instance.Get())
        battle->SetTimeScale(TimeActionType::StartSlowMotion, 1.0f);
    if (GameUIManager* const hud = GameUIManager::Instance.Get())
        hud->UpdateSpeedButtons();
    Open(*tile);

    Object* const buttonParent = _buildButtonParentTransform ? _buildButtonParentTransform.Get() : &Owner();
    // The buttons are a pool that only grows: a ring of six after one of four creates two more. If
    // creation fails the loop stops, and the layout below makes do with the buttons there are.
    while (std::ssize(_buildButtons) < count) {
        auto* const button = Utility::Instantiate<BuildButton>(_buildButtonPrefab, buttonParent);
        if (!button)
            break;
        button->Owner().SetLocalScale(0.0f);
        button->SetGameUIManager(GameUIManager::Instance.Get());
        _buildButtons.emplace_back(button);
    }
    for (const Ref<Object>& arrow : _directionButtons) {
        if (arrow)
            arrow->SetActive(false);
    }
    // All are switched off first and only those needed come back on, so a smaller ring shows no
    // leftovers from a larger one.
    for (const Ref<BuildButton>& button : _buildButtons) {
        if (button)
            button->Owner().SetActive(false);
    }

    // Four offers give a radius of 0.68 and a start of 45 degrees. Button 3 then stands at (0.48,
    // 0.48), upper right, button 2 at 135 degrees, button 1 at 225 and button 0 at 315, upper
    // left.
    const float radius = RingRadius(count);
    const float startAngle = StartAngle(count);
    for (int k = std::min(count, static_cast<int>(_buildButtons.size())) - 1; k >= 0; --k) {
        BuildButton* const button = _buildButtons[static_cast<size_t>(k)].Get();
        if (!button)
            continue;
        // Clockwise from straight up, the last kind first.
        const float angle =
            (startAngle + static_cast<float>(count - 1 - k) * 360.0f / static_cast<float>(count)) * Pi /
            180.0f;
        button->Owner().SetLocalPosition({radius * std::sin(angle), radius * std::cos(angle)}, 0.0f);
        button->Owner().SetActive(true);
        // Button k always carries trap k of _availableTraps, the list that OnButtonClick indexes;
        // the two must stay in step.
        button->SetType(_availableTraps[static_cast<size_t>(k)]);
        button->SetSelectedTile(tile);
        // Named by what it builds, so that scripts and tests can find it.
        button->Owner().SetName("RingButton_" +
                                std::string(EnumName(_availableTraps[static_cast<size_t>(k)])));
        StartRoutine(Coroutine_ScaleTo(&button->Owner(), _buttonScale, ButtonGrowTime));
    }
    if (_buildButtonParentTransform)
        StartRoutine("Coroutine_ShowMenu", Coroutine_ShowMenu(_buildButtonParentTransform));

    if (_sellButton) {
        Trap* const barricade = tile->_trapInstallableBarricade.Get();
        // Remembered so that HideBuildButtons shrinks the sell button only when this opening
        // showed it.
        _isSellButtonShown = barricade != nullptr;
        _sellButton->Owner().SetActive(_isSellButtonShown);
        if (barricade) {
            _sellButton->Init(barricade->Type(), -1, nullptr, barricade);
            _sellButton->Owner().SetLocalScale(0.0f);
            StartRoutine(Coroutine_ScaleTo(&_sellButton->Owner(), _buttonScale, ButtonGrowTime));
        }
    }

    FadeIn();
    // Comes after the layout, because UpdateGold passes over buttons that are not yet active.
    UpdateGold(gold);
    if (CameraManager* const cameras = RingPlacement::Cameras())
        cameras->FocusPoint(tile->Position());
    GameConstants::PlaySFX("swoosh");
}

void BuildMenu::Show(Tile* tile, TrapType type) {
    if (!tile)
        return;
    // Opened straight into its arrows by the continuous selection, the ring brings its own slow motion,
    // cover and ring, which an opening with buttons would have brought.
    const bool wasClosed = !IsVisible() || _isHiding;
    _pickedTile = tile;
    _reservedTrapType = type;
    if (wasClosed) {
        if (GameManager* const battle = GameManager::Instance.Get())
            battle->SetTimeScale(TimeActionType::StartSlowMotion, 1.0f);
        if (GameUIManager* const hud = GameUIManager::Instance.Get())
            hud->UpdateSpeedButtons();
        if (_tileHighlight)
            _tileHighlight->Owner().SetLocalScale(RingPlacement::Zoom());
        _isSellButtonShown = false;
        if (_sellButton)
            _sellButton->Owner().SetActive(false);
    }
    // Activates the ring and clears _isHiding, which is why wasClosed is worked out before this
    // call.
    Open(*tile);
    for (const Ref<Object>& arrow : _directionButtons) {
        if (arrow)
            arrow->SetActive(false);
    }
    // From a closed ring the old buttons vanish at once. In an open ring they are left active
    // here, and ShowDirection shrinks them away.
    if (wasClosed) {
        for (const Ref<BuildButton>& button : _buildButtons) {
            if (button)
                button->Owner().SetActive(false);
        }
        FadeIn();
        GameConstants::PlaySFX("swoosh");
    }
    // Must follow Open: with a single open side it builds and hides straight away, and a later
    // Open would cancel that hide.
    ShowDirection();
    UpdatePosition();
}

void BuildMenu::Open(const Tile& tile) {
    // A close still pending from the last hide would otherwise deactivate the ring that is just
    // opening.
    StopRoutine("Coroutine_Close");
    _isHiding = false;
    Owner().SetActive(true);
    // UpdatePosition replaces this with the interface position of _pickedTile, so callers set the
    // picked tile before they call Open.
    Owner().SetLocalPosition(tile.Position(), _zPosition);
    UpdatePosition();
}

void BuildMenu::FadeIn() {
    // Ends the fades of a hide still under way, which run under the same name and would pull the
    // ring and cover back to transparent.
    StopRoutine("Coroutine_FadeTo");
    if (_ringSprite)
        StartRoutine("Coroutine_FadeTo", Coroutine_FadeTo(_ringSprite, 1.0f, RingFadeTime));
    if (_tileHighlight)
        _tileHighlight->Fade(1.0f, HighlightFadeInTime);
    if (_blackCover)
        StartRoutine("Coroutine_FadeTo", Coroutine_FadeTo(_blackCover, CoverAlpha, CoverFadeInTime));
}

// Swaps the buttons for the arrows, or builds without asking when there is only one way to face.
// It relies on _pickedTile and _reservedTrapType being set.
void BuildMenu::ShowDirection() {
    HideBuildButtons();
    if (_directionArrowTransform)
        StartRoutine("Coroutine_ShowMenu", Coroutine_ShowMenu(_directionArrowTransform));

    const Tile* const tile = _pickedTile.Get();
    const Field* const field = Field::Instance.Get();
    if (!tile || !field)
        return;
    // A set bit is a wall on that side. A value of 13, which is 1 + 4 + 8, leaves only bit 2
    // clear, so openSides is 1, openSide is 1, and the trap is built facing right.
    const int walls = field->GetWallSimpleState(tile->Row(), tile->Col());
    int openSides = 0;
    int openSide = -1;
    for (int i = 0; i < 4; ++i) {
        if ((walls & SideBits[static_cast<size_t>(i)]) == 0) {
            ++openSides;
            openSide = i;
        }
    }
    if (openSides == 1) {
        if (GameManager* const battle = GameManager::Instance.Get())
            battle->InstallTrap(tile->Row(), tile->Col(), _reservedTrapType,
                                SideDirections[static_cast<size_t>(openSide)]);
        Hide(true);
        return;
    }
    // A passable tile gets every arrow, even towards a wall. Otherwise a walled side loses its
    // arrow: with walls at 5, left and down are hidden while right and up remain.
    const bool isPassable = tile->IsPassable(false);
    for (size_t i = 0; i < _directionButtons.size(); ++i) {
        if (_directionButtons[i])
            _directionButtons[i]->SetActive(isPassable || (walls & SideBits[i]) == 0);
    }
}

void BuildMenu::OnButtonLeft() {
    OnDirectionClick(Direction::Left);
}
void BuildMenu::OnButtonRight() {
    OnDirectionClick(Direction::Right);
}
void BuildMenu::OnButtonUp() {
    OnDirectionClick(Direction::Up);
}
void BuildMenu::OnButtonDown() {
    OnDirectionClick(Direction::Down);
}

void BuildMenu::OnDirectionClick(Direction direction) {
    // A second tap while the ring closes would build a second trap.
    if (_isHiding)
        return;
    GameConstants::PlaySFX("metal_lock");
    const Tile* const tile = _pickedTile.Get();
    // The kind was reserved earlier, by OnButtonClick or by the Show that takes a type; the arrow
    // adds only the direction.
    if (GameManager* const battle = GameManager::Instance.Get(); battle && tile)
        battle->InstallTrap(tile->Row(), tile->Col(), _reservedTrapType, direction);
    Hide(true);
}

void BuildMenu::HideBuildButtons() {
    for (auto button = _buildButtons.rbegin(); button != _buildButtons.rend(); ++button) {
        // The buttons stay active at scale 0 after this. The next opening, or the end of a close,
        // is what takes them off.
        if (*button && (*button)->Owner().IsActiveSelf())
            StartRoutine(Coroutine_ScaleTo(&(*button)->Owner(), 0.0f, ButtonShrinkTime));
    }
    if (_sellButton && _isSellButtonShown)
        StartRoutine(Coroutine_ScaleTo(&_sellButton->Owner(), 0.0f, ButtonShrinkTime));
}

// Starts the closing animations and returns at once; Coroutine_Close deactivates the ring shortly
// after. With changeTimeScale false the slow motion goes on, which suits a caller that opens
// something else in its place.
void BuildMenu::Hide(bool changeTimeScale) {
    // Raised first and lowered by Coroutine_Close or by a new Open. In between, the click handlers
    // that test it do nothing.
    _isHiding = true;
    // The pop and the shrink write the same scales, so a pop still running has to end before the
    // shrinks start.
    StopRoutine("Coroutine_ShowMenu");
    StopRoutine("Coroutine_FadeTo");
    if (_buildButtonParentTransform)
        StartRoutine(Coroutine_ScaleTo(_buildButtonParentTransform, 0.0f, ButtonShrinkTime));
    HideBuildButtons();
    if (_directionArrowTransform)
        StartRoutine(Coroutine_ScaleTo(_directionArrowTransform, 0.0f, ButtonShrinkTime));

    if (_ringSprite)
        StartRoutine("Coroutine_FadeTo", Coroutine_FadeTo(_ringSprite, 0.0f, RingFadeTime));
    if (_blackCover)
        StartRoutine("Coroutine_FadeTo", Coroutine_FadeTo(_blackCover, 0.0f, CoverFadeOutTime));
    if (_tileHighlight)
        _tileHighlight->Fade(0.0f, HighlightFadeOutTime);

    // Started under a name so that Open can call it off when the ring is wanted again before the
    // delay is over.
    StartRoutine("Coroutine_Close", Coroutine_Close());
    if (changeTimeScale) {
        if (GameManager* const battle = GameManager::Instance.Get())
            battle->SetTimeScale(TimeActionType::EndSlowMotion, 1.0f);
    }
    GameConstants::PlaySFX("swoosh");
}

// An amount that arrives while the ring is hidden is not stored; each opening with buttons brings
// its own.
void BuildMenu::UpdateGold(int gold) {
    if (!IsVisible())
        return;
    for (const Ref<BuildButton>& button : _buildButtons) {
        if (button && button->Owner().IsActiveSelf())
            button->UpdateGold(gold);
    }
}

void BuildMenu::UpdatePosition() {
    const Tile* const tile = _pickedTile.Get();
    if (!tile)
        return;
    // The tile lives in the battle's space and the ring in the interface's, so the position is
    // converted anew on every call.
    const Vector2 position = RingPlacement::ToInterface(tile->Position());
    Owner().SetLocalPosition(position, _zPosition);
    if (_blackCoverMaterial) {
        // The hole follows the scale of the buttons' parent, so it opens and pops together with
        // them: a scale of 1 gives a radius of 0.6, and the peak of 1.03 gives about 0.62.
        const float scale = _buildButtonParentTransform ? _buildButtonParentTransform->LocalScale().x : 1.0f;
        _blackCoverMaterial->SetFloat("_CenterX", position.x);
        _blackCoverMaterial->SetFloat("_CenterY", position.y);
        _blackCoverMaterial->SetFloat("_Radius", scale * HoleRadiusFactor);
    }
}

void BuildMenu::SellInstallableBarricade() {
    if (_isHiding)
        return;
    Tile* const tile = _pickedTile.Get();
    GameUIManager* const hud = GameUIManager::Instance.Get();
    if (tile && tile->_trapInstallableBarricade && hud) {
        // The call below names no trap, so the barricade is handed to the trap menu before it. Its
        // -1 and null are the same pair the sell button was set up with in Show.
        if (hud->_trapMenu)
            hud->_trapMenu->SetTrap(tile->_trapInstallableBarricade.Get());
        hud->OnClickTierUpgradeButton(-1, nullptr);
    }
    Hide(true);
}

// Takes a position in _availableTraps. One outside the list turns into TrapType::Count, which
// stands for no trap here and merely closes the ring.
void BuildMenu::OnButtonClick(int index) {
    if (_isHiding)
        return;
    const TrapType type = index >= 0 && index < std::ssize(_availableTraps)
                              ? _availableTraps[static_cast<size_t>(index)]
                              : TrapType::Count;
    if (type == TrapType::Count) {
        Hide(true);
        return;
    }
    GameManager* const battle = GameManager::Instance.Get();
    const TrapData* const data = DataManager::GetTrapData(type);
    // Too little gold, or no data for the kind, leaves the ring open so that the player can choose
    // again.
    if (!battle || !data || battle->Gold() < DataManager::GetTrapPrice(type))
        return;
    // Nothing is built yet: the kind is only reserved, and the arrow's click or a lone open side
    // installs it.
    if (data->UseDirection) {
        _reservedTrapType = type;
        ShowDirection();
        return;
    }
    // A kind that uses no direction is not asked for one and is installed with Down.
    if (const Tile* const tile = _pickedTile.Get())
        battle->InstallTrap(tile->Row(), tile->Col(), type, Direction::Down);
    Hide(true);
}

Routine BuildMenu::Coroutine_ScaleTo(Ref<Object> target, float scale, float duration) {
    auto scaling = Tweens::ScaleTo(target, scale, duration);
    co_await std::move(scaling);
    // Runs after every scaling that completes, shrinks included, so that the tutorial points at a
    // button only once it has reached its full size.
    PointTutorialAtButton();
}

// Looks for the button that the current tutorial step wants, Dart in the first and Spike in the
// second. At any other step Count skips the search, but the two hides below still run.
void BuildMenu::PointTutorialAtButton() const {
    const TutorialType step = TutorialManager::CurrentTutorialIndex;
    const TrapType wanted = step == TutorialType::BuildTrap1_Cover   ? TrapType::Dart
                            : step == TutorialType::BuildTrap2_Cover ? TrapType::Spike
                                                                     : TrapType::Count;
    if (wanted != TrapType::Count) {
        for (const Ref<BuildButton>& button : _buildButtons) {
            if (button && button->Owner().IsActiveSelf() && button->Type() == wanted) {
                // Recorded before the covers are hidden, so the button is already known when the
                // tutorial moves on from them.
                TutorialManager::FirstStageButton = &button->Owner();
                break;
            }
        }
    }
    TutorialManager::HideTutorial(TutorialType::BuildTrap1_Cover);
    TutorialManager::HideTutorial(TutorialType::BuildTrap2_Cover);
}

Routine BuildMenu::Coroutine_FadeTo(Ref<Sprite> sprite, float alpha, float duration) {
    return Tweens::FadeTo(sprite, alpha, duration);
}

Routine BuildMenu::Coroutine_ShowMenu(Ref<Object> target) {
    if (!target)
        co_return;
    target->SetLocalScale(0.0f);
    float value = 0.0f;
    // The sine climbs over 0.2 s from 0 towards 1.03. The target is tested after each wait,
    // because it may have been destroyed in the meantime.
    for (float t = 0.0f; t < PopTime; t += Time::UnscaledDelta()) {
        value = PopPeak * std::sin(PopCurveFactor * std::min(t, PopTime) / PopTime);
        target->SetLocalScale(value);
        co_await NextFrame();
        if (!target)
            co_return;
    }
    // The loop can end a step short of the top, so the peak is written once in full.
    value = PopPeak * std::sin(PopCurveFactor);
    target->SetLocalScale(value);
    // The falling value is not written to the target; it only measures how long the peak stands.
    // At 60 frames a second one step takes off about 0.67, so the peak lasts a single frame before
    // the scale goes to 1.
    while (value >= 1.0f) {
        co_await NextFrame();
        if (!target)
            co_return;
        value -= PopSettleSpeed * Time::UnscaledDelta();
    }
    target->SetLocalScale(1.0f);
}

Routine BuildMenu::Coroutine_Close() {
    // About four frames at 60 a second, in unscaled time so that slow motion does not stretch it.
    // The 0.15 s shrinks are not finished by then.
    for (float t = 0.0f; t < CloseDelay; t += Time::UnscaledDelta())
        co_await NextFrame();
    _isHiding = false;
    Owner().SetLocalScale(1.0f);
    // The cut-off shrink leaves the parents at a partial scale. An opening straight into the
    // arrows does not pop the buttons' parent, yet sizes the cover's hole by it, so it has to be
    // back at 1.
    if (_buildButtonParentTransform)
        _buildButtonParentTransform->SetLocalScale(1.0f);
    if (_directionArrowTransform)
        _directionArrowTransform->SetLocalScale(1.0f);
    Owner().SetActive(false);
}

} // namespace kestrune
