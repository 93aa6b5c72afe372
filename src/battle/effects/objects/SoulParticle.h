#pragma once

#include "combat/traps/Trap_Harvester.h"

namespace kestrune {

// The soul of a unit that died under a harvester's mark. It flies along a curve to the harvester, slowly
// at first and then faster, and on arrival makes the harvester pay; then it goes back to its pool.
class SoulParticle : public VisualObject {
public:
    void Update() override;

    void Init(Vector2 position, Trap_Harvester& parentTrap);

    float LifeTime() const { return _lifeTime; }

private:
    float _timer = 0.0f;
    float _lifeTime = 1.0f;
    Vector2 _startPosition;
    Vector2 _controlPosition;
    Vector2 _endPosition;
    Ref<Trap_Harvester> _parentTrap;
};

} // namespace kestrune
