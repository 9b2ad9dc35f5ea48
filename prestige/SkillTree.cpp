// prestige/SkillTree.cpp — the skill tree bought with skill points after a prestige.
//
// [fields]   the registry entries of the class-wide state
// [start]    the start step and the delayed set-up
// [purchase] the purchase rule behind the 73 node handlers
// [refresh]  the tints, markers and derived values after every purchase
// [widgets]  the screen reset, the alpha setters and the price colours
#include "prestige/SkillTree.h"

#include <string>

#include "core/ClickPower.h"
#include "core/UpdateGame.h"
#include "engine/Fields.h"
#include "engine/HtmlColor.h"
#include "engine/NumberFormat.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "items/UseConsumable.h"
#include "localization/Localization.h"
#include "persistence/SaveFields.h"
#include "persistence/SaveSystem.h"
#include "prestige/PlayerLevel.h"
#include "prestige/PrestigeCatalogue.h"
#include "prestige/SkillTreeEffects.h"
#include "records/Stats.h"
#include "scene/Handlers.h"
#include "shell/AudioManager.h"
#include "shell/PlaceMobileButtons.h"
#include "treasures/RareTreasures.h"

// [fields]
// The saved fields, reachable by name.
static const engine::FieldTable kSavedFields{"SkillTree",
                                             {
#define BRINDLE_SAVED_OWNER_SkillTree BRINDLE_SAVED_TAKE
#include "persistence/SavedFieldEntries.inc"
                                             }};

// The saved fields are copied as the save record's table lists them.
void SkillTree::LoadData(const GameDataJSON& data) {
    // No widget is touched in this method. The look of the tree and the values derived from bought
    // nodes are rebuilt later, when DelayedSetUp reads the flags.
    LoadSavedState(SaveOwner::SkillTree, data);
}
void SkillTree::SaveData(GameDataJSON& data) {
    // Uses the same owner tag as LoadData, so that both directions work on the same set of saved
    // fields.
    StoreSavedState(SaveOwner::SkillTree, data);
}

// The fields that are not saved: screen state, opening counters, scroll extras.
static const engine::FieldTable kRunFields{
    "SkillTree",
    {BRINDLE_FIELD(SkillTree, isInsideskillTree), BRINDLE_FIELD(SkillTree, pressedPrestige),
     BRINDLE_FIELD(SkillTree, setSoulGemInactive), BRINDLE_FIELD(SkillTree, skillTreeAutoDamage3ChestSpawn),
     BRINDLE_FIELD(SkillTree, skillTreeAutoDamage4TreasureDrop),
     BRINDLE_FIELD(SkillTree, skillTreeAuto6ChestDrops), BRINDLE_FIELD(SkillTree, special7ScrollTreasure),
     BRINDLE_FIELD(SkillTree, special7ScrollCritChance), BRINDLE_FIELD(SkillTree, special7ScrollCritDamage),
     BRINDLE_FIELD(SkillTree, special7ScrollActiveDamage),
     BRINDLE_FIELD(SkillTree, special7ScrollPassiveDamage), BRINDLE_FIELD(SkillTree, special7ScrollXP),
     BRINDLE_FIELD(SkillTree, special7ScrollTGOLD)}};

// The node prices and the values derived from the bought nodes.
static const engine::FieldTable kNodeFields{"SkillTree",
                                            {BRINDLE_FIELD(SkillTree, crit1Price),
                                             BRINDLE_FIELD(SkillTree, crit2Price),
                                             BRINDLE_FIELD(SkillTree, crit3Price),
                                             BRINDLE_FIELD(SkillTree, crit4Price),
                                             BRINDLE_FIELD(SkillTree, crit5Price),
                                             BRINDLE_FIELD(SkillTree, active1Price),
                                             BRINDLE_FIELD(SkillTree, active2Price),
                                             BRINDLE_FIELD(SkillTree, active3Price),
                                             BRINDLE_FIELD(SkillTree, active4Price),
                                             BRINDLE_FIELD(SkillTree, active5Price),
                                             BRINDLE_FIELD(SkillTree, active6Price),
                                             BRINDLE_FIELD(SkillTree, active7Price),
                                             BRINDLE_FIELD(SkillTree, activeCursor1Price),
                                             BRINDLE_FIELD(SkillTree, activeCursor2Price),
                                             BRINDLE_FIELD(SkillTree, activeCursor3Price),
                                             BRINDLE_FIELD(SkillTree, activeCursor4Price),
                                             BRINDLE_FIELD(SkillTree, autoClicker1Price),
                                             BRINDLE_FIELD(SkillTree, autoClicker2Price),
                                             BRINDLE_FIELD(SkillTree, autoClicker3Price),
                                             BRINDLE_FIELD(SkillTree, autoClicker4Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage1Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage2Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage3Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage4Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage5Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage6Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage7Price),
                                             BRINDLE_FIELD(SkillTree, autoDamage8Price),
                                             BRINDLE_FIELD(SkillTree, autoCursor1Price),
                                             BRINDLE_FIELD(SkillTree, autoCursor2Price),
                                             BRINDLE_FIELD(SkillTree, autoCursor3Price),
                                             BRINDLE_FIELD(SkillTree, autoCursor4Price),
                                             BRINDLE_FIELD(SkillTree, autoCursor5Price),
                                             BRINDLE_FIELD(SkillTree, gold1Price),
                                             BRINDLE_FIELD(SkillTree, gold2Price),
                                             BRINDLE_FIELD(SkillTree, gold3Price),
                                             BRINDLE_FIELD(SkillTree, gold4Price),
                                             BRINDLE_FIELD(SkillTree, gold5Price),
                                             BRINDLE_FIELD(SkillTree, gold6Price),
                                             BRINDLE_FIELD(SkillTree, gold7Price),
                                             BRINDLE_FIELD(SkillTree, gold8Price),
                                             BRINDLE_FIELD(SkillTree, gold9Price),
                                             BRINDLE_FIELD(SkillTree, drops1Price),
                                             BRINDLE_FIELD(SkillTree, drops2Price),
                                             BRINDLE_FIELD(SkillTree, drops3Price),
                                             BRINDLE_FIELD(SkillTree, drops4Price),
                                             BRINDLE_FIELD(SkillTree, drops5Price),
                                             BRINDLE_FIELD(SkillTree, drops6Price),
                                             BRINDLE_FIELD(SkillTree, drops7Price),
                                             BRINDLE_FIELD(SkillTree, xp1Price),
                                             BRINDLE_FIELD(SkillTree, xp2Price),
                                             BRINDLE_FIELD(SkillTree, xp3Price),
                                             BRINDLE_FIELD(SkillTree, xp4Price),
                                             BRINDLE_FIELD(SkillTree, xp5Price),
                                             BRINDLE_FIELD(SkillTree, xp6Price),
                                             BRINDLE_FIELD(SkillTree, xp7Price),
                                             BRINDLE_FIELD(SkillTree, xp8Price),
                                             BRINDLE_FIELD(SkillTree, levelSpecial1Price),
                                             BRINDLE_FIELD(SkillTree, levelSpecial2Price),
                                             BRINDLE_FIELD(SkillTree, levelSpecial3Price),
                                             BRINDLE_FIELD(SkillTree, levelSpecial4Price),
                                             BRINDLE_FIELD(SkillTree, levelSpecial5Price),
                                             BRINDLE_FIELD(SkillTree, strongerSpecial1Price),
                                             BRINDLE_FIELD(SkillTree, strongerSpecial2Price),
                                             BRINDLE_FIELD(SkillTree, strongerSpecial3Price),
                                             BRINDLE_FIELD(SkillTree, strongerSpecial4Price),
                                             BRINDLE_FIELD(SkillTree, strongerSpecial5Price),
                                             BRINDLE_FIELD(SkillTree, strongerSpecial6Price),
                                             BRINDLE_FIELD(SkillTree, strongerSpecial7Price),
                                             BRINDLE_FIELD(SkillTree, startWithItem1Price),
                                             BRINDLE_FIELD(SkillTree, startWithItem2Price),
                                             BRINDLE_FIELD(SkillTree, startWithItem3Price),
                                             BRINDLE_FIELD(SkillTree, startWithItem4Price),
                                             BRINDLE_FIELD(SkillTree, isInSkillTree),
                                             BRINDLE_FIELD(SkillTree, soldTreasureBuff),
                                             BRINDLE_FIELD(SkillTree, skillTreeTreasure6TreasureBag),
                                             BRINDLE_FIELD(SkillTree, skillTreeLootPotionStack),
                                             BRINDLE_FIELD(SkillTree, skillTreeDamagePotionStack),
                                             BRINDLE_FIELD(SkillTree, skillTreeXPPotionStack),
                                             BRINDLE_FIELD(SkillTree, skillTreeElixirStack),
                                             BRINDLE_FIELD(SkillTree, special7RelicTreasure),
                                             BRINDLE_FIELD(SkillTree, special7RelicCritChance),
                                             BRINDLE_FIELD(SkillTree, special7RelicCritDamage),
                                             BRINDLE_FIELD(SkillTree, special7RelicActiveDamage),
                                             BRINDLE_FIELD(SkillTree, special7RelicPassiveDamage),
                                             BRINDLE_FIELD(SkillTree, special7RelicXP),
                                             BRINDLE_FIELD(SkillTree, special7RelicTGOLD),
                                             BRINDLE_FIELD(SkillTree, startWithItemCount),
                                             BRINDLE_FIELD(SkillTree, startItemsClearPending),
                                             BRINDLE_FIELD(SkillTree, skillTreeSpecial4Double),
                                             BRINDLE_FIELD(SkillTree, isPrestiged),
                                             BRINDLE_FIELD(SkillTree, wholeNumberIncrement),
                                             BRINDLE_FIELD(SkillTree, oneDecimalNumberIncrement),
                                             BRINDLE_FIELD(SkillTree, twoDecimalNumberIncrement)}};

// clang-format off
static const scene::HandlerTable kHandlers{
#define BRINDLE_NODE_HANDLER(method, node) BRINDLE_HANDLER(SkillTree, method),
#include "prestige/SkillTreeHandlers.inc"
#undef BRINDLE_NODE_HANDLER
    BRINDLE_HANDLER(SkillTree, ResetSkillTree)};
// clang-format on

namespace {

// Turns a missing widget into null so that the loops over the catalogue need not know how long
// each scene list is. One template serves labels, buttons, images and plain objects.
template <class T>
T* Entry(const std::vector<T*>& list, int index) {
    // With four entries, index 3 gives the last one, while 4 and -1 give null. A slot within range
    // can also hold null, so a caller that dereferences the result has to test it in either case.
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)]
                                                                  : nullptr;
}

// A colour setting; a code that does not parse leaves the node white.
engine::Color ParseSetting(const std::string& code) {
    return engine::ParseHtmlColor(code).value_or(engine::Color::White());
}

// The icon of node k (from 1) of a branch: entry k-2, in the crit branch entry k-1.
int IconIndex(const PrestigeNode& node) {
    // The crit list has an entry for the first node as well, the others start at step 2. For step
    // 2 this gives 1 in the crit branch and 0 elsewhere. BuyNode reaches the same entries from the
    // node before, so a change here must be made there too.
    return node.branch == 0 ? node.step - 1 : node.step - 2;
}

}  // namespace

// [start]

void SkillTree::Start() {
    // Both alpha levels are set before the sequence starts, because the refresh inside
    // DelayedSetUp already draws bought nodes with the full one.
    alphaValueFull = 1.0f;
    alphaHalf = 0.45f;
    // Not the flag that purchases test: CheckNodePurchase reads isInSkillTree, which DelayedSetUp
    // clears.
    isInsideskillTree = false;
    // Everything that depends on loaded flags is left to the sequence, so Start returns with the
    // prices, markers and derived values not yet set up.
    StartSequence(waitSkillTree());
}

engine::Sequence SkillTree::waitSkillTree() {
    // Suspends without blocking; the set-up runs when the sequence resumes.
    co_await engine::Wait(0.34f);
    DelayedSetUp();
}

// Rebuilds the whole screen from the bought flags, and the order matters. The older file comes
// first, since it can bring flags; then the refresh of bought nodes; then the prices with their
// labels and colours; then the markers and opened successors; and last the values that other
// systems read.
void SkillTree::DelayedSetUp() {
    // The label is optional. At level 10 it offers 10 / 5 + 1 = 3 points; the tags make the number
    // green and return to white for the words after it.
    if (nextSkillPoints)
        nextSkillPoints->SetText(Localization::nextLevelHover + "<color=green>+" +
                                 engine::FormatNumber(PlayerLevel::playerLevel / 5 + 1) + "<color=white>" +
                                 Localization::skillPointsHover);
    // A player from an older version brings the tree of the older file once. A file that cannot
    // be read is logged and skipped: the prices below must still be written.
    SaveSystem::ImportOlderFile(SaveOwner::SkillTree);
    // Comes before playSound is set, so that this call does not rely on the sound being on:
    // restoring old purchases is not a new one. From the next line on, each refresh may play a
    // level-up sound.
    SomethingAllUpgradesDo();
    playSound = true;

    // The three tests are not exclusive. Each one overwrites the result of the one before, so they
    // must stay in rising order. With none bought the increments keep the values they had.
    if (strongerSpecial1Bought == 1) {
        wholeNumberIncrement = 1;
        twoDecimalNumberIncrement = 0.01f;
        oneDecimalNumberIncrement = 0.1f;
    }
    // With the first two nodes bought, both blocks run and the result is 2, 0.03 and 0.3. The
    // amounts replace each other; they are not added up.
    if (strongerSpecial2Bought == 1) {
        wholeNumberIncrement = 2;
        twoDecimalNumberIncrement = 0.03f;
        oneDecimalNumberIncrement = 0.3f;
    }
    // Step 5 can be bought only after steps 1 to 4, so when this block runs the two above have run
    // as well, and this one has to come last to win.
    if (strongerSpecial5Bought == 1) {
        wholeNumberIncrement = 4;
        twoDecimalNumberIncrement = 0.05f;
        oneDecimalNumberIncrement = 0.5f;
    }
    // While this is false CheckNodePurchase refuses every node, so nothing can be bought until the
    // flag is raised again.
    isInSkillTree = false;

    // The price fields are rewritten from the catalogue at each set-up, so a price changed there
    // takes effect here, whatever the field held before.
    for (int n = 0; n < kSkillTreeNodeCount; ++n) *NodeAt(n).priceField = NodeAt(n).price;
    for (int n = 0; n < kSkillTreeNodeCount; ++n) {
        const PrestigeNode& node = NodeAt(n);
        // A branch whose price list is shorter than its node count just leaves those nodes without
        // text; the price field itself is already set.
        if (engine::Label* label =
                Entry(branchWidgets[static_cast<size_t>(node.branch)].prices, node.step - 1))
            label->SetText(engine::FormatNumber(*node.priceField));
    }
    // The refresh above has coloured the labels too, but before the price fields were filled. This
    // second call compares the points with the real prices.
    CheckPriceTextColor();

    // A bought node shows its marker and opens the next node of its branch.
    for (int n = 0; n < kSkillTreeNodeCount; ++n) {
        const PrestigeNode& node = NodeAt(n);
        // Nodes that are not bought are left as the scene has them; closing them again is the job
        // of ResetSkillTree.
        if (*node.flag != 1) continue;
        const SkillTreeBranchWidgets& w = branchWidgets[static_cast<size_t>(node.branch)];
        // Done here for all archetypes, because the refresh leaves out the clicker markers.
        Show(Entry(w.unlocked, node.step - 1), true);
        // The last node opens nothing. For node 72 the next number would already belong to a
        // branch of UpdateGame, for which the loop has no widgets.
        if (IsLastOfBranch(node)) continue;
        const PrestigeNode& next = NodeAt(n + 1);
        // Lock lists start at the second node. After "drops 3" the next step is 4, so lock 2 is
        // hidden and icon 2 is shown; after "crit 3" it is lock 2 but icon 3.
        Show(Entry(w.locks, next.step - 2), false);
        Show(Entry(w.icons, IconIndex(next)), true);
    }

    // The only place here that gives the value 1. The refresh can raise it to 5 but never lowers
    // it, so a tree that no longer has "drops 7" gets its plain value back from this line.
    soldTreasureBuff = drops7Bought == 1 ? 5 : 1;
    // One extra step for all four stacks. Without this node the stacks keep their present values,
    // as there is no branch that clears them.
    if (strongerSpecial3Bought == 1)
        skillTreeLootPotionStack = skillTreeDamagePotionStack = skillTreeXPPotionStack =
            skillTreeElixirStack = 1;
    // Has to follow the test above: whoever owns step 5 also owns step 3, and the 2 must replace
    // the 1.
    if (strongerSpecial5Bought == 1)
        skillTreeLootPotionStack = skillTreeDamagePotionStack = skillTreeXPPotionStack =
            skillTreeElixirStack = 2;
    // The last bought of the four sets the count (all four give 5), less the picks a phase has
    // already taken, so a node bought between picks adds only what it adds.
    startWithItemCount = StartItemAllowance();
    UseConsumable::potionStack = true;
    UnlockMissingTreasureButton();
}

// The missing-treasure button opens once every upgrade is bought, and shows its full state once
// every rare treasure is found.
void SkillTree::UnlockMissingTreasureButton() {
    // Passes from 89 on, the number of nodes in the catalogue; at 88 nothing is touched. The limit
    // is written as a literal and has to follow the table when nodes are added.
    if (Stats::prestigeUpgradesPurchased <= 88) return;
    // The open state: the button can be used, the hover for the unlocked button replaces the
    // locked one, and the price takes the place of the lock.
    if (RareTreasureButton) RareTreasureButton->SetInteractable(true);
    Show(treasureHoverUnlocked, true);
    Show(treasureHoverNotUnlocked, false);
    Show(treasureButtonLockIcon, false);
    Show(treasureButtonPriceText, true);
    // The second stage builds on the first and takes some of it back, so it cannot be moved in
    // front of it.
    if (!RareTreasures::allTreasuresFound) return;
    // With every rare treasure found the button is closed again, its price and both hovers are
    // hidden, and the two completion objects are shown instead.
    if (RareTreasureButton) RareTreasureButton->SetInteractable(false);
    Show(treasureHoverUnlocked, false);
    Show(treasureHoverNotUnlocked, false);
    Show(treasureButtonLockIcon, false);
    Show(treasureButtonPriceText, false);
    Show(hudredPercentText, true);
    Show(allTreasuresHover, true);
}

// [purchase]

#define BRINDLE_NODE_HANDLER(method, node) \
    void SkillTree::method() {             \
        BuyNode(node);                     \
    }
#include "prestige/SkillTreeHandlers.inc"
#undef BRINDLE_NODE_HANDLER

// Only judges and changes nothing. The three answers differ in what the player hears: a refusal
// plays the error sound, an ignored tap is silent, and only an allowed one buys.
SkillTree::NodePurchase SkillTree::CheckNodePurchase(int number) {
    const PrestigeNode& node = NodeAt(number);
    // Exactly enough points will do: 70 points buy "crit 2" at 70 if "crit 1" is bought. The step
    // is tested before the previous node is read, since node 0 has none and number - 1 would be
    // out of range. Reading a flag other than 1 counts as not bought.
    if (!isInSkillTree || PlayerLevel::skillPoints < *node.priceField ||
        (node.step > 1 && *NodeAt(number - 1).flag != 1))
        return NodePurchase::Refused;
    // On a phone only the open node frame buys.
    if (PlaceMobileButtons::isMobile && !PlaceMobileButtons::isPrestigeTooltipOpen)
        return NodePurchase::Ignored;
    // Bought already, whatever calls its handler again.
    if (*node.flag == 1) return NodePurchase::Ignored;
    // Here the points cover the price and the node is still unbought, so BuyNode can subtract
    // without going below zero and count the node without counting it twice.
    return NodePurchase::Allowed;
}

// The common body of all generated handlers. Payment, counters and flag come first, then the
// effect, then the widgets, and finally the full refresh, which reads the flags and points just
// written.
void SkillTree::BuyNode(int number) {
    const NodePurchase check = CheckNodePurchase(number);
    // Only a refusal is answered with a sound; an ignored tap leaves through the next line in
    // silence.
    if (check == NodePurchase::Refused) NotEnoughPoints();
    if (check != NodePurchase::Allowed) return;
    const PrestigeNode& node = NodeAt(number);

    // Two counters rise together, the total and the one of the archetype. The total is what opens
    // the missing-treasure button during the refresh below, so it must be raised before that.
    Stats::Add(Stats::prestigeUpgradesPurchased);
    Stats::Add(*Archetype(node.archetype).counter);
    // Charges the same field the check compared with, so the amount tested and the amount paid
    // cannot differ.
    PlayerLevel::skillPoints -= *node.priceField;
    *node.flag = 1;
    // The flag is already 1 at this point, so an effect that looks at the flags finds the new node
    // among the bought ones.
    ApplySkillTreeNodeEffect(number);
    // A start-with-item node bought between picks adds only its own picks to those taken.
    for (const int* startWith :
         {&startWithItem1Bought, &startWithItem2Bought, &startWithItem3Bought, &startWithItem4Bought})
        if (node.flag == startWith) startWithItemCount = StartItemAllowance();

    SkillTreeBranchWidgets& w = branchWidgets[static_cast<size_t>(node.branch)];
    // Counts from 0 and serves two purposes: it is the node's own place in images, buttons,
    // markers and prices, and the next node's place in the locks, which start one step later.
    const int i = node.step - 1;
    SetAlpha(Entry(w.images, i), alphaValueFull);
    // Opens the successor. The last node of a branch has none, and the entries computed below
    // would have no node to stand for.
    if (!IsLastOfBranch(node)) {
        // Buying "gold 1" gives i = 0 and hides lock 0, the lock of "gold 2".
        Show(Entry(w.locks, i), false);
        // The crit icons also count the first node, so "crit 1" shows icon 1 while "gold 1" shows
        // icon 0. This is IconIndex of the next node, written from the bought one.
        Show(Entry(w.icons, node.branch == 0 ? i + 1 : i), true);
    }
    // The clicker markers: the crit one after the refresh, the active ones before it.
    const bool crit = node.branch == 0;
    if (node.archetype == NodeArchetype::Clicker && !crit) Show(Entry(w.unlocked, i), true);
    // Runs after the flag and the points have changed: it tints the new node, closes its button,
    // raises the derived values and recolours the prices for the smaller number of points.
    SomethingAllUpgradesDo();
    if (crit) Show(Entry(w.unlocked, i), true);
}

// Plays only if the tap could have bought something: on a phone with the node frame closed it
// stays silent.
void SkillTree::NotEnoughPoints() {
    if ((!PlaceMobileButtons::isMobile || PlaceMobileButtons::isPrestigeTooltipOpen) &&
        AudioManager::audioMuted == 1)
        if (auto* audio = scene().FindComponent<AudioManager>(true)) audio->Play("Error");
}

// Sets the alpha of a graphic and, by recursion, of the graphics below it, so a bought node
// brightens together with what is drawn on it.
void SkillTree::SetAlpha(engine::Graphic* graphic, float alpha) {
    // Makes it possible to pass a result of Entry directly; a missing widget simply ends the call.
    if (!graphic) return;
    graphic->SetAlpha(alpha);
    engine::Object& owner = graphic->gameObject();
    // The child count is read again before each child: a graphic may add or drop children.
    for (size_t k = 0; k < owner.children().size(); ++k)
        if (auto* child = owner.children()[k]->GetComponent<engine::Graphic>()) SetAlpha(child, alpha);
}

// [refresh]

void SkillTree::SomethingAllUpgradesDo() {
    // Applies the state of all bought nodes again, not just the newest. It assigns fixed values
    // instead of adding, so it can run any number of times with the same result, apart from the
    // sound.
    if (playSound) {
        // The number is drawn before the sound switch is tested, so the random sequence advances
        // whether or not anything is heard.
        const int r = engine::Random::Range(1, 3);
        if (AudioManager::audioMuted == 1)
            if (auto* audio = scene().FindComponent<AudioManager>(true))
                audio->Play(r == 3 ? "LevelUp3" : r == 2 ? "LevelUp2" : "LevelUp");
    }

    // The four archetype passes, in node order.
    for (int n = 0; n < kSkillTreeNodeCount; ++n) {
        const PrestigeNode& node = NodeAt(n);
        // The pass only switches things on for bought nodes. It never undoes an earlier purchase,
        // which is why a reset needs its own method.
        if (*node.flag != 1) continue;
        SkillTreeBranchWidgets& w = branchWidgets[static_cast<size_t>(node.branch)];
        const int i = node.step - 1;
        // Closes the node for further clicks. On a phone this is reversed after the loop, so the
        // loop has to run first.
        if (engine::Button* button = Entry(w.buttons, i)) button->SetInteractable(false);
        // Clicker nodes are left out because BuyNode and DelayedSetUp show their markers
        // themselves.
        if (node.archetype != NodeArchetype::Clicker) Show(Entry(w.unlocked, i), true);
        engine::Image* image = Entry(w.images, i);
        SetAlpha(image, alphaValueFull);
        // Recognises the node by the address of its flag. The value is rebuilt from its parts each
        // time: 10 alone, or 10 + 25 = 35 while a treasure potion is active. A plain 10 would drop
        // the potion's share whenever another node is bought.
        if (node.flag == &strongerSpecial4Bought)
            // A treasure potion running now keeps its share of the double-item chance.
            skillTreeSpecial4Double = 10 + (UpdateGame::treasurePotionActive ? 25 : 0);
        // The tint belongs to the branch, so all nodes of a branch look alike once bought.
        if (image) image->SetColor(ParseSetting(TintOf(node.branch)));
        if (node.flag == &drops6Bought) skillTreeTreasure6TreasureBag = 1;
        // The same 5 as in DelayedSetUp, repeated so that a purchase counts at once and not only
        // after the next set-up.
        if (node.flag == &drops7Bought) soldTreasureBuff = 5;
        // Fills two sets, one for scrolls and one for relics. Both are listed among the unsaved
        // fields, so they have to be derived from the flag again after each start.
        if (node.flag == &strongerSpecial7Bought) {
            special7ScrollTreasure = 0.01f;
            special7ScrollCritChance = 0.01f;
            special7ScrollCritDamage = 0.1f;
            special7ScrollActiveDamage = 0.15f;
            special7ScrollPassiveDamage = 0.08f;
            special7ScrollXP = 0.04f;
            special7ScrollTGOLD = 0.05f;
            // The relic amounts are larger than the scroll amounts in every one of the seven
            // values, for example 0.03 against 0.01 for treasure.
            special7RelicTreasure = 0.03f;
            special7RelicCritChance = 0.02f;
            special7RelicCritDamage = 1;
            special7RelicActiveDamage = 0.5f;
            special7RelicPassiveDamage = 0.4f;
            special7RelicXP = 0.35f;
            special7RelicTGOLD = 0.35f;
        }
    }

    // These two depend on the highest bought row of a branch rather than on single nodes, so they
    // run once, after the pass.
    SetCursorIncrements();
    SetLateItemIncrements();
    // Asked after each refresh because any purchase may be the one that completes the catalogue.
    UnlockMissingTreasureButton();

    // On a phone every node stays tappable: its frame decides what a tap offers.
    if (PlaceMobileButtons::isMobile) {
        // Bought nodes become tappable again as well. They cannot be bought twice, because
        // CheckNodePurchase ignores a node whose flag is 1.
        for (SkillTreeBranchWidgets& w : branchWidgets)
            for (engine::Button* button : w.buttons)
                if (button) button->SetInteractable(true);
        // Happens with each refresh on a phone, so a purchase ends with the node frame being
        // closed.
        if (mobileScript) mobileScript->ClosePrestigeFrame();
    }
    // Belongs at the end of a purchase: the points have dropped, so prices that were green may now
    // be out of reach.
    CheckPriceTextColor();
}

// The cursor 19 to 21 increments of the last bought row, active and passive apart.
void SkillTree::SetCursorIncrements() {
    using C = ClickPower;
    // One row per node that changes the active cursor values, with the complete set of increments
    // rather than the difference to the row before.
    struct ActiveRow {
        int* flag;
        // Three groups of three, for cursor 19, 20 and 21; within a group active damage, crit
        // chance and crit damage. The assignments below rely on this order.
        float v[9];
    };
    // Rows stand in buying order. "active cursor 3" has no row, so buying it leaves the values of
    // the second row in force.
    const ActiveRow active[] = {
        {&activeCursor1Bought, {4.5f, 0.9f, 8, 10, 0.5f, 11, 11, 0.8f, 11}},
        {&activeCursor2Bought, {5, 1, 10, 11, 0.6f, 12, 13, 0.9f, 13}},
        {&activeCursor4Bought, {6, 1.1f, 11, 12, 0.7f, 13, 14, 1, 14}},
    };
    // Runs through to the end on purpose: each bought row overwrites the one before. With nodes 1
    // to 3 bought, cursor 19 gets 4.5 and then 5 active damage; with node 4 it ends at 6. With
    // none bought ClickPower keeps its values.
    for (const ActiveRow& row : active) {
        if (*row.flag != 1) continue;
        C::cursor19ActiveDamageIncrement = row.v[0];
        C::cursor19CritChanceIncrement = row.v[1];
        C::cursor19CritDamageIncrement = row.v[2];
        C::cursor20ActiveDamageIncrement = row.v[3];
        C::cursor20CritChanceIncrement = row.v[4];
        C::cursor20CritDamageIncrement = row.v[5];
        C::cursor21ActiveDamageIncrement = row.v[6];
        C::cursor21CritChanceIncrement = row.v[7];
        C::cursor21CritDamageIncrement = row.v[8];
    }
    // The passive counterpart needs a single value per cursor, in the order 19, 20, 21.
    struct PassiveRow {
        int* flag;
        float v[3];
    };
    // "auto cursor 3" has no row. With nodes 1 to 3 bought the result is 7, 12 and 15 from the
    // second row; nodes 4 and 5 then replace it in turn.
    const PassiveRow passive[] = {
        {&autoCursor1Bought, {6, 10, 11}},
        {&autoCursor2Bought, {7, 12, 15}},
        {&autoCursor4Bought, {9, 15, 18}},
        {&autoCursor5Bought, {10, 20, 26}},
    };
    for (const PassiveRow& row : passive) {
        if (*row.flag != 1) continue;
        C::cursor19PassiveDamageIncrement = row.v[0];
        C::cursor20PassiveDamageIncrement = row.v[1];
        C::cursor21PassiveDamageIncrement = row.v[2];
    }
}

// The knife, treasure potion, mimic chest and barrel increments of the last bought level special.
void SkillTree::SetLateItemIncrements() {
    using U = UpdateGame;
    // Members are named here because the values mix fractions with whole numbers; the rows below
    // are filled by position, so a new member must be added at the same place in each of them.
    struct Row {
        int* flag;
        float knifeDrop, potionDrop;
        int mimicPositive, mimicNegative, mimicTimer, knifeTimer, potionTimer;
        float barrel;
    };
    // Each of the five nodes has a row, and each row is a full set. From level 2 to level 3 only
    // the mimic timer (5 to 6), the knife timer (1 to 2) and the barrel value (0.09 to 0.11)
    // differ; the rest is repeated.
    const Row rows[] = {
        {&levelSpecial1Bought, 0.001f, 0.004f, 1, 1, 4, 1, 1, 0.07f},
        {&levelSpecial2Bought, 0.002f, 0.005f, 2, 2, 5, 1, 2, 0.09f},
        {&levelSpecial3Bought, 0.002f, 0.005f, 2, 2, 6, 2, 2, 0.11f},
        {&levelSpecial4Bought, 0.003f, 0.005f, 3, 3, 7, 2, 3, 0.14f},
        {&levelSpecial5Bought, 0.003f, 0.006f, 4, 4, 9, 2, 3, 0.2f},
    };
    // The last bought row wins because the loop does not stop at the first match. Reversing the
    // table would leave every player with the values of level 1.
    for (const Row& row : rows) {
        if (*row.flag != 1) continue;
        U::knifeDropChanceIncrement = row.knifeDrop;
        U::treasurePotionDropChanceIncrement = row.potionDrop;
        U::mimicPositiveBiffChanceIncrement = row.mimicPositive;
        U::mimicNegativeBuffChanceIncrement = row.mimicNegative;
        U::mimicChestTimerIncrement = row.mimicTimer;
        U::knifeTimerIncrement = row.knifeTimer;
        U::treasurePotionTimerIncrement = row.potionTimer;
        U::barrelGoldValueIncrement = row.barrel;
    }
}

// Returns a reference to the setting itself, so it follows later changes of the setting and is
// valid only as long as this object.
const std::string& SkillTree::TintOf(int branch) const {
    switch (kBranches[static_cast<size_t>(branch)].archetype) {
        case NodeArchetype::Clicker:
            return clickerHexValue;
        case NodeArchetype::Lounger:
            return loungerHexValue;
        case NodeArchetype::Pirate:
            return pirateHexValue;
        // Stands for the hoarder branches, the only ones left among branches 0 to 11. A branch of
        // any other archetype would get the hoarder tint too.
        default:
            return hoarderHexValue;
    }
}

// [widgets]

void SkillTree::ResetSkillTree() {
    // Resets widgets only: flags, prices and points are not changed here. If the flags are still
    // 1, the next refresh colours those nodes as bought again.
    for (int n = 0; n < kSkillTreeNodeCount; ++n) {
        const PrestigeNode& node = NodeAt(n);
        // First nodes have no lock to restore and their icon is never hidden, so they are passed
        // over.
        if (node.step == 1) continue;
        const SkillTreeBranchWidgets& w = branchWidgets[static_cast<size_t>(node.branch)];
        // The same entries that a purchase opens, seen from the node itself: "crit 2" gets lock 0
        // back and loses icon 1, "gold 2" gets lock 0 and loses icon 0.
        Show(Entry(w.locks, node.step - 2), true);
        Show(Entry(w.icons, IconIndex(node)), false);
    }
    // Parsed once for all images instead of once per node.
    const engine::Color basic = ParseSetting(basicHexValue);
    for (SkillTreeBranchWidgets& w : branchWidgets)
        for (engine::Image* image : w.images)
            if (image) image->SetColor(basic);
    // A separate pass after the colours, so the half alpha is the last thing written to each
    // image.
    for (SkillTreeBranchWidgets& w : branchWidgets)
        for (engine::Image* image : w.images) SetAlphaHalf(image, alphaHalf);
    // Nodes that are still locked become clickable too. What stops their purchase is
    // CheckNodePurchase, not the state of the button.
    for (SkillTreeBranchWidgets& w : branchWidgets)
        for (engine::Button* button : w.buttons)
            if (button) button->SetInteractable(true);
    for (SkillTreeBranchWidgets& w : branchWidgets)
        for (engine::Object* marker : w.unlocked) Show(marker, false);
}

// Changes this one graphic, whereas SetAlpha also goes through its children.
void SkillTree::SetAlphaHalf(engine::Graphic* graphic, float alpha) {
    if (graphic) graphic->SetAlpha(alpha);
}

// Judges the points alone. A green price can still be refused when the node before it is not
// bought, and bought nodes keep being coloured as well.
void SkillTree::CheckPriceTextColor() {
    for (int n = 0; n < kSkillTreeNodeCount; ++n) {
        const PrestigeNode& node = NodeAt(n);
        engine::Label* label = Entry(branchWidgets[static_cast<size_t>(node.branch)].prices, node.step - 1);
        if (!label) continue;
        // The same comparison as in CheckNodePurchase: with 100 points a price of 100 is green and
        // one of 101 is red. The two have to be changed together, or the colour would promise
        // something else than the purchase allows.
        label->SetColor(PlayerLevel::skillPoints >= *node.priceField ? engine::Color::Green()
                                                                     : engine::Color::Red());
    }
}
