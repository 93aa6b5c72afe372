#pragma once

#include "map/VisualObject.h"

#include <string>

namespace kestrune {

class Unit;

// One pooled sprite of an effect. It moves over the map with drag, and has a height of its own that shows as
// its size; it bounces off walls, sinks into holes, slides, scales and fades, and returns to its pool when
// its life is over.
class Particle : public VisualObject {
public:
    void Describe(Fields& fields) override;
    void Wake() override { _isManagedParticle = _ownerPool == "Game"; }
    void Update() override;

    // Starts it afresh. The speeds are halved, like all that templates give; gravity 0 means no height.
    void Init(Color color, Vector2 velocityH, float drag, float startHeight, float velocityV, float gravity,
              float lifeTime, bool usePhysics = false);
    // A still mark on the floor; over a hole it is gone at once.
    void InitFloorDecal(float lifeTime);
    void Despawn();

    float Height() const { return _height; }
    void SetHeight(float height);

    void setIgnoreTimeScale(bool isIgnored) { _shouldIgnoreTimeScale = isIgnored; }
    void setWallCollision(bool collides) { _shouldCollideWithWall = collides; }
    void setConstantForce(Vector2 force) { _constantForce = force; }
    void setSortingOrder(int order) { _sprite->SetSortingOrder(order); }
    // Degrees a second.
    void setRotationSpeed(float rotationSpeed) { _rotationSpeed = rotationSpeed; }
    void setRotationSpeed(float rotationSpeed, float delay);
    void scaleToTargetWithDuration(float targetScale, float duration);
    void scaleToTargetWithDuration(float targetScale, float duration, float delay);
    void fadeOut(float duration);
    // `delay` is the age at which the fade begins.
    void fadeOut(float duration, float delay);
    // It ends with that unit.
    void SetUnit(Unit& unit);

    // It keeps moving on the floor once it has landed, instead of lying still.
    bool _shouldSlideOnFloor = false;

private:
    void UpdateScale(float time);
    void UpdateSpin(float time);
    void UpdateFade(float time);
    void UpdatePosition(float time);
    void UpdateGravity(float time);

    Routine Coroutine_SetRotationSpeed(float rotationSpeed, float delay);
    Routine Coroutine_Scale(float targetScale, float duration, float delay);

    // "Game" stands for the particle manager's pool.
    std::string _ownerPool = "Game";
    bool _isManagedParticle = false;

    Vector2 _velocityH;
    Vector2 _constantForce;
    float _drag = 0.5f;
    float _height = 0.0f;
    float _velocityV = 0.0f;
    float _gravity = 0.0f;
    float _rotationSpeed = 0.0f;
    float _lifeTime = 0.0f;
    float _aliveTime = 0.0f;

    float _scaleTimer = 0.0f;
    float _scaleDuration = 0.0f;
    float _scaleStep = 0.0f;
    bool _waitingFade = false;
    float _fadeWaitTime = 0.0f;
    float _fadeTimer = 0.0f;
    float _fadeDuration = 0.0f;
    float _fadeStep = 0.0f;

    bool _isOnHoleTile = false;
    bool _shouldCollideWithWall = true;
    bool _shouldIgnoreTimeScale = false;
    bool _isOnUnitEffect = false;
    Ref<Unit> _followUnit;
    // Spin and fade take turns, each with a double step.
    bool _skipCheck = false;
};

} // namespace kestrune
