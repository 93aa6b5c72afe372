/*
 * Reads templates from JSON and keeps each under its name, failures included. Load first has
 * Expand lay the file over whatever it extends, which can load other templates on the way, and
 * then passes the result to the loader. The loader makes all objects and components, then reads
 * the fields, then runs the components' checks. Entries are registered before reading starts, so a
 * nested request for a template still in the making gets it as far as it is filled.
 */
#include "engine/scene/TemplateLibrary.h"

#include "engine/data/Resources.h"
#include "engine/scene/ComponentKinds.h"
#include "engine/scene/Layers.h"

#include <algorithm>

namespace kestrune {
namespace {

const std::string& NameOf(const Json& node, const JsonReader& reader) {
    const Json* name = node.Find("name");
    if (!name)
        reader.Fail("every child needs a \"name\"");
    return reader.String(*name);
}

// Objects are merged member by member; any other value replaces the inherited one.
void MergeValue(Json& base, const Json& change) {
    // {"a": {"x": 1, "y": 2}} changed by {"a": {"x": 5}} gives {"a": {"x": 5, "y": 2}}. An array
    // is replaced whole, and a null replaces an object, which is how a file drops an inherited
    // component.
    if (!base.AsMembers() || !change.AsMembers()) {
        base = change;
        return;
    }
    for (const auto& [key, value] : *change.AsMembers()) {
        if (Json* inherited = base.Find(key))
            MergeValue(*inherited, value);
        else
            base.Set(key, value);
    }
}

Json Expand(const Json& node, Json inherited, JsonReader& reader);

// A child changes the inherited child of its name, or else is added behind the inherited ones.
void ExpandChildren(const Json& changes, Json& node, JsonReader& reader) {
    Json* const inherited = node.Find("children");
    Json::Items& children = *(inherited ? *inherited : node.Set("children", Json(Json::Items()))).AsItems();
    // Only inherited children are matched: with A and B inherited, the changes B, C, C alter B in
    // place and add two children named C.
    const auto inheritedCount = std::ssize(children);
    for (const Json& change : reader.Items(changes)) {
        const std::string& name = NameOf(change, reader);
        const JsonReader::Step step(reader, name);
        // Worked out anew each time, since adding a child may move the array.
        const auto end = children.begin() + inheritedCount;
        const auto match = std::find_if(children.begin(), end,
                                        [&](const Json& child) { return NameOf(child, reader) == name; });
        if (match != end)
            *match = Expand(change, *match, reader);
        else
            children.push_back(Expand(change, Json(Json::Members()), reader));
    }
}

// Lays an object's JSON over what it inherits: from the template it "extends", or else `inherited`.
Json Expand(const Json& node, Json inherited, JsonReader& reader) {
    if (const Json* base = node.Find("extends")) {
        const std::string& name = reader.String(*base);
        if (!Resources::Has(name))
            reader.FailUnknown("template", name);
        // If A extends B and B extends A, the inner request for A finds its entry already there
        // but its JSON still null.
        const Json* expanded = TemplateLibrary::Get().Expanded(name);
        if (!expanded)
            reader.Fail("\"" + name + "\" extends itself");
        // An inherited child that is changed with "extends" loses what it inherited; only the
        // named template counts.
        inherited = *expanded;
    }
    for (const auto& [key, value] : reader.Members(node)) {
        // Children are matched by name, where MergeValue would replace the whole array.
        if (key == "children")
            ExpandChildren(value, inherited, reader);
        else if (key != "extends")
            MergeValue(inherited, Json(Json::Members{{key, value}}));
    }
    return inherited;
}

// An object's own keys in a file.
struct ObjectRecord {
    std::string name;
    std::string tag;
    std::string layer;
    bool active = true;
    Vector3 position;
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};
    Json components{Json::Members()};
    Json children{Json::Items()};

    void Describe(Fields& fields) {
        fields.Add("name", name);
        fields.Add("tag", tag);
        fields.Add("layer", layer);
        fields.Add("active", active);
        fields.Add("position", position);
        fields.Add("rotation", rotation);
        fields.Add("scale", scale);
        fields.Add("components", components);
        fields.Add("children", children);
    }
};

} // namespace

// Fills a template from its expanded JSON: first the tree, then the fields, which may refer to any part of
// it.
class TemplateLoader {
public:
    TemplateLoader(Template& target, JsonReader& reader) : _target(target), _reader(reader) {}

    void Load(const Json& root) {
        MakeObject(root, nullptr);
        ForEachPart([this](Template::Part& part, const Source& source) { ReadFields(part, source.values); });
        ForEachPart([this](Template::Part& part, const Source&) { part.component->Check(_reader); });
    }

private:
    struct Source {
        Component* component;
        std::string place;
        Json values;
    };

    void MakeObject(const Json& node, Object* parent) {
        Object& object = *_target._objects.emplace_back(new Object());
        Number(object);
        object.Link(parent);
        object._name = NameOf(node, _reader);
        ObjectRecord record;
        {
            const JsonReader::Step step(_reader, object.Path());
            Codec<ObjectRecord>::Read(node, record, _reader);
            Apply(record, object);
        }
        for (const Json& child : *record.children.AsItems())
            MakeObject(child, &object);
    }

    void Apply(const ObjectRecord& record, Object& object) {
        object._tag = record.tag;
        object._isActiveSelf = record.active;
        object._position = record.position;
        object._rotation = record.rotation;
        object._scale = record.scale;
        // A layer in the file wins; otherwise the parent's is taken, which is set by now because
        // parents are made first. A root without one keeps what Object starts with.
        if (!record.layer.empty())
            object._layer = Layers::NumberOf(record.layer, _reader);
        else if (object._parent)
            object._layer = object._parent->_layer;
        for (const auto& [kindName, values] : _reader.Members(record.components)) {
            // A null drops an inherited component.
            if (!values.IsNull())
                MakeComponent(object, kindName, values);
        }
    }

    void MakeComponent(Object& object, const std::string& kindName, const Json& values) {
        const ComponentKind* kind = ComponentKinds::Get().Find(kindName);
        if (!kind)
            _reader.FailUnknown("component", kindName);
        Component& component = object.Attach(*kind);
        Number(component);
        // Added together with its source, so that ForEachPart can pair the two by index.
        _target._parts.push_back({.component = &component, .fields = Fields::Of(component)});
        _sources.push_back({&component, object.Path() + "/" + kindName, values});
    }

    // The size before the insertion is the ordinal, so the numbers run from 0 without gaps and can
    // index a copy's parts.
    void Number(const Referable& made) { _target._ordinals.emplace(&made, _target._ordinals.size()); }

    void ForEachPart(const auto& visit) {
        for (size_t i = 0; i < _sources.size(); ++i) {
            const JsonReader::Step step(_reader, _sources[i].place);
            // Codecs look here for the component being read, as HandlerRef's does to check the
            // kind of control.
            _reader.component = _sources[i].component;
            visit(_target._parts[i], _sources[i]);
        }
    }

    void ReadFields(Template::Part& part, const Json& values) {
        // A copy, so that "enabled" can be read without entering the list that the indices refer
        // to; Template::Copy carries that flag over by itself.
        Fields readable = part.fields;
        readable.Add("enabled", _reader.component->_isEnabled);
        readable.Read(values, _reader);
        const auto fields = part.fields.List();
        // With the fields speed, color and size, a file that sets only size gives index 2.
        // Inherited keys count as set, since the JSON is already expanded.
        for (size_t i = 0; i < fields.size(); ++i) {
            if (values.Find(fields[i].name))
                part.givenFields.push_back(i);
        }
    }

    Template& _target;
    JsonReader& _reader;
    std::vector<Source> _sources;
};

const Template& TemplateLibrary::Load(std::string_view name) {
    if (const auto found = _entries.find(name); found != _entries.end()) {
        // A broken template throws its error again on each request instead of passing for a loaded
        // one.
        if (found->second.failure)
            std::rethrow_exception(found->second.failure);
        return found->second.content;
    }
    // Entered before it is read, so that templates may name each other in their fields.
    Entry& entry = _entries[std::string(name)];
    try {
        JsonReader reader(Resources::FileOf(name));
        const Json file = Resources::ReadJson(name);
        Json expanded = Expand(file, Json(Json::Members()), reader);
        // Asks the file and not the expanded JSON, which may hold the base's name. "ui/Window"
        // gives "Window"; without a slash, npos + 1 is 0 and the whole name stays.
        if (!file.Find("name"))
            expanded.Set("name", Json(std::string(name.substr(name.rfind('/') + 1))));
        // Stored before the fields are read, so that a template named in a field may itself extend
        // this one.
        entry.expanded = std::move(expanded);
        TemplateLoader(entry.content, reader).Load(entry.expanded);
    } catch (const DataError&) {
        entry.failure = std::current_exception();
        throw;
    }
    return entry.content;
}

// Loads the base as a template of its own, so that a fault in it is reported under its own file's name.
const Json* TemplateLibrary::Expanded(std::string_view name) {
    Load(name);
    const Json& expanded = _entries.find(name)->second.expanded;
    return expanded.IsNull() ? nullptr : &expanded;
}

} // namespace kestrune
