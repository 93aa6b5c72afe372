#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

class ParticleEmitter;
class Sprite;
class TextMesh;

// The player's unspent gems; while there are any, the mastery button glitters now and then.
class Gembox : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

    // From the profile; the stage map's start and the mastery window call it.
    void RefreshGemCount();
    void UpdateGemCount(int count);
    void ShowGembox();
    void HideGembox();
    void Flash();
    bool ShouldFlashUpgradeButton() const { return _shouldFlashUpgradeButton; }

private:
    Routine Coroutine_Flash();
    Routine Coroutine_Move(Vector2 target, bool isShown);

    Ref<TextMesh> _gemCountText;
    Ref<Sprite> _whiteSprite;
    Ref<ParticleEmitter> _upgradeButtonParticleSystem;
    float _upgradeButtonFlashInterval = 2.0f;

    float _upgradeButtonFlashTimer = 0.0f;
    bool _isMoving = false;
    bool _isShown = false;
    Vector2 _startPosition;
    bool _shouldFlashUpgradeButton = false;
};

} // namespace kestrune
