/*
 * Turns the tips into pages of text and shows one page at a time. BuildPages fills _pageString,
 * measuring with the same mesh that later shows the text, and ShowPage puts the page at _cursor on
 * screen. The two click handlers move the cursor in a ring and call ShowPage again.
 */
#include "ui/windows/ProtipWindow.h"

#include "core/data/DataManager.h"
#include "core/text/TextManager.h"
#include "engine/text/TextMesh.h"

namespace kestrune {
namespace {

constexpr std::string_view PageColor = "^C999999FF";
// A tip's own line breaks keep its lines under the bullet.
constexpr std::string_view TipIndent = "\n   ";

// "@" and "$" are the font's experience mark and coin.
std::string Header(std::string_view titleKey) {
    // Ends in PageColor, so that the lines after the white title go back to the page's colour.
    return "^CFFFFFFFF@ " + TextManager::GetLocalizedText(titleKey) + " @" + std::string(PageColor);
}

std::string TipLine(std::string_view key) {
    std::string line = " $ ";
    for (const char c : TextManager::GetLocalizedText(key)) {
        if (c == '\n')
            line += TipIndent;
        else
            line += c;
    }
    return line;
}

} // namespace

void ProtipWindow::Describe(Fields& fields) {
    UIWindow::Describe(fields);
    fields.Add("_protipMesh", _protipMesh);
    fields.Add("_pageMesh", _pageMesh);
    fields.AddHandler<&ProtipWindow::OnClickNextPage>("OnClickNextPage", *this);
    fields.AddHandler<&ProtipWindow::OnClickPrevPage>("OnClickPrevPage", *this);
}

void ProtipWindow::OnInitialize(bool isFirstTime) {
    if (isFirstTime && _pageString.empty())
        BuildPages();
    _cursor = 0;
    ShowPage();
}

void ProtipWindow::BuildPages() {
    std::vector<std::string> lines{Header("@Help_ProtipTitle")};
    for (const std::string& tip : DataManager::GetAllTips())
        lines.push_back(TipLine(tip));

    std::string page(PageColor);
    // A line that is too tall even at the top of a page is placed there all the same: the alternative would
    // be a page without end.
    bool hasLine = false;
    for (size_t i = 0; i < lines.size();) {
        std::string candidate = page + "\n" + lines[i];
        if (hasLine && _protipMesh->EstimateSize(candidate).y > MaxPageHeight) {
            _pageString.push_back(std::move(page));
            page = Header("@Help_ProtipTitleContinued");
            hasLine = false;
            // The same line is tried again on the new page, where hasLine is false and lets it in.
            // If B does not fit under A, A's page is closed and B opens the next.
            continue;
        }
        page = std::move(candidate);
        hasLine = true;
        ++i;
    }
    // Each line is added after a line break, so a page that took a line contains one. With no
    // tips, the title still makes a page.
    if (page.find('\n') != std::string::npos)
        _pageString.push_back(std::move(page));
}

void ProtipWindow::ShowPage() {
    const int count = static_cast<int>(_pageString.size());
    if (count == 0)
        return;
    _protipMesh->SetText(_pageString[static_cast<size_t>(_cursor)]);
    if (_pageMesh)
        _pageMesh->SetText(TextManager::Format("@Help_Page", _cursor + 1, count));
}

void ProtipWindow::OnClickNextPage() {
    const int count = static_cast<int>(_pageString.size());
    if (count == 0)
        return;
    _cursor = (_cursor + 1) % count;
    ShowPage();
}

void ProtipWindow::OnClickPrevPage() {
    const int count = static_cast<int>(_pageString.size());
    if (count == 0)
        return;
    // Adding count first keeps the remainder from going negative: from the first of 3 pages, (0 +
    // 3 - 1) % 3 = 2, the last.
    _cursor = (_cursor + count - 1) % count;
    ShowPage();
}

} // namespace kestrune
