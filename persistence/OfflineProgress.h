// persistence/OfflineProgress.h — the earnings of the time away: the chests the passive damage
// would have opened since the game last ran, shown in a pop-up and paid on its OK button.
#pragma once
#include "engine/Component.h"
#include "engine/Sequence.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

class OfflineProgress : public engine::Component {
public:
    // Bound to the pop-up's OK button.
    void ClickOkOnOfflineBar();

    // Scene references.
    engine::Object* offlineBar = nullptr;
    engine::Label* timePassedText = nullptr;
    engine::Label* offlineGainsText = nullptr;

    // The pending earnings, 0 until computed.
    double chestAmount = 0;
    double goldAmount = 0;
    double XPAmount = 0;

protected:
    void Start() override;
    void OnApplicationQuit() override;

private:
    engine::Sequence SetOfflineEarnings();
    engine::Sequence SetXP();
};
