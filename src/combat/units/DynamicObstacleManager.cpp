// Stand-in bodies, to be replaced.
#include "combat/units/DynamicObstacleManager.h"

namespace kestrune {

void DynamicObstacleManager::DynamicObstacleGroup::UpdateStatus() {}
bool DynamicObstacleManager::DynamicObstacleGroup::IsObstacleInGroup(Vector2) const {
    return false;
}
bool DynamicObstacleManager::DynamicObstacleGroup::CheckDownSpaceAvailable(float, int) const {
    return false;
}
bool DynamicObstacleManager::DynamicObstacleGroup::CheckUpSpaceAvailable(float, int) const {
    return false;
}
bool DynamicObstacleManager::DynamicObstacleGroup::CheckLeftSpaceAvailable(float, int) const {
    return false;
}
bool DynamicObstacleManager::DynamicObstacleGroup::CheckRightSpaceAvailable(float, int) const {
    return false;
}
int DynamicObstacleManager::AddObstacle(Vector2) {
    return -1;
}
void DynamicObstacleManager::RemoveObstacle(int) {}
DynamicObstacleManager::DynamicObstacleGroup* DynamicObstacleManager::CheckCollide(Vector2) {
    return nullptr;
}
void DynamicObstacleManager::AddUnitPosition(float, float, float) {}
void DynamicObstacleManager::ClearUnitPosition() {}
Vector2 DynamicObstacleManager::CalcSeparation(float, float) {
    return {};
}
void DynamicObstacleManager::Clear() {}

} // namespace kestrune
