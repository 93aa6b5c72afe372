#include "battle/BattleScene.h"

#include "combat/units/Unit_BossKnight.h"
#include "combat/units/Unit_Critter.h"
#include "combat/units/Unit_Horseman.h"
#include "core/GameConstants.h"
#include "core/profile/UserGameProfile.h"
#include "engine/drawing/Atlas.h"
#include "engine/drawing/Sprite.h"
#include "engine/math/Math.h"
#include "engine/sound/MixMeter.h"
#include "engine/sound/Sound.h"
#include "map/objects/DestructibleObject.h"
#include "support/TestWave.h"

#include <functional>
#include <ostream>
#include <string_view>

namespace kestrune {
namespace {

// An open hall, so that a critter hops freely and a horse has room to run.
constexpr std::string_view Hall = R"({
    "title": "Test Hall",
    "startGold": 700,
    "route": [["A", "7"]],
    "field": ["111111111",
              "100000001",
              "100000001",
              "A00000007",
              "100000001",
              "100000001",
              "111111111"]
})";

// A corridor shut by a door.
constexpr std::string_view DoorCorridor = R"({
    "title": "Test Door",
    "startGold": 700,
    "route": [["A", "7"]],
    "field": ["111111111",
              "A000<0007",
              "111111111"]
})";

class WanderingKinds;

struct KindCase {
    std::string_view name;
    std::string_view level;
    std::function<void(WanderingKinds&)> run;
};

void PrintTo(const KindCase& row, std::ostream* os) {
    *os << row.name;
}

// The mounted kinds and the critter, from their own templates, among the standing units of a battle.
class WanderingKinds : public BattleScene, public testing::WithParamInterface<KindCase> {
public:
    using BattleScene::Step;
    using BattleScene::StepFor;
    using BattleScene::StepUntil;

    void SetUp() override {
        OpenStage(GetParam().level, R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 1000}]}]})");
        ASSERT_NE(manager, nullptr);
        manager->NextWave();
        Step();
    }

    template <class T = Unit>
    static T& Place(UnitType type, Vector2 at) {
        Unit* const unit = Field::Instance->SpawnUnit(type, at, 0);
        EXPECT_NE(unit, nullptr);
        T* const kind = dynamic_cast<T*>(unit);
        EXPECT_NE(kind, nullptr);
        return *kind;
    }

    // A unit that stands where it is put and does nothing.
    static Unit& Bystander(Vector2 at) { return Place(UnitType::Peasant, at); }

    static Vector2 Middle(float tilesRight = 0.0f, float tilesUp = 0.0f) {
        const Vector2 centre = Field::GetTilePosition(3, 4);
        return {centre.x + tilesRight * GameConstants::TileWidth,
                centre.y + tilesUp * GameConstants::TileHeight};
    }

    // Kills the rider, which leaves the horse.
    static void Unseat(Unit_Horseman& horseman) {
        horseman.Damage(1000.0f, AttackType::Explosive, DamageType::Once, -1);
    }

    bool Barricade(int row, int col) {
        return manager->InstallTrap(row, col, TrapType::Barricade, Direction::Down) != nullptr;
    }

    DestructibleObject& Door() {
        std::vector<DestructibleObject*> doors = World::FindAll<DestructibleObject>();
        EXPECT_EQ(doors.size(), 1U);
        return *doors.front();
    }
};

void HorsemanComesBackAsAFasterHorse(WanderingKinds& scene) {
    auto& horseman = WanderingKinds::Place<Unit_Horseman>(UnitType::Horseman, WanderingKinds::Middle(-2));
    scene.Step();
    const float mountedSpeed = horseman.MoveSpeed();
    const int whines = Sound::PlayCount("horse_whine1");
    WanderingKinds::Unseat(horseman);
    EXPECT_FALSE(horseman.IsDead());
    EXPECT_EQ(horseman.Tier(), 1);
    EXPECT_EQ(horseman.HP(), 20.0f);
    EXPECT_EQ(horseman.MaxHP(), 20.0f);
    EXPECT_FLOAT_EQ(horseman.MoveSpeed(), mountedSpeed * 1.5f);
    EXPECT_EQ(Sound::PlayCount("horse_whine1"), whines + 1);
    // It heads for a point of its own a short way off, not along the route.
    const float toTarget = Distance(horseman.TargetPoint(), horseman.Position());
    EXPECT_GE(toTarget, 0.36f - 0.001f);
    EXPECT_LE(toTarget, 0.48f + 0.001f);
    scene.StepFor(1.0f);
    EXPECT_FALSE(horseman.IsDead());
    EXPECT_EQ(horseman.State(), Unit::UnitState::Move);
    // The horse has no second life.
    horseman.Damage(1000.0f, AttackType::Explosive, DamageType::Once, -1);
    EXPECT_TRUE(horseman.IsDead());
}

void MountedHorsemanTramplesNobody(WanderingKinds& scene) {
    Unit& bystander = WanderingKinds::Bystander(WanderingKinds::Middle(-2));
    WanderingKinds::Place(UnitType::Horseman, WanderingKinds::Middle(-2.3f));
    scene.StepFor(1.5f);
    EXPECT_EQ(bystander.HP(), bystander.MaxHP());
}

void RiderlessHorseTramplesTheSameUnitOncePerSecond(WanderingKinds& scene) {
    auto& horse = WanderingKinds::Place<Unit_Horseman>(UnitType::Horseman, WanderingKinds::Middle());
    Unit& bystander = WanderingKinds::Bystander(WanderingKinds::Middle(0.0f, 1.0f));
    scene.Step();
    WanderingKinds::Unseat(horse);
    // Held still, so that only the checks below trample.
    horse.SetStunTime(100.0f);
    int tramples = 0;
    float lastHP = bystander.HP();
    float firstCost = 0.0f;
    const float start = horse.LifeTime();
    while (horse.LifeTime() - start < 1.5f) {
        bystander.SetPosition(horse.Position());
        horse.CheckUnitHit();
        if (bystander.HP() < lastHP) {
            if (++tramples == 1)
                firstCost = 20.0f - horse.HP();
            EXPECT_EQ(lastHP - bystander.HP(), 2.0f);
        }
        lastHP = bystander.HP();
        scene.Step();
    }
    // At its first check and again once a second of its clock has passed; each costs the horse a hit of 2.
    EXPECT_EQ(tramples, 2);
    EXPECT_GT(firstCost, 0.0f);
    EXPECT_FLOAT_EQ(20.0f - horse.HP(), 2.0f * firstCost);
}

void HorseKilledByItsOwnTramplingStillRunsDownTheRest(WanderingKinds& scene) {
    auto& horse = WanderingKinds::Place<Unit_Horseman>(UnitType::Horseman, WanderingKinds::Middle());
    Unit& first = WanderingKinds::Bystander(WanderingKinds::Middle(0.0f, 1.0f));
    Unit& second = WanderingKinds::Bystander(WanderingKinds::Middle(0.0f, -1.0f));
    scene.Step();
    WanderingKinds::Unseat(horse);
    horse.SetStunTime(100.0f);
    // The first unit it runs down costs it its last hit points.
    horse.SetHP(0.5f);
    for (Unit* const bystander : {&first, &second})
        bystander->SetPosition(horse.Position());
    horse.CheckUnitHit();
    EXPECT_TRUE(horse.IsDead());
    for (const Unit* const bystander : {&first, &second})
        EXPECT_EQ(bystander->HP(), bystander->MaxHP() - 2.0f);
}

void RiderlessHorseShiesAwayFromABarricade(WanderingKinds& scene) {
    ASSERT_TRUE(scene.Barricade(3, 5));
    auto& horse = WanderingKinds::Place<Unit_Horseman>(UnitType::Horseman, WanderingKinds::Middle());
    scene.Step();
    WanderingKinds::Unseat(horse);
    // Sent straight at the barricade a tile to its right, long before it would pick a way of its own.
    horse.SetWanderDirection({1.0f, 0.0f});
    const Vector2 rammed = horse.TargetPoint();
    ASSERT_TRUE(scene.StepUntil([&] { return horse.TargetPoint() != rammed; }, 1.0f));
    // Turned more than a right angle away from it.
    EXPECT_LT(horse.TargetPoint().x, horse.Position().x + 0.001f);
}

void BossKnightTramplesWhatHeRidesOver(WanderingKinds& scene) {
    auto& knight = WanderingKinds::Place<Unit_BossKnight>(UnitType::Boss_Knight, WanderingKinds::Middle(-3));
    Unit& first = WanderingKinds::Bystander(WanderingKinds::Middle(-1.5f));
    Unit& second = WanderingKinds::Bystander(WanderingKinds::Middle(0.5f));
    const float knightHP = knight.MaxHP();
    ASSERT_TRUE(scene.StepUntil([&] { return knight.Position().x > WanderingKinds::Middle(1).x; }, 20.0f));
    for (Unit* const victim : {&first, &second}) {
        EXPECT_LE(victim->HP(), victim->MaxHP() - 5.0f);
        // Thrown out of his way.
        EXPECT_GT(Distance(victim->Position(), victim->SpawnedPosition), 0.05f);
    }
    // Unlike the horse, he pays nothing for it.
    EXPECT_EQ(knight.HP(), knightHP);
}

// The pieces of his armour lying about: sprites that show the first gore picture and are active.
int ArmourPiecesShown() {
    const Picture* const helm = Atlas::Require("gore_bossknight_1");
    int count = 0;
    for (const Sprite* const sprite : World::FindAll<Sprite>()) {
        if (sprite->GetPicture() == helm && sprite->Owner().IsActive())
            ++count;
    }
    return count;
}

void BossKnightLosesArmourOnlyToAMightyBlow(WanderingKinds& scene) {
    auto& knight = WanderingKinds::Place<Unit_BossKnight>(UnitType::Boss_Knight, WanderingKinds::Middle());
    scene.Step();
    // Blows that his armour does not soften, measured as they land.
    const auto hit = [&knight](float damage) {
        knight.Damage(damage, AttackType::Explosive, DamageType::Once, -1);
    };
    const float before = knight.HP();
    hit(89.0f);
    ASSERT_EQ(before - knight.HP(), 89.0f);
    EXPECT_EQ(ArmourPiecesShown(), 0);
    hit(90.0f);
    EXPECT_EQ(ArmourPiecesShown(), 1);

    const int cries = Sound::PlayCount("death_bossknight");
    const int falls = Sound::PlayCount("horse_fall");
    EXPECT_EQ(UserProfile::GameProfile()->GetAchievementUnlockInfo(AchievementType::BossKnight), nullptr);
    hit(knight.HP());
    EXPECT_TRUE(knight.IsDead());
    EXPECT_EQ(Sound::PlayCount("death_bossknight"), cries + 1);
    EXPECT_EQ(Sound::PlayCount("horse_fall"), falls + 1);
    EXPECT_NE(UserProfile::GameProfile()->GetAchievementUnlockInfo(AchievementType::BossKnight), nullptr);
}

void BossKnightSmashesTheDoorHeRidesInto(WanderingKinds& scene) {
    DestructibleObject& door = scene.Door();
    const Vector2 doorAt = Field::GetTilePosition(1, 4);
    auto& knight =
        WanderingKinds::Place<Unit_BossKnight>(UnitType::Boss_Knight, doorAt - Vector2{0.5f, 0.0f});
    // Thrown against it, he leaves it whole.
    scene.Step();
    knight.Knockback({1.0f, 0.0f}, 5000.0f, 0.0f);
    ASSERT_TRUE(scene.StepUntil([&] { return knight.State() != Unit::UnitState::Knockback; }, 2.0f));
    EXPECT_GT(knight.Position().x, doorAt.x - 0.3f) << "never reached the door";
    EXPECT_EQ(door.HP(), door.MaxHP());
    // Riding at it, he breaks it with one blow before his sword could reach it.
    knight.SetPosition(doorAt - Vector2{0.5f, 0.0f});
    ASSERT_TRUE(scene.StepUntil([&] { return door.HP() < door.MaxHP(); }, 5.0f));
    EXPECT_TRUE(door.IsDead());
}

// Each hop turns more than a right angle from the last, and lasts no longer than a hop.
void CritterRestsAndHops(WanderingKinds& scene) {
    const int before = Unit_Critter::CritterCount;
    auto& critter = WanderingKinds::Place<Unit_Critter>(UnitType::Critter, WanderingKinds::Middle());
    scene.Step();
    EXPECT_EQ(Unit_Critter::CritterCount, before + 1);
    EXPECT_EQ(critter.State(), Unit::UnitState::Idle);
    EXPECT_FALSE(scene.StepUntil([&] { return critter.State() == Unit::UnitState::Move; }, 0.7f));

    Vector2 lastDirection;
    int hops = 0;
    for (int hop = 0; hop < 4; ++hop) {
        ASSERT_TRUE(scene.StepUntil([&] { return critter.State() == Unit::UnitState::Move; }, 1.3f));
        const Vector2 direction = critter.LastJumpDirection();
        if (hop > 0) {
            EXPECT_LE(Dot(direction, lastDirection), 1e-6f);
        }
        lastDirection = direction;
        ++hops;
        ASSERT_TRUE(scene.StepUntil([&] { return critter.State() == Unit::UnitState::Idle; }, 0.4f));
    }
    EXPECT_EQ(hops, 4);
    EXPECT_NE(critter.Position(), WanderingKinds::Middle());
    critter.Damage(1000.0f, AttackType::Physical, DamageType::Once, -1);
    EXPECT_EQ(Unit_Critter::CritterCount, before);
}

void ExplodingCritterBlowsUpOnItsThirdOrFourthHop(WanderingKinds& scene) {
    auto& critter = WanderingKinds::Place<Unit_Critter>(UnitType::Critter, WanderingKinds::Middle());
    // As the hex makes it, before its first frame.
    critter.SetToExplode();
    scene.Step();
    const Color tint = critter.Owner().GetInChildren<Sprite>()->GetColor();
    EXPECT_LT(tint.r, tint.g);
    const int fatalHop = critter.JumpCountUntilExplosion();
    EXPECT_TRUE(fatalHop == 3 || fatalHop == 4) << fatalHop;

    ASSERT_TRUE(scene.StepUntil(
        [&] { return critter.JumpCount() == fatalHop - 1 && critter.State() == Unit::UnitState::Idle; },
        10.0f));
    const Vector2 at = critter.Position();
    // In a line towards the middle of the hall, which is open wherever the critter is.
    Vector2 inwards = (WanderingKinds::Middle() - at).Normalized();
    if (inwards == Vector2{})
        inwards = {1.0f, 0.0f};
    Unit& near = WanderingKinds::Bystander(at + inwards * 0.1f);
    Unit& edge = WanderingKinds::Bystander(at + inwards * 0.3f);
    Unit& far = WanderingKinds::Bystander(at + inwards * 0.5f);
    const Ref<Unit_Critter> alive = &critter;
    ASSERT_TRUE(scene.StepUntil([&] { return !alive || alive->IsDead(); }, 2.0f));
    // It dies of its hop, not of a blow, and its own blast hits its body too.
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->HP(), alive->MaxHP() - 2.0f);
    EXPECT_EQ(near.HP(), near.MaxHP() - 2.0f);
    EXPECT_EQ(edge.HP(), edge.MaxHP() - 2.0f);
    EXPECT_EQ(far.HP(), far.MaxHP());
}

void CritterKilledByATrapDoesNotExplode(WanderingKinds& scene) {
    auto& critter = WanderingKinds::Place<Unit_Critter>(UnitType::Critter, WanderingKinds::Middle());
    WanderingKinds::Place<Unit_Critter>(UnitType::Critter, WanderingKinds::Middle(0.0f, 1.5f));
    scene.Step();
    EXPECT_EQ(Unit_Critter::CritterCount, 2);
    Unit& near = WanderingKinds::Bystander(critter.Position() + Vector2{0.1f, 0.0f});
    scene.Step();
    critter.Damage(1000.0f, AttackType::Physical, DamageType::Once, 0);
    scene.Step();
    EXPECT_EQ(near.HP(), near.MaxHP());
    EXPECT_EQ(Unit_Critter::CritterCount, 1);
    // One slain before its first frame was never counted.
    WanderingKinds::Place<Unit_Critter>(UnitType::Critter, WanderingKinds::Middle(0.0f, -1.5f))
        .Dead(UnitDeathReason::Fall);
    scene.Step();
    EXPECT_EQ(Unit_Critter::CritterCount, 1);
    // A scene change forgets the one still hopping.
    SceneChange::ClearSceneState();
    EXPECT_EQ(Unit_Critter::CritterCount, 0);
}

const KindCase Cases[] = {
    {"HorsemanComesBackAsAFasterHorse", Hall, HorsemanComesBackAsAFasterHorse},
    {"MountedHorsemanTramplesNobody", Hall, MountedHorsemanTramplesNobody},
    {"RiderlessHorseTramplesTheSameUnitOncePerSecond", Hall, RiderlessHorseTramplesTheSameUnitOncePerSecond},
    {"HorseKilledByItsOwnTramplingStillRunsDownTheRest", Hall,
     HorseKilledByItsOwnTramplingStillRunsDownTheRest},
    {"RiderlessHorseShiesAwayFromABarricade", Hall, RiderlessHorseShiesAwayFromABarricade},
    {"BossKnightTramplesWhatHeRidesOver", Hall, BossKnightTramplesWhatHeRidesOver},
    {"BossKnightLosesArmourOnlyToAMightyBlow", Hall, BossKnightLosesArmourOnlyToAMightyBlow},
    {"BossKnightSmashesTheDoorHeRidesInto", DoorCorridor, BossKnightSmashesTheDoorHeRidesInto},
    {"CritterRestsAndHops", Hall, CritterRestsAndHops},
    {"ExplodingCritterBlowsUpOnItsThirdOrFourthHop", Hall, ExplodingCritterBlowsUpOnItsThirdOrFourthHop},
    {"CritterKilledByATrapDoesNotExplode", Hall, CritterKilledByATrapDoesNotExplode},
};

TEST_P(WanderingKinds, DoesItsJob) {
    GetParam().run(*this);
}

INSTANTIATE_TEST_SUITE_P(Riders, WanderingKinds, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<KindCase>& row) {
                             return std::string(row.param.name);
                         });

// The cries that go with a rider's fall carry across the whole map, however far from the camera he falls.
TEST(RiderCries, AreHeardAcrossTheMap) {
    const struct {
        UnitType kind;
        std::string_view cry;
    } cries[] = {{UnitType::Horseman, "horse_whine1"},
                 {UnitType::Boss_Knight, "death_bossknight"},
                 {UnitType::Boss_Knight, "horse_fall"}};
    for (const auto& [kind, cry] : cries) {
        TestGame game([](EngineSettings& settings) { settings.soundOutput = SoundOutput::Loopback; });
        // Everything else the fall plays is silent, so that the loudness is the cry's alone.
        platform::Wave silence{.sampleRate = 44100};
        silence.samples.assign(4410, 0);
        for (const auto& pool : GameConstants::SFXList()) {
            for (const std::string& clip : pool.second)
                game.WriteAsset("Sound/" + clip + ".wav", silence.Encode());
        }
        for (const std::string_view clip : {"horse_gallop", "horse_whine1", "horse_fall", "death_bossknight"})
            game.WriteAsset("Sound/" + std::string(clip) + ".wav", silence.Encode());
        game.WriteAsset("Sound/" + std::string(cry) + ".wav", ToneFile(0.2f));
        game.Make(R"({"position": [5, 2], "components": {"Camera": {"kind": "Map"}}})");
        GameConstants::PlaySFX(cry);
        game.RunFor(0.3f);
        const float full = Sound::Meter().TakePeak();

        const std::string name(EnumName(kind));
        auto* const unit =
            game.Make(R"({"extends": "Prefab/Units/Unit_)" + name + R"(", "position": [50, 2]})").Get<Unit>();
        ASSERT_NE(unit, nullptr);
        unit->Damage(1000.0f, AttackType::Explosive, DamageType::Once, -1);
        unit->Owner().Destroy();
        game.RunFor(0.3f);
        // As loud as at the camera, where one attenuated by the distance would be a tenth of it.
        EXPECT_GT(Sound::Meter().TakePeak(), 0.9f * full) << cry;
    }
}

} // namespace
} // namespace kestrune
