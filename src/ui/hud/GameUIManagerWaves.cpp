// The wave column: one stone a wave, moved down as the battle passes them, and the progress bar beside it.
#include "ui/hud/GameUIManager.h"

#include "battle/GameManager.h"
#include "battle/tutorial/TutorialManager.h"
#include "battle/waves/SpawnManager.h"
#include "battle/waves/WaveData.h"
#include "engine/controls/ProgressBar.h"
#include "engine/scene/Template.h"
#include "map/tiles/Tile.h"
#include "ui/hud/bar/WaveBar.h"

#include <algorithm>
#include <cmath>

namespace kestrune {
namespace {

// Every wave lasts at least this long on the column, as its countdown does.
constexpr float LeastPostDelay = 15.0f;
// The mask is as tall as this many units, so that a full bar covers any screen's height.
constexpr float ProgressMaskHeight = 4.0f;
// The glowing tip rides just above the mask's centre line, at the top of the fill.
constexpr float ProgressTipRise = 2.1f;

} // namespace

WaveBar* GameUIManager::MakeWaveBar(int index, const WaveData& wave, bool isEndless) {
    if (!_waveBarPrefab || !_waveBarTransform)
        return nullptr;
    WaveBar* const bar = _waveBarPrefab->Instantiate(_waveBarTransform.Get()).Get<WaveBar>();
    if (!bar)
        return nullptr;
    if (isEndless)
        bar->InitEndlessMode(index, wave, _waveBarTransform.Get());
    else
        bar->Init(index, wave, _waveBarTransform.Get());
    bar->GameUIManager = this;
    const float multiplier = GameManager::Instance ? GameManager::Instance->SpawnIntervalMultiplier() : 1.0f;
    bar->_time = wave.WaveLength() * multiplier + std::max(wave.PostDelay, LeastPostDelay);
    _waveBars.emplace_back(bar);
    return bar;
}

void GameUIManager::SetStageInfo(const StageWaveData& stageData) {
    _stageInfo = &stageData;
    _waveBars.clear();
    for (size_t i = 0; i < stageData.Waves.size(); ++i)
        MakeWaveBar(static_cast<int>(i), stageData.Waves[i], false);
    if (!_waveBars.empty() && _waveBars.back())
        _lastWavebarHeight = _waveBars.back()->Owner().LocalPosition().y;
}

void GameUIManager::SetStageInfoEndlessMode(const StageWaveData& stageData) {
    _stageInfo = &stageData;
    _waveBars.clear();
    for (size_t i = 0; i < stageData.Waves.size(); ++i)
        MakeWaveBar(static_cast<int>(i), stageData.Waves[i], true);
}

void GameUIManager::AddWaveBar(const WaveData& waveData) {
    const int index = !_waveBars.empty() && _waveBars.back() ? _waveBars.back()->WaveIndex() : 0;
    MakeWaveBar(index, waveData, true);
}

void GameUIManager::SetWaveSkip(bool flag) {
    _isWaveSkipOn = flag;
    if (flag && _isNextWaveButtonForTheFirstWave) {
        TutorialManager::ShowTutorial(StandaloneTutorialType::NextWave, HudObject());
        _isNextWaveButtonForTheFirstWave = false;
    }
    if (!GameManager::Instance)
        return;
    GameManager::Instance->SetCallNextWaveButtonVisibility(flag);
    const int current = GameManager::Instance->CurrentWave();
    if (current >= 0 && static_cast<size_t>(current) < _waveBars.size() &&
        _waveBars[static_cast<size_t>(current)])
        _waveBars[static_cast<size_t>(current)]->SetBlink(flag);
}

void GameUIManager::HighlightWaveBarWithStartingPoint(const Tile& tile) {
    for (const Ref<WaveBar>& bar : _waveBars) {
        if (bar)
            bar->SetHighlightWithStartingPoint(tile._startPointID);
    }
}

void GameUIManager::HighlightWaveBarWithFinishingPoint(const Tile& tile) {
    for (const Ref<WaveBar>& bar : _waveBars) {
        if (bar)
            bar->SetHighlightWithFinishPoint(tile._finishPointID);
    }
}

void GameUIManager::UpdateWaveColumn() {
    const GameManager* const battle = GameManager::Instance.Get();
    const SpawnManager* const spawner = battle ? battle->GetSpawnManager() : nullptr;
    if (!spawner || !_waveBarTransform)
        return;
    const int wave = spawner->VisibleWave();
    // Past the last bar, or on a bar without a length, the column rests on the whole waves.
    float share = 0.0f;
    if (wave >= 0 && static_cast<size_t>(wave) < _waveBars.size() && _waveBars[static_cast<size_t>(wave)]) {
        const float length = _waveBars[static_cast<size_t>(wave)]->_time;
        if (length > 0.0f)
            share = spawner->VisibleWaveTime() / length;
    }
    const float y = -WaveBar::BarHeight * static_cast<float>(wave) - WaveBar::BarHeight * share;
    _waveBarTransform->SetLocalPosition({_waveBarTransform->LocalPosition().x, y});
    UpdateGameProgressBar(y);
}

void GameUIManager::UpdateGameProgressBar(float columnY) {
    if (!_gameProgressBarGroup || !_gameProgressBarGroup->IsActiveSelf() || !_gameProgressBar)
        return;
    // A stage of one wave has its last bar at the column's foot: that bar's own height measures it then.
    const float whole =
        std::abs(_lastWavebarHeight) > 0.0f ? std::abs(_lastWavebarHeight) : WaveBar::BarHeight;
    _gameProgressBar->SetValue(_gameProgressBarMaxFillRatio * (-columnY / whole));
    const float fill = _gameProgressBar->Fill();
    const float maskY = (fill - 1.0f) * ProgressMaskHeight;
    if (_gameProgressBarMaskTransform)
        _gameProgressBarMaskTransform->SetLocalPosition(
            {_gameProgressBarMaskTransform->LocalPosition().x, maskY});
    if (_gameProgressBarParticleTransform) {
        _gameProgressBarParticleTransform->SetLocalPosition(
            {_gameProgressBarParticleTransform->LocalPosition().x, maskY + ProgressTipRise});
    }
}

} // namespace kestrune
