#pragma once

#include "engine/Service.h"
#include "engine/system/SystemLanguage.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

struct EngineSettings;

enum class SleepTimeout { SystemSetting, NeverSleep };
enum class GraphicsDeviceType { OpenGLES3, Direct3D9 };

// The running program as the desktop sees it. Without a visible window, requests are only recorded.
class Application : public Service<Application> {
public:
    static constexpr int PlatformFrameRate = -1;

    explicit Application(const EngineSettings& settings);

    // Also the game's id in the store.
    static std::string_view Identifier() { return "org.kestrune.Kestrune"; }
    // Where the player's files are kept.
    static const std::string& DataFolder();
    static SystemLanguage Language() { return Get()._language; }
    static GraphicsDeviceType GraphicsDevice() { return GraphicsDeviceType::OpenGLES3; }

    // The main loop ends after this frame.
    static void Quit() { Get()._isQuitRequested = true; }
    static bool IsQuitRequested() { return Get()._isQuitRequested; }

    // True while the window lacks the focus. Frames go on; components hear of it in OnApplicationPause.
    static bool IsPaused() { return Get()._isPaused; }

    // Anything but an http or https address is logged as an error and not opened.
    static void OpenLink(std::string_view address);
    static void OpenStorePage(std::string_view storeId);
    // Every address asked for so far, oldest first.
    static const std::vector<std::string>& OpenedAddresses() { return Get()._openedAddresses; }

    static int TargetFrameRate() { return Get()._targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond) { Get()._targetFrameRate = framesPerSecond; }

    static SleepTimeout GetSleepTimeout() { return Get()._sleepTimeout; }
    static void SetSleepTimeout(SleepTimeout timeout);

    // Runs early in the next frame, whatever the scene is by then.
    static void Post(std::function<void()> callback) { Get()._posted.push_back(std::move(callback)); }

    void RunPosted();
    void SetPaused(bool isPaused);

private:
    void Open(std::string address);

    const EngineSettings& _settings;
    SystemLanguage _language;
    SleepTimeout _sleepTimeout = SleepTimeout::SystemSetting;
    int _targetFrameRate = PlatformFrameRate;
    bool _isQuitRequested = false;
    bool _isPaused = false;
    std::vector<std::string> _openedAddresses;
    std::vector<std::function<void()>> _posted;
};

} // namespace kestrune
