#pragma once

#include "engine/Service.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// Owns every live object, calls their components in creation order, and loads scenes.
class World : public Service<World> {
public:
    // An empty, active object on its parent's layer.
    static Object& Create(std::string name, Object* parent = nullptr);

    // Replaces everything but the kept objects with "Scene/<name>", before the next frame begins.
    static void LoadScene(std::string_view name);
    static const std::string& SceneName() { return Get()._sceneName; }

    // The oldest active object of that name; null when there is none. For tools and tests: it is slow.
    static Object* Find(std::string_view name);

    // Every T on an active object, in creation order.
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (const auto& object : Get()._objects) {
            for (const auto& component : object->Components()) {
                if (T* match = object->IsActive() ? component->As<T>() : nullptr)
                    found.push_back(match);
            }
        }
        return found;
    }

    static size_t ObjectCount() { return Get()._objects.size(); }

    // Runs one of a component's callbacks; an exception ends that callback and nothing else.
    static void Guard(const Component& component, auto&& callback) {
        try {
            callback();
        } catch (...) {
            Get().ReportException(component.Owner(), std::current_exception());
        }
    }

    // Calls `send(component)`, guarded, for each live component of one object or of the whole world.
    static void Send(Object& object, auto&& send) {
        // By index, since the callback may add components.
        for (size_t i = 0, count = object.Components().size(); i < count; ++i) {
            Component& component = *object.Components()[i];
            if (component.IsLive())
                Guard(component, [&] { send(component); });
        }
    }
    static void Broadcast(auto&& send) {
        for (size_t i = 0, count = ObjectCount(); i < count; ++i)
            Send(*Get()._objects[i], send);
    }

    // Logs the exception; a DataError is kept for RethrowDataError instead.
    void ReportException(const Object& object, const std::exception_ptr& exception);

    // The steps of a frame, which the Engine puts in order.
    bool IsSceneRequested() const { return _requestedScene.has_value(); }
    void UnloadScene();
    void LoadRequestedScene();
    void StartNewComponents();
    void Update();
    void LateUpdate();
    void RemoveDestroyed();
    void RethrowDataError();
    void DestroyEverything();

private:
    friend class Component;
    friend class Object;
    friend class Template;

    Object& AddObject(Object* parent);
    void Enlist(Component& component);
    void QueueStart(Component& component);
    static void TakeDown(Object& object);

    // Removes the entries of the objects that go from a list sorted by `orders`, which lies beside it, and
    // keeps the order of the rest.
    template <class T>
    static void RemoveGoing(std::vector<T>& items, std::vector<uint64_t>& orders,
                            std::vector<uint8_t>& marks);

    // Each list in the order its entries came, with their numbers in `_lastOrder`'s count beside it, so that
    // the entries of the objects that go are found by a search instead of by a visit to every one.
    std::vector<std::unique_ptr<Object>> _objects;
    std::vector<uint64_t> _objectOrders;
    // A component on one of the lists of those called every frame, with how much of it the loop asks for
    // ahead.
    struct Listed {
        Component* component = nullptr;
        int lines = 0;
    };
    std::vector<Listed> _updated;
    std::vector<uint64_t> _updatedOrders;
    std::vector<Listed> _lateUpdated;
    std::vector<uint64_t> _lateUpdatedOrders;
    uint64_t _lastOrder = 0;
    // Those taken down since the last removal, and the places of their entries.
    std::vector<Object*> _going;
    std::vector<uint8_t> _marks;
    std::vector<Ref<Component>> _starting;
    std::vector<Object*> _doomed;
    std::string _sceneName;
    std::optional<std::string> _requestedScene;
    std::exception_ptr _dataError;
};

} // namespace kestrune
