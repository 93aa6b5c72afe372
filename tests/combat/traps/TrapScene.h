#pragma once

#include "combat/traps/Trap.h"
#include "combat/units/UnitScene.h"
#include "core/profile/UserProfile.h"
#include "engine/animation/Animator.h"

#include <string>

namespace kestrune {

// A room with an entrance on the left and an exit on the right, and traps made from the test templates,
// whose rectangles and clips are known: the spike-like kinds reach over their own tile, the launchers three
// tiles ahead, and every clip is short.
class TrapScene : public UnitScene {
protected:
    TrapScene() {
        // Prices and mastery read the player's profile.
        UserProfile::Init();
        for (const char* const kind :
             {"Spike", "Push", "Spring", "Tar", "Dart", "Bolt", "Harpoon", "Inferno", "Barricade"}) {
            game.WriteAsset(std::string("Prefab/Traps/Trap_") + kind + ".json",
                            std::string(R"({"extends": "Prefab/TestTraps/Trap_)") + kind + R"("})");
        }
        for (const char* const kind : {"Dart", "BoltSmall", "Harpoon", "Flame", "FlameSpread"}) {
            game.WriteAsset(std::string("Prefab/Projectile_") + kind + ".json",
                            std::string(R"({"extends": "Prefab/TestTraps/Projectile_)") + kind + R"("})");
        }
    }

    // Rows from the top down: row 0 is the bottom one, so the middle row is 3.
    void BuildRoom(FieldData::Rows rows = {
                       "1111111111",
                       "1000000001",
                       "1000000001",
                       "A000000007",
                       "1000000001",
                       "1000000001",
                       "1111111111",
                   }) {
        Build(std::move(rows));
    }

    // Built as a player builds it, with its first frame run. One that removes itself in that frame is gone
    // when this returns.
    template <class T = Trap>
    T& Install(TrapType type, int row, int col, Direction direction = Direction::Down) {
        T* const trap = dynamic_cast<T*>(field->InstallTrap(row, col, type, direction, false));
        EXPECT_NE(trap, nullptr);
        Step();
        return *trap;
    }

    // An enemy that stands where it is put.
    Unit& Enemy(int row, int col, std::string_view fields = "") {
        return Spawn(At(row, col),
                     std::string(R"("_moveSpeed": 0)") + (fields.empty() ? "" : ", ") + std::string(fields));
    }

    static std::string ClipOf(const Trap& trap) {
        const Animator* const animator = trap.Owner().Get<Animator>();
        const AnimationClip* const clip = animator ? animator->CurrentClip() : nullptr;
        return clip ? clip->name : "";
    }

    // Steps until the trap starts an attack, at most the given time.
    bool StepUntilAttack(const Trap& trap, float seconds = 3.0f) {
        for (int i = 0; i < static_cast<int>(seconds / TestGame::FrameTime); ++i) {
            if (trap.IsUsingSkill())
                return true;
            Step();
        }
        return trap.IsUsingSkill();
    }
};

} // namespace kestrune
