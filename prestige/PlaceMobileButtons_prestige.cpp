// prestige/PlaceMobileButtons_prestige.cpp — the phone layout's prestige part: the node frames of
// the skill tree.
#include "engine/Fields.h"
#include "engine/Object.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"

static const engine::FieldTable kPrestigeFields{"PlaceMobileButtons",
                                                {BRINDLE_FIELD(PlaceMobileButtons, isPrestigeTooltipOpen)}};

// Closes the frame opened last, with its backdrop.
void PlaceMobileButtons::ClosePrestigeFrame() {
    if (AudioManager::audioMuted == 1 && audioManager) audioManager->Play("UIClick1");
    isPrestigeTooltipOpen = false;
    if (prestigeFrameNumber >= 0 && static_cast<size_t>(prestigeFrameNumber) < toolTipFrames.size() &&
        toolTipFrames[static_cast<size_t>(prestigeFrameNumber)])
        toolTipFrames[static_cast<size_t>(prestigeFrameNumber)]->SetActive(false);
    if (darkPrestigeUpgeade) darkPrestigeUpgeade->SetActive(false);
}
