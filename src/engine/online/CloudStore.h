#pragma once

#include "engine/Service.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

enum class CloudChangeReason { ServerChange, InitialSync, QuotaViolation, AccountChange };

// Texts by key that all of the player's computers share. Change events come on a later frame, and never for
// this process's own writes.
class CloudStore : public Service<CloudStore> {
public:
    using ChangeHandler = std::function<void(CloudChangeReason reason, const std::vector<std::string>& keys)>;

    virtual ~CloudStore() = default;

    // The text is outside input.
    virtual std::optional<std::string> Read(std::string_view key) const = 0;
    // False when the text could not be stored; the earlier one then stays.
    virtual bool Write(std::string_view key, std::string_view text) = 0;
    // Asks for the others' changes now rather than in a while.
    virtual void Synchronise() = 0;

    // Lasts as long as the engine.
    virtual void Subscribe(ChangeHandler handler) = 0;
};

} // namespace kestrune
