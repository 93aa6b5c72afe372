/*
 * Converts between PNG data and Image, whose rows start at the bottom. Both directions pass
 * through Flipped, and the pixels always have four channels, so decoded memory can be copied in
 * one piece.
 */
#include "platform/graphics/Image.h"

#include "platform/base/DataError.h"
#include "platform/files/Files.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace kestrune {
namespace {

constexpr int Channels = sizeof(Pixel);

// A PNG file has its top row first.
Image Flipped(Image image) {
    // Swaps rows from both ends up to the middle: with height 5, rows 0 and 4, then 1 and 3, while
    // row 2 stays.
    for (int y = 0; y < image.height / 2; ++y)
        std::swap_ranges(&image.At(0, y), &image.At(0, y) + image.width, &image.At(0, image.height - 1 - y));
    return image;
}

} // namespace

Image Image::Blank(int width, int height) {
    return {width, height, std::vector<Pixel>(static_cast<size_t>(width * height))};
}

Image Image::FromPng(std::string_view bytes, std::string_view source) {
    int width = 0;
    int height = 0;
    // The decoder's memory has to go back through stbi_image_free, even when Blank throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &width, &height, nullptr, Channels),
        stbi_image_free);
    if (!decoded)
        throw DataError(std::string(source) + ": not a readable PNG picture");
    Image image = Blank(width, height);
    std::memcpy(static_cast<void*>(image.pixels.data()), decoded.get(), image.pixels.size() * sizeof(Pixel));
    return Flipped(std::move(image));
}

bool Image::SavePng(const std::string& path) const {
    std::string bytes;
    // Called with successive pieces of the file, which are gathered in `bytes`.
    const auto append = [](void* target, void* data, int size) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    const Image topDown = Flipped(*this);
    // The final 0 says that rows follow each other without gaps. Nothing is written to disk unless
    // the encoding succeeded.
    return stbi_write_png_to_func(append, &bytes, width, height, Channels, topDown.pixels.data(), 0) != 0 &&
           platform::Files::Write(path, bytes);
}

} // namespace kestrune
