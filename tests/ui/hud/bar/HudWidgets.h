#pragma once

#include "battle/BattleScene.h"

#include "engine/drawing/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/text/TextMesh.h"

#include <string>

namespace kestrune {

// The battle over two lanes that the waves name by their place, with two free barricades and a wave that
// comes late; the widgets under test are made from their own templates under the display.
class HudWidgets : public BattleScene {
protected:
    static constexpr std::string_view Lanes = R"({
        "title": "Two Lanes",
        "startGold": 1000,
        "freeBarricadeCount": 2,
        "route": [["A", "7"], ["B", "8"]],
        "field": ["11111111111111111111",
                  "A0000000000000000007",
                  "11111111111111111111",
                  "B0000000000000000008",
                  "11111111111111111111"]
    })";
    static constexpr std::string_view LateWaves = R"({"waves": [
        {"spawn": [{"type": 0, "timeOffset": 1000, "route": 0}]},
        {"spawn": [{"type": 0, "timeOffset": 1000, "routes": [0, 1]}]}]})";

    void SetUp() override {
        OpenStage(Lanes, LateWaves);
        ASSERT_NE(hud, nullptr);
    }

    template <class T>
    T& Make(std::string_view prefab) {
        Object& object = Template::Load(prefab).Instantiate(&hud->Owner());
        T* const widget = object.Get<T>();
        EXPECT_NE(widget, nullptr) << prefab;
        return *widget;
    }

    static const Object& Child(const Component& widget, std::string_view path) {
        const Object* const child = widget.Owner().Find(path);
        EXPECT_NE(child, nullptr) << path;
        return *child;
    }
    static std::string PictureOf(const Component& widget, std::string_view path) {
        const Sprite* const sprite = Child(widget, path).Get<Sprite>();
        return sprite && sprite->GetPicture() ? sprite->GetPicture()->name : std::string();
    }
    static const TextMesh& TextOf(const Component& widget, std::string_view path) {
        return *Child(widget, path).Get<TextMesh>();
    }
};

} // namespace kestrune
