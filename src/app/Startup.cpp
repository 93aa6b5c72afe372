#include "app/Startup.h"

#include "app/GameKinds.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/World.h"
#include "platform/files/Files.h"

#include <filesystem>

namespace kestrune {

std::string DefaultAssetFolder() {
    return std::filesystem::path(platform::Files::ExecutableDirectory()).parent_path() / "assets";
}

void StartGame() {
    AddGameKinds(ComponentKinds::Get());
    World::LoadScene("Splash");
}

} // namespace kestrune
