#include "engine/system/Application.h"

#include "engine/Engine.h"
#include "engine/scene/World.h"
#include "engine/system/Preferences.h"
#include "platform/base/Log.h"
#include "platform/system/Desktop.h"
#include "platform/window/Window.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace kestrune {
namespace {

// Opens the software centre of any desktop.
constexpr std::string_view StoreScheme = "appstream://";

bool IsOnDesktop(const EngineSettings& settings) {
    return settings.window && !settings.window->IsOffscreen();
}

std::string LocaleOf(const EngineSettings& settings) {
    return settings.locale.empty() && IsOnDesktop(settings) ? platform::Desktop::Locale() : settings.locale;
}

bool IsWebAddress(std::string_view address) {
    return (address.starts_with("https://") || address.starts_with("http://")) &&
           std::ranges::all_of(address, [](unsigned char letter) { return std::isgraph(letter) != 0; });
}

bool IsStoreId(std::string_view id) {
    return !id.empty() && std::ranges::all_of(id, [](unsigned char letter) {
        return std::isalnum(letter) || letter == '.' || letter == '-' || letter == '_';
    });
}

} // namespace

Application::Application(const EngineSettings& settings)
    : _settings(settings), _language(LanguageOfLocale(LocaleOf(settings))) {}

const std::string& Application::DataFolder() {
    return Get()._settings.dataFolder;
}

void Application::OpenLink(std::string_view address) {
    if (IsWebAddress(address))
        Get().Open(std::string(address));
    else
        Log::Error("not a web address: " + std::string(address));
}

void Application::OpenStorePage(std::string_view storeId) {
    if (IsStoreId(storeId))
        Get().Open(std::string(StoreScheme).append(storeId));
    else
        Log::Error("not a store id: " + std::string(storeId));
}

void Application::Open(std::string address) {
    if (IsOnDesktop(_settings) && !platform::Desktop::Open(address))
        Log::Debug("this desktop cannot open " + address);
    _openedAddresses.push_back(std::move(address));
}

void Application::SetSleepTimeout(SleepTimeout timeout) {
    Application& application = Get();
    application._sleepTimeout = timeout;
    if (IsOnDesktop(application._settings))
        application._settings.window->SetKeepsScreenAwake(timeout == SleepTimeout::NeverSleep);
}

void Application::RunPosted() {
    for (const std::function<void()>& callback : std::exchange(_posted, {})) {
        try {
            callback();
        } catch (const DataError&) {
            throw;
        } catch (const std::exception& exception) {
            Log::Error(std::string("a posted callback failed: ") + exception.what());
        }
    }
}

void Application::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused)
        return;
    World::Broadcast([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
    // The player may never come back; after the components, so that what they stored is included.
    if (isPaused)
        Preferences::Save();
}

} // namespace kestrune
