#pragma once

#include "engine/scene/Object.h"

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kestrune {

// A tree of objects read from a JSON resource, checked once and then copied as often as wanted. Its own
// objects never wake, but their fields can be read. docs/ARCHITECTURE.md describes the file.
class Template {
public:
    // Read at the first request and kept. Throws a DataError that names the file and the place.
    static const Template& Load(std::string_view name);
    // The same, but null when there is no such resource.
    static const Template* Find(std::string_view name);

    // The copy keeps the template's local position under `parent`, and is awake when this returns.
    Object& Instantiate(Object* parent = nullptr) const;
    // Puts the root's children at the top of the world; all exist before the first one wakes.
    void InstantiateAsScene() const;

    const Object& Root() const { return *_objects.front(); }

    template <class T>
    const T* Get() const {
        return Root().Get<T>();
    }

private:
    friend class TemplateLoader;
    class Copy;

    // A component with the places in its Describe list of the fields that the file sets.
    struct Part {
        const Component* component;
        Fields fields;
        std::vector<size_t> givenFields;
    };

    // Parents come before their children, and parts are in the order of their objects.
    std::vector<std::unique_ptr<Object>> _objects;
    std::vector<Part> _parts;
    // Numbers the objects and components in the order a copy makes them.
    std::unordered_map<const Referable*, size_t> _ordinals;
};

// A field that names another template, or is null.
template <>
struct Codec<const Template*> {
    static void Read(const Json& json, const Template*& value, JsonReader& reader);
};

} // namespace kestrune
