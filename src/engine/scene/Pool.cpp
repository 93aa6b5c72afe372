/*
 * Hands out copies of templates and takes them back for reuse, with one stock for each template. A
 * request goes from a template or an item name to a stock index, and from there to a returned item
 * or, under the cap, a new copy. The component added to that copy remembers its pool and stock,
 * which is how Despawn knows where the item goes.
 */
#include "engine/scene/Pool.h"

#include "engine/scene/World.h"
#include "platform/base/Log.h"

#include <fmt/core.h>

#include <algorithm>

namespace kestrune {
namespace {

std::vector<Ref<Pool>> pools;

void SendSpawn(Object& object) {
    World::Send(object, [](Component& component) { component.OnSpawn(); });
    for (size_t i = 0; i < object.Children().size(); ++i)
        SendSpawn(*object.Children()[i]);
}

} // namespace

// Marks an object as a pool's item.
class Pool::Ticket : public Component {
public:
    // An item destroyed while it is out, with the unit it was attached to, say, makes room under the cap.
    void OnDestroy() override {
        if (pool)
            --pool->_stocks[stockIndex].made;
    }

    Ref<Pool> pool;
    size_t stockIndex = 0;
    bool isOut = false;
};

void Pool::Stock::Describe(Fields& fields) {
    fields.Add("template", source);
    fields.Add("cap", cap);
}

Pool* Pool::Find(std::string_view name) {
    const auto found =
        std::ranges::find_if(pools, [name](const auto& pool) { return pool && pool->_name == name; });
    return found == pools.end() ? nullptr : found->Get();
}

void Pool::Describe(Fields& fields) {
    fields.Add("name", _name);
    fields.Add("items", _stocks);
}

void Pool::Check(const JsonReader& reader) const {
    if (std::ranges::any_of(_stocks, [](const Stock& stock) { return !stock.source; }))
        reader.Fail("every item needs a \"template\"");
}

void Pool::Wake() {
    std::erase(pools, nullptr);
    pools.emplace_back(this);
}

Object* Pool::Spawn(const Template& source) {
    // Stocks are told apart by the template's address; a template not listed yet gets a stock
    // without a cap.
    const auto index = std::ranges::find(_stocks, &source, &Stock::source) - _stocks.begin();
    if (index == std::ssize(_stocks))
        _stocks.push_back({.source = &source});
    return Spawn(static_cast<size_t>(index));
}

Object* Pool::Spawn(std::string_view itemName) {
    for (size_t i = 0; i < _stocks.size(); ++i) {
        if (_stocks[i].source->Root().Name() == itemName)
            return Spawn(i);
    }
    Log::Error(fmt::format("the pool \"{}\" has no item \"{}\"", _name, itemName));
    return nullptr;
}

Object* Pool::Spawn(size_t stockIndex) {
    Object* const item = TakeOrMake(stockIndex);
    if (!item)
        return nullptr;
    // Set before any component hears of the spawn, so that one which returns the item at once gets
    // past the check in Despawn.
    item->Get<Ticket>()->isOut = true;
    item->SetLocalRotation(_stocks[stockIndex].source->Root().LocalRotation());
    item->SetActive(true);
    SendSpawn(*item);
    return item;
}

Object* Pool::TakeOrMake(size_t stockIndex) {
    Stock& stock = _stocks[stockIndex];
    while (!stock.returned.empty()) {
        Object* const item = stock.returned.back().Get();
        stock.returned.pop_back();
        if (item)
            return item;
    }
    // With a cap of 2, two items out and none returned give null.
    if (stock.cap > 0 && stock.made >= stock.cap)
        return nullptr;
    // Counted first, since the copy wakes inside Instantiate and may spawn from this pool: a
    // nested call must see the new count, and a stock that it adds can leave `stock` dangling.
    ++stock.made;
    Object& item = stock.source->Instantiate(&Owner());
    Ticket& ticket = item.Add<Ticket>();
    ticket.pool = this;
    ticket.stockIndex = stockIndex;
    return &item;
}

void Pool::Despawn(Object& item) {
    Ticket* const ticket = item.Get<Ticket>();
    if (!ticket || ticket->pool != this) {
        Log::Error(fmt::format("{} does not belong to the pool \"{}\"", item.Path(), _name));
        return;
    }
    // Cleared first, so a second return stops here, even one made while the item is being
    // deactivated.
    if (!std::exchange(ticket->isOut, false))
        return;
    item.SetActive(false);
    item.SetParent(&Owner());
    _stocks[ticket->stockIndex].returned.emplace_back(&item);
}

} // namespace kestrune
