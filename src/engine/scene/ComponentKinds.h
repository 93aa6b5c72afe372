/*
 * Finds a component's kind by name; entries point at the static that ComponentKind::Of makes for
 * each class, so the table owns nothing.
 */
#pragma once

#include "engine/Service.h"
#include "engine/data/NameMap.h"
#include "engine/scene/Component.h"

namespace kestrune {

// The component classes that templates and scenes may name.
class ComponentKinds : public Service<ComponentKinds> {
public:
    template <class T>
    void Add(std::string name) {
        // A name added again takes the later class.
        _kinds[std::move(name)] = &ComponentKind::Of<T>();
    }

    const ComponentKind* Find(std::string_view name) const {
        const auto found = _kinds.find(name);
        return found == _kinds.end() ? nullptr : found->second;
    }

private:
    NameMap<const ComponentKind*> _kinds;
};

} // namespace kestrune
