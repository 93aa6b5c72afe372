/*
 * Runs OptionManager against Preferences, Sound, Application and a live EffectManager, then checks
 * KeySettingData on its own. The tests write Preferences before calling Init where they are about
 * loading, and read them back where they are about storing. Key bindings travel as one JSON string
 * under "KeySetting", and damaged or partial strings are fed through a parameterized suite. Sound
 * settings are compared in Sound as well as in the options, since other code may change Sound
 * directly.
 */
#include "core/settings/OptionManager.h"

#include "battle/effects/EffectManager.h"
#include "engine/sound/Sound.h"
#include "engine/system/Application.h"
#include "engine/system/Preferences.h"
#include "game/TestGame.h"

#include <gmock/gmock.h>

namespace kestrune {
namespace {

TEST(OptionManager, AFirstStartStoresTheDefaults) {
    const TestGame game;
    OptionManager::Init();
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Preferences::GetInt("MuteBGM", -1), 0);
    EXPECT_EQ(Preferences::GetInt("MuteSFX", -1), 0);
    EXPECT_EQ(Preferences::GetFloat("VolumeBGM"), 1.0f);
    EXPECT_EQ(Preferences::GetFloat("VolumeSFX"), 1.0f);
    EXPECT_EQ(Preferences::GetInt("ParticleLevel"), 2);
    EXPECT_EQ(Preferences::GetInt("ShowMenuIndicator"), 1);
    EXPECT_TRUE(OptionManager::UseBloomFilter() && OptionManager::ShowLiquid());
    // Actions with several slots are stored as lists in slot order, those with one slot as a plain
    // number. In "Pause", 112 is P and 9 is Tab.
    EXPECT_EQ(Preferences::GetString("KeySetting"),
              R"({"ScrollUp":[119,273],"ScrollDown":[115,274],"ScrollLeft":[97,276],"ScrollRight":[100,275],)"
              R"("BuildTrap":[49,50,51,52,53,54,55,56,57,48],"UseConsumable":[96,113],"Pause":[112,9],)"
              R"("GameSpeed":32,"CallNextWave":101,"Cancel":27,"Menu":291,"RestoreLastSetup":277,"Mute":109,)"
              R"("Zoom":114})");
}

TEST(OptionManager, RestoresTheStoredSettingsOnceExceptFrameCapAndEdgeScroll) {
    const TestGame game;
    // The stored values differ from what a first start gives, so a setting that Init failed to
    // load would show.
    for (const char* key : {"MuteBGM", "EdgeScroll"})
        Preferences::SetInt(key, 1);
    for (const char* key : {"ParticleLevel", "ShowMenuIndicator", "UseBloomFilter", "ShowLiquid", "VSync"})
        Preferences::SetInt(key, 0);
    Preferences::SetFloat("VolumeBGM", 0.25f);
    // 7.0 lies above the volume range and has to come back as 1.0.
    Preferences::SetFloat("VolumeSFX", 7.0f);
    OptionManager::Init();

    EXPECT_TRUE(Sound::IsMusicMuted());
    EXPECT_FALSE(Sound::AreEffectsMuted());
    EXPECT_EQ(Sound::MusicVolume(), 0.25f);
    EXPECT_EQ(OptionManager::VolumeSFX(), 1.0f);
    EXPECT_EQ(OptionManager::ParticleLevel(), 0);
    EXPECT_FALSE(OptionManager::ShowMenuIndicator() || OptionManager::UseBloomFilter() ||
                 OptionManager::ShowLiquid() || OptionManager::UseEdgeScroll());
    // VSync was stored as 0 and EdgeScroll as 1, yet both are ignored at the start: VSync is on,
    // with its 60 frames, and edge scrolling is off.
    EXPECT_TRUE(OptionManager::VSync());
    EXPECT_EQ(Application::TargetFrameRate(), 60);

    // As the title and the pause menu do.
    Sound::SetEffectsMuted(true);
    Sound::SetMusicVolume(0.1f);
    // A second Init must not load again: that would undo the mute set on Sound, because MuteSFX is
    // still 0 in the preferences. VolumeBGM answers 0.25 rather than the 0.1 given to Sound.
    OptionManager::Init();
    EXPECT_TRUE(OptionManager::IsMuteSFX());
    EXPECT_EQ(Preferences::GetInt("MuteSFX"), 0);
    EXPECT_EQ(OptionManager::VolumeBGM(), 0.25f);
}

TEST(OptionManager, ChangesReachARunningBattleAndTheFrameRate) {
    TestGame game;
    OptionManager::SetParticleLevel(0);
    // The level is set before the component exists and once more while it lives, so both ways of
    // reaching it are covered.
    const auto& effects = World::Create("Effects").Add<EffectManager>();
    game.RunFrames();
    EXPECT_EQ(effects.ParticleLevel(), 0);
    OptionManager::SetParticleLevel(2);
    EXPECT_EQ(effects.ParticleLevel(), 2);

    OptionManager::SetVSync(false);
    // Without VSync the target is -1 instead of 60, and the change is stored at once.
    EXPECT_EQ(Application::TargetFrameRate(), -1);
    EXPECT_EQ(Preferences::GetInt("VSync", -1), 0);
}

TEST(OptionManager, BindingsChangeOnlyWhenTheCopyIsHandedBack) {
    const TestGame game;
    // The copy must be by value. A reference would let the next line change the live binding, and
    // Tab would be gone before SetKeySettingData is called.
    KeySettingData copy = OptionManager::KeySettingData();
    copy.SetKeyCode(GameKeyType::Pause, 1, KeyCode::X);
    EXPECT_EQ(OptionManager::GetKeyCode(GameKeyType::Pause, 1), KeyCode::Tab);
    OptionManager::SetKeySettingData(copy);
    EXPECT_EQ(OptionManager::GetKeyCode(GameKeyType::Pause, 1), KeyCode::X);
    // 120 is X in the second slot; the first slot keeps its 112.
    EXPECT_THAT(Preferences::GetString("KeySetting"), testing::HasSubstr(R"("Pause":[112,120])"));
}

struct StoredKeys {
    const char* name;
    const char* text;
    KeyCode firstPauseKey;

    // GoogleTest finds this by argument lookup and prints the short name in place of the struct's
    // raw bytes.
    friend void PrintTo(const StoredKeys& keys, std::ostream* out) { *out << keys.name; }
};

using StoredBindings = testing::TestWithParam<StoredKeys>;

TEST_P(StoredBindings, AreCompletedWithTheDefaults) {
    const TestGame game;
    Preferences::SetString("KeySetting", GetParam().text);
    OptionManager::Init();
    KeySettingData expected;
    // Starting from the defaults and changing one slot also proves the rest: for [120] the second
    // Pause key must be filled in as Tab.
    expected.Pause[0] = GetParam().firstPauseKey;
    EXPECT_EQ(OptionManager::KeySettingData(), expected);
}

// One value of the wrong kind discards the whole string, so the valid 120 beside a broken Zoom is
// lost too. Too short a list is completed, while a third key and the unknown "Jump" are dropped.
INSTANTIATE_TEST_SUITE_P(
    OptionManager, StoredBindings,
    testing::Values(StoredKeys{"NotJson", R"({"Pause": [120)", KeyCode::P},
                    StoredKeys{"WrongKind", R"({"Pause": [120], "Zoom": {}})", KeyCode::P},
                    StoredKeys{"ShortList", R"({"Pause": [120]})", KeyCode::X},
                    StoredKeys{"Surplus", R"({"Pause": [120, 9, 1], "Jump": 1})", KeyCode::X}));

TEST(KeySettingData, EverySlotIsItsOwnAndNoOtherExists) {
    KeySettingData keys;
    // GameSpeed has a single slot, and its index is ignored: 5 still gives Space.
    EXPECT_EQ(keys.GetKeyCode(GameKeyType::GameSpeed, 5), KeyCode::Space);
    EXPECT_EQ(keys.GetKeyCode(GameKeyType::Trap, 9), KeyCode::Digit0);
    for (const auto& [type, index] :
         {std::pair{GameKeyType::None, 0}, {GameKeyType::Pause, 2}, {GameKeyType::Trap, -1}}) {
        // Writing to a slot that does not exist changes nothing, and reading it gives None.
        keys.SetKeyCode(type, index, KeyCode::X);
        EXPECT_EQ(keys.GetKeyCode(type, index), KeyCode::None);
    }
    EXPECT_FALSE(keys.Contains(KeyCode::X));

    for (const GameKeyType type : EnumValues<GameKeyType>()) {
        const KeyCode key = keys.GetKeyCode(type, 1);
        // Each type's key must still be there when its turn comes, which fails if an earlier type
        // shared its slot. After the overwrite the key must be gone, which fails if two slots held
        // the same key. None has no key to find.
        EXPECT_EQ(keys.Contains(key), type != GameKeyType::None) << EnumName(type);
        keys.SetKeyCode(type, 1, KeyCode::X);
        EXPECT_FALSE(keys.Contains(key)) << EnumName(type);
    }
}

} // namespace
} // namespace kestrune
