#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kestrune::platform {

// Encrypts and authenticates, so that any damage to a file shows when it is opened.
class SaveCipher {
public:
    explicit SaveCipher(std::string_view password);

    std::string Seal(std::string_view plain) const;
    // None for anything that Seal did not make with this password.
    std::optional<std::string> Open(std::string_view sealed) const;

private:
    std::array<unsigned char, 32> _key{};
};

} // namespace kestrune::platform
