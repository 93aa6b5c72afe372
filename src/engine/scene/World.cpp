#include "engine/scene/World.h"

#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "platform/base/Log.h"

#include <fmt/core.h>

#include <algorithm>

namespace kestrune {

Object& World::Create(std::string name, Object* parent) {
    Object& object = Get().AddObject(parent);
    object._name = std::move(name);
    object._layer = parent ? parent->_layer : 0;
    object.UpdateActivity();
    return object;
}

Object& World::AddObject(Object* parent) {
    Object& object = *_objects.emplace_back(new Object());
    object._isInWorld = true;
    object.Link(parent);
    return object;
}

void World::Enlist(Component& component) {
    if (component._kind->updates)
        _updated.push_back(&component);
    if (component._kind->lateUpdates)
        _lateUpdated.push_back(&component);
}

void World::QueueStart(Component& component) {
    if (!std::exchange(component._isStartQueued, true))
        _starting.emplace_back(&component);
}

Object* World::Find(std::string_view name) {
    for (const auto& object : Get()._objects) {
        if (object->IsActive() && object->Name() == name)
            return object.get();
    }
    return nullptr;
}

void World::LoadScene(std::string_view name) {
    Get()._requestedScene = name;
}

void World::UnloadScene() {
    const auto belongsToScene = [](const auto& object) { return !object->_parent && !object->_isKept; };
    // In rounds, since the last callbacks may make objects or set children free.
    do {
        for (const auto& object : _objects) {
            if (belongsToScene(object))
                object->Destroy();
        }
        RemoveDestroyed();
    } while (std::ranges::any_of(_objects, belongsToScene));
}

void World::LoadRequestedScene() {
    _sceneName = std::exchange(_requestedScene, std::nullopt).value();
    Log::Trace("scene", _sceneName);
    Template::Load("Scene/" + _sceneName).InstantiateAsScene();
}

void World::StartNewComponents() {
    // The list grows while it is walked: what a set-up makes starts in the same frame.
    for (size_t i = 0; i < _starting.size(); ++i) {
        Component* const component = _starting[i].Get();
        if (!component)
            continue;
        component->_isStartQueued = false;
        if (!component->_isLive)
            continue;
        component->_hasStarted = true;
        component->_startFrame = Time::Frame();
        Guard(*component, [component] { component->Start(); });
    }
    _starting.clear();
}

namespace {

// A crowd's components lie all over the heap, so each one read in the frame's loops would wait for memory:
// asking for those a few places ahead lets them arrive while the ones before are updated.
constexpr size_t PrefetchDistance = 8;

// A component's flags lie past its first cache line, so the next line is asked for too.
void Prefetch(const std::vector<Component*>& components, size_t index, size_t count) {
    constexpr ptrdiff_t CacheLine = 64;
    if (index < count) {
        const auto* const start = reinterpret_cast<const char*>(components[index]);
        __builtin_prefetch(start);
        __builtin_prefetch(start + CacheLine);
    }
}

} // namespace

void World::Update() {
    const uint64_t frame = Time::Frame();
    for (size_t i = 0, count = _updated.size(); i < count; ++i) {
        Prefetch(_updated, i + PrefetchDistance, count);
        Component& component = *_updated[i];
        if (component._isLive && component._hasStarted && component._startFrame < frame)
            Guard(component, [&component] { component.Update(); });
    }
}

void World::LateUpdate() {
    for (size_t i = 0, count = _lateUpdated.size(); i < count; ++i) {
        Prefetch(_lateUpdated, i + PrefetchDistance, count);
        Component& component = *_lateUpdated[i];
        if (component._isLive && component._hasStarted)
            Guard(component, [&component] { component.LateUpdate(); });
    }
}

// Sends the last callbacks; the object stays readable until RemoveDestroyed frees it.
void World::TakeDown(Object& object) {
    if (std::exchange(object._isGoing, true))
        return;
    object.UpdateActivity();
    for (size_t i = 0; i < object._components.size(); ++i) {
        Component& component = *object._components[i];
        if (component._isAwake)
            Guard(component, [&component] { component.OnDestroy(); });
    }
    // A copy, since a callback may move a child to safety.
    for (Object* child : std::vector(object._children)) {
        if (child->_parent == &object)
            TakeDown(*child);
    }
}

void World::RemoveDestroyed() {
    if (_doomed.empty())
        return;
    // The list grows while it is walked: the last callbacks may destroy more.
    for (size_t i = 0; i < _doomed.size(); ++i)
        TakeDown(*_doomed[i]);
    for (Object* object : _doomed) {
        if (object->_parent && !object->_parent->_isGoing)
            object->Link(nullptr);
    }
    _doomed.clear();

    const auto isGoing = [](const Component* component) { return component->_owner->_isGoing; };
    std::erase_if(_updated, isGoing);
    std::erase_if(_lateUpdated, isGoing);
    std::erase_if(_objects, [](const auto& object) { return object->_isGoing; });
}

void World::DestroyEverything() {
    while (!_objects.empty()) {
        for (const auto& object : _objects)
            object->_isKept = false;
        UnloadScene();
    }
}

void World::ReportException(const Object& object, const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const DataError&) {
        if (!_dataError)
            _dataError = exception;
    } catch (const std::exception& error) {
        Log::Error(fmt::format("{}: {}", object.Path(), error.what()));
    } catch (...) {
        Log::Error(fmt::format("{}: an exception of an unknown kind", object.Path()));
    }
}

void World::RethrowDataError() {
    if (_dataError)
        std::rethrow_exception(std::exchange(_dataError, nullptr));
}

} // namespace kestrune
