/*
 * Times whole engine frames that draw the benchmark picture's sheet through sprites in the scene.
 * Each benchmark builds a Studio, adds its sprites to the world, draws one frame that is not
 * counted and then times FinishFrame in a loop. EngineDraw moves each figure before every measured
 * frame, while MapDraw leaves its scene as it was built and puts its load on glowing layers,
 * materials and further cameras.
 */
#include "DrawPicture.h"
#include "engine/Engine.h"
#include "engine/drawing/Texture.h"
#include "engine/drawing/TiledSprite.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "engine/system/Screen.h"
#include "platform/files/Files.h"
#include "platform/files/TemporaryFolder.h"
#include "platform/window/Window.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

namespace kestrune {
namespace {

using namespace DrawPicture;

// An engine in a window, with the interface camera and the sheet's two pictures.
struct Studio {
    // Updates the world before drawing it, so positions set just before the call belong to this
    // frame; the wait at the end counts the GPU's work too.
    void FinishFrame() {
        engine.RunFrame(1.0f / 60.0f);
        engine.Draw();
        glFinish();
    }

    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse. The window precedes what draws in it, the engine needs the folder's path, the
    // camera needs the engine, and the pictures point at the sheet.
    platform::Window window{Resolution{Width, Height}};
    platform::TemporaryFolder data;
    Engine engine{{.assetFolders = {platform::Files::ExecutableDirectory() + "/../assets"},
                   .dataFolder = data.Path(),
                   .width = Width,
                   .height = Height}};
    Object& camera = Template::Load("Prefab/Camera/InterfaceCamera").Instantiate();
    Texture sheet{Sheet()};
    Picture background{.texture = &sheet, .texels = BackgroundTexels};
    Picture figure{.texture = &sheet, .texels = FigureTexels};
};

template <class Kind = Sprite>
Kind& AddSprite(const Picture& picture, Object* parent = nullptr) {
    return World::Create("Sprite", parent).Add<Kind>([&](Kind& sprite) { sprite.SetPicture(&picture); });
}

// BareDraw's picture as moving objects, with the engine's whole frame.
void EngineDraw(benchmark::State& state) {
    Studio studio;
    // Cancels the screen's pixel scale, so that sizes and places can be given in window pixels, as
    // in BareDraw.
    const float scale = 1.0f / Screen::PixelScale();
    const float unitsPerPixel = scale / PixelsPerUnit;
    Object& root = World::Create("Picture", &studio.camera);
    // Shifts the root by (-640, -360) pixels from the camera, so that its children's places count
    // from the picture's corner and (640, 360) falls on the camera's centre.
    root.SetLocalPosition(BackgroundTexels.Center() * -unitsPerPixel);
    AddSprite(studio.background, &root).SetScale(scale);

    const std::vector<Vector2> places = Places();
    std::vector<Object*> figures;
    for (size_t i = 0; i < places.size(); ++i) {
        Sprite& sprite = AddSprite(studio.figure, &root);
        sprite.SetScale(scale);
        figures.push_back(&sprite.Owner());
    }

    int frame = 0;
    studio.FinishFrame();
    for ([[maybe_unused]] auto iteration : state) {
        // The drift is added to the original places, not to the last ones, so it never builds up:
        // frame 15 moves the crowd by 15 pixels and frame 16 puts it back. Successive drifts
        // always differ, so every figure moves in each frame.
        const Vector2 drift = Drift(++frame);
        for (size_t i = 0; i < places.size(); ++i)
            figures[i]->SetLocalPosition((places[i] + drift) * unitsPerPixel);
        studio.FinishFrame();
    }
}
BENCHMARK(EngineDraw)->UseRealTime()->Unit(benchmark::kMillisecond);

// The way a battle is drawn: two layers of lava, a floor and 1,000 figures on the map, bloom, and the map
// scaled up to the window.
void MapDraw(benchmark::State& state) {
    // Must not exceed QuadCount, since the figures take the first of the places.
    constexpr size_t FigureCount = 1000;
    constexpr Vector2 MapSize{480.0f, 288.0f};

    Studio studio;
    Template::Load("Prefab/Camera/MapCamera").Instantiate();
    Template::Load("Prefab/Camera/MapView").Instantiate();
    for (const bool isLava : {true, true, false}) {
        auto& layer = AddSprite<TiledSprite>(studio.figure);
        layer.SetSize(MapSize);
        layer.SetGlows(isLava);
    }
    const std::vector<Vector2> places = Places();
    for (size_t i = 0; i < FigureCount; ++i) {
        Sprite& sprite = AddSprite(studio.figure);
        sprite.SetMaterial(MaterialKind::UnitBody);
        // Every tenth figure is black, 100 of the 1,000.
        sprite.SetColor(i % 10 == 0 ? Color::Black : Color::White);
        // Without a root to shift them, the figures are centred here: a place at (640, 360) pixels
        // becomes the origin.
        sprite.Owner().SetLocalPosition((places[i] - BackgroundTexels.Center()) /
                                        (Screen::PixelScale() * PixelsPerUnit));
    }

    studio.FinishFrame();
    for ([[maybe_unused]] auto iteration : state)
        studio.FinishFrame();
}
BENCHMARK(MapDraw)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace kestrune
