/*
 * Registers the engine's component types, each under a text name, in the ComponentKinds it is
 * given. The Engine's constructor calls it once for its own services, ahead of the first frame.
 */
#include "engine/EngineKinds.h"

#include "engine/animation/Animator.h"
#include "engine/controls/Clickable.h"
#include "engine/controls/HitBox.h"
#include "engine/controls/Hoverable.h"
#include "engine/controls/ProgressBar.h"
#include "engine/controls/ScrollArea.h"
#include "engine/controls/Scrollbar.h"
#include "engine/controls/Toggle.h"
#include "engine/controls/UpDownButton.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/ClippedSprite.h"
#include "engine/drawing/FilledSprite.h"
#include "engine/drawing/MapView.h"
#include "engine/drawing/Mask.h"
#include "engine/drawing/ParticleEmitter.h"
#include "engine/drawing/SlicedSprite.h"
#include "engine/drawing/Sprite.h"
#include "engine/drawing/StaticBatch.h"
#include "engine/drawing/TileMap.h"
#include "engine/drawing/TiledSprite.h"
#include "engine/drawing/Trail.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/Pool.h"
#include "engine/sound/SoundSource.h"
#include "engine/text/TextMesh.h"

namespace kestrune {

// It only adds to `kinds`, which stays with the caller. A new engine component needs both its
// include and a line here; the compiler does not notice when the line is left out. Components from
// outside the engine, such as RendererAPIChecker, are not added here.
void AddEngineKinds(ComponentKinds& kinds) {
    // The type and the string are independent of each other: renaming a class leaves its
    // registered name as it was, and changing the string renames the kind even though the class
    // stays the same.
    kinds.Add<Clickable>("Clickable");
    kinds.Add<HitBox>("HitBox");
    kinds.Add<Hoverable>("Hoverable");
    kinds.Add<ProgressBar>("ProgressBar");
    kinds.Add<ScrollArea>("ScrollArea");
    kinds.Add<Scrollbar>("Scrollbar");
    kinds.Add<Toggle>("Toggle");
    kinds.Add<UpDownButton>("UpDownButton");
    kinds.Add<Camera>("Camera");
    kinds.Add<ClippedSprite>("ClippedSprite");
    kinds.Add<FilledSprite>("FilledSprite");
    kinds.Add<MapView>("MapView");
    kinds.Add<Mask>("Mask");
    kinds.Add<SlicedSprite>("SlicedSprite");
    kinds.Add<Sprite>("Sprite");
    kinds.Add<TiledSprite>("TiledSprite");
    // An Animator's Check demands a Sprite on the same object, so this kind is of use only
    // together with "Sprite".
    kinds.Add<Animator>("Animator");
    kinds.Add<ParticleEmitter>("ParticleEmitter");
    kinds.Add<StaticBatch>("StaticBatch");
    kinds.Add<TileMap>("TileMap");
    kinds.Add<Trail>("Trail");
    kinds.Add<TextMesh>("TextMesh");
    kinds.Add<Body>("Body");
    kinds.Add<BoxCollider>("BoxCollider");
    kinds.Add<CircleCollider>("CircleCollider");
    kinds.Add<Pool>("Pool");
    kinds.Add<SoundSource>("SoundSource");
}

} // namespace kestrune
