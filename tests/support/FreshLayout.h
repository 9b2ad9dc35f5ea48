// tests/support/FreshLayout.h — the scene options of one layout, for the layout tests that build
// the game in each layout in turn.
#pragma once

#include "scene/GameScene.h"
#include "shell/PlaceMobileButtons.h"

namespace testsupport {

// The phone or the desktop layout, whichever scene this process built before: a phone scene
// leaves the phone flags up, and the layout read at start-up would take them over.
inline GameSceneOptions FreshLayout(bool desktop) {
    PlaceMobileButtons::isMobile = false;
    PlaceMobileButtons::isFoldPhone = false;
    GameSceneOptions options;
    options.desktop = desktop;
    return options;
}

}  // namespace testsupport
