/*
 * Records component callbacks so that tests can compare their order as one string, and lets a test
 * act from inside a callback. The journal and the hooks are shared by all probes, so the fixture
 * empties both before each test. It also registers the kind "Probe", by which JSON templates name
 * it.
 */
#pragma once

#include "platform/base/Log.h"
#include "support/TestEngine.h"

#include <gmock/gmock.h>

#include <map>
#include <utility>

namespace kestrune {

// Writes each of its callbacks into a shared journal as "<object>.<callback>", then runs the hook of that
// name.
class Probe : public Component {
public:
    static inline std::vector<std::string> journal;
    static inline std::map<std::string, std::function<void(Probe&)>> hooks;

    void Wake() override { Note("Wake"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("Disable"); }
    void OnDestroy() override { Note("Destroy"); }
    void OnSpawn() override { Note("Spawn"); }

private:
    void Note(const std::string& callback) {
        const std::string entry = Owner().Name() + "." + callback;
        // Written before the hook runs, so what the hook causes comes later in the journal, as in
        // "Maker.Update New.Wake".
        journal.push_back(entry);
        // The hook leaves the map before it is called, so it runs once and may set a new one under
        // the same name.
        if (const auto hook = hooks.extract(entry))
            hook.mapped()(*this);
    }
};

class ProbeTest : public testing::Test {
protected:
    ProbeTest() {
        Probe::journal.clear();
        Probe::hooks.clear();
        ComponentKinds::Get().Add<Probe>("Probe");
    }

    static Probe& MakeProbe(std::string name, Object* parent = nullptr) {
        return World::Create(std::move(name), parent).Add<Probe>();
    }

    // The entries since the previous call, separated by blanks.
    static std::string TakeJournal() {
        std::string text;
        for (const std::string& entry : std::exchange(Probe::journal, {}))
            text += (text.empty() ? "" : " ") + entry;
        return text;
    }

    std::string RunFrame() {
        Probe::journal.clear();
        engine.RunFrames();
        return TakeJournal();
    }

    TestEngine engine;
};

} // namespace kestrune
