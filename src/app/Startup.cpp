/*
 * Finds the assets, loads what must be there from the start, and hands the game over to the
 * engine.
 */
#include "app/Startup.h"

#include "app/GameKinds.h"
#include "core/GameConstants.h"
#include "core/text/TextManager.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/World.h"
#include "engine/sound/Sound.h"
#include "engine/text/Fonts.h"
#include "platform/files/Files.h"

#include <filesystem>

namespace kestrune {

std::string DefaultAssetFolder() {
    // With the executable in /opt/kestrune/bin this gives /opt/kestrune/assets.
    return std::filesystem::path(platform::Files::ExecutableDirectory()).parent_path() / "assets";
}

void PreloadAssets() {
    Fonts::Preload();
    TextManager::Init();
    for (const auto& [pool, clips] : GameConstants::SFXList()) {
        for (const std::string& clip : clips)
            Sound::Require(clip);
    }
}

void StartGame() {
    // The kinds go in first, before any scene is asked for.
    AddGameKinds(ComponentKinds::Get());
    World::LoadScene("Splash");
}

} // namespace kestrune
