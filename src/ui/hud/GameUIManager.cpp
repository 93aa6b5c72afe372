#include "ui/hud/GameUIManager.h"

#include "battle/GameManager.h"

namespace kestrune {

void GameUIManager::Describe(Fields& fields) {
    fields.Add("_trapMenu", _trapMenu);
    fields.Add("_buildMenu", _buildMenu);
}

void GameUIManager::Wake() {
    Instance = this;
}

void GameUIManager::OnClickStartButton() {
    if (GameManager::Instance)
        GameManager::Instance->NextWave();
}

} // namespace kestrune
