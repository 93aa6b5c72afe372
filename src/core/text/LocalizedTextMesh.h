#pragma once

#include "core/text/TextManager.h"
#include "engine/text/TextMesh.h"

namespace kestrune {

// A text that shows a key's translation. Layouts use three base fonts; outside English it swaps its own,
// once, for that language's.
class LocalizedTextMesh : public TextMesh {
public:
    // The mesh's scale in one language, before that language's font factor.
    struct ScaleOverrideInfo {
        LanguageType Language = LanguageType::English;
        float Scale = 1.0f;

        void Describe(Fields& fields);
    };

    struct FontInfo {
        std::string_view Font;
        float Scale;
    };

    void Describe(Fields& fields) override;
    void Check(const JsonReader& reader) const override;

protected:
    void Init() override;
    void FormatText(std::string& target, std::string_view source) override;

private:
    std::vector<ScaleOverrideInfo> _scaleOverrideInfos;
};

} // namespace kestrune
