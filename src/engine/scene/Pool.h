#pragma once

#include "engine/scene/Template.h"

#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// Keeps returned objects inactive under itself and hands them out again. A pool is a component of its scene
// and goes with it. It grows on demand, except for the items that it caps.
class Pool : public Component {
public:
    // The current scene's pool of that name; null when it has none.
    static Pool* Find(std::string_view name);

    void Describe(Fields& fields) override;
    void Check(const JsonReader& reader) const override;
    void Wake() override;

    // An active item under the pool with its template's rotation; every other field is as it was returned.
    // Null when the item's cap is reached.
    Object* Spawn(const Template& source);
    // The same for one of the pool's listed items, by the name of its template's root; null for a stranger.
    Object* Spawn(std::string_view itemName);

    // Returning an item twice is harmless; an object that did not come from this pool is an error.
    void Despawn(Object& item);

private:
    class Ticket;

    struct Stock {
        const Template* source = nullptr;
        // 0 for no cap.
        int cap = 0;
        int made = 0;
        std::vector<Ref<Object>> returned;

        void Describe(Fields& fields);
    };

    Object* Spawn(size_t stockIndex);
    Object* TakeOrMake(size_t stockIndex);

    std::string _name;
    std::vector<Stock> _stocks;
};

} // namespace kestrune
