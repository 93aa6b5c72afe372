#include "engine/scene/Object.h"

#include "engine/scene/World.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace kestrune {
namespace {

// Splits the first name off a path.
std::string_view TakeName(std::string_view& path) {
    const size_t end = std::min(path.find('/'), path.size());
    const std::string_view name = path.substr(0, end);
    path.remove_prefix(std::min(end + 1, path.size()));
    return name;
}

Object* FindNearest(Object& start, std::string_view name) {
    for (Object* scope = &start; scope; scope = scope->Parent()) {
        // Descendants first, since a scene's root bears the scene's name, and so may one of its objects.
        if (Object* found = scope->FindDescendant(name))
            return found;
        if (scope->Name() == name)
            return scope;
    }
    return nullptr;
}

float Divide(float value, float divisor) {
    return divisor == 0.0f ? value : value / divisor;
}

} // namespace

std::string Object::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void Object::SetLayer(int layer) {
    if (layer == _layer)
        return;
    _layer = layer;
    for (const auto& component : _components)
        component->OnLayerChanged();
}

void Object::SetActive(bool isActive) {
    _isActiveSelf = isActive;
    UpdateActivity();
}

void Object::UpdateActivity() {
    // Shared by nested calls, each of which works on its own tail, so that switching allocates nothing.
    static std::vector<Component*> affected;
    const size_t first = affected.size();
    SpreadActivity(affected);
    const size_t end = affected.size();
    // Queued before anything wakes, so that what a Wake makes starts after its maker.
    for (size_t i = first; i < end; ++i) {
        if (_isActive && !affected[i]->_hasStarted)
            World::Get().QueueStart(*affected[i]);
    }
    for (size_t i = first; i < end; ++i)
        affected[i]->WakeOnce();
    for (size_t i = first; i < end; ++i)
        affected[i]->UpdateLiveness();
    affected.resize(first);
}

// Settles the whole subtree before any callback runs.
void Object::SpreadActivity(std::vector<Component*>& affected) {
    const bool isActive = _isInWorld && _isActiveSelf && !_isGoing && (!_parent || _parent->_isActive);
    if (isActive == _isActive)
        return;
    _isActive = isActive;
    for (const auto& component : _components) {
        if (!isActive)
            component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (Object* child : _children)
        child->SpreadActivity(affected);
}

void Object::Destroy() {
    if (_isInWorld && !std::exchange(_isDestroyAsked, true))
        World::Get()._doomed.push_back(this);
}

void Object::Link(Object* parent) {
    if (_parent)
        std::erase(_parent->_children, this);
    _parent = parent;
    if (!parent)
        return;
    parent->_children.push_back(this);
    StirAncestors();
    // Adopted during its parent's last callbacks, it must not outlive that parent.
    if (parent->_isGoing)
        Destroy();
}

void Object::SetParent(Object* parent) {
    if (parent == _parent || _isGoing)
        return;
    for (const Object* ancestor = parent; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == this)
            throw std::logic_error("an object cannot become its own descendant");
    }
    Link(parent);
    MarkMoved();
    UpdateActivity();
}

void Object::SetParentInPlace(Object* parent) {
    const Transform world = WorldTransform();
    const float rotation = WorldRotation();
    const Vector2 scale = WorldScale();
    const Vector2 parentScale = parent ? parent->WorldScale() : Vector2{1.0f, 1.0f};
    SetParent(parent);
    SetLocalScale({Divide(scale.x, parentScale.x), Divide(scale.y, parentScale.y)});
    SetLocalZ(world.z - (parent ? parent->WorldZ() : 0.0f));
    SetWorldPosition(world.origin);
    SetWorldRotation(rotation);
}

Object* Object::Find(std::string_view path) const {
    const auto child = std::ranges::find(_children, TakeName(path), &Object::_name);
    if (child == _children.end())
        return nullptr;
    return path.empty() ? *child : (*child)->Find(path);
}

Object* Object::FindDescendant(std::string_view name) const {
    for (Object* child : _children) {
        if (Object* found = child->_name == name ? child : child->FindDescendant(name))
            return found;
    }
    return nullptr;
}

void Object::SetLocalPosition(Vector2 position, float z) {
    // What watches moves sees the plane alone, so a change of depth alone, which a crowd makes every frame,
    // only makes the world transforms stale.
    const bool staysInPlace = std::bit_cast<uint64_t>(position) == std::bit_cast<uint64_t>(_position.XY());
    _position = {position.x, position.y, z};
    MarkMoved(staysInPlace ? Watchers::Untold : Watchers::Told);
}

void Object::SetLocalRotation(float degrees) {
    _rotation = degrees;
    MarkMoved();
}

void Object::SetLocalScale(Vector2 scale) {
    _scale = scale;
    MarkMoved();
}

void Object::SetWorldPosition(Vector2 position) {
    if (const auto local = _parent ? _parent->WorldTransform().Unapply(position) : position)
        SetLocalPosition(*local);
}

float Object::WorldRotation() const {
    return _parent ? _parent->WorldRotation() + _rotation : _rotation;
}

void Object::SetWorldRotation(float degrees) {
    SetLocalRotation(_parent ? degrees - _parent->WorldRotation() : degrees);
}

Vector2 Object::WorldScale() const {
    if (!_parent)
        return _scale;
    const Vector2 outer = _parent->WorldScale();
    return {outer.x * _scale.x, outer.y * _scale.y};
}

void Object::MarkMoved(Watchers watchers) {
    _isWorldStale = true;
    // The children first, so that a watcher reads their new places. A crowd's objects are moved several times
    // a frame and read at most once, so the second move finds their children quiet and need not visit them.
    if (!_areDescendantsQuiet) {
        bool areQuiet = true;
        for (Object* child : _children) {
            child->MarkMoved(watchers);
            areQuiet = areQuiet && child->_areDescendantsQuiet && !child->_hasMoveWatchers;
        }
        _areDescendantsQuiet = areQuiet;
    }
    if (!_hasMoveWatchers || watchers == Watchers::Untold)
        return;
    for (const auto& component : _components) {
        if (component->_kind->watchesMoves)
            component->OnMoved();
    }
}

void Object::StirAncestors() {
    for (Object* ancestor = _parent; ancestor; ancestor = ancestor->_parent)
        ancestor->_areDescendantsQuiet = false;
}

// Stirs only the parent: an object's world is made from its parent's, so the ancestors that were stale are
// made too, each of them stirring its own parent.
void Object::UpdateWorldTransform() const {
    if (_parent)
        _parent->_areDescendantsQuiet = false;
    Transform local = Transform::From(_position.XY(), _rotation, _scale);
    local.z = _position.z;
    _world = _parent ? _parent->WorldTransform() * local : local;
    _isWorldStale = false;
}

Component& Object::Attach(const ComponentKind& kind) {
    Component& component = *_components.emplace_back(kind.create());
    component._owner = this;
    component._kind = &kind;
    _hasMoveWatchers |= kind.watchesMoves;
    if (kind.watchesMoves)
        StirAncestors();
    _hearsContacts |= kind.hearsContacts;
    if (_isInWorld)
        World::Get().Enlist(component);
    return component;
}

void Object::BringToLife(Component& component) {
    component.WakeOnce();
    component.UpdateLiveness();
}

Object& ResolveReference(std::string_view path, JsonReader& reader) {
    if (!reader.component)
        reader.Fail("only templates and scenes can refer to objects");
    Object* object = path.empty() ? nullptr : &reader.component->Owner();
    for (std::string_view rest = path; object && !rest.empty();) {
        const std::string_view name = TakeName(rest);
        if (name == "..")
            object = object->Parent();
        else if (name.starts_with('#'))
            object = FindNearest(*object, name.substr(1));
        else if (name != ".")
            object = object->Find(name);
    }
    if (!object)
        reader.FailUnknown("object", path);
    return *object;
}

} // namespace kestrune
