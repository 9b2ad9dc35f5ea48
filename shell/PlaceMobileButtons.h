// shell/PlaceMobileButtons.h — the phone layout: the phone flags, the start-up re-layout of the
// screen for a portrait phone, and the tab bar at the bottom with its frames and misc menu.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class Button;
class Label;
class Object;
}  // namespace engine

class AudioManager;
class SkillTree;
class UpdateGame;

// The groups of the information page (the three special chests and the credits) that the phone
// moves into its information frame: each group's place in the frame and its scale there. The
// scene lays the groups' texts out for these.
struct PhoneInfoGroup {
    const char* group;
    engine::Vector2 at;
    float scale;
};
inline constexpr PhoneInfoGroup kPhoneInfoGroups[] = {
    {"reinforcedText", {-4, 213}, 0.9f},
    {"enchantedText", {-4, -7}, 0.87f},
    {"bossChestText", {-4, -300}, 0.87f},
    // The credits close the page, under the three groups of chests.
    {"devInfoText", {-4, -500}, 0.92f},
};

class PlaceMobileButtons : public engine::Component {
public:
    // The phone flag: set as this component is created, never cleared.
    static inline bool isMobile = false;
    // The fold-phone variant of the phone layout, from the device model.
    static inline bool isFoldPhone = false;
    // True while the items tab is the open tab.
    static inline bool isInItemsTab = false;
    // True while a skill-tree node frame is open.
    static inline bool isPrestigeTooltipOpen = false;

    // Whether a device model is one of the fold phones.
    static bool IsFoldPhoneModel(std::string_view model);

    // A rectangle anchored and pivoted as given, then put at its anchor.
    static void SetAnchor(engine::Object* rectTransform, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                          engine::Vector2 pivot);

    // The tab bar.
    void SetAllTransformBack();
    void OpenJustChests();
    void OpenCursors();
    void OpenShop();
    void OpenItems();
    void OpenTreasures();
    void OpenRareTreasure();
    void OpenPrestige();
    void OpenMisc();
    // The misc menu and its sub-screens.
    void OpenSettings();
    void OpenInformation();
    void OpenAchivements();
    void OpenStats();
    void CloseCurrentMisc();
    // The damage pop-ups of the chest background.
    void OpenActiveOrPassive(bool isActive);
    void CloseActiveOrPassive();

    // The names of the other panels' objects that the start-up re-layout looks for.
    static std::span<const char* const> LayoutNames();

    // Phone re-layout steps of the start-up.
    void SetShopAndCursors();
    void SetRareTreasureFrame();
    void SetPrestigeScreen();

    // Tap tooltips.
    void OpenShopTooltips(int shopItem);
    void CloseShopToolTip();
    void OpenCursorTooltips(int cursorItem);
    void CloseCursorToolTip();
    void OpenTreasureTooltip(int treasureNumber);
    void CloseTreasureTooltip();
    void OpenRareTreasureFrame();
    void CloseRareTreasureFrame();
    void OpenRareTreasureTooltip(int tooltip);
    void CloseRareTreasureTooltip();
    void SetAchFrame();
    void CloseAchFrame();
    // The info buttons of the shop and of the cursors, by what the player has bought.
    void CheckShopQuestionMarks();
    void ResetShopInfoBtn();
    void CheckCursorInfo();
    // Writes each info label's words in the language on show, for what its last check found: the
    // checks call it, and so does a language switch, which leaves the buttons as they are.
    void WriteInfoWords();

    // Height of the chosen tab's button.
    float setTransformPos = -10;
    int miscButton = 0;
    bool isPassive = false;

    // Tab buttons.
    engine::Object* chestTransform = nullptr;
    engine::Object* cursorTransform = nullptr;
    engine::Object* shopTransform = nullptr;
    engine::Object* itemsTransform = nullptr;
    engine::Object* treasureTransform = nullptr;
    engine::Object* rareTreasureTransform = nullptr;
    engine::Object* prestigeTransform = nullptr;
    engine::Object* miscTransform = nullptr;

    // Frames of the tabs.
    engine::Object* blackFrame = nullptr;
    engine::Object* cursorsFrame = nullptr;
    engine::Object* shopFrame = nullptr;
    engine::Object* itemsFrame = nullptr;
    engine::Object* treasuresFrame = nullptr;
    engine::Object* prestigeFrame = nullptr;
    engine::Object* miscFrame = nullptr;
    engine::Object* rightBar = nullptr;
    engine::Object* leftBar = nullptr;
    engine::Object* maxOr1XFrame = nullptr;
    engine::Object* rareTreasureActive = nullptr;
    engine::Object* mobileEXLicon = nullptr;

    // Misc sub-screens.
    engine::Object* settingsScreen = nullptr;
    engine::Object* mobileSettingFrame = nullptr;
    engine::Object* closeSettings = nullptr;
    engine::Object* infoFrame = nullptr;
    engine::Object* InfoClose = nullptr;
    engine::Object* statsAchFrame = nullptr;
    engine::Object* achText = nullptr;
    engine::Object* achivementsSCroll = nullptr;
    engine::Object* statsText = nullptr;
    engine::Object* statsScroll = nullptr;
    engine::Object* achStatsExitBtn = nullptr;

    // Damage pop-ups.
    engine::Object* activeBar = nullptr;
    engine::Object* activeClose = nullptr;
    engine::Object* passiveBar = nullptr;
    engine::Object* passiveClose = nullptr;

    // Start-up re-layout.
    engine::Object* UIElements = nullptr;
    engine::Object* pcSettingFrame = nullptr;
    engine::Object* musicAndSound = nullptr;
    engine::Object* resetBtn = nullptr;
    engine::Object* discrodBtn = nullptr;
    engine::Object* xTwitterBtn = nullptr;
    // Widgets only the desktop shows (window size and mode, the store link, ...).
    std::vector<engine::Object*> desktopOnlyWidgets;

    // The objects of the other panels that the phone re-lays, by their field names
    // ("chestArros", "present", "prestigeObjects", ...); the scene fills in those it has.
    std::map<std::string, engine::Object*, std::less<>> layout;
    engine::Object* gridShop = nullptr;
    engine::Object* gridCursor = nullptr;
    std::vector<engine::Object*> unlockedShop, unlockedCursor;
    engine::Button* lockpick = nullptr;
    engine::Button* cursor1 = nullptr;
    engine::Button* cursor2 = nullptr;
    engine::Button* cursor3 = nullptr;

    // Tap tooltips and info buttons.
    std::vector<engine::Object*> shopTooltips, cursorTooltips, treasureTooltips, rareTreasureTooltip;
    engine::Object* tooltipBlackFrame = nullptr;
    engine::Object* shopCloseBtn = nullptr;
    engine::Object* cursorCloseBtn = nullptr;
    engine::Object* darkTreasure = nullptr;
    engine::Object* closeTreasureTooltip = nullptr;
    engine::Object* sellTreasureFrame = nullptr;
    engine::Object* rareTreasureToolTipBlackBlock = nullptr;
    engine::Object* rareTreasureClose = nullptr;
    engine::Object* purchaseTreasureBTN = nullptr;
    engine::Object* lockedTreasureBtn = nullptr;
    engine::Object* blackACHscreen = nullptr;
    engine::Object* closeACH = nullptr;
    engine::Object* toolTipTransform = nullptr;
    engine::Object* currentAchTooltip = nullptr;
    engine::Label* cookieFoundTooltip = nullptr;
    engine::Label* cookieClickerTooptip = nullptr;
    engine::Label* usedChickenTooltip = nullptr;
    int shopTooltipNumber = 0;
    int cursorTooltipNumber = 0;
    int treasureTooltipNumber = 0;
    int rareTreasureTooltipNumber = 0;
    std::vector<engine::Button*> shopInfoBoxes, cursorInfoBoxes;
    std::vector<engine::Label*> shopInfoText, cursorInfoText;
    // What each info label says: the scene's marks until a check, then "Info" or, for a cursor
    // still locked, the chest that unlocks it.
    enum class InfoShown : std::uint8_t { Marks, Info, Locked };
    std::array<InfoShown, 16> shopInfoShown{};
    std::array<InfoShown, 18> cursorInfoShown{};

    AudioManager* audioManager = nullptr;

    // The prestige screen's node frames, entry N for upgrade N, and the backdrop behind them.
    // A tap on an upgrade opens its frame; inside a prestige its buy button buys it.
    void OpenPrestigeFrame(int upgradeNumber);
    void SetOnlyClose(int number);
    void ClosePrestigeFrame();
    void PurchasePrestigeUpgrade();
    std::vector<engine::Object*> toolTipFrames;
    int prestigeFrameNumber = 0;
    engine::Object* darkPrestigeUpgeade = nullptr;
    engine::Object* closePrestigeFrameBtn = nullptr;
    engine::Object* purchasePrestigeUpgradeBtn = nullptr;
    // The two buttons' places inside the open frame.
    float xposClose = 0;
    float yposClose = 0;
    float xposBuy = 0;
    float yposBuy = 0;
    SkillTree* skillTreeScript = nullptr;
    UpdateGame* updateScript = nullptr;

    // The resting height of a tab button.
    static constexpr float kRestingHeight = -40.5f;

protected:
    void Awake() override;

private:
    void Click();
    void SetFramesPos();
    void SetPanelsPos();
    void FindLayoutObjects();
    engine::Object* Layout(std::string_view name) const;
    engine::Sequence wait();
    engine::Sequence waitwait();
    std::array<engine::Object*, 8> TabButtons() const;
    void Raise(engine::Object* tab);
    void OpenTab(engine::Object* tab, std::initializer_list<engine::Object*> frames);
};
