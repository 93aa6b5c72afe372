/*
 * Turns a template's objects into live ones in the world. A copy is built in two passes: objects
 * with their components, then the fields that the file set, with references turned from the
 * template's parts to their copies. Only after both does UpdateActivity wake the tree, so that no
 * component wakes beside a half-filled one.
 */
#include "engine/scene/Template.h"

#include "engine/data/Resources.h"
#include "engine/scene/TemplateLibrary.h"
#include "engine/scene/World.h"

namespace kestrune {

// One copy in the making: first every object and component, then their fields, which may refer to any of
// them.
class Template::Copy final : public Relinker {
public:
    Copy(const Template& original, Object* parent) : _original(original) {
        _made.reserve(original._ordinals.size());
        for (const auto& object : original._objects)
            MakeObject(*object, object->_parent ? &Of(*object->_parent) : parent);
        for (const Part& part : original._parts)
            CopyFields(part);
    }

    Referable* CopyOf(const Referable& original) const override {
        // The ordinal is the place in _made: a root with two components takes 0 to 2 and its first
        // child 3. A part of another template makes at() throw.
        return _made[_original._ordinals.at(&original)];
    }

    template <class T>
    T& Of(const T& original) const {
        return static_cast<T&>(*CopyOf(original));
    }

private:
    void MakeObject(const Object& original, Object* parent) {
        Object& object = World::Get().AddObject(parent);
        object._name = original._name;
        object._tag = original._tag;
        object._layer = original._layer;
        object._isActiveSelf = original._isActiveSelf;
        object._position = original._position;
        object._rotation = original._rotation;
        object._scale = original._scale;
        // The order here, an object and then its components, has to match the loader's numbering.
        _made.push_back(&object);
        for (const auto& component : original._components) {
            Component& copy = object.Attach(*component->_kind);
            copy._isEnabled = component->_isEnabled;
            _made.push_back(&copy);
        }
    }

    void CopyFields(const Part& part) const {
        if (part.givenFields.empty())
            return;
        const Fields fields = Fields::Of(Of(*part.component));
        // An index fits both lists only as long as Describe adds the same fields in the same order
        // for each instance. Fields that the file left out keep the values the new component
        // started with.
        for (const size_t index : part.givenFields) {
            const Fields::Field& field = fields.List()[index];
            field.operations->copy(part.fields.List()[index].value, field.value);
            field.operations->relink(field.value, *this);
        }
    }

    const Template& _original;
    std::vector<Referable*> _made;
};

const Template& Template::Load(std::string_view name) {
    return TemplateLibrary::Get().Load(name);
}

const Template* Template::Find(std::string_view name) {
    // Only an unknown name gives null; a template that failed to load still throws.
    return TemplateLibrary::Get().IsLoaded(name) || Resources::Has(name) ? &Load(name) : nullptr;
}

Object& Template::Instantiate(Object* parent) const {
    Object& root = Copy(*this, parent).Of(Root());
    root.UpdateActivity();
    return root;
}

void Template::InstantiateAsScene() const {
    // The root only serves to wake its children together: none of them ever sees it as a parent.
    Object& root = Copy(*this, nullptr).Of(Root());
    for (Object* child : root._children)
        child->_parent = nullptr;
    root._name.clear();
    root.UpdateActivity();
    // Emptied after the wake, which reaches the children through the root, and before Destroy, so
    // that it finds none to take along.
    root._children.clear();
    root.Destroy();
}

void Codec<const Template*>::Read(const Json& json, const Template*& value, JsonReader& reader) {
    value = json.IsNull() ? nullptr : Template::Find(reader.String(json));
    if (!value && !json.IsNull())
        reader.FailUnknown("template", reader.String(json));
}

} // namespace kestrune
