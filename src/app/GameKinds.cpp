/*
 * Fills the component registry with the game's own types, each paired with a name string. The
 * group functions share no state but the registry handed to them, and AddGameKinds runs them one
 * after another. StartGame calls it before asking for the first scene, so the names are in place
 * by then. A new component needs its header among the includes, a line in one of the groups, and a
 * string spelt exactly as the data that refers to it spells it.
 */
#include "app/GameKinds.h"

#include "battle/CameraManager.h"
#include "battle/GameInputManager.h"
#include "battle/GameManager.h"
#include "battle/effects/EffectManager.h"
#include "battle/effects/TextEffect.h"
#include "battle/effects/objects/Lightning.h"
#include "battle/effects/objects/SoulParticle.h"
#include "battle/effects/objects/TrapEffect.h"
#include "battle/effects/particles/AnimatedParticle.h"
#include "battle/effects/particles/Particle.h"
#include "battle/effects/particles/ParticleManager.h"
#include "battle/tutorial/TutorialHighlight.h"
#include "battle/waves/SpawnManager.h"
#include "combat/projectiles/Projectile.h"
#include "combat/projectiles/Projectile_Bolt.h"
#include "combat/projectiles/Projectile_Boulder.h"
#include "combat/projectiles/Projectile_Dart.h"
#include "combat/projectiles/Projectile_Firebat.h"
#include "combat/projectiles/Projectile_Flame.h"
#include "combat/projectiles/Projectile_FlameSpread.h"
#include "combat/projectiles/Projectile_Harpoon.h"
#include "combat/projectiles/Projectile_Poison.h"
#include "combat/traps/Trap.h"
#include "combat/traps/Trap_Barricade.h"
#include "combat/traps/Trap_Blackhole.h"
#include "combat/traps/Trap_Bolt.h"
#include "combat/traps/Trap_Dart.h"
#include "combat/traps/Trap_Grind.h"
#include "combat/traps/Trap_Harpoon.h"
#include "combat/traps/Trap_Harvester.h"
#include "combat/traps/Trap_Hex.h"
#include "combat/traps/Trap_Inferno.h"
#include "combat/traps/Trap_Lightning.h"
#include "combat/traps/Trap_Push.h"
#include "combat/traps/Trap_Slot.h"
#include "combat/traps/Trap_Spawner.h"
#include "combat/traps/Trap_Spike.h"
#include "combat/traps/Trap_Spin.h"
#include "combat/traps/Trap_Spring.h"
#include "combat/traps/Trap_Tar.h"
#include "combat/traps/Trap_Wind.h"
#include "combat/traps/circuits/Trap_Blade.h"
#include "combat/traps/circuits/Trap_Circuit_Button.h"
#include "combat/traps/circuits/Trap_Circuit_Delay.h"
#include "combat/traps/circuits/Trap_Circuit_Wire.h"
#include "combat/traps/consumables/ConsumableKinds.h"
#include "combat/units/Unit.h"
#include "combat/units/Unit_Air.h"
#include "combat/units/Unit_Bloon.h"
#include "combat/units/Unit_Bomb.h"
#include "combat/units/Unit_BossKnight.h"
#include "combat/units/Unit_Boss_Robot.h"
#include "combat/units/Unit_Critter.h"
#include "combat/units/Unit_Dwarf.h"
#include "combat/units/Unit_Horseman.h"
#include "combat/units/Unit_Priest.h"
#include "combat/units/Unit_Warrior.h"
#include "combat/units/Unit_Wizard.h"
#include "core/VersionNumber.h"
#include "core/profile/ClearAll.h"
#include "core/text/LocalizedTextMesh.h"
#include "core/utility/RendererAPIChecker.h"
#include "engine/scene/ComponentKinds.h"
#include "map/Field.h"
#include "map/PrefabManager.h"
#include "map/objects/Beam.h"
#include "map/objects/Decoration_Boulder.h"
#include "map/objects/Decoration_SacrificalPit.h"
#include "map/objects/Decoration_Torch.h"
#include "map/objects/DestructibleBody.h"
#include "map/objects/DestructibleObject.h"
#include "map/objects/Gate.h"
#include "map/objects/MineCart.h"
#include "map/paths/PathWisp.h"
#include "map/terrain/FieldBatcher.h"
#include "map/terrain/Fluid.h"
#include "map/terrain/LavaBackground.h"
#include "map/tiles/Tile.h"
#include "map/tiles/Tile_Portal.h"
#include "map/tiles/Tile_SpikedWall.h"
#include "scenes/cloud/CloudImport.h"
#include "scenes/credits/CreditsScene.h"
#include "scenes/reset/ProgressReset.h"
#include "scenes/selection/DeckButton.h"
#include "scenes/selection/SelectionManager.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/stage/ExperienceBar.h"
#include "scenes/stage/Gembox.h"
#include "scenes/stage/LevelUpBox.h"
#include "scenes/stage/MapPreview.h"
#include "scenes/stage/MenuBar.h"
#include "scenes/stage/StageButton.h"
#include "scenes/stage/StageManager.h"
#include "scenes/stage/StageMapCamera.h"
#include "scenes/stage/runes/DifficultyManager.h"
#include "scenes/stage/windows/AchievementWindow.h"
#include "scenes/stage/windows/CloudImportWindow.h"
#include "scenes/stage/windows/DownloadedMapWindow.h"
#include "scenes/stage/windows/Encyclopedia.h"
#include "scenes/stage/windows/EncyclopediaItem.h"
#include "scenes/stage/windows/LeaderboardWindow.h"
#include "scenes/stage/windows/PlainWindows.h"
#include "scenes/stage/windows/StageInfoPanel.h"
#include "scenes/title/TitleManager.h"
#include "ui/hud/GameUIManager.h"
#include "ui/hud/alerts/AchievementToastPopup.h"
#include "ui/hud/alerts/GameTextMessage.h"
#include "ui/hud/alerts/NotificationManager.h"
#include "ui/hud/alerts/ObjectHPBar.h"
#include "ui/hud/bar/BottomPanel.h"
#include "ui/hud/bar/BuildButton.h"
#include "ui/hud/bar/TopPanel.h"
#include "ui/hud/bar/WaveBar.h"
#include "ui/hud/menus/GameOverMenu.h"
#include "ui/hud/menus/PauseMenu.h"
#include "ui/hud/rings/BuildMenu.h"
#include "ui/hud/rings/RangeHighlight.h"
#include "ui/hud/rings/SubBuildMenu.h"
#include "ui/hud/rings/TierUpgradeButton.h"
#include "ui/hud/rings/TrapMenu.h"
#include "ui/hud/rings/TrapPreview.h"
#include "ui/hud/rings/TrapRange.h"
#include "ui/transitions/LoadingDoor.h"
#include "ui/transitions/SceneTransition.h"
#include "ui/windows/AchievementWindowItem.h"
#include "ui/windows/CaptionFit.h"
#include "ui/windows/MessageBox.h"
#include "ui/windows/PopupDialog.h"
#include "ui/windows/ProtipWindow.h"
#include "ui/windows/TapEffect.h"
#include "ui/windows/Tooltip.h"
#include "ui/windows/TutorialMessageBox.h"
#include "ui/windows/TutorialWindow.h"
#include "ui/windows/UIAnchor.h"
#include "ui/windows/UIEffect.h"
#include "ui/windows/UITextEffect.h"
#include "ui/windows/UIWindow.h"
#include "ui/windows/loadout/LoadOutMenu.h"
#include "ui/windows/loadout/LoadOutWidget.h"
#include "ui/windows/mastery/UpgradeItem.h"
#include "ui/windows/mastery/UpgradeWindow.h"
#include "ui/windows/options/OptionsMenu.h"

namespace kestrune {
namespace {

// Add takes the type as a template argument, so each type named in this file needs a declaration
// from the includes above. The registry's full definition has to come from
// engine/scene/ComponentKinds.h, because GameKinds.h only declares that class.
void AddCoreKinds(ComponentKinds& kinds) {
    // The compiler checks the type in the angle brackets but not the string. A misspelt string
    // still builds and registers the type under the wrong name, and a renamed class keeps its old
    // name for as long as its string is left alone.
    kinds.Add<VersionNumber>("VersionNumber");
    kinds.Add<ClearAll>("ClearAll");
    kinds.Add<LocalizedTextMesh>("LocalizedTextMesh");
    kinds.Add<RendererAPIChecker>("RendererAPIChecker");
}

// Each type in this group has a header of the same name somewhere under map/, so the include that
// belongs to a line is quick to find.
void AddMapKinds(ComponentKinds& kinds) {
    kinds.Add<Field>("Field");
    kinds.Add<PrefabManager>("PrefabManager");
    // DestructibleObject and DestructibleBody are two separate kinds with similar names. Swapping
    // their strings would still build, so check both halves of the line when editing here.
    kinds.Add<DestructibleObject>("DestructibleObject");
    kinds.Add<DestructibleBody>("DestructibleBody");
    kinds.Add<Decoration_Torch>("Decoration_Torch");
    kinds.Add<Decoration_Boulder>("Decoration_Boulder");
    // The class, its header and this string share one spelling. Changing the class alone stops the
    // build, while changing the string alone changes the registered name without any error.
    kinds.Add<Decoration_SacrificalPit>("Decoration_SacrificalPit");
    kinds.Add<Beam>("Beam");
    kinds.Add<Gate>("Gate");
    kinds.Add<MineCart>("MineCart");
    kinds.Add<PathWisp>("PathWisp");
    kinds.Add<FieldBatcher>("FieldBatcher");
    kinds.Add<Fluid>("Fluid");
    kinds.Add<LavaBackground>("LavaBackground");
    // One call registers one type. Tile needs its own line although two kinds of tile with longer
    // names follow it.
    kinds.Add<Tile>("Tile");
    kinds.Add<Tile_Portal>("Tile_Portal");
    kinds.Add<Tile_SpikedWall>("Tile_SpikedWall");
}

// The managers, effects and particles of a running battle. The units, traps and projectiles that
// fight in it have groups of their own below.
void AddBattleKinds(ComponentKinds& kinds) {
    kinds.Add<CameraManager>("CameraManager");
    kinds.Add<EffectManager>("EffectManager");
    kinds.Add<TextEffect>("TextEffect");
    kinds.Add<SoulParticle>("SoulParticle");
    kinds.Add<Lightning>("Lightning");
    // Effect_TrapStun, Effect_Boost and, further down, OnCharacterEffect have no header of their
    // own name among the includes; they arrive with headers named after something else. Search for
    // the class rather than the file before adding an include for such a type.
    kinds.Add<Effect_TrapStun>("Effect_TrapStun");
    kinds.Add<Effect_Boost>("Effect_Boost");
    kinds.Add<AnimatedParticle>("AnimatedParticle");
    kinds.Add<OnCharacterEffect>("OnCharacterEffect");
    kinds.Add<Particle>("Particle");
    kinds.Add<ParticleManager>("ParticleManager");
    kinds.Add<GameManager>("GameManager");
    kinds.Add<SpawnManager>("SpawnManager");
    // The input manager describes fields that refer to the game, camera and UI managers. The first
    // two are registered in this group, the UI manager with the head-up display.
    kinds.Add<GameInputManager>("GameInputManager");
    kinds.Add<TutorialHighlight>("TutorialHighlight");
}

// The battle's head-up display.
void AddHudKinds(ComponentKinds& kinds) {
    kinds.Add<GameUIManager>("GameUIManager");
    kinds.Add<NotificationManager>("NotificationManager");
    // NotificationIcon and, below, AvailableTrapButton and TrapPreviewPreloader are helper types
    // without an include of their own name. Removing an include that looks unused can therefore
    // take one of them away and stop the build here.
    kinds.Add<NotificationIcon>("NotificationIcon");
    kinds.Add<GameTextMessage>("GameTextMessage");
    kinds.Add<BuildButton>("BuildButton");
    kinds.Add<AvailableTrapButton>("AvailableTrapButton");
    kinds.Add<BottomPanel>("BottomPanel");
    kinds.Add<WaveBar>("WaveBar");
    kinds.Add<TopPanel>("TopPanel");
    kinds.Add<BuildMenu>("BuildMenu");
    kinds.Add<SubBuildMenu>("SubBuildMenu");
    kinds.Add<TrapMenu>("TrapMenu");
    kinds.Add<TierUpgradeButton>("TierUpgradeButton");
    kinds.Add<RangeHighlight>("RangeHighlight");
    kinds.Add<TrapPreview>("TrapPreview");
    kinds.Add<TrapPreviewPreloader>("TrapPreviewPreloader");
    kinds.Add<GameOverMenu>("GameOverMenu");
    kinds.Add<PauseMenu>("PauseMenu");
    // The headers of LoadOutMenu, LoadOutWidget and UpgradeWindow lie under ui/windows, yet they
    // are registered with the head-up display, while UpgradeItem is in AddInterfaceKinds. Look
    // through both groups before adding a window, so that it does not go in twice.
    kinds.Add<LoadOutMenu>("LoadOutMenu");
    kinds.Add<LoadOutWidget>("LoadOutWidget");
    kinds.Add<UpgradeWindow>("UpgradeWindow");
}

// Every kind in this group has its own header in combat/units, so a new unit takes one include and
// one line here.
void AddUnitKinds(ComponentKinds& kinds) {
    kinds.Add<Unit>("Unit");
    kinds.Add<Unit_Air>("Unit_Air");
    kinds.Add<Unit_Bloon>("Unit_Bloon");
    kinds.Add<Unit_Bomb>("Unit_Bomb");
    // BossKnight is written as one word and Boss_Robot with an underscore. The strings follow the
    // classes, so a name put together from a pattern would miss one of the two.
    kinds.Add<Unit_BossKnight>("Unit_BossKnight");
    kinds.Add<Unit_Boss_Robot>("Unit_Boss_Robot");
    kinds.Add<Unit_Critter>("Unit_Critter");
    kinds.Add<Unit_Dwarf>("Unit_Dwarf");
    kinds.Add<Unit_Horseman>("Unit_Horseman");
    kinds.Add<Unit_Priest>("Unit_Priest");
    kinds.Add<Unit_Warrior>("Unit_Warrior");
    kinds.Add<Unit_Wizard>("Unit_Wizard");
}

// Covers ordinary traps, the circuit parts and the consumables. They differ in folder and prefix
// but go into the registry in the same way.
void AddTrapKinds(ComponentKinds& kinds) {
    kinds.Add<Trap>("Trap");
    kinds.Add<Trap_Barricade>("Trap_Barricade");
    kinds.Add<Trap_Harpoon>("Trap_Harpoon");
    kinds.Add<Trap_Spike>("Trap_Spike");
    kinds.Add<Trap_Push>("Trap_Push");
    kinds.Add<Trap_Spring>("Trap_Spring");
    kinds.Add<Trap_Tar>("Trap_Tar");
    kinds.Add<Trap_Dart>("Trap_Dart");
    kinds.Add<Trap_Bolt>("Trap_Bolt");
    kinds.Add<Trap_Inferno>("Trap_Inferno");
    // Trap_Circuit has no include of its own name; the headers from the circuits folder are those
    // of the blade, the button, the delay and the wire. Trap_Blade comes from that folder as well,
    // although its name does not say so.
    kinds.Add<Trap_Circuit>("Trap_Circuit");
    kinds.Add<Trap_Circuit_Button>("Trap_Circuit_Button");
    kinds.Add<Trap_Circuit_Wire>("Trap_Circuit_Wire");
    kinds.Add<Trap_Circuit_Delay>("Trap_Circuit_Delay");
    kinds.Add<Trap_Blade>("Trap_Blade");
    kinds.Add<Trap_Slot>("Trap_Slot");
    kinds.Add<Trap_Grind>("Trap_Grind");
    kinds.Add<Trap_Spin>("Trap_Spin");
    kinds.Add<Trap_Wind>("Trap_Wind");
    kinds.Add<Trap_Blackhole>("Trap_Blackhole");
    kinds.Add<Trap_Lightning>("Trap_Lightning");
    kinds.Add<Trap_Spawner>("Trap_Spawner");
    kinds.Add<Trap_Harvester>("Trap_Harvester");
    kinds.Add<Trap_Hex>("Trap_Hex");
    // The consumables have no include each: ConsumableKinds.h is the one header taken from their
    // folder. A new consumable has to be visible through it, or get an include of its own, before
    // it can be listed here.
    kinds.Add<ConsumableTrap>("ConsumableTrap");
    kinds.Add<Consumable_Bomb>("Consumable_Bomb");
    kinds.Add<Consumable_Fear>("Consumable_Fear");
    kinds.Add<Consumable_Firebat>("Consumable_Firebat");
    kinds.Add<Consumable_Frost>("Consumable_Frost");
    kinds.Add<Consumable_Midas>("Consumable_Midas");
    kinds.Add<Consumable_Snare>("Consumable_Snare");
}

// The prefix is a needed part of these names. Bolt, Dart and Harpoon exist both as a trap and as a
// projectile, Firebat as a consumable and a projectile, and Boulder as a decoration and a
// projectile. Without the prefix, two types would ask for the same name.
void AddProjectileKinds(ComponentKinds& kinds) {
    kinds.Add<Projectile>("Projectile");
    kinds.Add<Projectile_Bolt>("Projectile_Bolt");
    kinds.Add<Projectile_Boulder>("Projectile_Boulder");
    kinds.Add<Projectile_Dart>("Projectile_Dart");
    kinds.Add<Projectile_Firebat>("Projectile_Firebat");
    kinds.Add<Projectile_Flame>("Projectile_Flame");
    kinds.Add<Projectile_FlameSpread>("Projectile_FlameSpread");
    kinds.Add<Projectile_Harpoon>("Projectile_Harpoon");
    kinds.Add<Projectile_Poison>("Projectile_Poison");
}

// Transitions, windows and small interface parts that are not listed with the head-up display or
// with a particular scene.
void AddInterfaceKinds(ComponentKinds& kinds) {
    kinds.Add<SceneTransition>("SceneTransition");
    kinds.Add<LoadingDoor>("LoadingDoor");
    // LoadingChain is a kind of its own beside LoadingDoor, but no include carries its name.
    kinds.Add<LoadingChain>("LoadingChain");
    kinds.Add<UIWindow>("UIWindow");
    kinds.Add<UIAnchor>("UIAnchor");
    kinds.Add<CaptionFit>("CaptionFit");
    kinds.Add<UIEffect>("UIEffect");
    kinds.Add<UITextEffect>("UITextEffect");
    kinds.Add<Tooltip>("Tooltip");
    kinds.Add<AchievementToastPopup>("AchievementToastPopup");
    kinds.Add<AchievementWindowItem>("AchievementWindowItem");
    kinds.Add<OptionsMenu>("OptionsMenu");
    kinds.Add<MessageBox>("MessageBox");
    kinds.Add<TutorialMessageBox>("TutorialMessageBox");
    kinds.Add<TutorialWindow>("TutorialWindow");
    kinds.Add<ProtipWindow>("ProtipWindow");
    kinds.Add<PopupDialog>("PopupDialog");
    // The headers of ObjectHPBar, TrapRange and, above, AchievementToastPopup lie under ui/hud,
    // although the types are registered here. The folder of a header does not tell which group
    // holds its type.
    kinds.Add<ObjectHPBar>("ObjectHPBar");
    kinds.Add<TrapRange>("TrapRange");
    kinds.Add<TapEffect>("TapEffect");
    kinds.Add<UpgradeItem>("UpgradeItem");
}

// Components of the screens outside the battle, such as the title, the stage map and the credits.
// Their headers all come from scenes/.
void AddSceneKinds(ComponentKinds& kinds) {
    // CloudImport, from its own scene folder, and CloudImportWindow, from the stage windows, are
    // different types. Both lines are needed.
    kinds.Add<CloudImport>("CloudImport");
    kinds.Add<CreditsScene>("CreditsScene");
    kinds.Add<DifficultyManager>("DifficultyManager");
    kinds.Add<MapPreview>("MapPreview");
    kinds.Add<ProgressReset>("ProgressReset");
    kinds.Add<SelectionManager>("SelectionManager");
    kinds.Add<DownloadedMapWindow>("DownloadedMapWindow");
    // DownloadedMapItem is registered apart from its window, as EncyclopediaItem is from
    // Encyclopedia, but only the latter has an include of its own name.
    kinds.Add<DownloadedMapItem>("DownloadedMapItem");
    kinds.Add<DeckButton>("DeckButton");
    kinds.Add<Encyclopedia>("Encyclopedia");
    kinds.Add<EncyclopediaItem>("EncyclopediaItem");
    kinds.Add<AchievementWindow>("AchievementWindow");
    kinds.Add<CloudImportWindow>("CloudImportWindow");
    // InfoWindow and CloudSaveWindow have no include named after them, so their declarations
    // depend on another of the window headers.
    kinds.Add<InfoWindow>("InfoWindow");
    kinds.Add<CloudSaveWindow>("CloudSaveWindow");
    kinds.Add<LeaderboardWindow>("LeaderboardWindow");
    kinds.Add<StageInfoPanel>("StageInfoPanel");
    kinds.Add<SplashScene>("SplashScene");
    kinds.Add<StageManager>("StageManager");
    kinds.Add<StageMapCamera>("StageMapCamera");
    kinds.Add<StageButton>("StageButton");
    kinds.Add<ExperienceBar>("ExperienceBar");
    kinds.Add<LevelUpBox>("LevelUpBox");
    // The u in LevelupRewardItem is small, unlike the one in LevelUpBox on the line before. The
    // string has to keep that difference.
    kinds.Add<LevelupRewardItem>("LevelupRewardItem");
    kinds.Add<Gembox>("Gembox");
    kinds.Add<MenuBar>("MenuBar");
    kinds.Add<TitleManager>("TitleManager");
}

} // namespace

// The groups above are local to this file, so a new one takes effect only when it is called from
// here. All of them write to the registry that the caller passes in.
void AddGameKinds(ComponentKinds& kinds) {
    AddCoreKinds(kinds);
    AddMapKinds(kinds);
    AddBattleKinds(kinds);
    AddHudKinds(kinds);
    AddUnitKinds(kinds);
    AddTrapKinds(kinds);
    AddProjectileKinds(kinds);
    AddInterfaceKinds(kinds);
    AddSceneKinds(kinds);
}

} // namespace kestrune
