#pragma once

#include "core/types/CombatTypes.h"
#include "core/types/UnitTypes.h"
#include "engine/drawing/Renderer.h"

#include <optional>
#include <string_view>

namespace kestrune {

class Template;
class Trap;
class Trap_Harvester;
class Unit;

// A scene's visual effects, as presets that anything may call. A preset answers nothing: what it makes lives
// on by itself and returns to its pool. In a scene without this service it does nothing, and most need a
// certain particle level. Angles are degrees. The presets' sources are in presets/, by subject.
class EffectManager : public Component {
public:
    static constexpr int ParticleLevel_Low = 0;
    static constexpr int ParticleLevel_Mid = 1;
    static constexpr int ParticleLevel_High = 2;

    static inline Ref<EffectManager> Instance;

    void Describe(Fields& fields) override;
    void Wake() override;
    void Start() override;

    int ParticleLevel() const { return _particleLevel; }
    void SetParticleLevel(int level) { _particleLevel = level; }
    // Whether there is a service, at that level or above.
    static bool Shows(int level) { return Instance && Instance->_particleLevel >= level; }
    Object* EffectParent() const { return _effectParent.Get(); }

    // Nothing outside a battle.
    static void ShakeCamera(float magnitude);

    // Thrown pieces.
    static void SpawnBlood(Vector2 position, int count, float startAngle, float endAngle);
    static void SpawnBlood(Vector2 position, int count) { SpawnBlood(position, count, 0.0f, 360.0f); }
    static void SpawnBlood(Vector2 position, float startAngle, float endAngle);
    static void SpawnMeat(Vector2 position, float startAngle, float endAngle, float speed, int count);
    static void SpawnDeadHorseman(Vector2 position);
    static void SpawnCharacterSpecificGore(Vector2 position, float speed, std::string_view goreTexturePrefix,
                                           int goreTextureCount = 3);
    static void SpawnDoorFragments(Vector2 position, int count);
    static void SpawnWarriorShield(Vector2 position);
    static void SpawnMinecartFragments(Vector2 position, int count, Vector2 directionVector);
    static void SpawnStoneFragments(Vector2 position, int count);
    static void SpawnStoneSpark(Vector2 position, int count);
    static void SpawnWoodchips(Vector2 position, int count);
    static void SpawnCoinExplosion(Vector2 position, int count);
    static void SpawnDartRicochet(Vector2 position, Vector2 dartDirection);
    static void SpawnIce(Vector2 position, float startAngle, float endAngle, float speed, int count);

    // Smoke. Each "random" is a share by which its value may be off, but `positionRandom` is a distance.
    struct Smoke {
        float startAngle = 0.0f;
        float endAngle = 360.0f;
        float speed = 0.0f;
        float drag = 0.0f;
        float startHeight = 0.01f;
        float velocityV = 0.0f;
        float gravity = 0.0f;
        Color color;
        float lifeTime = 1.0f;
        int count = 1;
        float rotationSpeed = 0.0f;
        float targetScale = 0.0f;
        float scaleDuration = 1.0f;
        float scaleBeginDelay = 0.0f;
        float positionRandom = 0.0f;
        float vHRandom = 0.0f;
        float vVRandom = 0.0f;
        float lifeRandom = 0.0f;
    };
    static void SpawnSmoke(Vector2 position, const Smoke& smoke);
    // The same motion for whatever sprite the pooled particles showed last.
    static void SpawnParticle(Vector2 position, const Smoke& smoke);
    static void SpawnSimpleSmoke(Vector2 position, int count);
    static void SpawnSmallSmoke(Vector2 position, float lifeTime, int count, bool isBelowUnitLayer);
    static void SpawnTrapConstructionSmoke(Vector2 position);
    static void SpawnBloodSmoke(Vector2 position);

    // Sparks, flashes and marks. A muzzle's angle is that of a trap: 0 faces down.
    static void SpawnMuzzleParticle(Vector2 position, float force, float angle, int count);
    static void SpawnImpactDust(Vector2 position, float force, Vector2 directionVector, int count);
    static void SpawnSpark(Vector2 position, Color color);
    static void SpawnStatic(Vector2 position, float scale);
    static void SpawnImpact(Vector2 position, float scale);
    static void CreateHexLightning(Vector2 pos1, Vector2 pos2);
    static void SpawnUITappedTileFlash(Vector2 position);
    static void SpawnPortalVortex(Vector2 position);
    static void SpawnPathWispTrailParticle(Vector2 position);
    static void SpawnBloodPool(Vector2 position, float scale);
    static void SpawnExplosionCrater(Vector2 position);

    // On a unit, and gone with it.
    static void SpawnEmoteOnUnit(Unit& unit, std::string_view name, float lifeTime);
    static void AttachBoltOnUnit(Unit& unit, Vector2 directionVector);
    static void SpawnUnitElectrocutionEffect(Unit& unit, float scale);
    static void AddEffectOnUnit(Unit* unit, std::string_view name, BuffType linkedBuffType);

    // Clips.
    static void SpawnExplosion(Vector2 position, int sortingOrder);
    static void SpawnPentagram(Vector2 position, int sortingOrder);
    static void SpawnAnimatedStationaryParticle(std::string_view effectName, Vector2 position,
                                                int sortingOrder, bool randomizeRotation);
    static void SpawnSpikeTrapSpikes(Vector2 position, bool isShortAnimation);
    static void SpawnDemonSummonEffect(Vector2 position);
    static void SpawnIcyExplosion(Vector2 position);
    static void SpawnFearTotemEffect(Vector2 position);
    static void SpawnFreezingCone(Vector2 position, float rotation);
    static void SpawnBloodExplosion(Vector2 position);
    static void SpawnBurnEffect(Vector2 position);
    static void SpawnBleedingEffect(Vector2 position, bool isLarge);
    static void SpawnDust(Vector2 position, float scale);
    static void SpawnElectricity(Vector2 position);

    // In the interface's space.
    static void SpawnUIImpactDust(Vector2 position, float force, Vector2 directionVector, int count);
    static void SpawnUIWoodFragments(Vector2 position, float force, Vector2 directionVector, int count,
                                     bool isAffectedByGravity);
    static void SpawnUIDoorSlideSpark(Vector2 position, float force, Vector2 directionVector, int count,
                                      bool isAffectedByGravity);
    static void SpawnUIBlackSmoke(Vector2 position, float force, Vector2 directionVector, int count,
                                  bool isAffectedByGravity, Object* parentTransform);
    static void SpawnUISmoke(Vector2 position, float force, Vector2 directionVector, int count,
                             int sortingOrder, float scaleFactor);
    // Puffs of interface smoke scattered over a rectangle round the centre, each blown away from it. Each
    // puff draws its offset across, then up, then its force.
    static void SpawnUISmokeBurst(Vector2 centre, Vector2 spread, int count, float minForce, float maxForce,
                                  int sortingOrder, float scaleFactor);
    static void SpawnUIFlasher(Vector2 position, int sortingOrder);
    static void SpawnUIFlasher(Vector2 position, std::string_view spriteName, Vector2 scale,
                               int sortingOrder);

    // Objects with a life of their own.
    static void CreateLightning(Trap& trap, Unit& unit, float damage);
    static void CreateLightning(Unit& unit1, Unit& unit2, float damage);
    static void CreateStunEffect(Trap& trap);
    static void CreateBoostEffect(Trap& trap);
    static void SpawnSoulParticle(Vector2 position, Trap_Harvester& harvester);
    static void SpawnTextEffect(Vector2 position, std::string_view message, Color color);

private:
    template <class T>
    static T* Create(const Template* EffectManager::*prefab);

    int _particleLevel = ParticleLevel_High;
    Ref<Object> _effectParent;
    const Template* _lightningPrefab = nullptr;
    const Template* _trapStunEffectPrefab = nullptr;
    const Template* _trapBoostEffectPrefab = nullptr;
    // A scene may have two renderers given their materials at the start.
    Ref<Renderer> _lightRenderer;
    std::optional<MaterialKind> _lightMaterial;
    Ref<Renderer> _screenRenderer;
    std::optional<MaterialKind> _screenMaterial;
};

} // namespace kestrune
