#pragma once

#include "scenes/stage/runes/DifficultyManager.h"

namespace kestrune::playtest {

// The test scene "RunePanel": the rune panel alone, opened as the stage map opens it, for "Crossroads" when
// the tables hold it and for the first stage otherwise.
class RunePanelSheet : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("_panel", _panel); }
    void Start() override;

private:
    Ref<DifficultyManager> _panel;
};

} // namespace kestrune::playtest
