// The rare treasures in the whole game: a find's sequence from the click to the bonus, the bonuses
// and their once-only raises, what a restart brings back, the collection's reset look, the
// chicken's choice and the purchase of a missing treasure.
#include "treasures/RareTreasures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/ClickPower.h"
#include "core/UpdateGame.h"
#include "engine/Animation.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/SpecialUpgradesButtons.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "loot/SpawnRewards.h"
#include "persistence/DataPersistenceManager.h"
#include "persistence/GameDataJSON.h"
#include "persistence/SaveSystem.h"
#include "prestige/PlayerLevel.h"
#include "prestige/SkillTree.h"
#include "records/Stats.h"
#include "shell/AudioManager.h"
#include "tests/support/GameHarness.h"
#include "treasures/RareTreasureKind.h"
#include "treasures/treasuresClick.h"

namespace {

using raretreasures::Kind;
using testsupport::GameHarness;

const engine::Color kWhite{1, 1, 1, 1};

class RareTreasuresGame : public ::testing::Test {
protected:
    explicit RareTreasuresGame(GameSceneOptions options = {}) : game(options) {}
    void SetUp() override {
        game.StartGame(1.1f);
        AudioManager::audioMuted = 1;
        game.ClearSounds();
    }

    // A chest throws the treasure: its roll succeeds; then it lies still where a click reaches it.
    engine::Object& Drop(int number) {
        auto* spawner = game.scene().FindComponent<SpawnRewards>(true);
        game.harness().ScriptInts({1});
        spawner->RareTreasureRoll(number);
        engine::Random::ClearScript();
        engine::Object& o = game.Object(Kind(number).objectName);
        o.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        o.GetComponent<engine::Rigidbody2D>()->SetVelocity({0, 0});
        return o;
    }
    // The collection grants a pending treasure in its next frame.
    void Hand(int number) {
        *Kind(number).pending = true;
        treasuresClick::clickedARareTreasure = true;
        game.Frames(1);
    }
    // A player's click on a thrown treasure, where the camera shows it.
    void ClickInWorld(engine::Object& o) {
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(o.transform().position());
        engine::Input::FeedPointerMove(at.x, at.y);
        engine::Input::FeedPointerDown();
        engine::Input::FeedPointerUp();
        game.Frames(2);
    }
    bool Played(const std::string& clip) const {
        const auto sounds = game.Sounds();
        return std::find(sounds.begin(), sounds.end(), clip) != sounds.end();
    }
    RareTreasures& treasures() { return game.Get<RareTreasures>("RareTreasures"); }
    // The collection's icon (another screen may use the same name for its own icon).
    engine::Color IconColor(int number) {
        return treasures().icons[static_cast<size_t>(number - 1)]->color();
    }

    GameHarness game;
};

TEST_F(RareTreasuresGame, TheCookiesFirstFindRaisesTheDropChancesOnceInSinglePrecision) {
    const float astralium = SpawnRewards::astraliumBaseChance;
    ASSERT_EQ(SpawnRewards::quartzBaseChance, 1.6f);
    ASSERT_EQ(SpawnRewards::tanzaniteBaseChance, 0.15f);
    const int found = Stats::rareTreasuresFound;
    Hand(16);
    EXPECT_EQ(RareTreasures::cookieFound, 1);
    EXPECT_EQ(Stats::rareTreasuresFound, found + 1);
    EXPECT_EQ(SpawnRewards::doubleRareDropChance, 5.0f);
    EXPECT_EQ(SpawnRewards::quartzBaseChance, 1.8000001f);
    EXPECT_EQ(SpawnRewards::tanzaniteBaseChance, 0.35000002f);
    EXPECT_EQ(SpawnRewards::astraliumBaseChance, astralium);
    EXPECT_EQ(Stats::treasureDropChanceIncrease, 0.2f);
    EXPECT_EQ(RareTreasures::cookieGold, 0.5f);
    EXPECT_EQ(RareTreasures::cookieXP, 0.5f);
    EXPECT_EQ(RareTreasures::cookiePassive, 0.75f);
    EXPECT_EQ(RareTreasures::cookieActive, 0.75f);
    EXPECT_EQ(RareTreasures::cookieCritChance, 3.0f);
    EXPECT_EQ(RareTreasures::cookieCritDamage, 1.5f);
    // The flags are raised for their owners, which serve them in the same frame's later steps or
    // the next one.
    EXPECT_EQ(game.Text("cookieText"), "COOKIE");
    EXPECT_EQ(IconColor(16), kWhite);
    EXPECT_TRUE(game.Object("cookieFoundHover").activeSelf());
    EXPECT_FALSE(game.Object("cookieNotFoundHover").activeSelf());

    // Granted again (as at a start-up), the raises are not repeated and nothing more is counted.
    Hand(16);
    EXPECT_EQ(SpawnRewards::doubleRareDropChance, 5.0f);
    EXPECT_EQ(SpawnRewards::quartzBaseChance, 1.8000001f);
    EXPECT_EQ(Stats::treasureDropChanceIncrease, 0.2f);
    EXPECT_EQ(Stats::rareTreasuresFound, found + 1);
}

TEST_F(RareTreasuresGame, EachBonusWritesItsOwnValuesAndRaisesOthersOnlyAtTheFirstFind) {
    struct Case {
        int number;
        const float* value;
        float expected;
    };
    const Case cases[] = {
        {1, &RareTreasures::skullPassiveDamage, 0.03f},
        {3, &RareTreasures::swordCrit, 0.3f},
        {5, &SpawnRewards::doubleRareDropChance, 4.0f},
        {7, &ClickPower::cursor21PassiveDamageIncrement, ClickPower::cursor21PassiveDamageIncrement + 1.0f},
        {8, &SpecialUpgradesButtons::lockPickDropChanceIncrement,
         SpecialUpgradesButtons::lockPickDropChanceIncrement + 0.004f},
        {13, &SpawnRewards::doubleRareDropChance, 11.0f},
        {17, &RareTreasures::presentCriDamageBuff, 0.5f},
        {20, &RareTreasures::envelopeReinforcedChance, 0.2f},
        {21, &UpdateGame::treasurePotionChance, 0.5f},
        {23, &RareTreasures::scrollRareTreasureActiveDamage, 0.04f},
    };
    const int timerMinus = SpecialUpgradesButtons::miniChestSpawnTimerMinus;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        Hand(c.number);
        EXPECT_EQ(*c.value, c.expected);
        Hand(c.number);
        EXPECT_EQ(*c.value, c.expected);
    }
    EXPECT_EQ(SpecialUpgradesButtons::miniChestSpawnTimerMinus, timerMinus + 1);

    Hand(14);
    EXPECT_EQ(RareTreasures::lootPotionPillStack + RareTreasures::damagePotionPillStack +
                  RareTreasures::XPPotionPillStack + RareTreasures::elixirPillStack,
              4);
}

// The whole find of the 100X gold coin, as the player sees it, on both layouts.
class FoundSequence : public RareTreasuresGame, public ::testing::WithParamInterface<bool> {
protected:
    FoundSequence() : RareTreasuresGame(GameSceneOptions{GetParam()}) {}
};

TEST_P(FoundSequence, TheCoinIsHiddenAtTheClickFlaggedAfterTheSequenceAndCountedTheFrameAfter) {
    const int found = Stats::rareTreasuresFound;
    engine::Object& coin = Drop(19);
    ASSERT_TRUE(coin.activeSelf());
    ClickInWorld(coin);

    // At once: weightless, invisible, inert, and the banner up.
    EXPECT_EQ(coin.GetComponent<engine::Rigidbody2D>()->gravityScale(), 0.0f);
    EXPECT_FALSE(coin.GetComponent<engine::Button>()->interactable());
    EXPECT_EQ(coin.GetComponent<engine::Image>()->color().a, 0.0f);
    EXPECT_FALSE(coin.GetComponent<engine::Image>()->raycastTarget());
    EXPECT_FALSE(coin.GetComponent<engine::Collider2D>()->enabled());
    EXPECT_TRUE(game.Object("treasuresBar").activeSelf());
    EXPECT_EQ(game.Text("foundRareTreasurePopUp_text"), "YOU FOUND A 100X GOLD COIN!");
    engine::Object& icon = game.Object("banner.coin100XIcon");
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_EQ(icon.transform().localPosition().x, 0.0f);
    EXPECT_EQ(icon.transform().localPosition().y, -17.0f);
    EXPECT_EQ(icon.transform().localScale().x, 2.054635f);
    EXPECT_EQ(icon.transform().localScale().z, 0.0f);
    EXPECT_TRUE(Played("RareTreasureSound1") || Played("RareTreasureSound2"));
    EXPECT_EQ(Stats::rareTreasuresFound, found);

    // A further click reaches nothing: the find runs once.
    ClickInWorld(coin);
    EXPECT_EQ(game.Text("foundRareTreasurePopUp_text"), "YOU FOUND A 100X GOLD COIN!");

    game.RunFor(1.98f);
    EXPECT_FALSE(game.Object("treasuresBar").activeSelf());
    EXPECT_TRUE(Played("PrestigeAnimSound"));
    auto* animation = icon.GetComponent<engine::Animation>();
    EXPECT_TRUE(animation->IsPlaying(GetParam() ? "treasuresAnimation" : "TreasureAnimMobile"));

    // 0.65 s later the coin is handed over, flagged only in the collection's next frame.
    int frames = 0;
    while (!RareTreasures::got100X && frames < 60) {
        game.Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * testsupport::Harness::kFrameTime, 0.65f, 0.05f);
    EXPECT_FALSE(icon.activeSelf());
    EXPECT_FALSE(coin.activeSelf());
    EXPECT_TRUE(game.Object("coin100XPopUp").activeSelf());
    EXPECT_TRUE(game.Object("exPopUp").activeSelf());
    EXPECT_TRUE(game.Object("exPopUpNextPage").activeSelf());
    EXPECT_FALSE(game.Object("exPopUpPreviousPage").activeSelf());
    EXPECT_EQ(RareTreasures::coin100XFound, 0);
    EXPECT_EQ(Stats::rareTreasuresFound, found);
    game.Frames(1);
    EXPECT_FALSE(RareTreasures::got100X);
    EXPECT_EQ(RareTreasures::coin100XFound, 1);
    EXPECT_EQ(Stats::rareTreasuresFound, found + 1);
    EXPECT_EQ(game.Text("coin100XText"), "100X GOLD COIN");
}

TEST_F(RareTreasuresGame, AThrownTreasureWhoseFindRunsIsNotThrownAgainAndASaveMeanwhileHoldsNoFind) {
    engine::Object& coin = Drop(19);
    ClickInWorld(coin);
    game.RunFor(1.0f);
    const auto* spawner = game.scene().FindComponent<SpawnRewards>(true);
    // A second lucky roll during the find leaves the hidden coin where it is.
    game.harness().ScriptInts({1});
    const_cast<SpawnRewards*>(spawner)->RareTreasureRoll(19);
    engine::Random::ClearScript();
    EXPECT_EQ(coin.GetComponent<engine::Image>()->color().a, 0.0f);
    EXPECT_FALSE(coin.GetComponent<engine::Button>()->interactable());

    // A save in the middle of the find keeps neither the count nor the flag.
    GameDataJSON data;
    treasures().SaveData(data);
    EXPECT_EQ(data.coin100XFound, 0);
    EXPECT_EQ(Stats::rareTreasuresFound, 0);

    // Handed over and not yet flagged, it is still not thrown.
    for (int frames = 0; !RareTreasures::got100X && frames < 100; ++frames) game.Frames(1);
    ASSERT_TRUE(RareTreasures::got100X);
    game.harness().ScriptInts({1});
    const_cast<SpawnRewards*>(spawner)->RareTreasureRoll(19);
    engine::Random::ClearScript();
    EXPECT_FALSE(coin.activeSelf());
    game.Frames(1);
    EXPECT_EQ(Stats::rareTreasuresFound, 1);
}

TEST_F(RareTreasuresGame, FindsEndingInOneFrameAreGrantedTogetherAndMarkTheirPages) {
    *Kind(16).pending = true;
    *Kind(17).pending = true;
    treasuresClick::clickedARareTreasure = true;
    game.Frames(1);
    EXPECT_EQ(RareTreasures::cookieFound, 1);
    EXPECT_EQ(RareTreasures::presentFound, 1);
    EXPECT_EQ(Stats::rareTreasuresFound, 2);
    EXPECT_FALSE(treasuresClick::clickedARareTreasure);
    // Found after the first second, a find lights the phone's tab marker.
    EXPECT_TRUE(game.Object("mobileEXLicon").activeSelf());

    // Not while the player is looking at the collection.
    game.Click("rareTreasureTransform");
    game.Click("rareTreasureOpenBtn");
    ASSERT_FALSE(game.Object("mobileEXLicon").activeSelf());
    Hand(18);
    EXPECT_EQ(RareTreasures::axeFound, 1);
    EXPECT_FALSE(game.Object("mobileEXLicon").activeSelf());
}

TEST_F(RareTreasuresGame, TheMarkersGoOutOnThePageShownAndThePagesTurnWithAClick) {
    auto& rare = treasures();
    for (engine::Object* marker : {rare.exPopUp, rare.previousPagePopUp, rare.nextPagePopUp})
        marker->SetActive(true);
    game.Click("rareTreasureTransform");
    game.Click("rareTreasureOpenBtn");
    EXPECT_TRUE(rare.rareTreasureScreen->activeInHierarchy());
    game.Frames(1);
    EXPECT_FALSE(rare.exPopUp->activeSelf());
    // On the phone both page markers go as soon as the collection shows.
    EXPECT_FALSE(rare.previousPagePopUp->activeSelf());
    EXPECT_FALSE(rare.nextPagePopUp->activeSelf());

    game.ClearSounds();
    rare.NextPage();
    EXPECT_FALSE(rare.page1->activeSelf());
    EXPECT_TRUE(rare.page2->activeSelf());
    rare.PreviousPage();
    EXPECT_TRUE(rare.page1->activeSelf());
    EXPECT_EQ(game.Sounds(), (std::vector<std::string>{"UIClick1", "UIClick1"}));
}

TEST_F(RareTreasuresGame, ResetShowsEveryTreasureMissingAndKeepsTheFlags) {
    Hand(1);
    Hand(25);
    treasures().ResetRareTreasures();
    EXPECT_EQ(RareTreasures::skullFound, 1);
    EXPECT_EQ(RareTreasures::chickenFound, 1);
    for (const RareTreasureKind& kind : raretreasures::kCatalogue) {
        SCOPED_TRACE(kind.number);
        auto& label = game.Get<engine::Label>(kind.nameLabel);
        EXPECT_EQ(label.text(), "?????");
        EXPECT_EQ(label.fontSize(), 36);
        EXPECT_EQ(label.color(), (engine::Color{0.376f, 0.376f, 0.376f, 1}));
        EXPECT_EQ(IconColor(kind.number), (engine::Color{0, 0, 0, 0.5f}));
        EXPECT_TRUE(game.Object(kind.notFoundHover).activeSelf());
        EXPECT_FALSE(game.Object(kind.foundHover).activeSelf());
    }
}

TEST_F(RareTreasuresGame, AnIconWithoutAnImageIsWarnedAboutAndLeftAlone) {
    engine::Object& bar = game.Object("coin100XTextBar");
    treasures().ChangeAlpha(&bar, engine::Color{1, 1, 1, 1}, 0.5f);
    EXPECT_EQ(
        game.logs().Texts(engine::LogLevel::Warning),
        std::vector<std::string>{"The target object coin100XTextBar has no image to change the alpha of"});
}

// The purchase of the first missing treasure for 200 skill points.
TEST_F(RareTreasuresGame, APurchaseGrantsTheFirstMissingTreasureInItsOwnOrder) {
    struct Case {
        std::vector<int> found;
        int granted;
    };
    const Case cases[] = {{{}, 1}, {{1}, 3}, {{1, 3, 4}, 2}, {{1, 2, 3, 4, 5, 6}, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.granted);
        for (const RareTreasureKind& kind : raretreasures::kCatalogue) *kind.found = 0;
        for (int number : c.found) *Kind(number).found = 1;
        const float increase = Stats::treasureDropChanceIncrease;
        const int count = Stats::rareTreasuresFound;
        PlayerLevel::skillPoints = 200;
        game.ClearSounds();
        treasures().PurchaseMissingTreasures();
        EXPECT_EQ(PlayerLevel::skillPoints, 0);
        EXPECT_EQ(*Kind(c.granted).found, 1);
        EXPECT_EQ(IconColor(c.granted), kWhite);
        EXPECT_TRUE(game.Object(Kind(c.granted).foundHover).activeSelf());
        EXPECT_EQ(Stats::rareTreasuresFound, count + 1);
        EXPECT_FALSE(Played("Error"));
        EXPECT_TRUE(Played("RareTreasureSound1") || Played("RareTreasureSound2"));
        // The trophy brings its once-only raise with it.
        EXPECT_EQ(Stats::treasureDropChanceIncrease, increase + (c.granted == 2 ? 0.05f : 0.0f));
    }
}

TEST_F(RareTreasuresGame, APurchaseWithTooFewPointsIsRefusedWithASound) {
    PlayerLevel::skillPoints = 199;
    treasures().PurchaseMissingTreasures();
    EXPECT_EQ(PlayerLevel::skillPoints, 199);
    EXPECT_EQ(RareTreasures::skullFound, 0);
    EXPECT_EQ(Stats::rareTreasuresFound, 0);
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"Error"});
}

TEST_F(RareTreasuresGame, WithEveryTreasureFoundButTooFewCountedAPurchaseCostsNothingAndClosesTheShop) {
    for (const RareTreasureKind& kind : raretreasures::kCatalogue) *kind.found = 1;
    Stats::rareTreasuresFound = 24;
    PlayerLevel::skillPoints = 500;
    treasures().PurchaseMissingTreasures();
    EXPECT_EQ(PlayerLevel::skillPoints, 500);
    EXPECT_TRUE(game.Sounds().empty());
    EXPECT_EQ(Stats::rareTreasuresFound, 25);
    EXPECT_TRUE(RareTreasures::allTreasuresFound);
    EXPECT_FALSE(treasures().RareTreasureButton->interactable());
    EXPECT_TRUE(game.Object("hudredPercentText").activeSelf());
    EXPECT_TRUE(game.Object("allTreasuresHover").activeSelf());
    EXPECT_FALSE(game.Object("treasureButtonPriceText").activeSelf());
    EXPECT_FALSE(game.Object("treasureHoverUnlocked").activeSelf());
    // Closed for good: a later purchase does nothing.
    treasures().PurchaseMissingTreasures();
    EXPECT_EQ(PlayerLevel::skillPoints, 500);
}

TEST_F(RareTreasuresGame, ThePriceLineTurnsGreenAtTwoHundredPoints) {
    PlayerLevel::skillPoints = 199;
    game.Frames(1);
    EXPECT_EQ(game.Get<engine::Label>("rareTreasureBuyText").color(), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(game.Text("rareTreasureBuyTextHover"),
              Localization::priceEqual + " <color=red>" + Localization::skillPoints200);
    PlayerLevel::skillPoints = 200;
    game.Frames(1);
    EXPECT_EQ(game.Get<engine::Label>("rareTreasureBuyText").color(), (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(game.Text("rareTreasureBuyTextHover"),
              Localization::priceEqual + " <color=green>" + Localization::skillPoints200);
}

// The rubber chicken's one choice.
TEST_F(RareTreasuresGame, TheChickenOffersAQuarterOfEachTotalAndRaisesTheChosenRelicBuffOnce) {
    auto& rare = treasures();
    rare.ClickOnChicken();
    EXPECT_FALSE(rare.chooseBar->activeSelf());  // not found yet
    Hand(25);
    SkillTree::skillTreeActiveDamage = 10;
    RareTreasures::swordActive = 0.05f;
    RareTreasures::guitarActiveAndPassive = 0.2f;
    RareTreasures::cookieActive = 0.75f;
    UseConsumable::relicPermaActiveDamage = 1;
    SkillTree::skillTreeCritChance = 6;
    UseConsumable::relicPermaTreasureBuff = 0.05f;
    Stats::treasureDropChanceIncrease = 0.4f;
    game.Click("rareTreasureTransform");
    game.Click("rareTreasureOpenBtn");
    game.ClearSounds();
    game.Click("chickenIcon");
    EXPECT_TRUE(rare.chooseBar->activeSelf());
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"UIClick1"});
    EXPECT_EQ(game.Text("chooseActiveDamageText"), "+300" + Localization::activeDamageScring);
    EXPECT_EQ(game.Text("chooseActiveDamageText"), "+300% Active damage ");
    EXPECT_EQ(game.Text("chooseCritChanceText"), "+1.50" + Localization::critChanceString);
    EXPECT_EQ(game.Text("chooseTreasureDropChanceText"), "+0.11" + Localization::treasureDropChance);

    game.Click("chooseButton1");
    EXPECT_EQ(UseConsumable::relicPermaActiveDamage, 4.0f);
    EXPECT_TRUE(RareTreasures::choseChickenReward);
    EXPECT_EQ(RareTreasures::choseActive, 1);
    EXPECT_FALSE(rare.chooseBar->activeSelf());
    EXPECT_EQ(game.Text("clickToUseChickenText"), "YOU CHOSE <color=green>+375% Active Damage");
    EXPECT_TRUE(Played("RareTreasureSound1") || Played("RareTreasureSound2"));

    // After the choice the chicken only clicks.
    game.ClearSounds();
    rare.ClickOnChicken();
    EXPECT_FALSE(rare.chooseBar->activeSelf());
    EXPECT_EQ(game.Sounds(), std::vector<std::string>{"UIClick1"});

    // A language switch writes the line again in the new words, from the totals of the moment.
    game.Get<Localization>("Localization").KoreanLanguage();
    EXPECT_EQ(game.Text("clickToUseChickenText"), "<color=green>+375% 액티브 데미지");
}

TEST_F(RareTreasuresGame, TheTreasureChanceChoiceAddsAQuarterAndAsksForNewDropChances) {
    Hand(25);
    UseConsumable::relicPermaTreasureBuff = 0.05f;
    Stats::treasureDropChanceIncrease = 0.4f;
    SpawnRewards::changeDropChanceValues = false;
    treasures().ChooseTreasureDropChance();
    EXPECT_EQ(UseConsumable::relicPermaTreasureBuff, 0.16250001f);
    EXPECT_TRUE(SpawnRewards::changeDropChanceValues);
    EXPECT_EQ(game.Text("clickToUseChickenText"), "YOU CHOSE <color=green>+0.14% Treasure Drop Chance");
    // Only this choice asks for the drop chances.
    SpawnRewards::changeDropChanceValues = false;
    RareTreasures::choseTreasureChance = 0;
    treasures().ChooseGOLD();
    EXPECT_FALSE(SpawnRewards::changeDropChanceValues);
}

TEST_F(RareTreasuresGame, TheCookieCountsItsClickOnlyOnceFound) {
    treasures().ClickCookie();
    EXPECT_FALSE(RareTreasures::clickedCookie);
    Hand(16);
    game.Click("rareTreasureTransform");
    game.Click("rareTreasureOpenBtn");
    game.Click("cookieIcon");
    EXPECT_TRUE(RareTreasures::clickedCookie);
}

// The desktop keeps the other page's marker until that page shows.
class DesktopCollection : public RareTreasuresGame {
protected:
    DesktopCollection() : RareTreasuresGame(GameSceneOptions{true}) {}
};

TEST_F(DesktopCollection, OnlyThePageShownLosesItsMarker) {
    auto& rare = treasures();
    game.Click("uniqueDropsButton");
    game.Click("nextPageBtn");
    ASSERT_TRUE(rare.page2->activeInHierarchy());
    for (engine::Object* marker : {rare.exPopUp, rare.previousPagePopUp, rare.nextPagePopUp})
        marker->SetActive(true);
    game.Frames(1);
    EXPECT_FALSE(rare.exPopUp->activeSelf());
    EXPECT_FALSE(rare.nextPagePopUp->activeSelf());
    EXPECT_TRUE(rare.previousPagePopUp->activeSelf());
    game.Click("previousPageBtn");
    game.Frames(1);
    EXPECT_FALSE(rare.previousPagePopUp->activeSelf());
    // Closed, the collection keeps a new marker for later.
    game.Click("exitRareTbtn");
    rare.exPopUp->SetActive(true);
    game.Frames(1);
    EXPECT_TRUE(rare.exPopUp->activeSelf());
}

// The purchase's frame and a slot's note are the pointer's: hidden while the collection is open,
// shown while the pointer rests on their control, hidden again when it leaves; the game still
// chooses which of them is the one to show.
TEST_F(DesktopCollection, TheNotesShowOnlyWhileThePointerRestsOnTheirControl) {
    struct Case {
        const char* control;
        const char* shown;
        const char* hidden;
    };
    const Case cases[] = {
        {"RareTreasureButton", "treasureHoverNotUnlocked", "treasureHoverUnlocked"},
        {"skullSlot", "skullNotFoundHover", "skullFoundHover"},
    };
    game.Click("uniqueDropsButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        engine::Object& shown = game.Object(c.shown);
        EXPECT_TRUE(shown.activeSelf());
        EXPECT_FALSE(shown.activeInHierarchy());
        const auto corners = game.Object(c.control).rect().WorldCorners();
        engine::Input::FeedPointerMove((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2);
        game.Frames(2);
        EXPECT_TRUE(shown.activeInHierarchy());
        EXPECT_FALSE(game.Object(c.hidden).activeInHierarchy());
        engine::Input::FeedPointerMove(1, 1);
        game.Frames(2);
        EXPECT_FALSE(shown.activeInHierarchy());
    }
}

// Each treasure's notes say what is its own, in the language shown: the found note its reward's
// caption, the reward and its story; the note of one not found yet its drop chance. The label
// table lists these texts in orders of its own (the sword before the trophy, the envelope's reward
// before the gold coin's): the cases are those places, with the first and the last treasure.
TEST_F(DesktopCollection, EachNoteSaysItsOwnTreasuresRewardAndDropChance) {
    struct Case {
        int treasure;
        std::vector<std::string> found;
        const char* dropChance;
    };
    const Case cases[] = {
        {1,
         {"Reward for finding the pirate skull:", "+3% <color=white>Passive damage",
          "\"Through stormy seas and battles untold, this skull harbors the legacy of a ruthless pirate.\""},
         "0,0278%<color=white> Drop chance"},
        {2,
         {"Reward for finding the trophy:", "+0.05% <color=white>Treasure drop chance"},
         "0,0050%<color=white> Drop chance"},
        {3, {"Reward for finding the demonic sword:"}, "0,0119%<color=white> Drop chance"},
        {19,
         {"Reward for finding the 100X gold coin:",
          "0.05%<color=white> Chance to drop a <color=yellow>100X gold coin",
          "\"There are not many of these coins left in the world\""},
         "0,00030%<color=white> Drop chance"},
        {20,
         {"Reward for finding the sealed envelope:", "+0.2%<color=white> Reinforced chest chance"},
         "0,00036%<color=white> Drop chance"},
        {25,
         {"Reward for finding the rubber chicken", "Gives a massive buff to a stat of your choosing."},
         "0,00025%<color=white> Drop chance"},
    };
    auto textsIn = [](const engine::Object& note) {
        std::vector<std::string> texts;
        for (const engine::Object* line : note.children())
            if (const auto* label = line->GetComponent<engine::Label>()) texts.push_back(label->text());
        return texts;
    };
    for (const Case& c : cases) {
        const RareTreasureKind& kind = Kind(c.treasure);
        SCOPED_TRACE(kind.slot);
        const auto found = textsIn(game.Object(kind.foundHover));
        for (const std::string& text : c.found)
            EXPECT_NE(std::find(found.begin(), found.end(), text), found.end()) << text;
        EXPECT_EQ(found.size(), 3u);
        EXPECT_EQ(textsIn(game.Object(kind.notFoundHover)), std::vector<std::string>{c.dropChance});
    }
    // In another language the notes change with the rest of the screen.
    game.Get<engine::Button>("RussianLanguageButton").Invoke();
    game.Frames(2);
    EXPECT_EQ(textsIn(game.Object("skullNotFoundHover")),
              std::vector<std::string>{"0,0278%<color=white> Шанс Дропа"});
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktop, FoundSequence, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Desktop" : "Phone"; });

// A player from an older version: the older treasure file brings its finds (the first 16
// treasures only), which then come back like saved ones; a damaged file is logged and skipped.
TEST(RareTreasuresOlderFile, BringsTheFirstSixteenFindsAndADamagedOneIsSkipped) {
    for (const bool damaged : {false, true}) {
        SCOPED_TRACE(damaged);
        GameHarness game;
        ASSERT_TRUE(engine::Storage::WriteAtomic(
                        engine::Storage::PathInDataFolder("/player.saveRareTreasures"), "older")
                        .ok);
        SaveSystem::reader = [damaged](const std::filesystem::path&,
                                       std::string& error) -> std::optional<GameData> {
            if (damaged) {
                error = "damaged";
                return std::nullopt;
            }
            GameData data;
            data.members = {{"guitarFOund", 1}, {"chickenFound", 1}};
            return data;
        };
        game.StartGame(0.5f);
        SaveSystem::reader = nullptr;
        EXPECT_EQ(RareTreasures::guitarFOund, damaged ? 0 : 1);
        EXPECT_EQ(RareTreasures::chickenFound, 0);
        EXPECT_EQ(RareTreasures::guitarActiveAndPassive, damaged ? 0.0f : 0.2f);
        // The rest of the step runs whatever the file held.
        EXPECT_TRUE(game.Object("skullNotFoundHover").activeSelf());
        EXPECT_EQ(game.Text("clickToUseChickenText"), Localization::chooseChickenBuff);
        EXPECT_EQ(game.logs().Texts(engine::LogLevel::Error).size(), damaged ? 1u : 0u);
        engine::Fields::ResetAll();
    }
}

// What a restart brings back: the flags from the save, the treasure's own values a frame after
// 0.38 s, the once-only raises left as saved.
TEST(RareTreasuresRestart, FoundTreasuresComeBackWithTheirLookAndValuesButNoSecondRaise) {
    testsupport::Harness::Options options;
    // A folder of its own: other runs of the suite may be going on at the same time.
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoor-rare-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    options.dataFolder = pattern;
    {
        GameHarness first({}, options);
        first.StartGame();
        RareTreasures::trophyFound = 1;
        RareTreasures::skullFound = 1;
        Stats::rareTreasuresFound = 2;
        SpawnRewards::quartzBaseChance = 1.65f;
        DataPersistenceManager::instance->SaveTheGameData();
    }
    RareTreasures::trophyFound = 0;
    RareTreasures::skullFound = 0;
    RareTreasures::skullPassiveDamage = 0;
    SpawnRewards::quartzBaseChance = 1.6f;

    GameHarness second({}, options);
    // The count as its owner keeps it: a start-up re-applies the finds without counting them.
    Stats::rareTreasuresFound = 2;
    second.harness().StartUp();
    while (engine::Time::time < 0.37f) second.Frames(1);
    EXPECT_EQ(RareTreasures::trophyFound, 1);
    EXPECT_EQ(RareTreasures::skullPassiveDamage, 0.0f);
    while (!RareTreasures::gotSkull) second.Frames(1);
    EXPECT_EQ(RareTreasures::skullPassiveDamage, 0.0f);
    second.Frames(1);
    EXPECT_EQ(RareTreasures::skullPassiveDamage, 0.03f);
    EXPECT_EQ(SpawnRewards::quartzBaseChance, 1.65f);
    EXPECT_EQ(Stats::rareTreasuresFound, 2);
    EXPECT_EQ(second.Text("trophyText"), "TROPHY");
    EXPECT_EQ(second.Get<engine::Label>("trophyText").fontSize(), 30);
    EXPECT_EQ(second.Get<engine::Image>("trophyIcon").color(), kWhite);
    EXPECT_TRUE(second.Object("trophyFoundHover").activeSelf());
    EXPECT_FALSE(second.Object("trophyNotFoundHover").activeSelf());
    EXPECT_TRUE(second.Object("ringNotFoundHover").activeSelf());
    // Re-applied treasures light no marker.
    EXPECT_FALSE(second.Object("mobileEXLicon").activeSelf());
    second.RunFor(1.0f);
    EXPECT_FALSE(second.Object("mobileEXLicon").activeSelf());
    std::error_code ignored;
    std::filesystem::remove_all(options.dataFolder, ignored);
}

}  // namespace
