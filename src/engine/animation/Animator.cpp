/*
 * Turns passing time into frames of a clip and writes their pictures to the sprite. Play only sets
 * up the state and shows the first picture; LateUpdate then gathers progress and calls Step once
 * for each whole frame passed. Step asks NextFrameIndex where to go and raises the signals. While
 * `_isPlaying` is true, `_clip` is never null, and the other methods rely on that.
 */
#include "engine/animation/Animator.h"

#include "engine/drawing/Sprite.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace kestrune {
namespace {

// Bounds the work of one frame when a rate comes from a division by almost nothing.
constexpr float MaxFps = 1000.0f;

} // namespace

void Animator::Describe(Fields& fields) {
    fields.Add("library", _library);
    fields.Add("defaultClip", _defaultClip);
    fields.Add("playAutomatically", _playAutomatically);
    fields.Add("unscaledTime", _unscaledTime);
}

void Animator::Check(const JsonReader& reader) const {
    if (!Owner().Get<Sprite>())
        reader.Fail("needs a sprite on its object");
    if (!_defaultClip.empty() && !HasClip(_defaultClip))
        reader.FailUnknown("clip", _defaultClip);
}

void Animator::Wake() {
    // A clip that was started before Wake is left to play on.
    if (_playAutomatically && !_clip)
        Play();
}

void Animator::OnSpawn() {
    Stop();
    _clip = nullptr;
    _frame = 0;
    if (_playAutomatically)
        Play();
}

const AnimationClip* Animator::FindClip(std::string_view name) const {
    return _library ? _library->Find(name) : nullptr;
}

const AnimationClip* Animator::DefaultClip() const {
    // The front exists because a ClipLibrary without clips is refused on loading.
    return _library && _defaultClip.empty() ? &_library->Clips().front() : FindClip(_defaultClip);
}

void Animator::Play(const AnimationClip& clip, std::optional<float> fps) {
    // Comes before the early return, so a clip that is already playing takes the new rate but
    // keeps its frame and progress.
    SetClipFps(fps.value_or(clip.fps));
    _isPaused = false;
    if (_isPlaying && _clip == &clip)
        return;
    _clip = &clip;
    _direction = 1;
    _progress = 0.0f;
    _isPlaying = true;
    _isFirstFramePending = true;
    Show(0);
}

void Animator::Play(std::string_view name, std::optional<float> fps) {
    if (const AnimationClip* clip = FindClip(name))
        Play(*clip, fps);
}

void Animator::Play() {
    if (const AnimationClip* clip = DefaultClip())
        Play(*clip);
}

void Animator::SetClipFps(float fps) {
    // A rate of 0 holds the current frame while the clip still counts as playing.
    _fps = fps > 0.0f ? std::min(fps, MaxFps) : 0.0f;
}

void Animator::LateUpdate() {
    const float seconds = _unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    if (!IsRunning() || seconds <= 0.0f)
        return;
    // At 10 frames a second, 0.25 seconds add 2.5: two steps follow and 0.5 is kept for later.
    // Added before the first frame is announced, so that a handler's Play clears it and the new
    // clip doesn't inherit this time.
    _progress += seconds * _fps;
    // The flag is cleared before the handlers run; one that starts another clip sets it again for
    // the next LateUpdate.
    if (std::exchange(_isFirstFramePending, false))
        AnnounceFrame();
    // A handler that starts a clip clears the progress, which ends this loop too.
    while (_progress >= 1.0f && IsRunning()) {
        _progress -= 1.0f;
        Step();
    }
}

void Animator::Step() {
    const std::optional<int> next = NextFrameIndex();
    if (!next) {
        // Must precede the signal: a handler that plays the same clip again would otherwise meet
        // the early return in Play.
        _isPlaying = false;
        clipCompleted.Raise(*this, *_clip);
        return;
    }
    // A loop of a single frame comes back to itself: its picture is not written again, but its
    // event is announced each time.
    if (*next != _frame)
        Show(*next);
    AnnounceFrame();
}

// None at the end of a clip that plays once.
std::optional<int> Animator::NextFrameIndex() {
    const int next = _frame + _direction;
    if (next >= 0 && next < _clip->FrameCount())
        return next;
    if (_clip->wrap == ClipWrap::Once)
        return std::nullopt;
    if (_clip->wrap == ClipWrap::Loop)
        return _clip->loopFrom;
    // With four frames the order is 0 1 2 3 2 1 0 1, so the end frames are not doubled. The clamp
    // serves a clip of one frame, where the step back would give -1.
    _direction = -_direction;
    return std::clamp(_frame + _direction, 0, _clip->FrameCount() - 1);
}

void Animator::Show(int frame) {
    _frame = frame;
    if (Sprite* sprite = Owner().Get<Sprite>())
        sprite->SetPicture(_clip->frames[static_cast<size_t>(frame)]);
}

void Animator::AnnounceFrame() {
    if (std::ranges::find(_clip->events, _frame) != _clip->events.end())
        eventFrameReached.Raise(*this, *_clip, _frame);
}

} // namespace kestrune
