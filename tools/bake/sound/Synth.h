#pragma once

#include "bake/sound/Settings.h"

namespace kestrune::bake::sound {

// A line at the margin with the indented lines below it.
struct Block {
    Line head;
    std::vector<Line> body;
};

std::vector<Block> SplitBlocks(const std::vector<Line>& lines);

// Turns layers into samples. A layer names a generator or a definition, which is a stack of layers with
// parameters; either is then filtered, shaped, brought to its gain, repeated and placed in time.
// Once the definitions are in, any number of threads may render.
class Synth {
public:
    // Where in the stack of definitions a layer is played.
    struct Scope {
        Dice dice;
        float tune = 1.0f;
        int depth = 0;
    };

    // Takes a "define" block.
    void Define(const Block& block);
    bool HasParameter(std::string_view definition, std::string_view parameter) const;

    void AddLayer(Samples& mix, std::string_view source, Settings settings, Scope scope) const;
    Samples Stack(const std::vector<Line>& layers, const Arguments& arguments, Scope scope) const;

private:
    struct Definition {
        Arguments parameters;
        std::vector<Line> layers;
    };

    Samples PlayOnce(std::string_view source, Settings settings, Scope scope) const;
    Samples Call(std::string_view name, Settings& settings, Scope scope) const;

    std::map<std::string, Definition, std::less<>> _definitions;
};

} // namespace kestrune::bake::sound
