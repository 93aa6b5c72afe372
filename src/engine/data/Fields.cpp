#include "engine/data/Fields.h"

#include <algorithm>

namespace kestrune {

const Fields::Field* Fields::Find(std::string_view name) const {
    const auto found = std::ranges::find(_fields, name, &Field::name);
    return found == _fields.end() ? nullptr : &*found;
}

const Fields::Handler* Fields::FindHandler(std::string_view name) const {
    const auto found = std::ranges::find(_handlers, name, &Handler::name);
    return found == _handlers.end() ? nullptr : &*found;
}

void Fields::Read(const Json& json, JsonReader& reader) const {
    for (const auto& [key, value] : reader.Members(json)) {
        if (const Field* field = Find(key)) {
            const JsonReader::Step step(reader, key);
            field->operations->read(value, field->value, reader);
        } else if (!reader.IsLenient()) {
            reader.FailUnknown("field", key);
        }
    }
}

Json Fields::Write() const {
    Json::Members members;
    for (const Field& field : _fields)
        members.push_back({std::string(field.name), field.operations->write(field.value)});
    return Json(std::move(members));
}

void Fields::Relink(const Relinker& relinker) const {
    for (const Field& field : _fields)
        field.operations->relink(field.value, relinker);
}

} // namespace kestrune
