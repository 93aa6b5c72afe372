#include "battle/BattleScene.h"

#include "engine/math/Math.h"

namespace kestrune {
namespace {

// The creatures' own templates at work in a battle: what their descriptions promise the player.
class CreatureKinds : public BattleScene {
protected:
    void SetUp() override {
        OpenStage(Room, R"({"waves": [{"spawn": [{"type": 0, "timeOffset": 1000}]}]})");
        ASSERT_NE(manager, nullptr);
        manager->NextWave();
        Step();
    }

    // A point on the room's corridor, that many tiles from the entrance.
    static Vector2 Corridor(float tiles) {
        const Vector2 entrance = Field::GetTilePosition(1, 0);
        return {entrance.x + tiles * 0.24f, entrance.y};
    }

    static Unit& Place(UnitType type, Vector2 at) {
        Unit* const unit = Field::Instance->SpawnUnit(type, at, 0);
        EXPECT_NE(unit, nullptr);
        return *unit;
    }

    // The living skeletons on the player's side within a step of that point.
    static int SkeletonsNear(Vector2 point) {
        int count = 0;
        for (const Unit* const unit : Units()) {
            if (unit->Type() == UnitType::Skeleton && unit->Side() == SideType::Player && !unit->IsDead() &&
                Distance(unit->Position(), point) < 0.05f)
                ++count;
        }
        return count;
    }
};

TEST_F(CreatureKinds, TheNecromancersVictimGetsUpAgainOnThePlayersSide) {
    Place(UnitType::Necromancer, Corridor(2));
    const Vector2 spot = Corridor(3.5f);
    const Ref<Unit> body = &Place(UnitType::Peasant, spot);
    ASSERT_TRUE(StepUntil([&] { return !body || body->IsDead(); }, 20.0f));
    ASSERT_TRUE(body) << "taken before it died";
    // The corpse is taken at once, long before it would have faded, and a skeleton stands in its place.
    ASSERT_TRUE(StepUntil([&] { return !body; }, 4.0f));
    EXPECT_EQ(SkeletonsNear(spot), 1);
}

TEST_F(CreatureKinds, AnAllyTheNecromancerBlessedRisesWhenItFalls) {
    Place(UnitType::Necromancer, Corridor(2));
    Unit& demon = Place(UnitType::Demon, Corridor(3));
    ASSERT_TRUE(StepUntil([&] { return demon.FindBuff(BuffType::RaiseDead) != nullptr; }, 12.0f));
    const Vector2 spot = demon.Position();
    demon.Damage(1000.0f, AttackType::Explosive, DamageType::Once, -1);
    Step();
    EXPECT_GE(SkeletonsNear(spot), 1);
}

TEST_F(CreatureKinds, TheGolemSlamsTheGuardInItsWayAside) {
    Place(UnitType::Golem, Corridor(3));
    Unit& demon = Place(UnitType::Demon, Corridor(3.8f));
    const Vector2 start = Corridor(3.8f);
    ASSERT_TRUE(StepUntil([&] { return demon.State() == Unit::UnitState::Knockback; }, 5.0f));
    StepFor(0.3f);
    EXPECT_GT(Distance(demon.Position(), start), 0.1f);
}

} // namespace
} // namespace kestrune
