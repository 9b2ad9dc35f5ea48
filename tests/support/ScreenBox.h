// tests/support/ScreenBox.h — an object's rectangle as it stands on the screen, in world units,
// for the layout tests that check where a bar puts its contents.
#pragma once

#include <algorithm>

#include "engine/Object.h"

namespace testsupport {

struct ScreenBox {
    float left, bottom, right, top;
    explicit ScreenBox(const engine::Object& o) {
        const auto corners = o.rect().WorldCorners();
        left = corners[0].x, bottom = corners[0].y, right = corners[2].x, top = corners[2].y;
    }
    ScreenBox(float left, float bottom, float right, float top)
        : left(left), bottom(bottom), right(right), top(top) {}
    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
    float MiddleX() const { return (left + right) / 2; }
    float MiddleY() const { return (bottom + top) / 2; }
    // Within `o`, give or take half a unit.
    bool Inside(const ScreenBox& o) const {
        const float slack = 0.5f;
        return left >= o.left - slack && right <= o.right + slack && bottom >= o.bottom - slack &&
               top <= o.top + slack;
    }
    bool Overlaps(const ScreenBox& o) const {
        return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
    }
    // The part of this box inside `o` (empty, right of left or below bottom, when they don't meet).
    ScreenBox Within(const ScreenBox& o) const {
        return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right),
                std::min(top, o.top)};
    }
};

}  // namespace testsupport
