#include "core/profile/UserProfile.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/math/Math.h"
#include "engine/sound/Sound.h"
#include "engine/system/Preferences.h"
#include "scenes/stage/StageManager.h"
#include "ui/transitions/SceneTransition.h"
#include "ui/windows/MessageBox.h"

#include <string>

namespace kestrune {
namespace {

constexpr std::string_view CreditsScene = "Credits";
// The stage whose record means that the campaign has been played to its end, and the one after which the
// player is asked to rate the game.
constexpr std::string_view LastStageID = "Showdown";
constexpr std::string_view RatingStageID = "HeroesMustDie";

// Each notice is offered once; the key is written when its box is made.
constexpr std::string_view EndingKey = "DidWatchEndingMessage";
constexpr std::string_view RatingKey = "DidWatchRateThisGameMessage";
constexpr std::string_view SequelKey = "DidWatchKestrune2ReleaseNotice";

// The backgrounds of the notices in pixels; the ending's close button stands low in its taller box.
constexpr Vector2 EndingBoxSize{360.0f, 240.0f};
constexpr Vector2 EndingCloseButton{0.0f, -0.8f};
// Well in front of the rest of its box, so that nothing of the box takes a tap meant for it.
constexpr float EndingCloseButtonZ = -5.12f;
constexpr Vector2 QuestionBoxSize{350.0f, 120.0f};

void SetBackgroundSize(MessageBox* box, Vector2 size) {
    if (!box)
        return;
    if (auto* const background = box->Owner().Get<SlicedSprite>())
        background->SetSize(size);
}

bool HasRecord(std::string_view stageID) {
    return UserProfile::GameProfile()->GetStageClearInfo(stageID) != nullptr;
}

} // namespace

void StageManager::OnClickCreditsButton() {
    Sound::Play("metal_lock");
    SceneTransition::Transition(CreditsScene);
}

void StageManager::CheckAlphaBuildGameCompletion() {
    if (!Preferences::Has(EndingKey) && HasRecord(LastStageID)) {
        Sound::Play("awesome");
        Ref<StageManager> self = this;
        MessageBox* const box = MessageBox::CreateMessageBox("@UI_Ending", nullptr, "@UI_Close", [self] {
            if (self)
                self->OnClickCreditsButton();
        });
        SetBackgroundSize(box, EndingBoxSize);
        if (Object* const close = box ? box->Owner().Find("CenterButton") : nullptr)
            close->SetLocalPosition(EndingCloseButton, EndingCloseButtonZ);
        Preferences::SetInt(EndingKey, 1);
    }
    if (!Preferences::Has(RatingKey) && HasRecord(RatingStageID)) {
        Sound::Play("awesome");
        MessageBox* const box = MessageBox::CreateMessageBox("@UI_RateThisGame", nullptr, "@UI_Yes",
                                                             &OpenReviewURL, "@UI_No", {});
        SetBackgroundSize(box, QuestionBoxSize);
        Preferences::SetInt(RatingKey, 1);
    }
}

void StageManager::CheckKestrune2ReleaseNotice() {
    if (_isFirstStart && UserProfile::GameProfile()->Level() > 1 && !Preferences::Has(SequelKey)) {
        Preferences::SetInt(SequelKey, 1);
        Sound::Play("awesome");
        MessageBox* const box = MessageBox::CreateMessageBox("@Kestrune2Released", nullptr, "@UI_Yes",
                                                             &OpenKestrune2URL, "@UI_No", {});
        SetBackgroundSize(box, QuestionBoxSize);
    }
    _isFirstStart = false;
}

} // namespace kestrune
