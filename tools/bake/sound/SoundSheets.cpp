/*
 * Draws the finished clips for the eye and lists their figures. WriteSoundSheets groups the clips
 * by source file, and DrawSheet lays out each group as a grid whose cells are drawn in parallel.
 * In a cell each pixel column stands for one moment of the clip, with the waveform's extent above
 * and a Fourier transform around that moment below.
 */
#include "bake/sound/SoundSheets.h"

#include "bake/common/Label.h"
#include "bake/sound/Parallel.h"

#include <fmt/core.h>

#include <complex>
#include <fstream>
#include <map>

namespace kestrune::bake::sound {
namespace {

constexpr int SheetWidth = 1600;
constexpr int MostColumns = 7;
constexpr int Margin = 6;
constexpr int TextScale = 2;
constexpr int TextHeight = (LabelHeight + 2) * TextScale;
constexpr int WaveHeight = 44;
constexpr int SpectrumHeight = 140;
constexpr int CellHeight = 2 * TextHeight + WaveHeight + SpectrumHeight + Margin;
constexpr Rgba Paper{30, 28, 38, 255};
constexpr Rgba Ink{235, 230, 215, 255};
constexpr Rgba WaveInk{110, 200, 170, 255};
constexpr Rgba GridInk{255, 255, 255, 50};

using Spectrum = std::vector<std::complex<float>>;

// The fast Fourier transform; the size is a power of two.
void Transform(Spectrum& values) {
    // A single value is its own transform, which ends the recursion.
    const size_t half = values.size() / 2;
    if (half == 0)
        return;
    Spectrum even(half);
    Spectrum odd(half);
    for (size_t i = 0; i < half; ++i) {
        even[i] = values[2 * i];
        odd[i] = values[2 * i + 1];
    }
    Transform(even);
    Transform(odd);
    // The factor for i + half is the negative of that for i, so each product serves two results.
    for (size_t i = 0; i < half; ++i) {
        const auto turned = odd[i] * std::polar(1.0f, -Pi * static_cast<float>(i) / static_cast<float>(half));
        values[i] = even[i] + turned;
        values[i + half] = even[i] - turned;
    }
}

// Scaled so that a sine at full scale reads 1.
Spectrum SpectrumAround(const Samples& samples, size_t centre, size_t window) {
    Spectrum values(window);
    const float size = static_cast<float>(window);
    for (size_t i = 0; i < window; ++i) {
        // A Hann window. Its weights add up to 2, and a real sine shares its strength between two
        // mirrored bins, so each of them reads 1.
        const float weight = (1.0f - std::cos(Tau * static_cast<float>(i) / size)) * 2.0f / size;
        // Written as sums because the indices are unsigned and centre - window / 2 would wrap near
        // the start. Places beyond either end of the clip stay zero.
        if (centre + i >= window / 2 && centre + i - window / 2 < samples.size())
            values[i] = weight * samples[centre + i - window / 2];
    }
    Transform(values);
    return values;
}

Rgba Heat(float decibels) {
    constexpr float Faintest = -84.0f;
    constexpr float Loudest = -14.0f;
    // Runs from 0 at the faintest to 3 at the loudest. Red rises first and green from 1.4 on; blue
    // peaks at 1 and returns from 2.3, so black passes through purple and red to a pale yellow.
    const float heat = 3.0f * (decibels - Faintest) / (Loudest - Faintest);
    const auto channel = [](float level) {
        return static_cast<uint8_t>(255.0f * std::clamp(level, 0.0f, 1.0f));
    };
    return {channel(0.6f * heat), channel(0.7f * (heat - 1.4f)),
            channel(std::max(0.5f - 0.5f * std::abs(heat - 1.0f), heat - 2.3f)), 255};
}

float HertzOfRow(int row) {
    constexpr float Lowest = 50.0f;
    constexpr float Highest = 18000.0f;
    // Equal steps are equal ratios: row 0 is 18000 Hz, row 70 about 949 Hz, and row 140, just past
    // the last, 50 Hz.
    return Highest * std::pow(Lowest / Highest, static_cast<float>(row) / SpectrumHeight);
}

void DrawWave(Image& cell, int x, int top, const Samples& samples, size_t from, size_t to) {
    const auto row = [](float sample) { return static_cast<int>((1.0f - sample) * 0.5f * WaveHeight); };
    // Includes the frame at `to`, where the next column starts, so the wave has no gaps and a
    // column has a frame to show even when `from` equals `to`.
    const auto [low, high] = std::minmax_element(&samples[from], &samples[to] + 1);
    cell.Fill(x, top + row(*high), 1, row(*low) - row(*high) + 1, WaveInk);
}

void DrawSpectrum(Image& cell, int x, int top, const Spectrum& spectrum) {
    const auto bin = [&](int row) {
        return std::lround(HertzOfRow(row) / SampleRate * static_cast<float>(spectrum.size()));
    };
    const auto decade = [](int row) { return std::floor(std::log10(HertzOfRow(row))); };
    for (int row = 0; row < SpectrumHeight; ++row) {
        float level = 0.0f;
        // High rows span many bins and show the loudest, while low rows may share one. With a
        // window of 1024 the top row takes bins 401 to 418.
        for (long i = bin(row + 1); i <= bin(row); ++i)
            level = std::max(level, std::abs(spectrum[i]));
        cell.Set(x, top + row, Heat(ToDecibels(level)));
        // Marks 10000, 1000 and 100 Hz.
        if (decade(row) != decade(row + 1))
            cell.Blend(x, top + row, GridInk);
    }
}

Image DrawClip(const Clip& clip, int width) {
    const Samples& samples = clip.channels.front();
    const float seconds = Seconds(samples.size());
    // Long clips can spare the sharpness in time for sharpness in pitch.
    const size_t window = seconds > 2.0f ? 4096 : 1024;
    Image cell(width, CellHeight, Paper);
    DrawLabel(cell, 0, 0, clip.name, Ink, TextScale);
    DrawLabel(cell, 0, TextHeight,
              fmt::format("{:.2f}s peak {:.0f} loud {:.0f}", seconds, PeakDecibels(clip.channels),
                          Loudness(clip.channels)),
              WaveInk, TextScale);
    // Gives the last frame at x = width, which the final column asks for as its end.
    const auto frameAt = [&](int x) { return (samples.size() - 1) * x / width; };
    for (int x = 0; x < width; ++x) {
        DrawWave(cell, x, 2 * TextHeight, samples, frameAt(x), frameAt(x + 1));
        DrawSpectrum(cell, x, 2 * TextHeight + WaveHeight, SpectrumAround(samples, frameAt(x), window));
    }
    return cell;
}

Image DrawSheet(const std::vector<const Clip*>& clips) {
    const int count = static_cast<int>(clips.size());
    const int columns = std::min(count, MostColumns);
    // Needs at least one clip, since `columns` divides. Seven columns get (1600 - 6) / 7 = 227
    // pixels each.
    const int columnWidth = (SheetWidth - Margin) / columns;
    std::vector<Image> cells(clips.size());
    InParallel(clips.size(), [&](size_t i) { cells[i] = DrawClip(*clips[i], columnWidth - Margin); });

    // Rounds the rows up: 9 clips in 7 columns need (9 + 7 - 1) / 7 = 2.
    Image sheet(SheetWidth, Margin + (count + columns - 1) / columns * CellHeight, Paper);
    for (int i = 0; i < count; ++i)
        sheet.Draw(cells[i], Margin + i % columns * columnWidth, Margin + i / columns * CellHeight);
    return sheet;
}

std::string Tabulate(const std::vector<const Clip*>& clips) {
    std::string table =
        fmt::format("{:<24}{:>9}{:>9}{:>9}{:>9}\n", "clip", "seconds", "peak", "loud", "offset");
    for (const Clip* clip : clips) {
        const Channels& channels = clip->channels;
        table +=
            fmt::format("{:<24}{:9.2f}{:9.1f}{:9.1f}{:9.5f}\n", clip->name, Seconds(channels.front().size()),
                        PeakDecibels(channels), Loudness(channels), Offset(channels));
    }
    return table;
}

} // namespace

void WriteSoundSheets(const Job& job, std::string_view kind, const std::vector<Clip>& clips) {
    std::map<std::string, std::vector<const Clip*>> clipsByFile;
    for (const Clip& clip : clips) {
        // Sources with the same stem in different folders share one sheet.
        if (clip.source.find(job.only) != std::string::npos)
            clipsByFile[std::filesystem::path(clip.source).stem().string()].push_back(&clip);
    }
    for (const auto& [file, itsClips] : clipsByFile) {
        DrawSheet(itsClips).WritePng(job.sheets / fmt::format("{}-{}.png", kind, file));
        std::ofstream(job.sheets / fmt::format("{}-{}.txt", kind, file)) << Tabulate(itsClips);
    }
}

} // namespace kestrune::bake::sound
