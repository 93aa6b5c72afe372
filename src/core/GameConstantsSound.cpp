/*
 * Plays effects either at full volume or at a volume taken from their distance to the main camera.
 * Pools add variety: a pool's name leads to a list of clips, one of which is picked at random and
 * played under a cap.
 */
#include "core/GameConstants.h"

#include "engine/drawing/Camera.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/scene/Object.h"
#include "engine/sound/Sound.h"

namespace kestrune {
namespace {

// The volume falls over FalloffLength towards nothing at SilentDistance, but stops at FarVolume.
constexpr float SilentDistance = 3.0f;
constexpr float FalloffLength = 1.55f;
constexpr float FarVolume = 0.1f;

// Up to 1.45 units away the volume is full, at 2.225 it is half, and from 2.845 on it stays at
// FarVolume, so a distant sound never fades out completely.
float VolumeAt(Vector2 position) {
    const Camera* camera = Camera::Main();
    // Without a camera the sound counts as its own listener, so the distance is zero and the
    // volume full.
    const Vector2 listener = camera ? camera->Owner().LocalPosition() : position;
    return Clamp((SilentDistance - Distance(listener, position)) / FalloffLength, FarVolume, 1.0f);
}

// Both ends are included: "hit" from 0 to 10 gives eleven clips, "hit0" to "hit10". The numbers
// carry no leading zeros, and the clips must be named the same way.
std::vector<std::string> Numbered(const std::string& stem, int first, int last) {
    std::vector<std::string> clips;
    for (int number = first; number <= last; ++number)
        clips.push_back(stem + std::to_string(number));
    return clips;
}

} // namespace

const GameConstants::SoundPools& GameConstants::SFXList() {
    // Built on the first call and kept, so the returned reference stays good for later callers.
    // Each pool holds at least one clip, which the random pick relies on.
    static const SoundPools pools{
        {"hurt_general", Numbered("hurt", 1, 5)},
        {"hurt_adventurer", Numbered("hurt_adv_", 1, 6)},
        {"hurt_heavy", Numbered("hurt_heavy_", 1, 13)},
        {"hurt_medium", Numbered("hurt_medium_", 1, 7)},
        {"hurt_peasant", Numbered("hurt_peasant_", 1, 9)},
        {"hurt_weak", Numbered("hurt_weak_", 1, 5)},
        {"hurt_wizard", Numbered("hurt_wizard_", 1, 3)},
        {"death_knight", Numbered("death_knight_", 1, 2)},
        {"death_peasant", Numbered("death_peasant_", 1, 3)},
        {"death_warrior", Numbered("death_warrior_", 1, 4)},
        {"death_wizard", {"death_wizard"}},
        {"death_king", Numbered("death_king_", 1, 2)},
        {"drum", Numbered("drum_", 1, 3)},
        {"scared", Numbered("scared_peasant_", 1, 3)},
        {"hit", Numbered("hit", 0, 10)},
        {"fall", Numbered("fall", 1, 6)},
        {"doorhit", Numbered("doorhit_", 1, 3)},
        {"woodsmash", Numbered("woodsmash", 1, 3)},
        {"smack", Numbered("smack", 1, 3)},
        {"shatter", Numbered("shatter", 1, 2)},
        {"coinpickup", Numbered("coinpickup", 0, 3)},
        {"splash", Numbered("splash", 1, 5)},
        {"gib", Numbered("gib_", 1, 3)},
        {"hurt_golem", Numbered("hurt_golem_", 1, 4)},
        {"death_golem", Numbered("death_golem_", 1, 2)},
        {"hurt_demon", Numbered("hurt_demon_", 1, 4)},
        {"death_demon", Numbered("death_demon_", 1, 2)},
        {"hurt_skeleton", Numbered("hurt_skeleton_", 1, 4)},
        {"death_skeleton", Numbered("death_skeleton_", 1, 2)},
        {"hurt_necromancer", Numbered("hurt_necromancer_", 1, 3)},
        {"death_necromancer", {"death_necromancer"}},
        {"hurt_firebat", Numbered("hurt_firebat_", 1, 4)},
        {"death_horse", Numbered("death_horse_", 1, 2)},
        {"hurt_critter", Numbered("hurt_critter_", 1, 2)},
        {"death_critter", Numbered("death_critter_", 1, 2)},
    };
    return pools;
}

// Ignores the camera, for sounds that must be heard wherever the view is.
void GameConstants::PlaySFX(std::string_view name, float pitch) {
    Sound::Play(name, 1.0f, pitch);
}

void GameConstants::PlaySFX(std::string_view name, Vector2 position, float pitch) {
    Sound::Play(name, VolumeAt(position), pitch);
}

void GameConstants::PlaySFXPool(std::string_view name, Vector2 position) {
    // The pool's name goes along with the clip, so that the cap can count the pool's clips
    // together instead of each clip by itself.
    if (const auto* clips = SFXList().Find(name))
        Sound::PlayCapped(Random::Pick(*clips), name, VolumeAt(position));
}

} // namespace kestrune
