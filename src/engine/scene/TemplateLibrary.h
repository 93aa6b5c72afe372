#pragma once

#include "engine/Service.h"
#include "engine/data/NameMap.h"
#include "engine/scene/Template.h"

namespace kestrune {

// Keeps every template that has been read, for as long as the engine runs.
class TemplateLibrary : public Service<TemplateLibrary> {
public:
    const Template& Load(std::string_view name);
    bool IsLoaded(std::string_view name) const { return _entries.contains(name); }

    // A template's JSON with everything it extends worked in; null while that is still being worked out.
    const Json* Expanded(std::string_view name);

private:
    struct Entry {
        Template content;
        Json expanded;
        std::exception_ptr failure;
    };

    NameMap<Entry> _entries;
};

} // namespace kestrune
