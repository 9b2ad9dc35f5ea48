// engine/FrameSystemHook.h — lets an engine area (input, physics) take part in the frames of the
// scene that uses it without anyone having to add it by hand, and leave when that scene goes.
#pragma once

namespace engine {

class FrameSystem;
class Scene;

// Adds `system` to `scene` unless it already takes part there. When the scene is destroyed the
// system is taken out again, so a later scene (even one at the same address) adds it afresh.
void JoinScene(FrameSystem& system, Scene& scene);

// Whether `system` takes part in `scene`'s frames.
bool HasJoined(const FrameSystem& system, const Scene& scene);

// A number that names this joining of `system` to `scene` (0: not joined). A scene that ends
// and another that takes its place never share one, so state kept for a scene can tell.
unsigned long long MembershipId(const FrameSystem& system, const Scene& scene);

}  // namespace engine
