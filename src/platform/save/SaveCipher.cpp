#include "platform/save/SaveCipher.h"

#include <sodium.h>

#include <stdexcept>

namespace kestrune::platform {
namespace {

// A sealed file is this mark, a fresh nonce, and the cipher text with its tag.
constexpr std::string_view Mark = "Kestrune save 1\n";
constexpr size_t NonceStart = Mark.size();
constexpr size_t BoxStart = NonceStart + crypto_secretbox_NONCEBYTES;
constexpr size_t Overhead = BoxStart + crypto_secretbox_MACBYTES;

unsigned char* Bytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

} // namespace

// A plain hash will do: the password ships with the game, so stretching it would protect nothing.
SaveCipher::SaveCipher(std::string_view password) {
    static_assert(sizeof _key == crypto_secretbox_KEYBYTES);
    if (sodium_init() < 0)
        throw std::runtime_error("the cipher library cannot start");
    crypto_generichash(_key.data(), _key.size(), Bytes(password), password.size(), Bytes(Mark), Mark.size());
}

std::string SaveCipher::Seal(std::string_view plain) const {
    std::string sealed(Mark);
    sealed.resize(Overhead + plain.size());
    randombytes_buf(Bytes(sealed) + NonceStart, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(Bytes(sealed) + BoxStart, Bytes(plain), plain.size(), Bytes(sealed) + NonceStart,
                          _key.data());
    return sealed;
}

std::optional<std::string> SaveCipher::Open(std::string_view sealed) const {
    if (sealed.size() < Overhead || !sealed.starts_with(Mark))
        return std::nullopt;
    std::string plain(sealed.size() - Overhead, '\0');
    if (crypto_secretbox_open_easy(Bytes(plain), Bytes(sealed) + BoxStart, sealed.size() - BoxStart,
                                   Bytes(sealed) + NonceStart, _key.data()) != 0)
        return std::nullopt;
    return plain;
}

} // namespace kestrune::platform
