// The pictures of the 25 rare treasures, each drawn by a recipe of its own.
#pragma once

#include "app/ArtPen.h"

namespace app::art {

inline constexpr int kRareTreasureKinds = 25;

// Paints rare treasure `index` (1 the skull ... 25 the rubber chicken, in the collection's order)
// over the pen's frame, on a faint glow of its own colour.
void PaintRareTreasure(const Pen& p, int index);

}  // namespace app::art
