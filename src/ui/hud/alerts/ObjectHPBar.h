#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

class ProgressBar;
class Sprite;

// The small health bar over a door or a barricade. A shown bar fades in, stays for a second of game time
// after the last Show and fades out; holding Left Alt brings every bar up. The fades run on unscaled time.
class ObjectHPBar : public Component {
public:
    // "_progressBar", whose object is shown and hidden, and its two sprites "_spriteBg" and "_spriteBar".
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    float Value() const;
    void SetValue(float value);
    // Up for the show time from now.
    void Show();
    bool AlwaysShow() const { return _alwaysShow; }
    // On, it keeps the bar up and opaque, and the fades leave it alone.
    void SetAlwaysShow(bool alwaysShow);

    // The bar's object is active.
    bool IsShown() const;
    float Alpha() const { return _alpha; }

    void fadeIn(float duration);
    void fadeOut(float duration);
    // After that many seconds of game time.
    void fadeOut(float duration, float delay);

private:
    Routine Coroutine_FadeOutWithDelay(float duration, float delay);
    void SetAlpha(float alpha);
    void SetBarActive(bool isActive);
    bool IsBarActive() const;
    bool IsFadeOutUnderWay() const;

    Ref<ProgressBar> _progressBar;
    Ref<Sprite> _spriteBg;
    Ref<Sprite> _spriteBar;
    bool _isVisible = false;
    float _fadeTimer = 0.0f;
    float _fadeDuration = 0.0f;
    float _fadeStep = 0.0f;
    bool _isFadingIn = false;
    bool _isFadingOut = false;
    float _showTime = 1.0f;
    float _showTimer = 0.0f;
    bool _alwaysShow = false;
    float _alpha = 0.0f;
};

} // namespace kestrune
