#include "battle/effects/objects/Lightning.h"
#include "battle/BattleScene.h"
#include "battle/effects/EffectManager.h"
#include "battle/effects/objects/TrapEffect.h"
#include "combat/traps/Trap_Lightning.h"
#include "core/GameConstants.h"
#include "engine/animation/Animator.h"
#include "engine/drawing/Atlas.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Random.h"
#include "engine/sound/MixMeter.h"
#include "engine/sound/Sound.h"
#include "support/TestWave.h"

#include <cmath>
#include <numbers>

namespace kestrune {
namespace {

// A hall with a pillar near its top wall: a coil beside the pillar has whoever stands right behind it in
// range but out of sight. The chains run in the open rows below.
constexpr std::string_view StormHall = R"({
    "title": "Storm Hall",
    "startGold": 5000,
    "route": [["A", "7"]],
    "field": ["1111111111111",
              "1000100000001",
              "1000000000001",
              "A000000000007",
              "1000000000001",
              "1000000000001",
              "1111111111111"]
})";

constexpr std::string_view NoWaves = R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 0}]}]})";

// Rows count from the bottom.
constexpr int CoilRow = 2;
constexpr int CoilCol = 3;
constexpr int PillarRow = 5;
constexpr int PillarCol = 4;
constexpr float BoltLife = 0.3f;

class LightningScene : public BattleScene {
protected:
    void SetUp() override {
        OpenStage(StormHall, NoWaves);
        ASSERT_NE(manager, nullptr);
        field = Field::Instance.Get();
        ASSERT_NE(field, nullptr);
        Step();
    }

    // Built as the build ring builds it, and raised one tier at a time to 2, then to a final tier.
    Trap_Lightning& BuildCoil(int tier = 0, int row = CoilRow, int col = CoilCol) {
        auto* const coil = dynamic_cast<Trap_Lightning*>(
            field->InstallTrap(row, col, TrapType::Lightning, Direction::Down, false));
        EXPECT_NE(coil, nullptr);
        Step();
        for (int step = 1; step <= std::min(tier, 2); ++step)
            coil->SetTier(step);
        if (tier > 2)
            coil->SetTier(tier);
        return *coil;
    }

    // A real brute from the game's template: sturdy, and without magic resistance.
    Unit& Brute(int row, int col, Vector2 offset = {}) {
        Unit* const unit = field->SpawnUnit(UnitType::Brute, Field::GetTilePosition(row, col) + offset, 0);
        EXPECT_NE(unit, nullptr);
        return *unit;
    }

    static std::vector<Lightning*> Bolts() { return World::FindAll<Lightning>(); }

    Field* field = nullptr;
};

TEST_F(LightningScene, EachTierChainsThroughItsCountOfUnitsStunningThemAndHurtingEachOnceAsTheBoltFades) {
    struct Case {
        int tier;
        int chain;
        const char* tierString;
    };
    const Case cases[] = {{0, 3, "1"}, {1, 4, "2"}, {2, 5, "3"}, {3, 5, "a"}, {4, 5, "b"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        Trap_Lightning& coil = BuildCoil(c.tier);
        EXPECT_EQ(coil.TierString(), c.tierString);
        EXPECT_FLOAT_EQ(coil.Cooldown(), 5.0f);
        // Six brutes close together in front of the coil: more than any chain reaches.
        std::vector<Unit*> brutes;
        for (const auto& [row, col] : {std::pair{2, 4}, {1, 4}, {3, 4}, {1, 5}, {3, 5}, {2, 6}})
            brutes.push_back(&Brute(row, col));
        std::vector<float> hp;
        Step();
        for (const Unit* const unit : brutes)
            hp.push_back(unit->HP());
        // The final form's sting hurts a little all the time.
        const float sting = c.tier == 4 ? 0.35f : 1e-4f;
        coil.Load();
        ASSERT_TRUE(StepUntil([&] { return !Bolts().empty(); }, 1.0f));
        const float shotAt = manager->PlayingTime();
        EXPECT_EQ(static_cast<int>(Bolts().size()), c.chain);

        // At once every joined unit is held, and none is hurt yet.
        int joined = 0;
        for (size_t i = 0; i < brutes.size(); ++i) {
            if (brutes[i]->StunTime() > 0.0f) {
                ++joined;
                EXPECT_NEAR(brutes[i]->HP(), hp[i], sting);
            }
        }
        EXPECT_EQ(joined, c.chain);

        // When the bolts fade, each target has taken the coil's damage once, as magic.
        ASSERT_TRUE(StepUntil([&] { return Bolts().empty(); }, 1.0f));
        EXPECT_NEAR(manager->PlayingTime() - shotAt, BoltLife, 0.05f);
        StepFor(0.2f);
        int hurt = 0;
        for (size_t i = 0; i < brutes.size(); ++i) {
            const float lost = hp[i] - brutes[i]->HP();
            if (lost > 0.5f) {
                ++hurt;
                EXPECT_NEAR(lost, coil.DamageValue(), 2.0f * sting);
            }
        }
        EXPECT_EQ(hurt, c.chain);
        EXPECT_EQ(coil.LoadLevel(), 0);

        field->RemoveTrap(CoilRow, CoilCol);
        for (Unit* const unit : brutes)
            unit->Owner().Destroy();
        Step();
    }
}

TEST_F(LightningScene, TheCoilChargesForItsWholeReloadAndSeesNoEnemyBehindAWall) {
    Trap_Lightning& coil = BuildCoil(0, PillarRow, PillarCol - 1);
    // Right behind the pillar: in range, out of sight.
    Unit& hidden = Brute(PillarRow, PillarCol + 1, {-0.06f, 0.0f});
    // It walks on meanwhile and may have left the map by the end.
    const Ref<Unit> stillThere = &hidden;
    Step();
    EXPECT_TRUE(coil.Trap::IsUnitInSight());
    EXPECT_FALSE(coil.IsUnitInSight());
    EXPECT_TRUE(coil.FindTargetUnits().empty());

    // One charge level a second, up to five, while it reloads; it stays loaded with nobody in sight.
    EXPECT_FALSE(coil.IsLoaded());
    StepFor(2.05f);
    EXPECT_EQ(coil.LoadLevel(), 2);
    // Stunned, it charges no further.
    coil.Stun(1.5f);
    StepFor(1.6f);
    EXPECT_EQ(coil.LoadLevel(), 2);
    // Raised halfway, its tube keeps the charge it had rather than showing the next tier's full one.
    coil.SetTier(1);
    Step();
    EXPECT_EQ(coil.Owner().Get<Sprite>()->GetPicture(), Atlas::Require("lightningtrap_2_charge_2"));
    StepFor(3.1f);
    EXPECT_EQ(coil.LoadLevel(), 5);
    EXPECT_TRUE(coil.IsLoaded());
    EXPECT_TRUE(Bolts().empty());
    EXPECT_TRUE(!stillThere || stillThere->StunTime() == 0.0f);
}

TEST_F(LightningScene, TheFinalFormStingsEveryoneInRangeEvenBehindAWallThatItCannotShootThrough) {
    const Trap_Lightning& coil = BuildCoil(4, PillarRow, PillarCol - 1);
    EXPECT_EQ(coil.TierString(), "b");
    Unit& hidden = Brute(PillarRow, PillarCol + 1, {-0.06f, 0.0f});
    Step();
    const float hp = hidden.HP();
    // Held where it stands, so that it stays in range.
    const Vector2 spot = hidden.Position();
    for (int frame = 0; frame < static_cast<int>(3.0f / TestGame::FrameTime); ++frame) {
        hidden.SetPosition(spot);
        Step();
    }
    // A tenth about every 0.3 s, and no bolt.
    EXPECT_NEAR(hp - hidden.HP(), 1.0f, 0.25f);
    EXPECT_TRUE(Bolts().empty());
}

TEST_F(LightningScene, TheChainLeapsToAnyUnitNearTheLastOneButNotFurther) {
    Trap_Lightning& coil = BuildCoil(2);
    Unit& first = Brute(CoilRow, 4);
    // One of the player's own demons, out of the coil's range but near the first brute: the chain cares for
    // neither side nor range.
    Unit* const own = field->SpawnUnit(UnitType::Demon, Field::GetTilePosition(CoilRow, 7), 0);
    ASSERT_NE(own, nullptr);
    // Farther than 0.8 from both.
    Unit& far = Brute(4, 11);
    Step();
    coil.Load();
    ASSERT_TRUE(StepUntil([&] { return !Bolts().empty(); }, 1.0f));
    EXPECT_EQ(Bolts().size(), 2U);
    EXPECT_GT(first.StunTime(), 0.0f);
    EXPECT_GT(own->StunTime(), 0.0f);
    EXPECT_EQ(far.StunTime(), 0.0f);
}

TEST_F(LightningScene, ABoltEndsOnceWhetherItsUnitDiesOrItsLifeRunsOut) {
    Trap_Lightning& coil = BuildCoil();
    Unit& source = Brute(CoilRow, 4);
    Unit& target = Brute(2, 4);
    Step();
    const float hp = target.HP();

    // In a chain both ends are held at once.
    EffectManager::CreateLightning(source, target, 5.0f);
    ASSERT_EQ(Bolts().size(), 1U);
    Lightning& bolt = *Bolts().front();
    EXPECT_FLOAT_EQ(source.StunTime(), BoltLife);
    EXPECT_FLOAT_EQ(target.StunTime(), BoltLife);
    EXPECT_FLOAT_EQ(target.HP(), hp);
    // The source dies while the bolt is shown: the bolt ends at once and the target is hurt; the bolt's life
    // running out in that same frame is no second hit.
    source.Dead(UnitDeathReason::Damage);
    bolt.UpdatePosition();
    EXPECT_TRUE(bolt.HasEnded());
    bolt.End();
    EXPECT_FLOAT_EQ(target.HP(), hp - 5.0f);
    StepFor(0.5f);
    EXPECT_TRUE(Bolts().empty());
    EXPECT_FLOAT_EQ(target.HP(), hp - 5.0f);

    // A target that has vanished takes nothing, and the bolt still goes after its life.
    Unit& gone = Brute(4, 4);
    Step();
    EffectManager::CreateLightning(coil, gone, 5.0f);
    gone.Owner().Destroy();
    Step();
    ASSERT_EQ(Bolts().size(), 1U);
    StepFor(0.4f);
    EXPECT_TRUE(Bolts().empty());
}

TEST_F(LightningScene, StunSparksKeepApartAndGoWithTheStunAndBoostGearsGoWithTheBoost) {
    Trap_Lightning& coil = BuildCoil();
    coil.Stun(0.5f);
    // Before any spark has taken a place: every stored angle is still 0.
    Step();
    const std::vector<Effect_TrapStun*> stuns = World::FindAll<Effect_TrapStun>();
    ASSERT_EQ(stuns.size(), 1U);
    Effect_TrapStun& sparks = *stuns.front();
    // Whenever fifteen draws allow it, a new angle keeps 60 degrees from every stored one.
    Random::Seed(3);
    for (int i = 0; i < 50; ++i) {
        const float angle = sparks.ChooseAngle();
        for (const float stored : sparks.LastAngles()) {
            const float apart = std::abs(std::remainder(stored - angle, 2.0f * std::numbers::pi_v<float>));
            EXPECT_GE(apart, std::numbers::pi_v<float> / 3.0f - 1e-4f);
        }
    }
    StepFor(0.6f);
    EXPECT_TRUE(World::FindAll<Effect_TrapStun>().empty());

    // The gears turn while the reload is hurried and go with it; over a trap at its normal pace they go at
    // their first update.
    coil.SetCooldownMultiplier(0.5f, 0.5f);
    EffectManager::CreateBoostEffect(coil);
    StepFor(0.2f);
    EXPECT_EQ(World::FindAll<Effect_Boost>().size(), 1U);
    StepFor(0.5f);
    EXPECT_TRUE(World::FindAll<Effect_Boost>().empty());
    EffectManager::CreateBoostEffect(coil);
    Step(2);
    EXPECT_TRUE(World::FindAll<Effect_Boost>().empty());
}

// The charge is heard alike wherever the coil stands, where a sound placed on the map fades to a tenth of its
// loudness far from the view.
TEST(CoilCharge, IsHeardAcrossTheMap) {
    TestGame game([](EngineSettings& settings) { settings.soundOutput = SoundOutput::Loopback; });
    DataManager::Init();
    game.WriteAsset("Sound/lightning_charge.wav", ToneFile(0.2f));
    game.Make(R"({"position": [50, 2], "components": {"Camera": {"kind": "Map"}}})");
    GameConstants::PlaySFX("lightning_charge");
    game.RunFor(0.3f);
    const float full = Sound::Meter().TakePeak();
    ASSERT_GT(full, 0.0f);

    // Fifty units from the view, it reaches its first charge level a second into its reload.
    auto* const coil = game.Make(R"({"extends": "Prefab/Traps/Trap_Lightning"})").Get<Trap_Lightning>();
    ASSERT_NE(coil, nullptr);
    game.RunFor(1.1f);
    ASSERT_EQ(coil->LoadLevel(), 1);
    EXPECT_GT(Sound::Meter().TakePeak(), 0.9f * full);
}

} // namespace
} // namespace kestrune
