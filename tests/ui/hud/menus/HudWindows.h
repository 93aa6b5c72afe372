/*
 * Gives the tests of the result window and the pause menu a battle scene and short ways to read
 * it. Open must run first, as it finds the object under which all the paths are looked up; the
 * readers then fetch a part by its path and return its text, picture, scale or state.
 */
#pragma once

#include "battle/BattleScene.h"
#include "core/profile/UserStageProfile.h"
#include "core/text/TextManager.h"
#include "engine/drawing/Sprite.h"
#include "engine/text/TextMesh.h"

#include <string>
#include <string_view>

namespace kestrune {

// The battle scene over the test room, with its result window and pause menu at hand.
class HudWindows : public BattleScene {
protected:
    void Open() {
        OpenStage(Room, LateWave);
        windows = World::Find("GameUIManager");
    }

    Object& Part(std::string_view path) const {
        Object* part = windows->Find(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    bool IsActive(std::string_view path) const { return Part(path).IsActive(); }
    std::string Text(std::string_view path) const { return Part(path).Get<TextMesh>()->Text(); }
    std::string Picture(std::string_view path) const {
        // The type needs its namespace here, because the method of the same name hides it.
        const kestrune::Picture* picture = Part(path).Get<Sprite>()->GetPicture();
        return picture ? picture->name : std::string();
    }
    float Scale(std::string_view path) const { return Part(path).LocalScale().x; }

    // Adds to the runes already set and never clears any.
    static void SetRunes(std::initializer_list<DifficultyType> runes) {
        for (const DifficultyType rune : runes)
            UserProfile::StageProfile()->_difficultyState[rune] = true;
    }

    // Built in the language that is set at the time of the call.
    static std::string TipHeading() {
        return "$" + TextManager::GetLocalizedText("@Help_ProtipTitle") + "$\n";
    }

    Object* windows = nullptr;
};

} // namespace kestrune
