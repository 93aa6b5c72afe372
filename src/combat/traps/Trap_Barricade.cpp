// Stand-in bodies, to be replaced.
#include "combat/traps/Trap_Barricade.h"

#include "engine/scene/Template.h"

namespace kestrune {

void Trap_Barricade::Describe(Fields& fields) {
    Trap::Describe(fields);
    fields.Add("_HPBarPrefab", _HPBarPrefab);
    fields.Add("_MaxHP", _MaxHP);
}
void Trap_Barricade::Start() {
    Trap::Start();
}
void Trap_Barricade::Update() {}
void Trap_Barricade::Load() {
    _isLoaded = true;
}
void Trap_Barricade::OnInstall(Tile& tile) {
    Trap::OnInstall(tile);
}
void Trap_Barricade::OnTierChanged(int, int) {}
void Trap_Barricade::Damage(int) {}
void Trap_Barricade::Repair(bool) {}
void Trap_Barricade::Protect(float) {}
void Trap_Barricade::UpdateHP() {}
std::string Trap_Barricade::GetAnimationName() const {
    return "Idle_" + std::to_string(_HP);
}
void Trap_Barricade::ShowHealthBar() {}
Routine Trap_Barricade::Coroutine_Protect(float) {
    co_return;
}
void Trap_Barricade::Break() {}

} // namespace kestrune
