#include "engine/scene/World.h"

#include "engine/scene/Prefetch.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"
#include "platform/base/Log.h"

#include <fmt/core.h>

#include <algorithm>

namespace kestrune {
namespace {

// A crowd's components lie all over the heap, and a unit's update reads far more of it than its first lines.
template <class Listed>
void PrefetchListed(const std::vector<Listed>& listed, size_t index) {
    if (index < listed.size())
        PrefetchLines(listed[index].component, listed[index].lines);
}

} // namespace

Object& World::Create(std::string name, Object* parent) {
    Object& object = Get().AddObject(parent);
    object._name = std::move(name);
    object._layer = parent ? parent->_layer : 0;
    object.UpdateActivity();
    return object;
}

Object& World::AddObject(Object* parent) {
    Object& object = *_objects.emplace_back(new Object());
    object._order = ++_lastOrder;
    _objectOrders.push_back(object._order);
    object._isInWorld = true;
    object.Link(parent);
    return object;
}

void World::Enlist(Component& component) {
    component._order = ++_lastOrder;
    if (component._kind->updates) {
        _updated.push_back({&component, component._kind->hotLines});
        _updatedOrders.push_back(component._order);
    }
    if (component._kind->lateUpdates) {
        _lateUpdated.push_back({&component, component._kind->hotLines});
        _lateUpdatedOrders.push_back(component._order);
    }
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

void World::Update() {
    const uint64_t frame = Time::Frame();
    for (size_t i = 0, count = _updated.size(); i < count; ++i) {
        PrefetchListed(_updated, i + PrefetchDistance);
        Component& component = *_updated[i].component;
        if (component._isLive && component._hasStarted && component._startFrame < frame)
            Guard(component, [&component] { component.Update(); });
    }
}

void World::LateUpdate() {
    for (size_t i = 0, count = _lateUpdated.size(); i < count; ++i) {
        PrefetchListed(_lateUpdated, i + PrefetchDistance);
        Component& component = *_lateUpdated[i].component;
        if (component._isLive && component._hasStarted)
            Guard(component, [&component] { component.LateUpdate(); });
    }
}

// Sends the last callbacks; the object stays readable until RemoveDestroyed frees it.
void World::TakeDown(Object& object) {
    if (std::exchange(object._isGoing, true))
        return;
    Get()._going.push_back(&object);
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

    // Marks the places of the entries of those that go; an entry that is not there is passed over.
    const auto mark = [this](const std::vector<uint64_t>& orders, uint64_t order) {
        const auto place = std::ranges::lower_bound(orders, order);
        if (place != orders.end() && *place == order)
            _marks[static_cast<size_t>(place - orders.begin())] = 1;
    };
    // The same for one of the lists of components, which holds those whose kind has `isListed`.
    const auto markComponents = [&](const std::vector<uint64_t>& orders, bool ComponentKind::*isListed) {
        _marks.assign(orders.size(), 0);
        for (const Object* object : _going) {
            for (const auto& component : object->_components) {
                if (component->_kind->*isListed)
                    mark(orders, component->_order);
            }
        }
    };
    markComponents(_updatedOrders, &ComponentKind::updates);
    RemoveGoing(_updated, _updatedOrders, _marks);
    markComponents(_lateUpdatedOrders, &ComponentKind::lateUpdates);
    RemoveGoing(_lateUpdated, _lateUpdatedOrders, _marks);
    _marks.assign(_objects.size(), 0);
    for (const Object* object : _going)
        mark(_objectOrders, object->_order);
    _going.clear();
    // The objects are freed in the order of the list.
    RemoveGoing(_objects, _objectOrders, _marks);
}

template <class T>
void World::RemoveGoing(std::vector<T>& items, std::vector<uint64_t>& orders, std::vector<uint8_t>& marks) {
    size_t kept = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (marks[i] != 0) {
            items[i] = T{};
        } else if (kept++ != i) {
            items[kept - 1] = std::move(items[i]);
            orders[kept - 1] = orders[i];
        }
    }
    items.resize(kept);
    orders.resize(kept);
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
