// shell/PickupSignals.h — the "+1" pop-up signals of the gem and item pickups, cleared when the
// player opens their bar so that no old pop-up shows late.
#pragma once

// The 34 gem signals.
void ClearGemPickupSignals();
// The 13 item signals.
void ClearItemPickupSignals();
