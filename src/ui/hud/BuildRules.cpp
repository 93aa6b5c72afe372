#include "ui/hud/BuildRules.h"

#include "core/GameConstants.h"
#include "core/data/CampaignData.h"
#include "core/data/TrapData.h"
#include "core/profile/UserProfile.h"
#include "engine/physics/Physics.h"
#include "map/Field.h"

#include <array>

namespace kestrune::BuildRules {
namespace {

// Within 0.8 of a tile's width of the centre, which finds a door on the cell but not one beside it.
constexpr float ObjectClearance = GameConstants::TileWidth * 0.8f;

} // namespace

bool IsBarricadeAllowed(const Tile& tile) {
    Field* const field = Field::Instance.Get();
    if (!field || !field->IsBlockable(tile.Row(), tile.Col()))
        return false;
    std::array<Collider*, 1> buffer{};
    return Physics::OverlapCircle(tile.Owner().WorldPosition(), ObjectClearance, GameConstants::ObjectLayer,
                                  buffer)
        .empty();
}

bool IsUsableInStage(const TrapData& data) {
    if (!GameConstants::IsReleaseVersion || data.UnlockCondition.IsUnlocked())
        return true;
    const StageData* const stage = UserProfile::SelectedStageData;
    return stage && !data.UnlockCondition.Stage.empty() && data.UnlockCondition.Stage == stage->UniqueID;
}

} // namespace kestrune::BuildRules
