#pragma once

#include "combat/traps/Trap.h"

#include <array>
#include <string>

namespace kestrune {

// A coil that fires a chain of lightning: from the trap to the nearest enemy it can see, then from unit to
// unit nearby, each bolt holding its units still for a moment and hurting the target as it fades. Its tube
// shows the charge rising while it reloads, under a flickering light; the final form "b" also crackles and
// stings everyone around it all the time.
class Trap_Lightning : public Trap {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;
    // Only what it can see, past no wall.
    bool IsUnitInSight() override;
    std::vector<Unit*> FindTargetUnits() override;
    void OnSkillComplete(Animator& animator, const AnimationClip& clip) override;
    void OnSkillAction(Animator& animator, const AnimationClip& clip, int frame) override;
    void OnInstallAction() override;
    void OnTierChanged(int currentTier, int oldTier) override;

    // The charge sound at each event frame; a loading clip's frames also raise the charge.
    void OnLoadLevelIncrease(Animator& animator, const AnimationClip& clip, int frame);
    // Bolts from unit to unit, nearest first, until the black list holds as many units as the chain reaches.
    void MakeLightningFrom(Unit& unit, std::vector<Unit*>& blackList);

    int LoadLevel() const { return _loadLevel; }
    int BounceCount() const { return _bounceCount; }
    const std::string& TierString() const { return _tierString; }

private:
    Routine Coroutine_Flicker();
    // A clear line from the trap to the unit on the wall layer.
    bool IsInLineOfSight(const Unit& unit) const;
    void UpdateChargeDisplay();
    void UpdateFinalFormEffects();
    // The body's pictures for the tier's charge levels, looked up once a tier.
    void LookUpChargePictures();
    const Picture* ChargePicture() const;

    static constexpr int MaxLoadLevel = 5;

    Ref<Animator> _loadAnimator;
    Ref<Sprite> _lightSprite;
    int _loadLevel = 0;
    std::string _tierString = "1";
    float _loadLevelCooldownTimer = 0.0f;
    float _loadLevelIncreaseThresholdTime = 1.0f;
    int _bounceCount = 3;
    bool _isOnCooldown = true;
    float _tier4SparkSpawnTimer = 0.0f;
    float _areaDamageTimer = 0.0f;
    std::array<const Picture*, MaxLoadLevel + 1> _chargePictures{};
};

} // namespace kestrune
