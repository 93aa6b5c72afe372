#include "ui/windows/UIWindow.h"

#include "engine/drawing/Sprite.h"

namespace kestrune {

void UIWindow::Describe(Fields& fields) {
    fields.Add("_contentsWindow", _contentsWindow);
    fields.Add("_blackCover", _blackCover);
    fields.Add("_transitionTime", _transitionTime);
    fields.Add("_bounceBackTime", _bounceBackTime);
    fields.Add("_slideOverRatio", _slideOverRatio);
    fields.Add("_ignoreTimeScale", _ignoreTimeScale);
}

void UIWindow::ShowWindow(float /*delay*/, bool useBlackCover) {
    if (IsWindowVisible())
        return;
    _shouldUseBlackCover = useBlackCover;
    Owner().SetActive(true);
    OnInitialize(!_isWindowInitialized);
    InitWindow();
    OnShowFinished();
}

void UIWindow::HideWindow() {
    InitWindow();
    if (!IsWindowVisible())
        return;
    Owner().SetActive(false);
    OnHideFinished();
}

void UIWindow::InitWindow() {
    _isWindowInitialized = true;
}

Routine UIWindow::Coroutine_BlackCover(float, float, float, float) {
    co_return;
}

Routine UIWindow::Coroutine_ShowContentsWindow(UITransitionType, float, float, float, float) {
    co_return;
}

Routine UIWindow::Coroutine_HideContentsWindow(UITransitionType, float, float, float, float) {
    co_return;
}

} // namespace kestrune
