/*
 * Checks the movement, pooling and presets of the battle's particles in a small room built for the
 * purpose. Tests throw single pieces with known speeds or spawn whole effects, run the game for a
 * set time and compare positions, scales and counts with worked-out values. Particles come from
 * pools and return to them, so a reference held by a test may later stand for a new use of the
 * same object; several tests rely on that to recognise a recycled piece by its address.
 */
#include "battle/effects/particles/Particle.h"

#include "battle/effects/EffectManager.h"
#include "battle/effects/TextEffect.h"
#include "battle/effects/particles/AnimatedParticle.h"
#include "battle/effects/particles/ParticleManager.h"
#include "core/data/DataManager.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"
#include "game/TestGame.h"
#include "map/Field.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

using Effects = EffectManager;

constexpr float TileSize = GameConstants::TileWidth;
// Rows count from the bottom of the field listed in SetUp, so row 3 is the line right below the
// top wall. A piece here is half a tile from that wall and two and a half tiles from the left one.
constexpr Cell Floor{3, 3};
// Row 1 is the line with the three 2s, and column 3 is the middle one.
constexpr Cell Hole{1, 3};

Vector2 CenterOf(Cell cell) {
    return Field::GetTilePosition(cell.row, cell.col);
}

// The effect service over a small room with a strip of lava along its bottom wall.
class Particles : public testing::Test {
protected:
    void SetUp() override {
        _game.WriteAsset("Scene/Room.json", R"({"children": [
            {"name": "Effects", "extends": "Prefab/Effects/Effects"},
            {"name": "Field", "extends": "Prefab/Terrain/Field"}]})");
        DataManager::Init();
        _game.Open("Room");
        // A fixed seed gives the random draws of the effects the same values in every run.
        Random::Seed(1);
        World::FindAll<Field>().at(0)->Init(FieldData{.Routes = {{"A", "7"}},
                                                      .Field = {"1111111", //
                                                                "1000001", //
                                                                "A000007", //
                                                                "1022201", //
                                                                "1111111"}});
        _game.RunFrames();
    }

    // A lasting piece without drag. Particle::Init halves the speed it is given.
    static Particle& Throw(Cell from, Vector2 velocity, float gravity = 0.0f) {
        // The pool keeps the particle, and at its cap this may be one that is still in use. The
        // doubled velocity below cancels the halving, so a caller's {0, 1} really means one unit a
        // second.
        Particle& particle = *ParticleManager::GetParticle();
        particle.SetPosition(CenterOf(from));
        particle.Init(Color::White, velocity * 2.0f, 0.0f, 1.0f, 0.0f, gravity, 60.0f);
        return particle;
    }

    // Pieces that were returned to their pool are not counted, so zero means that everything has
    // gone back.
    static size_t LiveCount() {
        return World::FindAll<Particle>().size() + World::FindAll<AnimatedParticle>().size();
    }

    TestGame _game;
};

TEST_F(Particles, ReboundFromAWallWithAFifthOfTheirSpeed) {
    const Vector2 start = CenterOf(Floor);
    const Particle& upwards = Throw(Floor, {0.0f, 1.0f});
    const Particle& leftwards = Throw(Floor, {-1.0f, 0.0f});
    Particle& ghost = Throw(Floor, {0.0f, 1.0f});
    ghost.setWallCollision(false);

    // At speed 1 the upper wall is met after half a tile's time, and the rest of the second is
    // spent going back at 0.2. With a tile of 0.3, for example, the piece rises 0.144, then falls
    // back 0.2 * 0.85 = 0.17 and ends 0.026 below its start. The left wall is 2.5 tiles away, so
    // its formula needs a tile under 0.4 for the piece to arrive in time.
    _game.RunFor(1.0f);
    // Each has gone back for what was left of the second when it met its wall.
    EXPECT_NEAR(upwards.Y(), start.y + 0.48f * TileSize - 0.2f * (1.0f - 0.5f * TileSize), 0.01f);
    EXPECT_NEAR(leftwards.X(), start.x - 2.48f * TileSize + 0.2f * (1.0f - 2.5f * TileSize), 0.01f);
    // The rebound must leave the other axis exactly as it was, so no tolerance is given.
    EXPECT_EQ(upwards.X(), start.x);
    EXPECT_EQ(leftwards.Y(), start.y);
    EXPECT_NEAR(ghost.Y(), start.y + 1.0f, 0.02f);
}

TEST_F(Particles, SinkInAHoleOnlyIfTheySlide) {
    // Without a speed of its own, the piece is just pulled down on the spot. The flag is set after
    // Throw has called Init.
    const auto drop = [](Cell cell, bool slides) -> Particle& {
        Particle& particle = Throw(cell, {}, -25.0f);
        particle._shouldSlideOnFloor = slides;
        return particle;
    };
    const Particle& sinking = drop(Hole, true);
    const Particle& lying = drop(Hole, false);
    const Particle& resting = drop(Floor, true);
    _game.RunFrames(2);
    EXPECT_EQ(resting._sprite->SortingOrder(), 11);

    _game.RunFor(0.4f);
    // Measured from a point where the piece is already sinking, so the moment it began does not
    // matter. At 1.3 a second it goes down 0.26 in the next 0.2 seconds.
    const float height = sinking.Height();
    _game.RunFor(0.2f);
    EXPECT_NEAR(sinking.Height(), height - 0.2f * 1.3f, 0.01f);

    _game.RunFor(1.0f);
    // The sunken piece has shrunk to nothing, the one that does not slide keeps most of its size,
    // and the one on firm floor is unchanged.
    EXPECT_EQ(sinking.Owner().LocalScale().x, 0.0f);
    EXPECT_GT(lying.Owner().LocalScale().x, 0.85f);
    EXPECT_EQ(resting.Owner().LocalScale().x, 1.0f);
    EXPECT_EQ(resting._sprite->SortingOrder(), 9);
}

TEST_F(Particles, LeaveNoMarkOnAHole) {
    Effects::SpawnBloodPool(CenterOf(Hole), 1.0f);
    Effects::SpawnBloodPool(CenterOf(Floor), 1.0f);
    _game.RunFrames(2);
    const auto marks = World::FindAll<Particle>();
    // Two pools were asked for, and the position below shows that the one left is on the floor.
    ASSERT_EQ(marks.size(), 1U);
    EXPECT_EQ(marks[0]->Position(), CenterOf(Floor));
    EXPECT_EQ(marks[0]->_sprite->SortingOrder(), 6);
}

TEST_F(Particles, AreRecycledOldestFirstAtTheCap) {
    Particle& oldest = Throw(Floor, {});
    // Leaves a shrink to zero pending, due well within the half second run at the end of the test.
    // No frame runs before the piece is recycled, so the step must be dropped by the reuse itself.
    oldest.scaleToTargetWithDuration(0.0f, 0.1f, 0.1f);
    Particle& returned = Throw(Floor, {});
    const Particle& third = Throw(Floor, {});
    // Throws until the pool hands out the first piece again, which tells that the cap is reached.
    // That piece then counts as the youngest, and the next in age are the returned one and the
    // third.
    for (int made = 0; &Throw(Floor, {}) != &oldest; ++made)
        ASSERT_LT(made, 5000) << "the pool has no cap";
    const size_t cap = LiveCount();

    // A free one goes before a live one, and is then the youngest.
    returned.Despawn();
    EXPECT_EQ(&Throw(Floor, {}), &returned);
    // The returned piece was taken again just above, so the third is now the oldest live one.
    EXPECT_EQ(&Throw(Floor, {}), &third);
    EXPECT_EQ(LiveCount(), cap);

    _game.RunFor(0.5f);
    EXPECT_EQ(oldest.Owner().LocalScale().x, 1.0f) << "a step of its earlier use went on";
}

TEST_F(Particles, StopSpinningWhenTheySlideThroughLongFrames) {
    Particle& piece = Throw(Floor, {0.01f, 0.0f}, -25.0f);
    piece._shouldSlideOnFloor = true;
    _game.RunFor(0.5f);
    // The piece must lie on the floor before the spin is set, since the spin is to be stopped by
    // sliding and not by landing.
    ASSERT_EQ(piece.Height(), 0.0f);

    piece.setRotationSpeed(500.0f);
    // Doubled time on top of the longest frame gives very long steps. The rotation is checked
    // after each one, so a turn that is later undone would fail as well.
    Time::SetScale(2.0f);
    for (int frame = 0; frame < 10; ++frame) {
        _game->RunFrame(Time::MaxFrameTime);
        ASSERT_EQ(piece.Owner().LocalRotation(), 0.0f);
    }
}

TEST_F(Particles, AnimatedOnesComeOutOfThePoolReset) {
    // The coin is returned in mid-flight: turned, raised, moving, with its clip running and a fade pending.
    Effects::SpawnCoinExplosion(CenterOf(Floor), 1);
    _game.RunFor(0.25f);
    AnimatedParticle& particle = *World::FindAll<AnimatedParticle>().at(0);
    const Animator& animator = *particle.Owner().Get<Animator>();
    ASSERT_GT(particle.Height(), 0.3f);
    ASSERT_GT(animator.CurrentFrame(), 0);
    // Returned directly to its pool instead of at the end of its own life, so nothing has been
    // wound down.
    Pool::Find("Game")->Despawn(particle.Owner());

    Effects::SpawnAnimatedStationaryParticle("Coin", CenterOf(Floor), 12, false);
    // The same address proves that the coin was reused; with a new object the checks below would
    // say nothing about the reset.
    ASSERT_THAT(World::FindAll<AnimatedParticle>(), testing::ElementsAre(&particle));
    EXPECT_EQ(animator.CurrentFrame(), 0);
    // Long enough for a leftover movement, turn or fade to show.
    _game.RunFor(2.3f);
    EXPECT_EQ(particle.Height(), 0.0f);
    EXPECT_EQ(particle.Owner().LocalRotation(), 0.0f);
    EXPECT_EQ(particle.Position(), CenterOf(Floor));
    EXPECT_EQ(particle._sprite->Scale(), Vector2(1.0f, 1.0f));
    EXPECT_EQ(particle._sprite->Alpha(), 1.0f);
}

TEST_F(Particles, PresetsFollowTheParticleLevelAndAllReturnToTheirPools) {
    struct Case {
        const char* name;
        // A plain function pointer takes both the effect functions and the lambdas, as the latter
        // capture nothing.
        void (*spawn)(Vector2);
        // At the low, the middle and the high level.
        std::array<size_t, 3> pieces;
    };
    const Case cases[] = {
        {"door", [](Vector2 at) { Effects::SpawnDoorFragments(at, 30); }, {30, 30, 30}},
        {"vortex", Effects::SpawnPortalVortex, {6, 6, 6}},
        {"flame", Effects::SpawnDemonSummonEffect, {1, 1, 1}},
        {"cone", [](Vector2 at) { Effects::SpawnFreezingCone(at, 90.0f); }, {1, 1, 1}},
        {"flasher", [](Vector2 at) { Effects::SpawnUIFlasher(at, 211); }, {1, 1, 1}},
        {"shield", Effects::SpawnWarriorShield, {0, 4, 4}},
        {"meat and mist", [](Vector2 at) { Effects::SpawnMeat(at, 0.0f, 360.0f, 1.0f, 30); }, {0, 32, 32}},
        {"coins and twins", [](Vector2 at) { Effects::SpawnCoinExplosion(at, 3); }, {0, 6, 6}},
        {"crater", Effects::SpawnExplosionCrater, {0, 1, 1}},
        {"blood", [](Vector2 at) { Effects::SpawnBlood(at, 3); }, {0, 0, 3}},
        {"ice", [](Vector2 at) { Effects::SpawnIce(at, 0.0f, 360.0f, 1.0f, 30); }, {0, 0, 30}},
        {"simple smoke", [](Vector2 at) { Effects::SpawnSimpleSmoke(at, 3); }, {0, 0, 3}},
        {"fear and puffs", Effects::SpawnFearTotemEffect, {0, 0, 9}},
    };
    for (const Case& preset : cases) {
        for (size_t level = 0; level < preset.pieces.size(); ++level) {
            SCOPED_TRACE(testing::Message() << preset.name << " at level " << level);
            Effects::Instance->SetParticleLevel(static_cast<int>(level));
            preset.spawn(CenterOf(Floor));
            // Counted before a frame runs, so no piece has had time to end. The counts include the
            // extras of a preset: 30 pieces of meat come with 2 more, and 3 coins make 6.
            EXPECT_EQ(LiveCount(), preset.pieces[level]);
            _game.RunFor(7.0f);
            // Pieces left over would be added to the next count, so the test stops here instead of
            // reporting false errors after it.
            ASSERT_EQ(LiveCount(), 0U);
        }
    }
}

TEST_F(Particles, OnlyTextsAndFlashesGoOnWhileTheGameIsPaused) {
    Time::SetScale(0.0f);
    _game.RunFrames();
    Effects::SpawnTextEffect({1.0f, 1.0f}, "+5", Color::White);
    Effects::SpawnUITappedTileFlash(CenterOf(Floor));
    Effects::SpawnImpact(CenterOf(Floor), 1.0f);

    _game.RunFor(0.3f);
    // The text has risen by 0.12 in 0.3 seconds although the game's time stands still.
    EXPECT_NEAR(World::FindAll<TextEffect>().at(0)->Owner().LocalPosition().y, 1.12f, 1e-4f);
    _game.RunFor(0.5f);
    EXPECT_THAT(World::FindAll<TextEffect>(), testing::IsEmpty());
    // Of the flash and the impact one is left: the flash has run out, while the impact waits for
    // the game's time to go on.
    EXPECT_EQ(LiveCount(), 1U);
}

} // namespace
} // namespace kestrune
