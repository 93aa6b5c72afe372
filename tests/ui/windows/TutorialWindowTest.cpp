/*
 * Opens the tutorial window once for each row of a table and checks which page it picks. A step
 * with a page of its own decides the page, and the explanation is consulted only when the step is
 * Count. The page is then recognised by the key in its title.
 */
#include "ui/windows/TutorialWindow.h"

#include "engine/scene/Template.h"
#include "engine/text/TextMesh.h"
#include "game/TestGame.h"

#include <gtest/gtest.h>

namespace kestrune {
namespace {

TEST(TutorialWindowTest, EachKindOpensItsOwnPageAndAnyOtherStepNone) {
    TestGame game;
    const struct {
        TutorialType step;
        StandaloneTutorialType explanation;
        const char* title;
    } cases[] = {
        {TutorialType::ConsumableDesc, StandaloneTutorialType::Count, "@Tutorial_ConsumableDesc_Title"},
        {TutorialType::SpawnerDesc, StandaloneTutorialType::Count, "@Tutorial_SpawnerDesc_Title"},
        {TutorialType::Boulder, StandaloneTutorialType::Count, "@Tutorial_Boulder_Title"},
        {TutorialType::Count, StandaloneTutorialType::TrapMastery, "@Tutorial_TrapMastery_Title"},
        {TutorialType::Count, StandaloneTutorialType::NextWave, "@Tutorial_NextWave_Title"},
        {TutorialType::Count, StandaloneTutorialType::TrapMasteryLevel5, "@Tutorial_TrapMasteryLevel5_Title"},
        // The explanation counts only without a step; a step without a page only dims the screen.
        {TutorialType::WelcomeMessage1, StandaloneTutorialType::NextWave, nullptr},
    };
    for (const auto& c : cases) {
        auto& window =
            *Template::Load("Prefab/UI/Tutorials/TutorialWindow").Instantiate().Get<TutorialWindow>();
        // ShowWindow picks the page from these two fields, so both are set before it is called.
        window.TutorialType = c.step;
        window.StandaloneTutorialType = c.explanation;
        window.ShowWindow(true);
        const Object* page = window.ContentsWindow();
        // A row without a title expects no page at all, and has to skip the checks below, which
        // dereference the page.
        if (!c.title) {
            EXPECT_EQ(page, nullptr);
            continue;
        }
        ASSERT_NE(page, nullptr) << c.title;
        EXPECT_EQ(page->Find("Title")->Get<TextMesh>()->Text(), c.title);
    }
}

} // namespace
} // namespace kestrune
