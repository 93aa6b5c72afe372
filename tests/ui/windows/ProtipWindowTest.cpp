/*
 * Checks how the window packs the tips into pages and turns those pages. The fixture builds a
 * window from inline JSON at a chosen text scale and opens it; afterwards Pages holds the finished
 * strings, Cursor the index counted from 0, and the child meshes what is on screen. The scale
 * decides the case under test: 2 gives several pages, 20 one entry to a page and 0.1 a single
 * page.
 */
#include "ui/windows/ProtipWindow.h"

#include "core/data/DataManager.h"
#include "core/text/TextManager.h"
#include "engine/text/TextMesh.h"
#include "game/TestGame.h"

#include <gmock/gmock.h>

#include <string>

namespace kestrune {
namespace {

using testing::StartsWith;

class ProtipWindowTest : public testing::Test {
protected:
    // Members are built before the constructor's body runs, so the data is loaded with the game
    // already in place.
    ProtipWindowTest() { DataManager::Init(); }

    // A window whose tips are drawn at that scale, so that more or fewer fit on a page.
    ProtipWindow& MakeWindow(float scale) {
        const std::string factor = std::to_string(scale);
        // The component refers to the children by name, so a child renamed here has to be renamed
        // in the fields above it too. The object starts inactive and is opened by ShowWindow
        // below.
        ProtipWindow& window = *game.Make(R"({"active": false,
            "components": {"ProtipWindow": {"_contentsWindow": "Panel", "_protipMesh": "Tips", "_pageMesh": "Page"}},
            "children": [
              {"name": "Panel"},
              {"name": "Tips", "components": {"LocalizedTextMesh": {"font": "Advocut", "wrapWidth": 380,
                                                                    "scale": [)" +
                                          factor + ", " + factor + R"(]}}},
              {"name": "Page", "components": {"LocalizedTextMesh": {"font": "Advocut"}}}]})")
                                    .Get<ProtipWindow>();
        window.ShowWindow(true);
        return window;
    }

    static std::string Shown(const ProtipWindow& window, std::string_view child) {
        return window.Owner().Find(child)->Get<TextMesh>()->Text();
    }

    static std::string Continued() {
        // The start of each page after the first; the first one carries the plain title instead.
        return "^CFFFFFFFF@ " + TextManager::GetLocalizedText("@Help_ProtipTitleContinued") + " @";
    }

    TestGame game;
};

TEST_F(ProtipWindowTest, EveryTipIsShownOnceAndPagesWrapAround) {
    ProtipWindow& window = MakeWindow(2.0f);
    const auto& pages = window.Pages();
    ASSERT_GT(pages.size(), 1U);
    EXPECT_THAT(pages[0],
                StartsWith("^C999999FF\n^CFFFFFFFF@ " + TextManager::GetLocalizedText("@Help_ProtipTitle")));
    for (size_t i = 1; i < pages.size(); ++i)
        EXPECT_THAT(pages[i], StartsWith(Continued())) << i;
    for (const std::string& tip : DataManager::GetAllTips()) {
        // The leading marker ties the match to the start of an entry, so the same words inside
        // another tip do not count.
        const std::string line = " $ " + TextManager::GetLocalizedText(tip);
        size_t count = 0;
        for (const std::string& page : pages)
            count += page.find(line) != std::string::npos ? 1 : 0;
        EXPECT_EQ(count, 1U) << tip;
    }
    for (const std::string& page : pages)
        EXPECT_LE(window.Owner().Find("Tips")->Get<TextMesh>()->EstimateSize(page).y,
                  ProtipWindow::MaxPageHeight);

    const int count = static_cast<int>(pages.size());
    EXPECT_EQ(Shown(window, "Page"), TextManager::Format("@Help_Page", 1, count));
    // Going back from index 0 wraps to the last page. Two steps forward then wrap to 0 and go on
    // to 1, which the caption, counting from 1, calls page 2.
    window.OnClickPrevPage();
    EXPECT_EQ(window.Cursor(), count - 1);
    EXPECT_EQ(Shown(window, "Tips"), pages.back());
    window.OnClickNextPage();
    window.OnClickNextPage();
    EXPECT_EQ(Shown(window, "Page"), TextManager::Format("@Help_Page", 2, count));

    // Each opening starts at the first page, with the pages it made the first time.
    window.HideWindow();
    window.ShowWindow(true);
    EXPECT_EQ(window.Cursor(), 0);
    EXPECT_EQ(static_cast<int>(window.Pages().size()), count);
}

TEST_F(ProtipWindowTest, ALineTallerThanAPageGetsAPageOfItsOwn) {
    ProtipWindow& window = MakeWindow(20.0f);
    // The title and every tip, one to a page.
    ASSERT_EQ(window.Pages().size(), DataManager::GetAllTips().size() + 1);
    EXPECT_THAT(window.Pages()[1], StartsWith(Continued() + "^C999999FF\n $ "));
}

TEST_F(ProtipWindowTest, ASinglePageStaysOnPageOneOfOne) {
    ProtipWindow& window = MakeWindow(0.1f);
    ASSERT_EQ(window.Pages().size(), 1U);
    // With one page both directions wrap onto the same index.
    window.OnClickNextPage();
    EXPECT_EQ(window.Cursor(), 0);
    window.OnClickPrevPage();
    EXPECT_EQ(window.Cursor(), 0);
    EXPECT_EQ(Shown(window, "Page"), TextManager::Format("@Help_Page", 1, 1));
}

} // namespace
} // namespace kestrune
