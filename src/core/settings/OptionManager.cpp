/*
 * Holds the player's settings and passes them on to the sound service, the effects and the
 * application. Init reads the preferences once and sends most values through the public setters,
 * so restoring a setting and changing it take the same path. Music and effect state lives in the
 * sound service and the volumes in the preferences, while the other settings are cached in static
 * fields that the getters return. Until Init has run, those getters give the initial values below.
 */
#include "core/settings/OptionManager.h"

#include "battle/effects/EffectManager.h"
#include "engine/sound/Sound.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "platform/base/Log.h"

namespace kestrune {
namespace {

constexpr std::string_view MuteBGMKey = "MuteBGM";
constexpr std::string_view VolumeSFXKey = "VolumeSFX";
constexpr std::string_view ParticleLevelKey = "ParticleLevel";
constexpr std::string_view ShowMenuIndicatorKey = "ShowMenuIndicator";
constexpr std::string_view UseBloomFilterKey = "UseBloomFilter";
constexpr std::string_view ShowLiquidKey = "ShowLiquid";
constexpr std::string_view KeySettingKey = "KeySetting";
constexpr std::string_view EdgeScrollKey = "EdgeScroll";
constexpr std::string_view VSyncKey = "VSync";

constexpr float FullVolume = 1.0f;
constexpr int CappedFrameRate = 60;

bool StoredFlag(std::string_view key, bool fallback) {
    // Only a stored 1 counts as on; any other number reads as off, whatever the fallback.
    return Preferences::GetInt(key, fallback ? 1 : 0) == 1;
}

void StoreFlag(std::string_view key, bool isOn) {
    Preferences::SetInt(key, isOn ? 1 : 0);
}

float StoredVolume(std::string_view key) {
    // Reading a missing volume also stores full volume, so code that reads the preference by its
    // key finds a value afterwards.
    if (!Preferences::Has(key))
        Preferences::SetFloat(key, FullVolume);
    return Preferences::GetFloat(key, FullVolume);
}

} // namespace

bool OptionManager::_isInitialized = false;
bool OptionManager::_useEdgeScroll = true;
int OptionManager::_particleLevel = EffectManager::ParticleLevel_High;
bool OptionManager::_showMenuIndicator = true;
bool OptionManager::_vSync = true;
bool OptionManager::_useBloomFilter = true;
bool OptionManager::_showLiquid = true;
KeySettingData OptionManager::_keySettingData;

void OptionManager::Init() {
    // The flag is set in the same step as it is tested, so every later call returns here and keeps
    // changes made since the first.
    if (std::exchange(_isInitialized, true))
        return;

    // Going through a setter also stores the default of a missing preference.
    SetIsMuteBGM(StoredFlag(MuteBGMKey, false));
    SetVolumeBGM(VolumeBGM());
    SetIsMuteSFX(StoredFlag(MuteSFXKey, false));
    SetVolumeSFX(VolumeSFX());
    _useEdgeScroll = false;
    SetParticleLevel(Preferences::GetInt(ParticleLevelKey, EffectManager::ParticleLevel_High));
    SetShowMenuIndicator(StoredFlag(ShowMenuIndicatorKey, true));
    // Set directly and not through SetVSync, which would overwrite the stored VSync choice at
    // every start.
    Application::SetTargetFrameRate(CappedFrameRate);
    // This flag and the next are only read: a missing preference stays missing until its setter is
    // called.
    _useBloomFilter = StoredFlag(UseBloomFilterKey, true);
    _showLiquid = StoredFlag(ShowLiquidKey, true);
    RestoreKeySettings();
}

void OptionManager::RestoreKeySettings() {
    // Starts out with the default keys, which remain for whatever the stored record lacks. The
    // namespace is spelled out because inside this class the plain name means the static method.
    kestrune::KeySettingData bindings;
    if (Preferences::Has(KeySettingKey)) {
        try {
            FromJson(Preferences::GetString(KeySettingKey), bindings, std::string(KeySettingKey),
                     Strictness::Lenient);
        } catch (const DataError& error) {
            Log::Debug(std::string(error.what()) + "; using the default keys");
            // Reading may have filled some fields before it failed, so all of them go back to the
            // defaults instead of leaving a mixture.
            bindings = {};
        }
    }
    // Writes the full set back, which completes a partial record and replaces an unreadable one.
    SetKeySettingData(bindings);
}

bool OptionManager::IsMuteBGM() {
    return Sound::IsMusicMuted();
}

void OptionManager::SetIsMuteBGM(bool isMute) {
    Sound::SetMusicMuted(isMute);
    StoreFlag(MuteBGMKey, isMute);
}

float OptionManager::VolumeBGM() {
    return StoredVolume(VolumeBGMKey);
}

void OptionManager::SetVolumeBGM(float volume) {
    Sound::SetMusicVolume(volume);
    // Stores what the sound service reports after the change, not the argument, so the preference
    // matches the volume actually in force.
    Preferences::SetFloat(VolumeBGMKey, Sound::MusicVolume());
}

bool OptionManager::IsMuteSFX() {
    return Sound::AreEffectsMuted();
}

void OptionManager::SetIsMuteSFX(bool isMute) {
    Sound::SetEffectsMuted(isMute);
    StoreFlag(MuteSFXKey, isMute);
}

float OptionManager::VolumeSFX() {
    return StoredVolume(VolumeSFXKey);
}

void OptionManager::SetVolumeSFX(float volume) {
    Sound::SetEffectVolume(volume);
    Preferences::SetFloat(VolumeSFXKey, Sound::EffectVolume());
}

int OptionManager::ParticleLevel() {
    return _particleLevel;
}

void OptionManager::SetParticleLevel(int level) {
    _particleLevel = level;
    Preferences::SetInt(ParticleLevelKey, level);
    // There may be no effect manager at this moment; the level is then just cached and stored.
    if (EffectManager::Instance)
        EffectManager::Instance->SetParticleLevel(level);
}

bool OptionManager::ShowMenuIndicator() {
    return _showMenuIndicator;
}

void OptionManager::SetShowMenuIndicator(bool isShown) {
    _showMenuIndicator = isShown;
    StoreFlag(ShowMenuIndicatorKey, isShown);
}

bool OptionManager::UseBloomFilter() {
    return _useBloomFilter;
}

void OptionManager::SetUseBloomFilter(bool isUsed) {
    _useBloomFilter = isUsed;
    StoreFlag(UseBloomFilterKey, isUsed);
}

bool OptionManager::ShowLiquid() {
    return _showLiquid;
}

void OptionManager::SetShowLiquid(bool isShown) {
    _showLiquid = isShown;
    StoreFlag(ShowLiquidKey, isShown);
}

bool OptionManager::VSync() {
    return _vSync;
}

void OptionManager::SetVSync(bool isOn) {
    _vSync = isOn;
    // Off does not mean a fixed higher rate: the choice is handed to the platform's own frame
    // rate.
    Application::SetTargetFrameRate(isOn ? CappedFrameRate : Application::PlatformFrameRate);
    StoreFlag(VSyncKey, isOn);
}

bool OptionManager::UseEdgeScroll() {
    return _useEdgeScroll;
}

void OptionManager::SetUseEdgeScroll(bool isUsed) {
    _useEdgeScroll = isUsed;
    StoreFlag(EdgeScrollKey, isUsed);
}

KeySettingData OptionManager::KeySettingData() {
    return _keySettingData.Duplicate();
}

void OptionManager::SetKeySettingData(const kestrune::KeySettingData& bindings) {
    _keySettingData = bindings;
    Preferences::SetString(KeySettingKey, ToJson(bindings));
}

KeyCode OptionManager::GetKeyCode(GameKeyType type, int index) {
    return _keySettingData.GetKeyCode(type, index);
}

} // namespace kestrune
