#pragma once

#include "engine/data/Fields.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kestrune {

class Collider;
class Component;
class Object;

// What the engine knows about one class of component, found out once at compile time.
struct ComponentKind {
    std::unique_ptr<Component> (*create)();
    // Counts up from 0 over the kinds in use.
    size_t index;
    // The cache lines at the start of a component of the kind, where a class keeps what its callbacks read
    // every frame: the world's loops over a crowd ask for them a few components ahead.
    int hotLines;
    // Only the classes that override these callbacks are called.
    bool updates;
    bool lateUpdates;
    bool watchesMoves;
    bool hearsContacts;

    template <class T>
    static const ComponentKind& Of();

private:
    static size_t NextIndex();
    // All of a small component, and of a large one as much as can arrive in the time the loop takes for the
    // components in between.
    static constexpr int HotLinesOf(size_t size) {
        constexpr size_t CacheLine = 64;
        constexpr size_t MostLines = 12;
        return static_cast<int>(std::min((size + CacheLine - 1) / CacheLine, MostLines));
    }
};

// One piece of an object's behaviour. A class overrides the callbacks it needs and lists what templates may
// set in Describe. An exception ends only the callback that threw.
class Component : public Referable {
public:
    ~Component() override;

    virtual void Describe(Fields&) {}
    // Called on a template's component once the whole file is read, to refuse fields that do not go together.
    virtual void Check(const JsonReader&) const {}

    // Once, as soon as the object is active; everything made with it exists, but may not be awake yet.
    virtual void Wake() {}
    // Whenever the component becomes, or stops being, enabled on an active object.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // The first-frame set-up: later in the frame it was first enabled in, before that frame is drawn.
    virtual void Start() {}
    // Every frame after the one it started in.
    virtual void Update() {}
    // Every frame once started, after all updates and routines.
    virtual void LateUpdate() {}
    // At the end of the frame in which the object was destroyed, if the component ever woke.
    virtual void OnDestroy() {}

    // The object was taken from a pool, for the first time or again; it is active already.
    virtual void OnSpawn() {}
    // The object or one of its ancestors was moved, turned, scaled or given another parent. A change of depth
    // alone is not told.
    virtual void OnMoved() {}
    virtual void OnLayerChanged() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnScreenResize() {}

    // Sent after a physics step to the components on both objects.
    virtual void OnContactBegin(Collider& /*other*/) {}
    virtual void OnContactStay(Collider& /*other*/) {}
    virtual void OnTriggerBegin(Collider& /*other*/) {}

    Object& Owner() const { return *_owner; }

    bool IsEnabled() const { return _isEnabled; }
    // A disabled component gets no updates; its routines go on.
    void SetEnabled(bool isEnabled);
    // Enabled on an active object: true from OnEnable to OnDisable.
    bool IsLive() const { return _isLive; }
    bool HasStarted() const { return _hasStarted; }

    // Runs the routine's first step before it returns. Does nothing on an inactive object. The routine ends
    // when the object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    // Starting never stops another routine of the same name.
    RoutineHandle StartRoutine(std::string_view name, Routine routine);
    // Stops every routine of that name, with the children it waits for.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();

    // Null when the component is not a T. Much cheaper than a dynamic_cast.
    template <class T>
    T* As();

private:
    friend class Object;
    friend class RoutineScheduler;
    friend class Template;
    friend class TemplateLoader;
    friend class World;
    friend struct RoutineRun;

    void WakeOnce();
    void UpdateLiveness();

    // What the world's update loops read of every component, beside the table of its callbacks.
    Object* _owner = nullptr;
    uint64_t _startFrame = 0;
    bool _isEnabled = true;
    bool _isLive = false;
    bool _isAwake = false;
    bool _isStartQueued = false;
    bool _hasStarted = false;
    const ComponentKind* _kind = nullptr;
    // Where it stands in the world's lists of those that update, which are kept in this order.
    uint64_t _order = 0;
    std::vector<RoutineRun*> _routines;
};

namespace detail {

// An inherited member's address has the type of the class that declares it. An override that is not public
// leaves the concept unsatisfied too.
template <class T>
concept InheritsUpdate = std::is_same_v<decltype(&T::Update), void (Component::*)()>;
template <class T>
concept InheritsLateUpdate = std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
template <class T>
concept InheritsOnMoved = std::is_same_v<decltype(&T::OnMoved), void (Component::*)()>;
template <class T>
concept InheritsContactCalls = std::is_same_v<decltype(&T::OnContactBegin), void (Component::*)(Collider&)> &&
    std::is_same_v<decltype(&T::OnContactStay), void (Component::*)(Collider&)> &&
    std::is_same_v<decltype(&T::OnTriggerBegin), void (Component::*)(Collider&)>;

} // namespace detail

template <class T>
const ComponentKind& ComponentKind::Of() {
    static const ComponentKind kind{
        .create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
        .index = NextIndex(),
        .hotLines = HotLinesOf(sizeof(T)),
        .updates = !detail::InheritsUpdate<T>,
        .lateUpdates = !detail::InheritsLateUpdate<T>,
        .watchesMoves = !detail::InheritsOnMoved<T>,
        .hearsContacts = !detail::InheritsContactCalls<T>,
    };
    return kind;
}

template <class T>
T* Component::As() {
    enum class Answer : uint8_t { Unknown, No, Yes };
    static std::vector<Answer> answerByKind;
    if (_kind->index >= answerByKind.size())
        answerByKind.resize(_kind->index + 1);
    Answer& answer = answerByKind[_kind->index];
    if (answer == Answer::Unknown)
        answer = dynamic_cast<T*>(this) ? Answer::Yes : Answer::No;
    return answer == Answer::Yes ? static_cast<T*>(this) : nullptr;
}

} // namespace kestrune
