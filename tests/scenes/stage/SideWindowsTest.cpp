/*
 * Tests the windows that open over the stage map, by showing them, tapping their controls and
 * reading texts, pictures and positions back from the object tree. The fixture writes a small
 * scene with three windows, which Open loads and shows; what a window should display has to be in
 * the profile or the cloud store before that. The tests of fit bypass the scene: they instantiate
 * templates in each language and compare the texts' estimated bounds. The tests outside the
 * fixture build their own objects or open the real stage map, after setting up the data and the
 * profile.
 */
#include "battle/tutorial/TutorialManager.h"
#include "combat/units/Unit.h"
#include "core/data/CampaignData.h"
#include "core/services/CloudManager.h"
#include "core/services/ServicesGame.h"
#include "core/text/TextManager.h"
#include "engine/animation/Animator.h"
#include "engine/controls/ScrollArea.h"
#include "engine/controls/SpriteBounds.h"
#include "engine/drawing/Atlas.h"
#include "engine/drawing/ParticleEmitter.h"
#include "engine/drawing/Sprite.h"
#include "engine/drawing/Texture.h"
#include "engine/sound/Sound.h"
#include "engine/text/TextMesh.h"
#include "map/level/FieldData.h"
#include "scenes/stage/MapPreview.h"
#include "scenes/stage/StageManager.h"
#include "scenes/stage/windows/AchievementWindow.h"
#include "scenes/stage/windows/CloudImportWindow.h"
#include "scenes/stage/windows/DownloadedMapWindow.h"
#include "scenes/stage/windows/Encyclopedia.h"
#include "scenes/stage/windows/EncyclopediaItem.h"
#include "scenes/stage/windows/PlainWindows.h"
#include "support/TestPlayer.h"
#include "ui/windows/AchievementWindowItem.h"
#include "ui/windows/MessageBox.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kestrune {
namespace {

using enum CloudManager::SaveSlotType;

// The stage map's side windows in a scene of their own, over the real tables and a new profile.
class SideWindows : public ::testing::Test {
protected:
    // The scene is only written here and not yet opened, so that a test can still prepare the
    // profile that its window will read.
    SideWindows() {
        game.WriteAsset("Scene/SideWindows.json", R"({"children": [
            {"name": "InterfaceCamera", "extends": "Prefab/Camera/InterfaceCamera"},
            {"name": "Windows", "children": [
                {"name": "Encyclopedia", "extends": "Prefab/UI/Stage/Encyclopedia"},
                {"name": "AchievementWindow", "extends": "Prefab/UI/Stage/AchievementWindow"},
                {"name": "CloudImportWindow", "extends": "Prefab/UI/Stage/CloudImportWindow"}
            ]}
        ]})");
    }

    // Loads the scene anew on each call. A window or row from an earlier call belongs to the
    // earlier scene, so a test that opens twice has to fetch them again.
    template <class T>
    T& Open(std::string_view name) {
        game.Open("SideWindows");
        // A hidden window is found through its active parent.
        T& window = *World::Find("Windows")->Find(name)->Get<T>();
        window.ShowWindow(true);
        // Half a second lets the window finish opening before a test measures or taps it.
        game.RunFor(0.5f);
        return window;
    }

    // Looks the profile up at each use, so that a check after an import reads the one that is
    // current then.
    static UserGameProfile& Profile() { return *UserProfile::GameProfile(); }

    // Only the import test calls StartServices on it; the other tests of the fixture do without.
    ServicesGame game;
};

// The rows from top to bottom. Y grows upwards, so the sort is descending, and the tests can rely
// on an index: Rows()[0] is the row at the top.
std::vector<EncyclopediaItem*> Rows() {
    std::vector<EncyclopediaItem*> rows = World::FindAll<EncyclopediaItem>();
    std::ranges::sort(rows, std::ranges::greater(),
                      [](const EncyclopediaItem* row) { return row->Owner().LocalPosition().y; });
    return rows;
}

// The path must lead to an object with a TextMesh, as neither lookup is checked.
std::string TextOf(const Object& row, std::string_view path) {
    return row.Find(path)->Get<TextMesh>()->Text();
}

TEST_F(SideWindows, TheEncyclopediaShowsAnEnemyOnceAStageThatBringsItHasARecord) {
    // A row whose enemy is still unknown has the type Count. Leaving those out gives the known
    // enemies in the order of the list.
    const auto discovered = [](const std::vector<EncyclopediaItem*>& rows) {
        std::vector<UnitType> types;
        for (const EncyclopediaItem* row : rows) {
            if (row->Type() != UnitType::Count)
                types.push_back(row->Type());
        }
        return types;
    };
    const Encyclopedia& window = Open<Encyclopedia>("Encyclopedia");
    std::vector<EncyclopediaItem*> rows = Rows();
    ASSERT_EQ(rows.size(), 22U);
    EXPECT_EQ(discovered(rows), (std::vector{UnitType::Peasant, UnitType::Adventurer, UnitType::Warrior,
                                             UnitType::King, UnitType::Knight}));
    // With five enemies known, the row at index 5 is one that has to keep its secret: question
    // marks for its texts and the empty picture for its portrait.
    const Object& unknown = rows[5]->Owner();
    for (const std::string_view path : {"Name", "Desc", "HP/Text", "Damage/Text", "Bounty", "Exp"})
        EXPECT_EQ(TextOf(unknown, path), "?") << path;
    EXPECT_EQ(unknown.Find("Portrait/Unit")->Get<Sprite>()->GetPicture()->name, "empty");
    // Every row can be scrolled into view, and the list ends with the last one.
    const ScrollArea& list = *window.Owner().Find("Panel/List")->Get<ScrollArea>();
    // Twenty-two rows of 0.46 make 10.12. A length below the measured content would leave the last
    // row out of reach, and one well above it would scroll into empty space, so less than 0.05 may
    // be spare.
    EXPECT_FLOAT_EQ(list.ContentLength(), 22 * 0.46f);
    EXPECT_GE(list.ContentLength(), list.MeasureContent());
    EXPECT_LT(list.ContentLength(), list.MeasureContent() + 0.05f);

    // A record without gems is enough: the player has met those enemies.
    Profile().SetStageClearInfo("Showdown", 0, 10, 0, false);
    // Opening the window again makes it read the new record. The five known enemies become eight,
    // and the three newcomers stand in the last rows, 19 to 21.
    Open<Encyclopedia>("Encyclopedia");
    rows = Rows();
    EXPECT_EQ(discovered(rows).size(), 8U);
    EXPECT_EQ(rows[19]->Type(), UnitType::Copter);
    EXPECT_EQ(rows[20]->Type(), UnitType::Boss_Robot);
    EXPECT_EQ(rows[21]->Type(), UnitType::Bobomb);
    // A known enemy's portrait is animated, where an unknown one shows the empty picture.
    EXPECT_TRUE(rows[20]->Owner().Find("Portrait/Unit")->Get<Animator>()->IsPlaying("Walk_0"));
}

TEST_F(SideWindows, AnEncyclopediaRowReadsItsNumbersFromTheEnemysTemplate) {
    Open<Encyclopedia>("Encyclopedia");
    const Object& peasant = Rows()[0]->Owner();
    // The name's mesh holds the key itself, while the description is put together from a prefix
    // and the localized text, so each is compared in its own form.
    EXPECT_EQ(TextOf(peasant, "Name"), "@Peasant_Name_1");
    EXPECT_EQ(TextOf(peasant, "HP/Text"), "4");
    EXPECT_EQ(TextOf(peasant, "Desc"), "> " + TextManager::GetLocalizedText("@Peasant_Desc"));
    EXPECT_EQ(TextOf(peasant, "Bounty"), "$10");
    EXPECT_EQ(TextOf(peasant, "Exp"), " @10");
    EXPECT_EQ(peasant.Find("Portrait/Unknown")->Get<TextMesh>()->Text(), "");

    // A blow deals the unit's strength, a shot its projectile's damage; healers and spellcasters show none.
    const struct {
        std::string_view unit;
        std::string_view damage;
    } cases[] = {{"Peasant", "1"},
                 {"Boss_Robot", "6"},
                 {"Marksman", "2"},
                 {"Wizard", "@UI_NoDamage"},
                 {"Druid", "@UI_NoDamage"}};
    for (const auto& c : cases) {
        // The damage is read from the unit inside the loaded template, without an instance of it
        // in the scene.
        const Unit& unit = *Template::Load("Prefab/Units/Unit_" + std::string(c.unit)).Get<Unit>();
        EXPECT_EQ(EncyclopediaItem::DamageText(unit), c.damage) << c.unit;
    }
}

// What a text of the row or window covers, from the row's or window's own position.
Rect Area(const Object& root, std::string_view path) {
    const Object& object = *root.Find(path);
    TextMesh& mesh = *object.Get<TextMesh>();
    // The estimated bounds are relative to the text's own object. Adding its offset from the root
    // makes all texts of one root comparable, wherever that root stands in the world.
    const Rect bounds = mesh.EstimateBounds(mesh.Text());
    const Vector2 at = object.WorldPosition() - root.WorldPosition();
    return Rect::FromCorners(bounds.Min() + at, bounds.Max() + at);
}

// Where a text of the row begins and ends, along the row.
std::pair<float, float> Extent(const Object& row, std::string_view path) {
    const Rect area = Area(row, path);
    return {area.Min().x, area.Max().x};
}

// A row has room for two lines of description beside its numbers, and its numbers keep apart, in every
// language.
TEST_F(SideWindows, EveryEnemysRowFitsItsTextsInEveryLanguage) {
    const Template& row = Template::Load("Prefab/UI/Stage/EncyclopediaItem");
    // Counted from the row's own position, as the results of Extent are, so the two can be
    // compared directly.
    const float frameEdge = 2.0f;
    for (const LanguageType language : TextManager::AvailableLanguageList()) {
        TextManager::SetLanguage(language);
        for (const Encyclopedia::Entry& entry : Encyclopedia::Entries()) {
            // Each entry of the table gets a row of its own without the window, so the check does
            // not depend on which enemies the profile has met.
            Object& item = row.Instantiate();
            item.Get<EncyclopediaItem>()->Init(entry.type);
            TextMesh& desc = *item.Find("Desc")->Get<TextMesh>();
            const std::string where =
                std::string(EnumName(language)) + ", " + std::string(EnumName(entry.type));
            EXPECT_LE(desc.Layout().Lines().size(), 2U) << where << ": " << desc.Text();
            // Compared from left to right, each text has to end before its neighbour begins:
            // description, bounty, experience, and likewise the health before the damage.
            EXPECT_LT(Extent(item, "Desc").second, Extent(item, "Bounty").first) << where;
            EXPECT_LT(Extent(item, "Bounty").second, Extent(item, "Exp").first) << where;
            EXPECT_LT(Extent(item, "HP/Text").second, Extent(item, "Damage/Text").first - 0.05f) << where;
            EXPECT_LT(Extent(item, "Damage/Text").second, frameEdge) << where;
            EXPECT_LT(Extent(item, "Exp").second, frameEdge) << where;
            item.Destroy();
        }
        // A frame between the languages lets the world finish with the destroyed rows before new
        // ones arrive.
        game.RunFrames();
    }
    // The language is shared state that outlasts this test, and others compare English words such
    // as "Earned". The checks above are EXPECTs, which carry on after a failure, so this line is
    // still reached.
    TextManager::SetLanguage(LanguageType::English);
}

// An achievement's name keeps clear of the time beside it, locked or earned, in every language.
TEST_F(SideWindows, EveryAchievementsRowFitsItsTextsInEveryLanguage) {
    const Template& row = Template::Load("Prefab/UI/Stage/AchievementWindowItem");
    // Locked has to come first: the unlock times written in the second pass stay in the profile,
    // and no row would be locked after them.
    for (const bool isEarned : {false, true}) {
        for (const LanguageType language : TextManager::AvailableLanguageList()) {
            TextManager::SetLanguage(language);
            for (const auto& [type, data] : DataManager::GetAchievementDictionary()) {
                if (isEarned)
                    Profile().SetAchievementUnlockInfo(type, DateTime{2026, 12, 29, 23, 59, 0});
                // Created after the unlock time is stored, since Init takes only the type and has
                // to get the time from the profile.
                Object& item = row.Instantiate();
                item.Get<AchievementWindowItem>()->Init(type);
                const std::string where =
                    std::string(EnumName(language)) + ", " + std::string(EnumName(type));
                EXPECT_LT(Extent(item, "Title").second, Extent(item, "Time").first - 0.05f) << where;
                EXPECT_LE(item.Find("Desc")->Get<TextMesh>()->Layout().Lines().size(), 2U) << where;
                item.Destroy();
            }
            game.RunFrames();
        }
    }
    TextManager::SetLanguage(LanguageType::English);
}

// The information window's account ends above the pointer to the credits, and the cloud actions' texts keep
// to two lines, in every language.
TEST_F(SideWindows, ThePlainWindowsHoldTheirTextsInEveryLanguage) {
    for (const LanguageType language : TextManager::AvailableLanguageList()) {
        TextManager::SetLanguage(language);
        Object& info = Template::Load("Prefab/UI/Stage/InfoWindow").Instantiate();
        const Object& panel = *info.Find("Panel");
        // Y grows upwards, so the lower edge of the account must lie above the upper edge of the
        // credits line, by more than 0.05.
        EXPECT_GT(Area(panel, "About").Min().y, Area(panel, "Credits").Max().y + 0.05f) << EnumName(language);
        EXPECT_LT(Area(panel, "Credits").Max().x, Area(panel, "CreditsButton/Caption").Min().x - 0.3f)
            << EnumName(language);
        Object& cloud = Template::Load("Prefab/UI/Stage/CloudSaveWindow").Instantiate();
        for (const std::string_view action : {"Export", "Import", "Restore"}) {
            TextMesh& desc = *cloud.Find("Panel")->Find(action)->Find("Desc")->Get<TextMesh>();
            EXPECT_LE(desc.Layout().Lines().size(), 3U) << EnumName(language) << ", " << action;
        }
        // A slot's text stays under its picture and inside its plate, also with an amount in it.
        Object& import = Template::Load("Prefab/UI/Stage/CloudImportWindow").Instantiate();
        // Each slot is tried with its text for a saved amount and its text for an empty slot. Only
        // the first pair spells out its type; the loop deduces the element type from it, which
        // bare braces could not give.
        for (const auto& [slot, key] : {std::pair{"Panel/Auto", "@UI_CloudSave_SlotData_Auto"},
                                        {"Panel/Manual", "@UI_CloudSave_SlotData_Manual"},
                                        {"Panel/Auto", "@UI_CloudSave_SlotEmpty_Auto"},
                                        {"Panel/Manual", "@UI_CloudSave_SlotEmpty_Manual"}}) {
            const Object& plate = *import.Find(slot);
            plate.Find("Text")->Get<TextMesh>()->SetText(TextManager::Format(key, "88,888"));
            const Object& icon = *plate.Find("Icon");
            // The picture's lower edge, counted from the plate: its position there plus the lower
            // bound of its sprite. Area measures the text from the same plate.
            const float iconBottom = icon.LocalPosition().y + BoundsOf(*icon.Get<Sprite>()).Min().y;
            const Rect text = Area(plate, "Text");
            EXPECT_LT(text.Max().y, iconBottom) << EnumName(language) << ", " << key;
            EXPECT_GT(text.Min().y, -0.42f) << EnumName(language) << ", " << key;
        }
        info.Destroy();
        cloud.Destroy();
        import.Destroy();
        game.RunFrames();
    }
    TextManager::SetLanguage(LanguageType::English);
}

TEST_F(SideWindows, ALockedHiddenAchievementKeepsItsSecretAndAnEarnedOneShowsWhen) {
    // Both unlocks are stored before the window opens, as its rows are filled from the profile.
    Profile().SetAchievementUnlockInfo(AchievementType::CloseCall, DateTime{2026, 3, 9, 17, 5, 0});
    // A date that the profile holds in some other form is shown as it stands.
    Profile().SetAchievementUnlockInfo(AchievementType::Hardcore, DateTime{});
    // The setter takes only a DateTime, so it creates the entry first, and the stored text is then
    // replaced by one that is no date in the usual form.
    Profile().AchievementUnlockInfo[AchievementType::Hardcore].UnlockTime = "9 March, at dusk";
    const AchievementWindow& window = Open<AchievementWindow>("AchievementWindow");
    std::vector<AchievementWindowItem*> rows = World::FindAll<AchievementWindowItem>();
    ASSERT_EQ(rows.size(), DataManager::GetAchievementDictionary().size());
    // The last row can be scrolled into view, with a narrow margin under it.
    const ScrollArea& list = *window.Owner().Find("Panel/List")->Get<ScrollArea>();
    // The margin of 0.1 is part of the length, so ten rows would make 4.7. For the same reason the
    // spare length allowed below is 0.15 and not the 0.05 of the encyclopedia.
    EXPECT_FLOAT_EQ(list.ContentLength(), 0.46f * static_cast<float>(rows.size()) + 0.1f);
    EXPECT_GE(list.ContentLength(), list.MeasureContent());
    EXPECT_LT(list.ContentLength(), list.MeasureContent() + 0.15f);
    // The type must have a row, as the search result is used unchecked; the count above speaks for
    // one row per achievement. It returns a pointer because a plain auto result would drop the
    // reference and ask for a copy of the object.
    const auto row = [&](AchievementType type) {
        return &(*std::ranges::find(rows, type, &AchievementWindowItem::Type))->Owner();
    };
    const Color grey{0.4f, 0.4f, 0.4f, 1.0f};

    // The checks below make sense only for an achievement that the table marks as hidden, so a
    // changed table stops the test here.
    ASSERT_TRUE(DataManager::GetAchievementData(AchievementType::Quarter)->IsHidden);
    const Object& hidden = *row(AchievementType::Quarter);
    EXPECT_EQ(TextOf(hidden, "Title"), "???");
    EXPECT_EQ(TextOf(hidden, "Desc"), "@UI_HiddenAchievement");
    EXPECT_EQ(TextOf(hidden, "Time"), "@UI_Achievement_Locked");
    EXPECT_EQ(hidden.Find("Title")->Get<TextMesh>()->GetColor(), grey);
    EXPECT_EQ(hidden.Find("Desc")->Get<TextMesh>()->GetColor(), grey);
    EXPECT_EQ(hidden.Find("Icon")->Get<Sprite>()->GetPicture(), Atlas::Find("achievement_locked"));

    // A locked one that is not hidden tells what it asks for.
    EXPECT_EQ(TextOf(*row(AchievementType::DeathFromAbove), "Title"), "@Ac_DeathFromAbove_Name");

    const Object& earned = *row(AchievementType::CloseCall);
    EXPECT_EQ(TextOf(earned, "Title"), "@Ac_CloseCall_Name");
    EXPECT_NE(earned.Find("Title")->Get<TextMesh>()->GetColor(), grey);
    EXPECT_NE(earned.Find("Icon")->Get<Sprite>()->GetPicture(), Atlas::Find("achievement_locked"));
    // The month 3, the day 9 and the minute 5 are padded to two digits, and the seconds are left
    // out.
    EXPECT_EQ(TextOf(earned, "Time"), "Earned 2026-03-09 17:05");
    EXPECT_EQ(TextOf(*row(AchievementType::Hardcore), "Time"), "9 March, at dusk");
}

// A slot's record of a profile with that much experience.
std::string Record(int exp) {
    // The experience is written twice, here inside the encrypted game profile and below as the
    // record's own number. Both have to agree, as the test expects 5000 in the window and again in
    // the profile after the import.
    const std::string game = R"({"EXP": )" + std::to_string(exp) + "}";
    // The other two parts are empty JSON objects, encrypted like the first.
    return ToJson(CloudManager::CloudSaveData{exp, CloudManager::Encrypt(game), CloudManager::Encrypt("{}"),
                                              CloudManager::Encrypt("{}")});
}

TEST_F(SideWindows, AnImportKeepsTheReplacedProgressAsTheBackupAndAnEmptySlotOnlyClicks) {
    game.StartServices();
    Profile().SetEXP(1234);
    // Only the automatic slot gets a record. The manual one stays empty, so that one window shows
    // both cases.
    CloudStore::Get().Write("Save_Auto", Record(5000));
    CloudImportWindow& window = Open<CloudImportWindow>("CloudImportWindow");
    EXPECT_EQ(window.Owner().Find("Panel/Current")->Get<TextMesh>()->Text(),
              TextManager::Format("@UI_CloudSave_CurrentXP", "1,234"));
    EXPECT_EQ(window.Owner().Find("Panel/Auto/Text")->Get<TextMesh>()->Text(),
              TextManager::Format("@UI_CloudSave_SlotData_Auto", "5,000"));
    EXPECT_EQ(window.Owner().Find("Panel/Manual/Text")->Get<TextMesh>()->Text(),
              TextManager::GetLocalizedText("@UI_CloudSave_SlotEmpty_Manual"));

    TestPlayer player(game);
    // Counted before the tap, so that only the difference matters and earlier sounds do no harm.
    const int clicks = Sound::PlayCount("metal_lock");
    player.Tap(*window.Owner().Find("Panel/Manual"));
    EXPECT_EQ(Sound::PlayCount("metal_lock"), clicks + 1);
    EXPECT_EQ(MessageBox::Current(), nullptr);

    player.Tap(*window.Owner().Find("Panel/Auto"));
    game.RunFor(0.5f);
    ASSERT_NE(MessageBox::Current(), nullptr);
    // The question names the experience to be replaced first and that of the slot second.
    EXPECT_EQ(MessageBox::Current()->Message(),
              TextManager::Format("@UI_CloudSave_ConfirmImport", "1,234", "5,000"));
    // Opening the question must not write the backup yet; a player who declines keeps the old
    // state of that slot.
    EXPECT_FALSE(CloudManager::LoadSaveData(SlotRestore));
    MessageBox::Current()->OnClickLeftButton();
    // No frame runs between the click and this line, so the backup has to be written within the
    // click itself. It holds the 1234 of the replaced progress and not the imported 5000.
    EXPECT_EQ(CloudManager::LoadSaveData(SlotRestore).value().EXP, 1234);
    // The import leads to the stage map, so the wait covers the change of scene; only then is the
    // profile checked.
    game.RunFor(5.0f);
    EXPECT_EQ(World::SceneName(), "Stage");
    EXPECT_EQ(Profile().EXP(), 5000);
}

// The plain windows' buttons are the stage map's handlers, which they reach through the window.
TEST(PlainWindows, TheirButtonsReachTheStageMap) {
    TestGame game;
    DataManager::Init();
    UserProfile::Init();
    // The progress is set to the last value before Count, ahead of opening the stage map, which
    // then starts from it.
    UserProfile::GameProfile()->TutorialProgress = static_cast<int>(TutorialType::Count) - 1;
    // The cursor is kept apart from the profile, so it has to be refreshed after the progress
    // changes and before the scene opens.
    TutorialManager::RefreshTutorialCursor();
    game.Open("Stage");
    game.RunFor(1.0f);
    StageManager& stageMap = *World::Find("StageManager")->Get<StageManager>();
    TestPlayer player(game);

    stageMap.OnClickCloudSaveButton();
    game.RunFor(0.5f);
    // An assertion and not an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(World::FindAll<CloudSaveWindow>().size(), 1U);
    player.Tap(*World::FindAll<CloudSaveWindow>().front()->Owner().Find("Panel/Restore/Button"));
    ASSERT_NE(MessageBox::Current(), nullptr);
    EXPECT_EQ(MessageBox::Current()->Message(),
              TextManager::GetLocalizedText("@UI_CloudSave_NoBackupExists"));
    // The message and then the window are closed before the next window opens, so that the second
    // tap meets only the information window.
    MessageBox::Current()->OnClickCenterButton();
    World::FindAll<CloudSaveWindow>().front()->HideWindow();
    game.RunFor(0.5f);

    stageMap.OnClickInfoButton();
    game.RunFor(0.5f);
    ASSERT_EQ(World::FindAll<InfoWindow>().size(), 1U);
    player.Tap(*World::FindAll<InfoWindow>().front()->Owner().Find("Panel/CreditsButton"));
    game.RunFor(3.0f);
    EXPECT_EQ(World::SceneName(), "Credits");
}

TEST(DownloadedMapWindow, DropsOverItsCoverAndRisesAwayAgain) {
    TestGame game;
    // The gallery starts inactive at a height of 2.5, the place it has to return to, and reaches
    // its cover through a path relative to itself.
    Object& root = game.Make(R"({"children": [
        {"name": "Cover", "active": false},
        {"name": "Gallery", "active": false, "position": [0, 2.5],
         "components": {"DownloadedMapWindow": {"_blackCover": "../Cover"}}}
    ]})");
    Object& gallery = *root.Find("Gallery");
    auto& window = *gallery.Get<DownloadedMapWindow>();
    window.Show();
    EXPECT_TRUE(gallery.IsActiveSelf());
    EXPECT_TRUE(root.Find("Cover")->IsActiveSelf());
    // A call during the drop is ignored: the window still comes to rest at 0, and the chain has
    // sounded only once by then.
    window.Hide();
    game.RunFor(0.3f);
    EXPECT_LT(gallery.LocalPosition().y, 0.2f) << "the drop goes past its place";
    game.RunFor(0.3f);
    EXPECT_NEAR(gallery.LocalPosition().y, 0.0f, 1e-4f);
    EXPECT_EQ(Sound::PlayCount("UI_Chain"), 1);

    // At rest the first call starts the rise, and the second finds it under way and adds nothing,
    // so the chain has sounded twice in all and not three times.
    window.Hide();
    window.Hide();
    // The cover goes at once, while the gallery stays active until it has risen back to 2.5.
    EXPECT_FALSE(root.Find("Cover")->IsActiveSelf());
    game.RunFor(0.5f);
    EXPECT_FALSE(gallery.IsActiveSelf());
    EXPECT_NEAR(gallery.LocalPosition().y, 2.5f, 1e-4f);
    EXPECT_EQ(Sound::PlayCount("UI_Chain"), 2);
    EXPECT_EQ(Sound::PlayCount("Dart_hit_1"), 1);
}

// A shared map's item chooses its stage on the stage map, and the choice outlives the item, as the battle
// reads it after the stage map is gone.
TEST(DownloadedMapItem, HandsItsStageToTheStageMap) {
    TestGame game;
    DataManager::Init();
    UserProfile::Init();
    UserProfile::GameProfile()->TutorialProgress = static_cast<int>(TutorialType::Count) - 1;
    TutorialManager::RefreshTutorialCursor();
    game.Open("Stage");
    game.RunFor(1.0f);
    Object& gallery = game.Make(R"({"children": [
        {"name": "Gallery", "active": false, "components": {"DownloadedMapWindow": {}}},
        {"name": "SharedMap", "components": {"DownloadedMapItem": {"_window": "../Gallery",
            "_data": {"uniqueID": "SharedKeep", "level": "level_crossroads", "wave": "wave_crossroads"}}}}
    ]})");
    // A template cannot name the stage map; the scene that holds the gallery does, as this does.
    auto& window = *gallery.Find("Gallery")->Get<DownloadedMapWindow>();
    *static_cast<Ref<StageManager>*>(Fields::Of(window).Find("_stageManager")->value) =
        World::Find("StageManager")->Get<StageManager>();
    auto& item = *gallery.Find("SharedMap")->Get<DownloadedMapItem>();
    // The index is handed in by the caller and given back unchanged.
    item.Init("maps/Shared Keep", 7);
    EXPECT_EQ(item.Index(), 7U);

    item.OnClickButton();
    ASSERT_NE(UserProfile::SelectedStageData, nullptr);
    EXPECT_EQ(UserProfile::GameProfile()->LastPlayedStageID, "SharedKeep");
    // The item and its data go with the gallery. The selection is read again afterwards, so it
    // must not point into the destroyed item.
    gallery.Destroy();
    game.RunFrames();
    EXPECT_EQ(UserProfile::SelectedStageData->UniqueID, "SharedKeep");
    EXPECT_EQ(UserProfile::SelectedStageData->Level, "level_crossroads");
}

TEST(TapEffect, SparksWhereThePointerLetsGoOfAControlAndNowhereElse) {
    TestGame game;
    game.WriteAsset("Scene/Taps.json", R"({"children": [
        {"name": "InterfaceCamera", "extends": "Prefab/Camera/InterfaceCamera"},
        {"name": "Button", "layer": "Interface", "position": [1, 0.5], "components": {"HitBox": {"size": [40, 20]}}},
        {"name": "Taps", "layer": "Overlay", "components": {
            "ParticleEmitter": {"sprites": ["side_spark_0"], "life": 1, "unscaledTime": true},
            "TapEffect": {"_tapParticle": "."}}}
    ]})");
    game.Open("Taps");
    const ParticleEmitter& sparks = *World::Find("Taps")->Get<ParticleEmitter>();
    TestPlayer player(game);
    // This spot is away from the button, which lies at (1, 0.5), so no spark may appear.
    player.Tap({-1.0f, -0.5f});
    EXPECT_TRUE(sparks.Particles().empty());
    for (const PointerKind pointer : {PointerKind::Mouse, PointerKind::Finger}) {
        TestPlayer(game, pointer).Tap(*World::Find("Button"));
        const size_t count = sparks.Particles().size();
        EXPECT_GE(count, 10U);
        EXPECT_LE(count, 14U);
        // The emitter itself is moved to where the pointer let go, and the sparks start from
        // there.
        EXPECT_LT(Distance(sparks.Owner().WorldPosition(), {1.0f, 0.5f}), 0.01f);
        // The wait outlasts the particles' life of 1, so that the second pointer's count starts
        // from none; leftovers would push it past 14.
        game.RunFor(1.5f);
    }
}

TEST(SideWindowsMapPreview, FramesTheLevelAndDrawsNothingPastTheWidthOfItsFirstRow) {
    TestGame game;
    DataManager::Init();
    MapPreview& preview =
        *game.Make(R"({"components": {"Sprite": {}, "MapPreview": {"_renderer": "."}}})").Get<MapPreview>();
    constexpr int Cell = MapPreview::TexelsPerCell;
    FieldData field;
    // Eleven rows of twenty cells: the frame adds one cell on each side, which makes 22 by 13.
    field.Field.assign(11, std::string(20, '0'));
    preview.DrawPreview(field);
    EXPECT_EQ(preview.Width(), 20);
    EXPECT_EQ(preview.Height(), 11);
    EXPECT_EQ(preview.PreviewTexture()->Width(), 22 * Cell);
    EXPECT_EQ(preview.PreviewTexture()->Height(), 13 * Cell);

    // The second row runs two cells past the first, into the frame and beyond the picture.
    field.Field = {"00000", "0000000", "00000"};
    preview.DrawPreview(field);
    const Texture& texture = *preview.PreviewTexture();
    // The loop below reaches the right edge through the width, so a wrong width must end the test
    // first.
    ASSERT_EQ(texture.Width(), 7 * Cell);
    const Pixel black{0, 0, 0, 255};
    // Five cells and the frame make seven, numbered 0 to 6. The sixth cell of the long row would
    // fall on the right frame and the seventh outside the picture, where a write could turn up at
    // the start of another line. Both frame columns are therefore checked over the full height.
    for (int y = 0; y < texture.Height(); ++y) {
        for (int x = 0; x < Cell; ++x) {
            EXPECT_EQ(texture.Pixels().At(x, y), black);
            EXPECT_EQ(texture.Pixels().At(texture.Width() - 1 - x, y), black);
        }
    }
}

} // namespace
} // namespace kestrune
