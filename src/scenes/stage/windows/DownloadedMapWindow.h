#pragma once

#include "core/data/CampaignData.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kestrune {

class Hoverable;
class ScrollArea;
class Sprite;
class StageManager;
class Template;
class TextMesh;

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
    // Chooses the stage on the stage map, as its own button there would.
    void OnClickButton(const StageData& data);

    bool IsMoving() const { return _isMoving; }
    StageManager* StageMap() const { return _stageManager.Get(); }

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

// One shared map in the gallery, which plays its stage when pressed. Nothing on this system makes one or
// gives it a stage.
class DownloadedMapItem : public Component {
public:
    // "_window", "_titleMesh", "_gemSprites" and the stage it plays, "_data".
    void Describe(Fields& fields) override;

    // The map's folder, whose name is the title, and its place in the gallery.
    void Init(std::string folder, uint64_t index);
    void OnClickButton();
    // Keeps the view index of the stage map's tooltip as its own.
    void OnToggleHover(Hoverable& item);

    const std::string& Folder() const { return _info; }
    uint64_t Index() const { return _index; }
    int TooltipIndex() const { return _tooltipIndex; }

private:
    Ref<DownloadedMapWindow> _window;
    Ref<TextMesh> _titleMesh;
    std::vector<Ref<Sprite>> _gemSprites;
    std::string _info;
    StageData _data;
    uint64_t _index = 0;
    int _tooltipIndex = -1;
};

} // namespace kestrune
