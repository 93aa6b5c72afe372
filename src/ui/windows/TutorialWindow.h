#pragma once

#include "battle/tutorial/TutorialManager.h"
#include "ui/windows/UIWindow.h"

#include <vector>

namespace kestrune {

class Template;

// A window with one illustrated explanation page, chosen by the tutorial step or the explanation that opens
// it. Whoever opens it sets exactly one of the two kinds; closing it ends that step.
class TutorialWindow : public UIWindow {
public:
    void Describe(Fields& fields) override;

    kestrune::TutorialType TutorialType = kestrune::TutorialType::Count;
    kestrune::StandaloneTutorialType StandaloneTutorialType = kestrune::StandaloneTutorialType::Count;

protected:
    void OnInitialize(bool isFirstTime) override;
    void OnHideFinished() override;

private:
    // The page's template for the kinds set, or null.
    const Template* PageTemplate() const;

    // ConsumableDesc, SpawnerDesc, Boulder, then TrapMastery, NextWave, TrapMasteryLevel5.
    std::vector<const Template*> _tutorialPrefabs;
};

} // namespace kestrune
