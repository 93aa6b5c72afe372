#pragma once

#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace kestrune {

// A small table that is enumerated in the order its keys were added, so a table read from a file keeps the
// file's order. Look-ups are linear; adding a key moves the values.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

    // Null for a missing key.
    template <class K>
    const Value* Find(const K& key) const {
        for (const value_type& entry : _entries) {
            if (entry.first == key)
                return &entry.second;
        }
        return nullptr;
    }

    template <class K>
    Value* Find(const K& key) {
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }

    template <class K>
    const Value& At(const K& key) const {
        if (const Value* value = Find(key))
            return *value;
        throw std::out_of_range("the table lacks a key that was asked for");
    }

    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }

    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value()).second;
    }

    void Erase(const Key& key) {
        std::erase_if(_entries, [&key](const value_type& entry) { return entry.first == key; });
    }

    void clear() { _entries.clear(); }
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    std::vector<value_type> _entries;
};

} // namespace kestrune
