#pragma once

#include "engine/scene/Object.h"

#include <string>
#include <string_view>

namespace kestrune {

class Sprite;
class TiledSprite;
class Template;

// Two heavy doors that slam shut, load the scene behind them, are struck by eight chain hooks and slide open
// again: the way into and out of a battle.
class LoadingDoor : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    static void Transition(std::string_view sceneName);
    // True from the doors' making until they have slid open and gone: the scene behind them cannot be seen.
    static bool IsShowing() { return static_cast<bool>(_showing); }
    void DoTransition(std::string_view sceneName);
    void Close();
    void Open();
    static void ClearGame();
    void AdjustResolution();

private:
    Routine Coroutine_Close();
    Routine Coroutine_Open();
    // Moves the left door and mirrors the right one through the transition's origin. Eases in when asked,
    // else out, on unscaled time.
    Routine Coroutine_Slide(Vector2 from, Vector2 to, float duration, bool easesIn);
    void PlaceDoors(Vector2 leftPosition);
    void StrikeSparks();

    static inline Ref<LoadingDoor> _showing;

    std::string _targetSceneName;
    Ref<Sprite> _doorLeft;
    Ref<Sprite> _doorRight;
    Vector2 _doorLeftClosedPosition;
    Vector2 _doorRightClosedPosition;
    Vector2 _doorLeftOpenPosition;
    Vector2 _doorRightOpenPosition;
    const Template* _chainPrefab = nullptr;
    Ref<Object> _frictionSparkParticleSystem;
    Ref<Object> _impactParticleSystem;
    float _doorOpenDuration = 2.0f;
    float _doorOpenWaitDelay = 0.3f;
    float _doorCloseDuration = 1.0f;
    float _doorBounceDuration = 0.3f;
    float _doorBounceDistance = 0.5f;
    float _sparkTimer = 0.0f;
    float _sparkInterval = 0.0f;
    bool _isSparking = false;
};

// One chain hook that flies from the screen's edge onto a door and shakes where it lands.
class LoadingChain : public Component {
public:
    enum class State { Idle, Flying, Landed, Count };

    void Describe(Fields& fields) override;
    void Update() override;

    void Launch(Vector2 startPos, Vector2 targetPos, bool isFlipped);
    State GetState() const { return _state; }

private:
    Routine Coroutine_Shake(float magnitude);
    void Fly();
    void Land();

    Ref<Sprite> _chainHook;
    Ref<TiledSprite> _chainTile;
    float _travelTime = 0.3f;
    Vector3 _startPos;
    Vector3 _targetPos;
    Vector3 _finalPos;
    float _timer = 0.0f;
    State _state = State::Idle;
    Vector2 _shakeOffset;
    bool _isFlipped = false;
};

} // namespace kestrune
