// bench/MeasuredFrame.h — one measured frame, kept out of line so that an instruction counter
// can count it alone: tools/frame-instructions.sh runs a benchmark under callgrind collecting
// only inside MeasuredFrame.
#pragma once

#include "engine/Scene.h"

[[gnu::noinline]] inline void MeasuredFrame(engine::Scene& scene, float seconds) {
    scene.RunFrame(seconds);
}
