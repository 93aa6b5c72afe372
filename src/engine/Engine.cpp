/*
 * Builds the services, drives them through each frame and takes them down again. Input waits in a
 * queue from Send until the next RunFrame, which first settles time, scene and events, then runs
 * physics and updates, and cleans up last. Drawing is separate from the frame and changes no step
 * of it. Errors that the world has kept are thrown at the end of RunFrame, Draw and Capture.
 */
#include "engine/Engine.h"

#include "engine/EngineKinds.h"
#include "engine/animation/ClipLibrary.h"
#include "engine/controls/Controls.h"
#include "engine/data/Resources.h"
#include "engine/drawing/Atlas.h"
#include "engine/drawing/Painter.h"
#include "engine/drawing/Scenery.h"
#include "engine/input/Input.h"
#include "engine/math/Random.h"
#include "engine/online/FolderCloudStore.h"
#include "engine/online/FolderGameServices.h"
#include "engine/online/OnlineSettings.h"
#include "engine/physics/Simulation.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/Layers.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/sound/Sound.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "engine/system/Screen.h"
#include "engine/text/Fonts.h"

namespace kestrune {

// Each service may use those above it from its construction to its destruction.
struct Engine::Services {
    explicit Services(const EngineSettings& engineSettings) : settings(engineSettings) {}

    // Members are built in the order of declaration, so this copy must stay first: the services
    // below read from it.
    const EngineSettings settings;
    Resources resources{settings.assetFolders};
    Preferences preferences{settings.dataFolder};
    Sound sound{settings.soundOutput};
    Layers layers;
    Time time;
    Application application{settings};
    OnlineSettings online{settings.dataFolder};
    FolderGameServices gameServices;
    FolderCloudStore cloudStore;
    Screen screen{{settings.width, settings.height}, settings.window};
    Input input;
    Controls controls;
    Atlas atlas;
    Fonts fonts;
    ClipLibraries clips;
    Scenery scenery;
    Painter painter;
    Simulation physics;
    ComponentKinds kinds;
    RoutineScheduler routines;
    TemplateLibrary templates;
    World world;
};

Engine::Engine(const EngineSettings& settings) : _services(std::make_unique<Services>(settings)) {
    Random::Seed(settings.seed);
    // Done before the constructor returns, so the kinds are known before any frame can load a
    // scene.
    AddEngineKinds(_services->kinds);
}

Engine::~Engine() {
    // Runs before the members are destroyed, so that every service, the world included, still
    // exists while the objects go.
    _services->world.DestroyEverything();
}

void Engine::Send(const platform::Event& event) {
    _services->input.Queue(event);
}

void Engine::RunFrame(float realSeconds) {
    Services& services = *_services;
    World& world = services.world;

    // Comes first because the physics step below reads Time::Delta.
    services.time.BeginFrame(realSeconds);
    LoadRequestedScene();
    TakeInput();
    services.application.RunPosted();
    services.gameServices.Update();
    services.cloudStore.Update();
    // Gives components made by a scene load or by the calls above their start before physics and
    // Update. The two later calls do the same for those made in Update, in a routine or in
    // LateUpdate.
    world.StartNewComponents();
    services.physics.Advance(Time::Delta());

    services.controls.Update();
    world.Update();
    services.routines.ResumeAll();
    world.StartNewComponents();

    world.LateUpdate();
    world.StartNewComponents();

    // Objects destroyed during the frame are removed only here, after the last update step.
    world.RemoveDestroyed();
    services.routines.DropStopped();
    services.sound.Update();
    world.RethrowDataError();
}

void Engine::Draw() {
    _services->painter.PaintWindow();
    _services->world.RethrowDataError();
}

Image Engine::Capture() {
    Image picture = _services->painter.Capture();
    _services->world.RethrowDataError();
    return picture;
}

// Runs near the start of a frame, so a scene requested during Update replaces the old one only in
// the next frame. The sound service is told after the old scene has gone and before the new one is
// loaded.
void Engine::LoadRequestedScene() {
    World& world = _services->world;
    if (!world.IsSceneRequested())
        return;
    world.UnloadScene();
    _services->sound.OnSceneUnloaded();
    world.LoadRequestedScene();
}

void Engine::TakeInput() {
    using enum platform::EventKind;
    Services& services = *_services;
    services.input.BeginFrame();
    // Empties the queue in one frame, in the order TakeEvent hands the events out. Kinds not named
    // below cause no action here.
    while (const std::optional<platform::Event> event = services.input.TakeEvent()) {
        if (event->kind == FocusGained || event->kind == FocusLost)
            services.application.SetPaused(event->kind == FocusLost);
        else if (event->kind == Resize)
            services.screen.Resize(event->width, event->height);
        else if (event->kind == Quit)
            Application::Quit();
    }
}

} // namespace kestrune
