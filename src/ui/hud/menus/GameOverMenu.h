#pragma once

#include "engine/scene/Object.h"
#include "ui/Tweens.h"

#include <functional>
#include <vector>

namespace kestrune {

class Animator;
class SlicedSprite;
class Sprite;
class TextMesh;
struct DifficultyData;

// The battle's result window: the experience, the runes that multiplied it, the gems and the first clear's
// notices, then its done and restart buttons. It only shows what the battle has already saved.
// GameOverMenu.cpp holds the opening and the show sequence, GameOverMenuEffects.cpp the small animations
// that the sequence starts.
class GameOverMenu : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(bool isVictory, int gemCount, int gainedEXP, int lastEXP, bool isFirstClear);
    void ShowEndlessMode(int gainedEXP, int lastEXP);
    bool IsShowFinished() const { return _isShowFinished; }
    void Hide();
    void OnClickMessageBoxButton() { _messageBoxDisplayed = false; }
    void ScaleExplosion(Object* target, float targetScale);

    // The buttons of both panels: leave for the stage map, or play the stage again.
    void OnClickDone();
    void OnClickRestart();

    bool IsVictory() const { return _isVictory; }
    bool IsEndless() const { return _isEndless; }
    int GemCount() const { return _gemCount; }

private:
    Routine Coroutine_Show();
    Routine Coroutine_CountUp(Ref<TextMesh> text, int target);
    Routine Coroutine_ShowRunes();
    Routine Coroutine_ShowPerfectBonus(float ratio);
    Routine Coroutine_ShowUnlockNotices();
    // Until the notice on screen is answered.
    Routine Coroutine_WaitForNotice();
    Routine Coroutine_StartShowGemSequence(float delay);
    Routine Coroutine_ShowGem(int index);
    Routine Coroutine_ShowButton(Ref<Object> button);
    Routine Coroutine_ShowRuneSprite(const DifficultyData* data, int index);
    Routine Coroutine_ShowRuneText(const DifficultyData* data, int index);
    Routine Coroutine_ScaleExplosion(Ref<Object> target, float scale);
    Routine Coroutine_Shake(float duration, float size);
    Routine Coroutine_WaitFixedTime(float time);
    Routine Coroutine_Hide();

    // The four counted texts at their starting values, and the previous best.
    void ResetTexts(int lastEXP);
    // The outcome's picture and, over it, its word in the player's language.
    void SetHeadline(std::string_view picture, bool isVictoryWord);
    // Writes the word into every layer of its lettering and shrinks the lettering when the word is wider
    // than the plaque.
    void SetWord(Object& lettering, std::string_view key) const;
    void SetTipTexts();
    // Closes up the victory panel's rows that will stay empty, the gems' in an endless run and the runes'
    // when none is on, so that no blank band parts the headline, the rows and the ledger.
    void CloseEmptyRows(bool hasGemRow, bool hasRuneRow);
    // Every notice box answers through this window, which may be gone by then.
    std::function<void()> NoticeAction();

    Ref<Object> _windowTransform;
    Ref<Object> _defeatWindowTransform;
    Ref<Sprite> _resultSprite;
    Ref<Sprite> _gemSocketSprite;
    Ref<Sprite> _expPanelSprite;
    Ref<TextMesh> _expText;
    Ref<TextMesh> _multiplierText;
    Ref<TextMesh> _totalText;
    Ref<TextMesh> _lastText;
    Ref<TextMesh> _earnedText;
    std::vector<Ref<Sprite>> _gemSprites;
    std::vector<Ref<Animator>> _gemAnimator;
    Ref<Object> _runeGroup;
    std::vector<Ref<Sprite>> _runeSprites;
    std::vector<Ref<TextMesh>> _runeTexts;
    std::vector<Ref<TextMesh>> _tipTexts;
    Ref<Object> _doneButton;
    Ref<Object> _restartButton;
    // The victory panel's background, which shrinks by the rows it closes up, and the rune captions' row.
    Ref<SlicedSprite> _panelBack;
    Ref<Object> _runeCaptions;
    // The headline's lettering: each word is a stack of the same text in bands of colour.
    Ref<Object> _victoryWord;
    Ref<Object> _defeatWord;
    Ref<Object> _defeatPanelWord;
    // Pixels of the plaque that a word may cover.
    float _headlineRoom = 0.0f;
    int _gemCount = 0;
    bool _isVictory = false;
    bool _isShowFinished = false;
    int _lastEXP = 0;
    int _gainedEXP = 0;
    float _stackedMultiplier = 1.0f;
    bool _isEndless = false;
    bool _messageBoxDisplayed = false;
    bool _isFirstClear = false;
    bool _gemShowFinished = false;
    // Shakes may overlap; the panel goes back to where the first one found it when the last one ends.
    Tweens::Shakes _shakes;
};

} // namespace kestrune
