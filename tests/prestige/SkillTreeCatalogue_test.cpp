// The skill-point upgrades: 89 nodes in 15 branches, their prices, and every flag and price
// reachable by name.
#include "prestige/PrestigeCatalogue.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/Fields.h"

namespace {

// Walks the branches with a running total: each must start at the number where the one before it
// ended, so a gap or an overlap fails at the first wrong branch. The total after the last branch
// is the node count.
TEST(PrestigeCatalogue, BranchesNumberTheNodesInOrderAndPricesAddUp) {
    int expected = 0;
    for (size_t b = 0; b < kBranches.size(); ++b) {
        const PrestigeBranch& br = kBranches[b];
        EXPECT_EQ(br.firstNode, expected) << br.name;
        for (int k = 0; k < br.nodeCount; ++k) {
            const PrestigeNode& node = NodeAt(br.firstNode + k);
            EXPECT_EQ(node.number, br.firstNode + k);
            EXPECT_EQ(node.branch, static_cast<int>(b));
            // Steps count from 1 inside a branch while k counts from 0, so the first node has step
            // 1. The widget lists use step - 1 for the same reason.
            EXPECT_EQ(node.step, k + 1);
            EXPECT_EQ(node.archetype, br.archetype);
            EXPECT_EQ(std::string(node.owner), br.owner);
        }
        expected += br.nodeCount;
    }
    EXPECT_EQ(expected, 89);

    // Both ends are included, so sum(73, 77) adds five prices.
    auto sum = [](int first, int last) {
        int total = 0;
        for (int n = first; n <= last; ++n) total += NodeAt(n).price;
        return total;
    };
    // Nodes 0 to 72 are the 73 nodes of the skill tree. The ranges summed below hold 5, 5 and 6
    // nodes, which brings the count to 89.
    EXPECT_EQ(sum(0, 72), 19508);
    EXPECT_EQ(NodeAt(0).price, 13);
    EXPECT_EQ(NodeAt(69).price, 5);
    EXPECT_EQ(NodeAt(41).price, 1600);
    EXPECT_EQ(sum(73, 77), 1005);
    EXPECT_EQ(sum(78, 82), 905);
    EXPECT_EQ(sum(83, 88), 1525);

    // The five counts must also add up to 89: 16 + 17 + 24 + 16 + 16.
    int perArchetype[5] = {};
    for (const PrestigeNode& node : kPrestigeNodes) ++perArchetype[static_cast<int>(node.archetype)];
    EXPECT_EQ(perArchetype[0], 16);
    EXPECT_EQ(perArchetype[1], 17);
    EXPECT_EQ(perArchetype[2], 24);
    EXPECT_EQ(perArchetype[3], 16);
    EXPECT_EQ(perArchetype[4], 16);
}

// Each node's flag and price field is the registered field of its own name, so the driver and
// the saving code reach the same value as the purchase rule.
TEST(PrestigeCatalogue, EveryFlagAndPriceIsReachableByName) {
    for (const PrestigeNode& node : kPrestigeNodes) {
        const std::string handler = node.handler;
        // "BuyCrit1Upgrade" -> "crit1", "BuyActiveBranch3" -> "active3", "BuyXP2" -> "xp2".
        std::string stem = BranchOf(node).name;
        std::string key;
        // Drops each space and capitalises the letter after it, so "Auto Cursor" at step 3 would
        // give autoCursor3. Lowering the other letters is what turns "XP" into "xp".
        for (size_t i = 0; i < stem.size(); ++i) {
            if (stem[i] == ' ') continue;
            const bool upper = i > 0 && stem[i - 1] == ' ';
            key +=
                upper ? static_cast<char>(std::toupper(stem[i])) : static_cast<char>(std::tolower(stem[i]));
        }
        key += std::to_string(node.step);
        const std::string cls = node.owner;
        SCOPED_TRACE(cls + "." + key);
        *node.flag = 1;
        *node.priceField = node.price + 1;
        // The field was set to one more than the catalogue price, so a name that led to the
        // catalogue's own number would fail here.
        EXPECT_EQ(engine::Fields::Get(cls + "." + key + "Bought").text, "1");
        EXPECT_EQ(engine::Fields::Get(cls + "." + key + "Price").text, std::to_string(node.price + 1));
        *node.flag = 0;
        *node.priceField = 0;
    }
    // The other direction: a value set by name must arrive in the static member.
    EXPECT_TRUE(engine::Fields::Set("SkillTree.gold9Price", "1600").ok);
    EXPECT_EQ(SkillTree::gold9Price, 1600);
    SkillTree::gold9Price = 0;
}

// Every value the other screens read starts as a new game has it.
TEST(PrestigeCatalogue, SharedValuesStartAtZeroButTheSaleFactor) {
    for (const char* name :
         {"SkillTree.isInSkillTree", "SkillTree.skillTreeTreasure6TreasureBag",
          "SkillTree.skillTreeLootPotionStack", "SkillTree.skillTreeDamagePotionStack",
          "SkillTree.skillTreeXPPotionStack", "SkillTree.skillTreeElixirStack",
          "SkillTree.special7RelicTreasure", "SkillTree.special7RelicCritChance",
          "SkillTree.special7RelicCritDamage", "SkillTree.special7RelicActiveDamage",
          "SkillTree.special7RelicPassiveDamage", "SkillTree.special7RelicXP", "SkillTree.special7RelicTGOLD",
          "SkillTree.startWithItemCount", "SkillTree.skillTreeSpecial4Double"}) {
        const engine::FieldResult r = engine::Fields::Get(name);
        EXPECT_TRUE(r.ok) << name;
        // The list mixes numbers and booleans, which read back as "0" and "false".
        EXPECT_TRUE(r.text == "0" || r.text == "false") << name << " " << r.text;
    }
    // A factor has to start at 1, since 0 would make a sale worth nothing.
    EXPECT_EQ(engine::Fields::Get("SkillTree.soldTreasureBuff").text, "1");
}

}  // namespace
