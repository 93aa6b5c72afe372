/*
 * Works in two passes. The first walks the blocks in order, hands definitions to the synth and
 * turns each sound into a recipe with the defaults in force at that point. The second renders the
 * recipes in parallel, when the synth is only read; so a sound may use a definition that stands
 * below it.
 */
#include "bake/sound/Recipes.h"

#include "bake/sound/Effects.h"
#include "bake/sound/Parallel.h"

#include <fmt/core.h>

namespace kestrune::bake::sound {
namespace {

// How a clip is finished. A "defaults" line sets it for the sounds below it in its file.
struct Finish {
    float loudness = -20.0f;
    float reverb = 0.0f;
    float room = 0.6f;
    float loop = 0.0f;
};

struct Recipe {
    Line head;
    Finish finish;
    std::vector<Line> layers;
};

// `usual` fills in the keys that the line leaves out. A "defaults" line gets the built-in values
// for this, so it starts afresh rather than building on the one before it.
Finish ReadFinish(Settings settings, const Finish& usual) {
    const Finish finish{.loudness = settings.TakeNumber("loud", LoudnessRange, usual.loudness),
                        .reverb = settings.TakeNumber("reverb", Fraction, usual.reverb),
                        .room = settings.TakeNumber("room", RoomRange, usual.room),
                        .loop = settings.TakeNumber("loop", Duration, usual.loop)};
    settings.RefuseLeftovers();
    return finish;
}

// "sound NAME [SETTING...] [: LAYER]"
Recipe ReadRecipe(const Block& block, const Finish& usual) {
    Recipe recipe{.head = block.head, .layers = block.body};
    std::vector<std::string>& words = recipe.head.words;
    if (const auto colon = std::ranges::find(words, ":"); colon != words.end()) {
        // Copied from the head to keep its place in the source for messages. The words must be
        // taken before the erase below, which cuts them from the head.
        Line layer = block.head;
        layer.words.assign(colon + 1, words.end());
        recipe.layers.insert(recipe.layers.begin(), layer);
        words.erase(colon, words.end());
    }
    recipe.finish = ReadFinish(Settings(recipe.head, 2), usual);
    return recipe;
}

Clip Render(const Synth& synth, const Recipe& recipe) {
    const Finish& finish = recipe.finish;
    // Seeded by the name, so a sound's random choices depend on neither its neighbours nor the
    // threads.
    Samples mix = synth.Stack(recipe.layers, {}, {Dice(recipe.head.Word(1))});
    if (finish.reverb > 0.0f)
        MixInto(mix, Reverberate(mix, finish.room).front(), 0, finish.reverb);
    return Master(recipe.head, {mix}, finish.loudness, Frames(finish.loop));
}

} // namespace

std::vector<Clip> RenderSounds(const std::vector<Block>& blocks) {
    Synth synth;
    std::vector<Recipe> recipes;
    std::map<std::string, Finish> defaultsByFile;
    for (const Block& block : blocks) {
        const std::string& keyword = block.head.Word(0);
        Finish& defaults = defaultsByFile[block.head.file];
        if (keyword == "define")
            synth.Define(block);
        else if (keyword == "sound")
            recipes.push_back(ReadRecipe(block, defaults));
        else if (keyword != "defaults")
            block.head.Fail(fmt::format("\"{}\" is not one of define, defaults and sound", keyword));
        else if (!block.body.empty())
            block.body.front().Fail("this indented line belongs to nothing");
        else
            defaults = ReadFinish(Settings(block.head, 1), {});
    }

    // Sized beforehand, so that each worker fills its own slot and the order stays that of the
    // recipes.
    std::vector<Clip> clips(recipes.size());
    InParallel(recipes.size(), [&](size_t i) { clips[i] = Render(synth, recipes[i]); });
    return clips;
}

} // namespace kestrune::bake::sound
