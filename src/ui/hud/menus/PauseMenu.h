#pragma once

#include "engine/scene/Object.h"

#include <string_view>
#include <vector>

namespace kestrune {

class GameUIManager;
class Sprite;
class TextMesh;

// The battle's pause window: it pauses the battle, lowers the music and shows a tip; its buttons open the
// options or, after a confirmation, leave or restart the battle.
class PauseMenu : public Component {
public:
    void Describe(Fields& fields) override;

    void TogglePauseMenu();
    bool IsPauseMenuActive() const { return _isPauseMenuActive; }
    void OnClickOptionsButton();
    void OnClickExit();
    void OnClickRestart();
    // The resume button and a tap on the cover: the head-up display closes the menu as its pause button does.
    void OnClickResume();
    void PauseMenu_PlayHoverSound() {}
    void ShowBlackCover();
    void HideBlackCover();
    void SetRandomProtip();
    void HideProTip();

private:
    // The one set by the template, else the battle's.
    GameUIManager* UIManager() const;
    void Open();
    void Close();
    void AskToLeave(std::string_view leaveButton, void (GameUIManager::*leave)());

    Routine Coroutine_ShowPauseMenu();
    Routine Coroutine_HidePauseMenu();
    Routine Coroutine_FadeTo(Ref<Sprite> sprite, float alpha, float duration);
    Routine Coroutine_TextMeshFadeTo(Ref<TextMesh> text, float alpha, float duration);

    Ref<GameUIManager> _uiManager;
    Ref<Object> _transform;
    Ref<Sprite> _blackCover;
    std::vector<Ref<TextMesh>> _tipTexts;
    bool _isPauseMenuActive = false;
    bool _isCoverAnimating = false;
};

} // namespace kestrune
