#include "app/GameKinds.h"

#include "battle/effects/EffectManager.h"
#include "core/VersionNumber.h"
#include "core/profile/ClearAll.h"
#include "core/text/LocalizedTextMesh.h"
#include "core/utility/RendererAPIChecker.h"
#include "engine/scene/ComponentKinds.h"
#include "scenes/cloud/CloudImport.h"
#include "scenes/splash/SplashScene.h"
#include "scenes/title/TitleManager.h"
#include "ui/transitions/SceneTransition.h"
#include "ui/windows/MessageBox.h"

namespace kestrune {

void AddGameKinds(ComponentKinds& kinds) {
    kinds.Add<ClearAll>("ClearAll");
    kinds.Add<EffectManager>("EffectManager");
    kinds.Add<RendererAPIChecker>("RendererAPIChecker");
    kinds.Add<VersionNumber>("VersionNumber");
    kinds.Add<LocalizedTextMesh>("LocalizedTextMesh");
    kinds.Add<MessageBox>("MessageBox");
    kinds.Add<SceneTransition>("SceneTransition");
    kinds.Add<CloudImport>("CloudImport");
    kinds.Add<SplashScene>("SplashScene");
    kinds.Add<TitleManager>("TitleManager");
}

} // namespace kestrune
