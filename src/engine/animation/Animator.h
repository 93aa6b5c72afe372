#pragma once

#include "engine/animation/ClipLibrary.h"
#include "engine/scene/Signal.h"

#include <string>
#include <string_view>

namespace kestrune {

// Plays the clips of a library on the sprite of its own object. It moves on in LateUpdate, and only there
// raises its signals, whose handlers may play, stop, pause or despawn as they like. The sprite is written
// only when the frame changes, so a picture set by hand stays until then.
class Animator : public Component {
public:
    // "library", "defaultClip" (else the library's first), "playAutomatically" and "unscaledTime".
    void Describe(Fields& fields) override;
    void Check(const JsonReader& reader) const override;
    void Wake() override;
    // Forgets the clip of the previous use; subscriptions stay.
    void OnSpawn() override;
    void LateUpdate() override;

    const ClipLibrary* Library() const { return _library; }
    // The current clip plays on.
    void SetLibrary(const ClipLibrary* library) { _library = library; }
    // Each is null when the library lacks the clip.
    const AnimationClip* FindClip(std::string_view name) const;
    const AnimationClip* DefaultClip() const;
    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }

    // Starts a clip at `fps`, or else at its own rate, and ends a pause. Asking for the clip that is playing
    // only sets the rate anew; asking for a missing one does nothing.
    void Play(const AnimationClip& clip, std::optional<float> fps = {});
    void Play(std::string_view name, std::optional<float> fps = {});
    // The default clip.
    void Play();
    // The sprite keeps its picture, and the next Play starts from the beginning.
    void Stop() { _isPlaying = false; }
    void Pause() { _isPaused = true; }
    void Resume() { _isPaused = false; }

    // Also while paused.
    bool IsPlaying() const { return _isPlaying; }
    bool IsPlaying(std::string_view name) const { return _isPlaying && _clip->name == name; }
    // The clip played last, even if it has ended; null before the first.
    const AnimationClip* CurrentClip() const { return _clip; }
    int CurrentFrame() const { return _frame; }

    // The current clip's rate in frames a second, until the next Play.
    float ClipFps() const { return _fps; }
    void SetClipFps(float fps);

private:
    bool IsRunning() const { return _isPlaying && !_isPaused && IsLive(); }
    void Step();
    std::optional<int> NextFrameIndex();
    void Show(int frame);
    void AnnounceFrame();

    const AnimationClip* _clip = nullptr;
    int _frame = 0;
    // -1 on the way back of a ping-pong.
    int _direction = 1;
    // How much of the current frame has passed, in frames.
    float _progress = 0.0f;
    float _fps = 0.0f;
    bool _isPlaying = false;
    bool _isPaused = false;
    // A first frame's event waits for LateUpdate, so that Play never calls back into its caller.
    bool _isFirstFramePending = false;
    bool _unscaledTime = false;

    const ClipLibrary* _library = nullptr;
    std::string _defaultClip;
    bool _playAutomatically = false;

public:
    // For every event frame reached, also when one long frame crosses several.
    Signal<Animator&, const AnimationClip&, int> eventFrameReached;
    // When a clip that plays once has shown its last frame in full; not for one that is stopped or replaced.
    Signal<Animator&, const AnimationClip&> clipCompleted;
};

} // namespace kestrune
