#pragma once

#include "engine/data/Codec.h"

#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kestrune {

// What a record or a component lists in its `Describe(Fields&)`: each member that files can hold under the
// key it has there, and each handler that a control can call. The one list serves reading, checking, writing
// and copying from a template. A member that is not listed is neither read nor written.
class Fields {
public:
    struct Operations {
        void (*read)(const Json& json, void* value, JsonReader& reader);
        Json (*write)(const void* value);
        void (*copy)(const void* from, void* to);
        void (*relink)(void* value, const Relinker& relinker);
    };

    struct Field {
        std::string_view name;
        void* value;
        const Operations* operations;
    };

    struct Handler {
        std::string_view name;
        void* owner;
        void (*call)(void* owner, Component& sender);
        bool (*accepts)(const Component& sender);
    };

    template <class T>
    void Add(std::string_view name, T& value) {
        _fields.push_back({name, &value, &OperationsOf<T>});
    }

    // `Method` takes nothing, or the control that calls it: `AddHandler<&Menu::OnClick>("OnClick", *this)`.
    template <auto Method, class Owner>
    void AddHandler(std::string_view name, Owner& owner) {
        using Sender = std::remove_pointer_t<decltype(SenderOf(Method))>;
        const auto call = [](void* self, [[maybe_unused]] Component& sender) {
            if constexpr (std::is_void_v<Sender>)
                (static_cast<Owner*>(self)->*Method)();
            else
                (static_cast<Owner*>(self)->*Method)(static_cast<Sender&>(sender));
        };
        const auto accepts = []([[maybe_unused]] const Component& sender) {
            if constexpr (std::is_void_v<Sender>)
                return true;
            else
                return dynamic_cast<const Sender*>(&sender) != nullptr;
        };
        _handlers.push_back({name, &owner, call, accepts});
    }

    template <class Described>
    static Fields Of(Described& described) {
        Fields fields;
        fields._fields.reserve(UsualCount);
        described.Describe(fields);
        return fields;
    }

    std::span<const Field> List() const { return _fields; }
    const Field* Find(std::string_view name) const;
    const Handler* FindHandler(std::string_view name) const;

    // Members that the JSON object lacks keep their values.
    void Read(const Json& json, JsonReader& reader) const;
    Json Write() const;
    void Relink(const Relinker& relinker) const;

private:
    static constexpr size_t UsualCount = 16;

    template <class Owner>
    static void* SenderOf(void (Owner::*)());
    template <class Owner, class Sender>
    static Sender* SenderOf(void (Owner::*)(Sender&));

    template <class T>
    static constexpr Operations OperationsOf{
        [](const Json& json, void* value, JsonReader& reader) {
            Codec<T>::Read(json, *static_cast<T*>(value), reader);
        },
        [](const void* value) { return WriteValue(*static_cast<const T*>(value)); },
        [](const void* from, void* to) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* value, const Relinker& relinker) { RelinkValue(*static_cast<T*>(value), relinker); },
    };

    std::vector<Field> _fields;
    std::vector<Handler> _handlers;
};

template <class T>
concept Record = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

template <Record T>
struct Codec<T> {
    static void Read(const Json& json, T& record, JsonReader& reader) {
        Fields::Of(record).Read(json, reader);
    }
    // Describe only lists addresses, and writing only reads through them.
    static Json Write(const T& record) { return Fields::Of(const_cast<T&>(record)).Write(); }
    static void Relink(T& record, const Relinker& relinker) { Fields::Of(record).Relink(relinker); }
};

// Fills `value` in place from JSON text; throws a DataError that names `source` and the place.
template <class T>
void FromJson(std::string_view text, T& value, const std::string& source, Strictness strictness) {
    JsonReader reader(source, strictness);
    Codec<T>::Read(Json::Parse(text, source), value, reader);
}

template <class T>
std::string ToJson(const T& value) {
    return WriteValue(value).Dump();
}

} // namespace kestrune
