/*
 * Reads the sources of a folder, splits them into blocks, checks their names, renders them to
 * clips and writes those out as wav files. Sounds and music take the same path and differ only in
 * folders, keyword and renderer. Rendering ends before the old output is removed, so an exception
 * thrown on the way leaves the earlier clips in place.
 */
#include "bake/sound/BakeSound.h"

#include "bake/sound/Music.h"
#include "bake/sound/Recipes.h"
#include "bake/sound/SoundSheets.h"

#include <fmt/core.h>

#include <fstream>
#include <set>

namespace kestrune::bake {
namespace {

namespace fs = std::filesystem;
using namespace sound;

std::vector<Block> ReadBlocks(const fs::path& folder) {
    std::vector<Block> blocks;
    for (const fs::path& file : FindSources(folder))
        std::ranges::move(SplitBlocks(ReadLines(file)), std::back_inserter(blocks));
    return blocks;
}

// The names become file names.
void CheckNames(const std::vector<Block>& blocks, std::string_view keyword) {
    // One set serves the blocks of all files, because their clips end up side by side in one
    // folder.
    std::set<std::string> names;
    for (const Block& block : blocks) {
        // Blocks with another keyword, such as the patterns of a score, give no file of their own.
        if (block.head.Word(0) != keyword)
            continue;
        const std::string& name = block.head.Word(1);
        if (name.find_first_of("/\\:=") != std::string::npos)
            block.head.Fail(fmt::format("\"{}\" cannot be a name", name));
        if (!names.insert(name).second)
            block.head.Fail(fmt::format("there is a {} \"{}\" already", keyword, name));
    }
}

// Leaves nothing else in the folder, so that a clip whose source is gone cannot hide a missing sound.
void WriteClips(const std::vector<Clip>& clips, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const Clip& clip : clips) {
        const fs::path file = folder / (clip.name + ".wav");
        // Flushed before the stream is tested, since a full disk may only show once the buffer is
        // written out.
        if (!(std::ofstream(file, std::ios::binary) << EncodeWav(clip.channels) << std::flush))
            throw std::runtime_error(fmt::format("{}: cannot be written", file.string()));
    }
}

} // namespace

void BakeSounds(const Job& job) {
    const std::vector<Block> blocks = ReadBlocks(job.art / "sounds");
    CheckNames(blocks, "sound");
    const std::vector<Clip> clips = RenderSounds(blocks);
    WriteClips(clips, job.out / "Sound");
    if (!job.sheets.empty())
        WriteSoundSheets(job, "sounds", clips);
}

void BakeMusic(const Job& job) {
    const std::vector<Block> blocks = ReadBlocks(job.art / "music");
    CheckNames(blocks, "piece");
    const std::vector<Clip> clips = RenderMusic(blocks);
    WriteClips(clips, job.out / "Music");
    if (!job.sheets.empty())
        WriteSoundSheets(job, "music", clips);
}

} // namespace kestrune::bake
