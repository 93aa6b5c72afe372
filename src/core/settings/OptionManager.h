#pragma once

#include "core/settings/KeySettingData.h"

#include <string_view>

namespace kestrune {

// The player's settings. Every setter takes effect at once and stores the value in the preferences.
class OptionManager {
public:
    OptionManager() = delete;

    // Scenes that mute or lower the sound for a while read these to restore it.
    static constexpr std::string_view MuteSFXKey = "MuteSFX";
    static constexpr std::string_view VolumeBGMKey = "VolumeBGM";

    // Restores the stored settings. Every scene calls it; only the first call does anything.
    static void Init();

    // The mutes are the sound service's present state; the volumes are the stored ones.
    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool isMute);
    static float VolumeBGM();
    static void SetVolumeBGM(float volume);
    static bool IsMuteSFX();
    static void SetIsMuteSFX(bool isMute);
    static float VolumeSFX();
    static void SetVolumeSFX(float volume);

    // One of the levels of EffectManager.
    static int ParticleLevel();
    static void SetParticleLevel(int level);
    static bool ShowMenuIndicator();
    static void SetShowMenuIndicator(bool isShown);
    static bool UseBloomFilter();
    static void SetUseBloomFilter(bool isUsed);
    static bool ShowLiquid();
    static void SetShowLiquid(bool isShown);

    // These two are stored but not restored: every start caps the frame rate and has edge scrolling off.
    static bool VSync();
    static void SetVSync(bool isOn);
    static bool UseEdgeScroll();
    static void SetUseEdgeScroll(bool isUsed);

    // A copy, which the options window edits and hands back.
    static kestrune::KeySettingData KeySettingData();
    static void SetKeySettingData(const kestrune::KeySettingData& bindings);
    static KeyCode GetKeyCode(GameKeyType type, int index);

private:
    static void RestoreKeySettings();

    static bool _isInitialized;
    static bool _useEdgeScroll;
    static int _particleLevel;
    static bool _showMenuIndicator;
    static bool _vSync;
    static bool _useBloomFilter;
    static bool _showLiquid;
    static kestrune::KeySettingData _keySettingData;
};

} // namespace kestrune
