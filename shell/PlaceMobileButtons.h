// shell/PlaceMobileButtons.h — the phone layout: whether the game runs as a phone game.
#pragma once
#include "engine/Component.h"

class PlaceMobileButtons : public engine::Component {
public:
    // The phone flag: set when the scene starts with the phone layout, never cleared.
    static inline bool isMobile = false;
    // The fold-phone variant of the phone layout.
    static inline bool isFoldPhone = false;

    // The scene was built with the phone layout.
    bool phoneLayout = false;

protected:
    void Awake() override;
};
