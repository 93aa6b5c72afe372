#pragma once

#include "engine/scene/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

class Sprite;
class StageManager;
class TextMesh;
class TiledSprite;
struct StageClearInfo;
struct StageData;

// One stage on the stage map: a building whose look tells how hard its best clear was, a gem socket with the
// gems won, and a title that fades with the map's zoom. A newly opened stage rises out of the ground.
class StageButton : public Component {
public:
    void Describe(Fields& fields) override;

    // Right after the button is made from its template.
    void Init(const StageData& data, StageManager* stageManager);
    // Bound to the button's click.
    void OnClick();
    void ShowUnlockAnimation();
    void ShowTitle();
    void HideTitle();
    void SetTitleScale(Vector2 scale);

    const StageData* Data() const { return _data; }

    // The building and the socket for a stage with that clear record, or none; an empty socket name keeps
    // the template's.
    static std::string BodySpriteName(const StageClearInfo* record, bool isMainLevel);
    static std::string FloorSpriteName(const StageClearInfo* record);

private:
    void FadeTitle(float targetAlpha);
    Routine Coroutine_TextMeshFadeTo(Ref<TextMesh> text, float targetAlpha, float duration);
    Routine Coroutine_Flash();
    Routine Coroutine_FadeOutFlash();
    Routine Coroutine_RiseAndShine();

    Ref<StageManager> _stageManager;
    const StageData* _data = nullptr;
    std::vector<Ref<Sprite>> _bodySprites;
    Ref<Sprite> _floorSprite;
    Ref<TiledSprite> _risingSprite;
    Ref<Sprite> _flashSprite;
    Ref<Object> _buttonSpriteGroup;
    Ref<TextMesh> _titleText;
    Ref<TextMesh> _titleTextShadow;
    float _titleTextScale = 0.6f;
};

} // namespace kestrune
