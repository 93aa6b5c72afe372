/*
 * Keeps the unlocked achievements in step between the profile, a table in memory and the online
 * game services. SetAchievement records, shows and reports a newly earned one, unless the table
 * already marks it as unlocked. Signing in leads through OnSignInStatus to Merge, which carries
 * unlocks in both directions. The profile and the data tables have to be loaded before any of this
 * runs.
 */
#include "core/services/AchievementManager.h"

#include "battle/GameManager.h"
#include "core/GameConstants.h"
#include "core/data/DataManager.h"
#include "core/profile/UserProfile.h"
#include "core/services/CloudManager.h"
#include "core/utility/DateTime.h"
#include "engine/system/Preferences.h"
#include "platform/base/Log.h"
#include "ui/hud/alerts/AchievementToastPopup.h"

#include <fmt/core.h>

namespace kestrune {
namespace {

bool IsUnlockedInProfile(AchievementType type) {
    const AchievementUnlockInfo* info = UserProfile::GameProfile()->GetAchievementUnlockInfo(type);
    return info && info->IsUnlocked;
}

bool IsInCampaignBattle() {
    return GameManager::Instance && !GameManager::Instance->IsCustomMap();
}

void ReportComplete(const AchievementData& data) {
    GameServices::Get().ReportProgress(data.CodeName, GameServices::Complete);
}

} // namespace

void AchievementManager::Init() {
    if (_initialized || GameConstants::BuildForSteam)
        return;
    for (const AchievementType type : EnumValues<AchievementType>())
        _AchievementStates[ToIndex(type)] = IsUnlockedInProfile(type);
    if (GameConstants::BuildForMobile)
        InitGameService(false);
    _initialized = true;
}

void AchievementManager::InitGameService(bool force) {
    GameServices& services = GameServices::Get();
    // With no stored preference, the default of 1 counts as a yes.
    const bool isWanted = force || Preferences::GetInt(UseGameServiceKey, 1) != 0;
    if (services.IsSignedIn() || !isWanted || !services.IsAvailable())
        return;
    // Subscribed first, so that a status sent during SignIn is not missed.
    services.Subscribe(&OnSignInStatus);
    services.SignIn();
}

void AchievementManager::OnSignInStatus(SignInStatus status, const std::string& error) {
    if (!error.empty() || status == SignInStatus::NotAvailable) {
        // A failure is noted only when no preference exists yet: the next start then does not sign
        // in on its own. A stored 1 survives, and the next start tries again.
        if (!Preferences::Has(UseGameServiceKey))
            Preferences::SetInt(UseGameServiceKey, 0);
    } else if (status == SignInStatus::Authenticated) {
        Preferences::SetInt(UseGameServiceKey, 1);
        CloudManager::Init();
        GameServices::Get().LoadAchievements([](const auto& achievements) {
            // A failed load must not pass for an empty list, or Merge would report every local
            // unlock anew.
            if (achievements)
                Merge(*achievements);
        });
    }
}

void AchievementManager::Merge(const std::vector<GameServices::Entry>& achievements) {
    OrderedMap<AchievementType, int64_t> completionTimes;
    for (const GameServices::Entry& achievement : achievements) {
        const AchievementType type = GetTypeByCodename(achievement.id);
        // Progress short of Complete is left out, so a local unlock that the service holds as half
        // done is reported below.
        if (type != AchievementType::Count && achievement.value >= GameServices::Complete)
            completionTimes[type] = achievement.reportTime;
    }

    for (const auto& [type, data] : DataManager::GetAchievementDictionary()) {
        const int64_t* time = completionTimes.Find(type);
        if (time && !IsUnlockedInProfile(type)) {
            UserProfile::GameProfile()->SetAchievementUnlockInfo(type, DateTime::FromUnixSeconds(*time));
            _AchievementStates[ToIndex(type)] = true;
        } else if (!time && type != AchievementType::Count && IsUnlockedInProfile(type)) {
            Log::Debug(fmt::format("LOCAL TO SERVER: {} / {}", data.CodeName, EnumName(type)));
            ReportComplete(data);
        }
    }
}

AchievementType AchievementManager::GetTypeByCodename(std::string_view code) {
    for (const auto& [type, data] : DataManager::GetAchievementDictionary()) {
        if (data.CodeName == code)
            return type;
    }
    return AchievementType::Count;
}

void AchievementManager::SetAchievement(AchievementType type) {
    Init();
    bool& isUnlocked = _AchievementStates.at(ToIndex(type));
    if (isUnlocked)
        return;
    const AchievementData& data = *DataManager::GetAchievementData(type);
    // Turned away without being marked, so it can still be earned later in a campaign battle.
    if (data.IsIngameAchievement && !IsInCampaignBattle())
        return;

    UserProfile::GameProfile()->SetAchievementUnlockInfo(type, DateTime::Now());
    AchievementToastPopup::ShowAchievement(type);
    if (GameConstants::BuildForSteam)
        return;
    // On mobile, nothing is sent without a connection; Merge reports the unlock after a later
    // sign-in.
    if (!GameConstants::BuildForMobile)
        Log::Debug(fmt::format("Achievement done: {}", EnumName(type)));
    else if (GameServiceConnected())
        ReportComplete(data);
    isUnlocked = true;
}

} // namespace kestrune
