// loot/ReturnToPools.h — a gold coin on the screen: it fixes its value when thrown out, lies under
// gravity, flies into the gold bar when the pointer passes over it (or the screen holds too much
// loot, or a reset or prestige runs) and credits the gold balance there, or is banked in the gold
// barrel when it falls into it.
#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Object;
class Rigidbody2D;
class Transform;
}  // namespace engine
class AudioManager;

class ReturnToPools : public engine::Component {
public:
    // A coin reached the gold bar / fell into the barrel; the gold display shows a pop-up.
    static inline bool plussGold = false;
    static inline bool plussGoldBarrel = false;
    // The gold value of the last collected coin.
    static inline double goldCountDouble = 0;

    // The value factor of every coin: the gold bonuses summed in single precision.
    static double coinGoldFactor();

    engine::Sequence MoveTowardsTarget(engine::Transform* goldTransform, engine::Transform* targetTransform);
    void StartFlight();
    void PlayAudio();

    // The bar and barrel credits of each kind.
    void BasicCoinGold() { CreditBar(1); }
    void GoldCoin5X() { CreditBar(5); }
    void GoldCoin10X() { CreditBar(10); }
    void GoldCoin25X() { CreditBar(25); }
    void GoldCoin100X() { CreditBar(100); }
    void BasicCoinGoldBarrel() { CreditBarrel(1); }
    void Barrel5XCoin() { CreditBarrel(5); }
    void Barrel10XCoin() { CreditBarrel(10); }
    void Barrel25XCoin() { CreditBarrel(25); }
    void Barrel100XCoin() { CreditBarrel(100); }

    // The coin's base value, fixed when it is thrown out.
    double maxGoldDouble = 0;
    engine::Object* audioManagerObject = nullptr;
    AudioManager* audioManager = nullptr;
    engine::Rigidbody2D* rigidbodyGold = nullptr;
    bool isNormalGold = false;
    bool is5XGold = false;
    bool is10xGold = false;
    bool is25xGold = false;
    bool is100xGold = false;
    std::string goldBarName = "TotalGoldBar";
    engine::Object* goldBar = nullptr;
    engine::SequenceHandle moveGold;
    bool isMoving = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnMouseEnter() override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

private:
    int Multiplier() const;
    void CreditBar(int multiplier);
    void CreditBarrel(int multiplier);
    void GiveBack();
    void Hovered();
};
