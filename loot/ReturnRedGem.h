// loot/ReturnRedGem.h — a gem or item drop on the screen: it is thrown out, lies under gravity,
// flies into the items bar when the pointer passes over it (or the screen holds too much loot, or
// a reset or prestige runs), and on touching the bar credits the inventory and goes back to its pool.
#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class Object;
class Rigidbody2D;
class Transform;
}  // namespace engine
class AudioManager;

class ReturnRedGem : public engine::Component {
public:
    // Pick-up signals, one per kind: raised when a drop of that kind is credited; the inventory
    // and item views show their "+1" and clear them.
    static inline bool setQuartz = false;
    static inline bool setAmethyst = false;
    static inline bool setYellowTopaz = false;
    static inline bool setAlbite = false;
    static inline bool setRedGarnet = false;
    static inline bool setAquamarine = false;
    static inline bool setYellowSapphire = false;
    static inline bool setPinkTourmaline = false;
    static inline bool setAdventurine = false;
    static inline bool setRedRuby = false;
    static inline bool setDiamond = false;
    static inline bool SetGrandiderite = false;
    static inline bool setVioletCrystal = false;
    static inline bool setAkoyaPearl = false;
    static inline bool setPurpleRupee = false;
    static inline bool setEmerald = false;
    static inline bool setGreenDiamond = false;
    static inline bool setFireOpal = false;
    static inline bool setGemSilica = false;
    static inline bool setPinkPlort = false;
    static inline bool setGoldejSeaPearl = false;
    static inline bool setKyanite = false;
    static inline bool setBlackOpal = false;
    static inline bool setPainite = false;
    static inline bool setTanzanite = false;
    static inline bool setAstralium = false;
    static inline bool setElysiumPrism = false;
    static inline bool setAetherfireOpal = false;
    static inline bool setEldritchStarstone = false;
    static inline bool setChronolithShard = false;
    static inline bool setSideriumEssence = false;
    static inline bool setQuasarite = false;
    static inline bool setRadiantNovaStone = false;
    static inline bool setSoluniumShard = false;
    static inline bool setLockPick = false;
    static inline bool setHammer = false;
    static inline bool setKey = false;
    static inline bool setGoldenTouch = false;
    static inline bool setLootPotion = false;
    static inline bool setDamagePotion = false;
    static inline bool setXPPotion = false;
    static inline bool setScroll = false;
    static inline bool setGauntlet = false;
    static inline bool setElixir = false;
    static inline bool setRelic = false;
    static inline bool setTreasurePotion = false;
    static inline bool setKnife = false;
    // The last credited gem / item counted twice.
    static inline bool isTreasureDouble = false;
    static inline bool isItemDouble = false;

    // The flight into the bar; the caller starts it and keeps its handle.
    engine::Sequence MoveTowardsTarget(engine::Transform* redGem, engine::Transform* targetTransform);
    // After 5 ms, the flight, unless one has started meanwhile (a mini chest's gems).
    engine::Task ChestMove();
    void StartFlight();

    // Settings.
    engine::Object* targetBar = nullptr;
    std::string desktopBarName = "ItemsDropBar";
    std::string phoneBarName = "TreasureMobileBTN";
    engine::Object* audioManagerObject = nullptr;
    AudioManager* audioManager = nullptr;
    engine::Rigidbody2D* rigidbodyTreasure = nullptr;
    // The kind: gem kind 1 to 34 (0 none) or item 0 to 12 (-1 none), fixed when it is made.
    int gemKind = 0;
    int itemKind = -1;
    std::string moveToString = "ItemsBar";
    engine::SequenceHandle flight;
    bool isMoving = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnMouseEnter() override;
    void OnPointerEnter(const engine::PointerEvent& e) override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Hovered();
    void GiveBack();
};
