#pragma once

#include "ui/windows/UIWindow.h"

#include <string>
#include <vector>

namespace kestrune {

class TextMesh;

// The help window: the game's tips, as many to a page as fit, paged through with two buttons. The pages are
// made at the first opening, in the language of that moment, and every opening starts at the first.
class ProtipWindow : public UIWindow {
public:
    // The tallest a page may be, in units.
    static constexpr float MaxPageHeight = 2.0f;

    void Describe(Fields& fields) override;

    void OnClickNextPage();
    void OnClickPrevPage();

    const std::vector<std::string>& Pages() const { return _pageString; }
    int Cursor() const { return _cursor; }

protected:
    void OnInitialize(bool isFirstTime) override;

private:
    void BuildPages();
    void ShowPage();

    Ref<TextMesh> _protipMesh;
    Ref<TextMesh> _pageMesh;
    std::vector<std::string> _pageString;
    int _cursor = 0;
};

} // namespace kestrune
