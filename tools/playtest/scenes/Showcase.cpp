/*
 * Fills and moves exhibits through the references that Describe names. Start lays out the batch
 * and tiles and cuts the covers' holes, Update animates lava and wisp by the clock, and the two
 * handlers pass clicks and scrolling on to a text and a bar.
 */
#include "playtest/scenes/Showcase.h"

#include "engine/scene/Time.h"

namespace kestrune::playtest {

void Showcase::Describe(Fields& fields) {
    fields.Add("_lava", _lava);
    fields.Add("_batch", _batch);
    fields.Add("_tiles", _tiles);
    fields.Add("_wisp", _wisp);
    fields.Add("_roundCover", _roundCover);
    fields.Add("_squareCover", _squareCover);
    fields.Add("_clicks", _clicks);
    fields.Add("_progress", _progress);
    fields.AddHandler<&Showcase::OnClick>("OnClick", *this);
    fields.AddHandler<&Showcase::OnScroll>("OnScroll", *this);
}

void Showcase::Start() {
    for (int i = 0; i < 4; ++i) {
        const auto step = static_cast<float>(i);
        _batch->Add(Atlas::Require("ui_scroll_thumb"), {0.14f * step, 0.0f}, 90.0f * step);
        _tiles->SetCell(i, i % 2, i / 2);
    }
    _tiles->Rebuild();
    for (const Ref<Renderer>& cover : {_roundCover, _squareCover}) {
        cover->GetMaterial().holeCenter = cover->Owner().WorldPosition();
        cover->GetMaterial().holeRadius = 0.14f;
        cover->GetMaterial().holeSize = {0.4f, 0.2f};
    }
    // Kept once, because Update overwrites the position that it circles.
    _wispCenter = _wisp->LocalPosition();
}

void Showcase::Update() {
    const auto time = static_cast<float>(Time::Now());
    // Wraps to 0 every 6 seconds, so at 9 seconds the value is 0.5.
    _lava->GetMaterial().SetFloat("_FlowX", std::fmod(time / 6.0f, 1.0f));
    // One turn takes 2π / 6, about 1.05 seconds.
    _wisp->SetLocalPosition(_wispCenter + Vector2{std::cos(time * 6.0f), std::sin(time * 6.0f)} * 0.16f);
}

} // namespace kestrune::playtest
