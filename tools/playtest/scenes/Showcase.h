#pragma once

#include "engine/controls/ProgressBar.h"
#include "engine/controls/Scrollbar.h"
#include "engine/drawing/TileMap.h"
#include "engine/text/TextMesh.h"

namespace kestrune::playtest {

// Drives those exhibits of the test scene "Showcase" that only code can fill or move.
class Showcase : public Component {
public:
    void Describe(Fields& fields) override;
    void Start() override;
    void Update() override;

private:
    void OnClick() { _clicks->SetText(std::to_string(++_clickCount)); }
    void OnScroll(Scrollbar& scrollbar) { _progress->SetValue(scrollbar.Value()); }

    Ref<Renderer> _lava;
    Ref<StaticBatch> _batch;
    Ref<TileMap> _tiles;
    Ref<Object> _wisp;
    Ref<Renderer> _roundCover;
    Ref<Renderer> _squareCover;
    Ref<TextMesh> _clicks;
    Ref<ProgressBar> _progress;
    Vector2 _wispCenter;
    int _clickCount = 0;
};

} // namespace kestrune::playtest
