#pragma once

#include "combat/units/Unit.h"

namespace kestrune {

// The war machine, which has to be wrecked twice. Brought to nothing the first time, it does not die:
// it stands stunned and out of reach while its insides blow up, then gets up as a wreck with 10 HP that
// no longer fights and runs twelve times as fast.
class Unit_Boss_Robot : public Unit {
public:
    static constexpr float WreckHP = 10.0f;
    static constexpr float WreckSpeedFactor = 12.0f;
    static constexpr float WreckStunTime = 5.8f;

    // Between the first wreck and getting up again, while nothing can hurt it.
    bool IsExploding() const { return _isExploding; }

protected:
    void OnDamaged(float currentHP, float previousHP) override;

private:
    Routine Coroutine_Bomb();
    void BecomeWreck();
    void Blast(float minGoreSpeed, float maxGoreSpeed);
    void ThrowGore(float minSpeed, float maxSpeed);

    bool _isExploding = false;
};

} // namespace kestrune
