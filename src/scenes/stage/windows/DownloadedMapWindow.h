#pragma once

#include "engine/scene/Object.h"

namespace kestrune {

class ScrollArea;
class StageManager;
class Template;
struct StageData;

// The gallery of maps that players have shared. This system has no such maps and never opens it: the stage
// map hides its button. It drops down on its chains over a dimming cover and rises away again, and hands a
// chosen map to the stage map as any stage.
class DownloadedMapWindow : public Component {
public:
    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    // Marks the gallery as set up; nothing fills it on this system.
    void Init();
    void OnClickButton(const StageData& data);

    bool IsMoving() const { return _isMoving; }

private:
    Routine Coroutine_Drop();
    Routine Coroutine_Rise();
    // Moves the window by `distance` over `duration` seconds of game time, easing out.
    Routine Coroutine_Move(float distance, float duration);
    Object& Panel() const { return _transform ? *_transform : Owner(); }

    Ref<Object> _transform;
    const Template* _downloadedMapItemPrefab = nullptr;
    Ref<ScrollArea> _contentArea;
    Ref<Object> _contentAreaTransform;
    Ref<Object> _blackCover;
    Ref<StageManager> _stageManager;
    bool _isInitialized = false;
    bool _isMoving = false;
};

} // namespace kestrune
