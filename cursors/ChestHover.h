// cursors/ChestHover.h — the pointer over the chest: on the desktop it takes the picture of the
// equipped cursor while over the chest, and the system's own pointer elsewhere.
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Input.h"

class ChestHover : public engine::Component {
public:
    // False: the equipped cursor's picture is applied again by the next frame. Items that end
    // their own pointer lower it.
    static inline bool itemCursorActive = false;

    // The equipped cursor's picture, or the default pointer when none is equipped.
    void CheckAllCursors();

    // The 21 pointer pictures, cursor 1 first (cursor1 … cursor21), set in the scene.
    std::array<engine::Texture, 21> cursors{};

protected:
    void Update() override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnPointerExit(const engine::PointerEvent& e) override;

private:
    // The equipped cursor's picture, or null when none is equipped.
    const engine::Texture* EquippedPicture() const;
};
