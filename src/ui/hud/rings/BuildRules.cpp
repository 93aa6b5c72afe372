#include "ui/hud/rings/BuildRules.h"

#include "combat/traps/Trap.h"
#include "core/GameConstants.h"
#include "core/data/CampaignData.h"
#include "core/data/TrapData.h"
#include "core/profile/UserProfile.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "map/Field.h"

#include <algorithm>

namespace kestrune::BuildRules {
namespace {

// Within 0.8 of a tile's width of the centre, which finds a door on the cell but not one beside it.
constexpr float ObjectClearance = GameConstants::TileWidth * 0.8f;

} // namespace

bool IsBarricadeAllowed(const Tile& tile) {
    Field* const field = Field::Instance.Get();
    if (!field || !field->IsBlockable(tile.Row(), tile.Col()))
        return false;
    // Barricades share the object layer, and a maze of them is built cell by cell: only what is not a trap,
    // such as a door, keeps a barricade away.
    const std::vector<Collider*> near =
        Physics::OverlapCircle(tile.Owner().WorldPosition(), ObjectClearance, GameConstants::ObjectLayer);
    return std::ranges::all_of(
        near, [](const Collider* collider) { return collider->Owner().GetInParents<Trap>() != nullptr; });
}

bool IsUsableInStage(const TrapData& data) {
    if (!GameConstants::IsReleaseVersion || data.UnlockCondition.IsUnlocked())
        return true;
    const StageData* const stage = UserProfile::SelectedStageData;
    return stage && !data.UnlockCondition.Stage.empty() && data.UnlockCondition.Stage == stage->UniqueID;
}

} // namespace kestrune::BuildRules
