/*
 * Turns the tutorial type fields into a position in _tutorialPrefabs and puts that page into the
 * window as its panel on the first show. The show and hide motion comes from UIWindow. Once the
 * hide has finished, the same fields tell TutorialManager which step to end, so they must be set
 * before the first ShowWindow and stay set until the window has closed.
 */
#include "ui/windows/TutorialWindow.h"

#include "core/GameConstants.h"
#include "engine/scene/Template.h"

#include <optional>

namespace kestrune {
namespace {

constexpr std::string_view AppearSound = "shaker";

std::optional<size_t> PageIndex(TutorialType type) {
    switch (type) {
    case TutorialType::ConsumableDesc:
        return 0;
    case TutorialType::SpawnerDesc:
        return 1;
    case TutorialType::Boulder:
        return 2;
    default:
        return std::nullopt;
    }
}

// These positions continue after the three above in the same list, so a change to the list's order
// has to be made in both functions.
std::optional<size_t> PageIndex(StandaloneTutorialType type) {
    switch (type) {
    case StandaloneTutorialType::TrapMastery:
        return 3;
    case StandaloneTutorialType::NextWave:
        return 4;
    case StandaloneTutorialType::TrapMasteryLevel5:
        return 5;
    case StandaloneTutorialType::Count:
        break;
    }
    return std::nullopt;
}

} // namespace

void TutorialWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("_tutorialPrefabs", _tutorialPrefabs);
    fields.Add("TutorialType", TutorialType);
    fields.Add("StandaloneTutorialType", StandaloneTutorialType);
}

const Template* TutorialWindow::PageTemplate() const {
    // The explanation counts only where no tutorial step is set.
    const std::optional<size_t> index = TutorialType != kestrune::TutorialType::Count
                                            ? PageIndex(TutorialType)
                                            : PageIndex(StandaloneTutorialType);
    // A list too short for the page gives null, and OnInitialize then sets no panel.
    return index && *index < _tutorialPrefabs.size() ? _tutorialPrefabs[*index] : nullptr;
}

void TutorialWindow::OnInitialize(bool isFirstTime) {
    // Later shows reuse the page made first, even if the type fields have changed since.
    if (!isFirstTime)
        return;
    GameConstants::PlaySFX(AppearSound);
    // Made before InitWindow, which then takes the page's place as its resting place.
    if (const Template* page = PageTemplate())
        SetContentsWindow(&page->Instantiate(&Owner()));
}

void TutorialWindow::OnHideFinished() {
    if (TutorialType != kestrune::TutorialType::Count)
        TutorialManager::HideTutorial(TutorialType);
    if (StandaloneTutorialType != kestrune::StandaloneTutorialType::Count)
        TutorialManager::HideTutorial(StandaloneTutorialType);
}

} // namespace kestrune
