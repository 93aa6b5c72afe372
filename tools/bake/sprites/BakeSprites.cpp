/*
 * Runs the whole sprite bake: the text files of a folder are read and composed into sprites, these
 * are packed and written as pages with an index, and contact sheets follow if a folder for them is
 * given. Parts that are not exported stay in the list, so they appear on the sheets though the
 * atlas leaves them out.
 */
#include "bake/sprites/BakeSprites.h"

#include "bake/sprites/Atlas.h"
#include "bake/sprites/Composer.h"
#include "bake/sprites/ContactSheet.h"

#include <algorithm>
#include <fstream>

namespace kestrune::bake {
namespace {

namespace fs = std::filesystem;

std::vector<Sprite> ComposeFolder(const fs::path& folder) {
    const fs::path paletteFile = folder / "palette.txt";
    std::vector<Line> lines;
    for (const fs::path& file : FindSources(folder)) {
        if (file != paletteFile)
            std::ranges::move(ReadLines(file), std::back_inserter(lines));
    }
    return ComposeSprites(std::move(lines), Palette(ReadLines(paletteFile)));
}

void WriteAtlas(const Atlas& atlas, const fs::path& folder) {
    fs::create_directories(folder);
    for (size_t page = 0; page < atlas.pages.size(); ++page)
        atlas.pages[page].WritePng(folder / PageName(page));
    // Pages left by an earlier, larger bake are removed until a number has no file: with one page
    // now and three before, 1 and 2 go and 3 ends the loop.
    for (size_t stale = atlas.pages.size(); fs::remove(folder / PageName(stale));)
        ++stale;
    const fs::path file = folder / "Sprites.json";
    // The flush brings a failed write to light before the stream is tested.
    if (!(std::ofstream(file) << atlas.index << std::flush))
        throw std::runtime_error(file.string() + ": cannot be written");
}

void WriteSheets(const std::vector<Sprite>& sprites, const fs::path& folder, const Job& job) {
    std::map<fs::path, std::vector<const Sprite*>> bySource;
    for (const Sprite& sprite : sprites) {
        if (sprite.file.find(job.only) != std::string::npos)
            bySource[fs::path(sprite.file).lexically_relative(folder)].push_back(&sprite);
    }
    for (const auto& [source, members] : bySource)
        DrawContactSheet(members).WritePng((job.sheets / source).replace_extension(".png"));
}

} // namespace

void BakeSprites(const Job& job) {
    const fs::path folder = job.art / "sprites";
    const std::vector<Sprite> sprites = ComposeFolder(folder);
    WriteAtlas(PackAtlas(sprites), job.out / "Atlas");
    if (!job.sheets.empty())
        WriteSheets(sprites, folder, job);
}

} // namespace kestrune::bake
