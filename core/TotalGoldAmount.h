// core/TotalGoldAmount.h — the gold display and the big-number formatter.
#pragma once
#include <string>

#include "engine/Component.h"
#include "persistence/IDataPersistence.h"

namespace engine {
class Label;
class Object;
}  // namespace engine

class TotalGoldAmount : public engine::Component, public IDataPersistence {
public:
    // Saved: gold.
    static inline float totalGold = 0.0f;

    // The big-number formatters: below a million a whole number, above it the quotient by the
    // largest power of a thousand (1e6 … 1e72) with up to three decimals and its number name.
    // Short names of the chosen language: the formatter of almost every amount.
    static std::string FormatCoinsDoubleOneLetter(double coins);
    // Long names of the chosen language: the balance label and the gold pop-ups.
    static std::string FormatCoinsDouble(double coins);
    // Single precision with fixed English short names up to 1e36.
    static std::string FormatCoins(float coins);
    // The same with fixed English long names.
    static std::string FormatCoinsFull(float coins);

    void LoadData(const GameDataJSON& data) override;
    void SaveData(GameDataJSON& data) override;

    // Shows the saved-game notice for 1.5 s.
    void SaveText();

#ifndef NDEBUG
    // Developer buttons: each changes the balance or the stock once per press.
    void plussGold();
    void pluss1T();
    void pluss1B();
    void pluss1M();
    void pluss100K();
    void pluss1K();
    void plussGoldChest();
    void resetSpesific();
    void deleteAllPrefs();
#endif

    // Scene references.
    engine::Label* goldAmountText = nullptr;
    engine::Object* textParent = nullptr;
    engine::Object* barrelParent = nullptr;
    engine::Object* savedGameText = nullptr;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Sequence ReturnTextFromPoolDelayed(engine::Object* goldText, float delayTime);
    engine::Sequence wait2();
    // The one-time import of the gold total of the older save files.
    void wait();
    void ShowGoldPopUp(engine::Object& parent, float scale, double amount);
};
