#pragma once

#include "engine/math/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// A node of the scene's tree: a name, a layer, a tag, a place relative to its parent, and components.
// Objects come from World::Create or from a Template and belong to the World.
class Object final : public Referable {
public:
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // The names from the root down, joined by "/".
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }

    int Layer() const { return _layer; }
    bool IsOnLayers(uint32_t mask) const { return (mask >> _layer & 1U) != 0; }
    // The children keep theirs.
    void SetLayer(int layer);

    // Active itself, as are all its ancestors.
    bool IsActive() const { return _isActive; }
    bool IsActiveSelf() const { return _isActiveSelf; }
    // Whether a component of this object answers contacts and triggers; most of a crowd's do not.
    bool HearsContacts() const { return _hearsContacts; }
    void SetActive(bool isActive);

    // Takes effect at the end of the frame, with whatever children the object has then.
    void Destroy();
    // This object or an ancestor will be gone at the end of the frame.
    bool IsDoomed() const { return _isDestroyAsked || (_parent && _parent->IsDoomed()); }
    // Lets this object, which must have no parent, survive scene loads with its children and routines.
    void KeepAcrossScenes() { _isKept = true; }

    Object* Parent() const { return _parent; }
    std::span<Object* const> Children() const { return _children; }
    // Keeps the local position, rotation and scale, so the object moves with the change.
    void SetParent(Object* parent);
    // Keeps the position, rotation and scale in the world.
    void SetParentInPlace(Object* parent);
    // A child by name, or a descendant by a path such as "Body/Glow"; null when there is none.
    Object* Find(std::string_view path) const;
    // The first descendant of that name, depth first.
    Object* FindDescendant(std::string_view name) const;

    Vector2 LocalPosition() const { return _position.XY(); }
    // Keeps the depth.
    void SetLocalPosition(Vector2 position) { SetLocalPosition(position, _position.z); }
    void SetLocalPosition(Vector2 position, float z);
    float LocalZ() const { return _position.z; }
    void SetLocalZ(float z) { SetLocalPosition(_position.XY(), z); }
    // Degrees, counter-clockwise.
    float LocalRotation() const { return _rotation; }
    void SetLocalRotation(float degrees);
    Vector2 LocalScale() const { return _scale; }
    void SetLocalScale(Vector2 scale);
    void SetLocalScale(float scale) { SetLocalScale({scale, scale}); }

    const Transform& WorldTransform() const {
        if (_isWorldStale)
            UpdateWorldTransform();
        return _world;
    }
    Vector2 WorldPosition() const { return WorldTransform().origin; }
    // Keeps the depth; does nothing under an ancestor of scale 0.
    void SetWorldPosition(Vector2 position);
    float WorldZ() const { return WorldTransform().z; }
    float WorldRotation() const;
    void SetWorldRotation(float degrees);
    Vector2 WorldScale() const;

    // `setUp` runs before the component wakes.
    template <class T>
    T& Add(auto&& setUp) {
        T& component = static_cast<T&>(Attach(ComponentKind::Of<T>()));
        setUp(component);
        BringToLife(component);
        return component;
    }
    template <class T>
    T& Add() {
        return Add<T>([](T&) {});
    }

    // The first component that is a T; null when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (T* found = component->As<T>())
                return found;
        }
        return nullptr;
    }

    // The first T on this object or, failing that, on the nearest ancestor that has one.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    // The first T on this object or its descendants, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < _children.size(); ++i)
            found = _children[i]->GetInChildren<T>();
        return found;
    }

    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

private:
    friend class Mask;
    friend class Template;
    friend class TemplateLoader;
    friend class World;

    Object() = default;

    Component& Attach(const ComponentKind& kind);
    static void BringToLife(Component& component);
    void Link(Object* parent);
    void UpdateActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    // Whether the components that watch moves hear of it.
    enum class Watchers : uint8_t { Told, Untold };
    void MarkMoved(Watchers watchers = Watchers::Told);
    void StirAncestors();
    void UpdateWorldTransform() const;

    mutable Transform _world;
    Vector3 _position;
    float _rotation = 0.0f;
    Vector2 _scale{1.0f, 1.0f};
    Object* _parent = nullptr;
    int _layer = 0;
    mutable bool _isWorldStale = true;
    bool _hasMoveWatchers = false;
    // Every descendant's world transform is stale and none has a component that watches moves, so that a
    // move has nothing to tell them. Cleared when one of them is read, gains a watcher or gains a child.
    bool _areDescendantsQuiet = false;
    bool _hearsContacts = false;
    bool _isActiveSelf = true;
    bool _isActive = false;
    // A template's own objects are not in the world and never become active.
    bool _isInWorld = false;
    bool _isKept = false;
    bool _isDestroyAsked = false;
    bool _isGoing = false;
    // What a frame reads of the many objects ends here; the rest is read when the world changes.
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<Object*> _children;
    std::string _tag;
    // Where it stands among the world's objects, which are kept in this order.
    uint64_t _order = 0;
    // Its live masks, which the drawing asks of every ancestor of every picture; most have none.
    int _liveMaskCount = 0;
    std::string _name;
};

// Tells a fresh copy of a template which of its objects and components stands for which of the template's.
class Relinker {
public:
    virtual Referable* CopyOf(const Referable& original) const = 0;

protected:
    ~Relinker() = default;
};

// The object that a reference in a template names, seen from the component being read: "." for its own
// object, a path such as "Body/Glow" or "../Label", or "#Name" for the nearest object of that name, which
// may also start a path.
Object& ResolveReference(std::string_view path, JsonReader& reader);

// A reference to a component names the object that carries it.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& ref, JsonReader& reader) {
        if (json.IsNull()) {
            ref = nullptr;
            return;
        }
        Object& object = ResolveReference(reader.String(json), reader);
        if constexpr (std::is_same_v<T, Object>)
            ref = &object;
        else
            ref = object.Get<T>();
        if (!ref)
            reader.Fail("\"" + object.Name() + "\" has no component of the kind this field needs");
    }

    static void Relink(Ref<T>& ref, const Relinker& relinker) {
        if (ref)
            ref = static_cast<T*>(relinker.CopyOf(*ref));
    }
};

} // namespace kestrune
