// localization/Texts_zh.cpp — the Chinese words of the text table and the Chinese look of the
// labels computed from the game's state.
#include "localization/Localization.h"

namespace {

// Builds the Chinese table in a local object and returns it by value for ChineseTexts to keep.
// Lists use the same positions as the Russian ones, for example 46 statistics captions, 34 gems
// and 40 chests, so one index must mean the same thing in each language. Chinese needs few blanks
// between words and numbers, so many fragments here have none where the Russian ones do. One
// assignment depends on an earlier one: the short number names are copied from the long ones.
LanguageTexts MakeChinese() {
    LanguageTexts t;

    // Nothing shows these; Chinese writes them empty, as English does.
    t.enchantedGoldenChestHealth = "";
    t.enchantedGoldenChestTreasureDrops = "";
    t.enchantedGoldenChestXPDrop = "";
    t.bossChestHealth = "";
    t.bossChestGoldValue = "";
    t.bossChestGoldCoins = "";
    t.bossChestGoldCoins2 = "";
    t.bossChestXP = "";
    t.reinforcedHealth = "";
    t.reinforcedGold = "";
    t.reinforcedXP = "";
    t.reinforcedInfo = "";
    t.enchantedChestInfo = "";
    t.bossChestInfo1 = "";
    t.bossChestInfo2 = "";
    // The curly quotation marks are characters of the text, not delimiters. Replacing them with
    // plain double quotes would break the literal.
    t.purchaseTheEnchanted = "购买“附魔黄金宝箱”声望升级以查看信息";
    t.purchaseTheBossChest = "购买“首领宝箱”声望升级以查看信息";

    // Each statistics line is its caption (ASCII colon and a blank) followed by the value.
    t.statisticsCaptions = {
        "掉落的金币: ",          // goldCoinsDropped
        "获得的金币总数: ",      // totalGoldReceived
        "木桶金币总数: ",        // totalBarrelGold
        "掉落的宝藏: ",          // treasuresDropped
        "普通宝藏: ",            // commonTreasures
        "稀有宝藏: ",            // uncommonTreasures
        "非常稀有宝藏: ",        // rareTreasures
        "极其稀有宝藏: ",        // veryRareTreasures
        "超级稀有宝藏: ",        // extremelyRareTreasures
        "传奇宝藏: ",            // legendaryTreasures
        "极限宝藏: ",            // ultraTreasures
        "神话宝藏: ",            // mythicTreasures
        "永恒宝藏: ",            // eternalTreasures
        "翻倍的宝藏: ",          // treasuresDoubled
        "打开的宝箱: ",          // chestsOpened
        "打开的强化宝箱: ",      // reinforcedChestsOpened
        "打开的附魔黄金宝箱: ",  // enchantedGoldenChestsOpened
        "打开的首领宝箱: ",      // bossChestsOpened
        "宝箱点击次数: ",        // chestClicks
        "自动点击次数: ",        // autoClicks
        "暴击次数: ",            // criticalHits
        "主动伤害: ",            // activeDamage
        "被动伤害: ",            // passiveDamage
        "暴击几率: ",            // critChance
        "暴击伤害: ",            // critDamage
        "光标升级次数: ",        // cursorsLeveledUp
        "点击生成的金币: ",      // coinsSpawnedFromClicks
        "点击生成的宝藏: ",      // treasuresSpawnedFromClicks
        "使用的物品: ",          // itemsUsed
        "掉落的物品: ",          // itemsDropped
        "购买的物品: ",          // itemsPurchased
        "物品升级次数: ",        // itemsLeveledUp
        "声望次数: ",            // prestigeCount
        "购买的声望升级: ",      // prestigeUpgradesPurchased
        "获得的技能点: ",        // skillPointsReceived
        "金币加成: ",            // goldIncrease
        "经验加成: ",            // xpIncrease
        "主动伤害加成: ",        // activeDamageIncrease
        "被动伤害加成: ",        // passiveDamageIncrease
        "暴击几率加成: ",        // critChanceIncrease
        "暴击伤害加成: ",        // critDamageIncrease
        "宝藏几率加成: ",        // treasureChanceIncrease
        "掉落的5倍金币:  ",      // goldCoins5xDropped
        "掉落的10倍金币: ",      // goldCoins10xDropped
        "掉落的25倍金币: ",      // goldCoins25xDropped
        "掉落的100倍金币: ",     // goldCoins100xDropped
    };
    // The number comes directly before the percent sign, giving "5% 被动伤害". Unlike the Russian
    // fragments, these four end without a blank, so anything appended touches the last character.
    t.passiveDamageString = "% 被动伤害";
    t.activeDamageScring = "% 主动伤害";
    t.critChanceString = "% 暴击几率";
    t.critDamageString = "% 暴击伤害";
    t.equipped = "已装备";
    t.unequpped = "未装备";
    // There are 21 complete lines in cursor order, the same count as in the Russian list. The
    // green tag is left open and runs to the end of the line, so text added behind a cursor's name
    // would be green as well.
    t.cursorEquippedTexts = {
        "已装备 = <color=green>轻轻一点", "已装备 = <color=green>轻松一掌", "已装备 = <color=green>狂风",
        "已装备 = <color=green>光芒之触", "已装备 = <color=green>能量涌动", "已装备 = <color=green>幻影手掌",
        "已装备 = <color=green>钢铁打击", "已装备 = <color=green>致命之触", "已装备 = <color=green>精确之点",
        "已装备 = <color=green>漩涡轻点", "已装备 = <color=green>诅咒之爪", "已装备 = <color=green>狙击点击",
        "已装备 = <color=green>阴影涌动", "已装备 = <color=green>致命压碎", "已装备 = <color=green>迅捷点击",
        "已装备 = <color=green>天界之触", "已装备 = <color=green>秘法点击", "已装备 = <color=green>永恒之触",
        "已装备 = <color=green>厄运之触", "已装备 = <color=green>太阳扫过", "已装备 = <color=green>地狱之拳",
    };
    // No word after the red tag: with nothing equipped the line ends there.
    t.equippedNONE = "已装备 =<color=red>";

    // This and activeDamageTop hold the same words, but they are two fields and a change to one
    // leaves the other as it was. Without a leading blank the words follow the number directly:
    // "12主动伤害".
    t.clickDamage = "主动伤害";
    t.activeDamageTop = "主动伤害";
    t.dps = "每秒伤害";
    t.lvl = "等级 ";
    // The colon here is the full-width character, while damage uses the ASCII one. Both are
    // followed by a blank, so the number stands apart in either case.
    t.price = "价格： ";
    t.gold = "金币";
    t.damage = "伤害: ";
    t.upgrade = "升级";
    t.upgradeMax = "升级（最大）";
    // Empty: the locked-cursor hover shows the chest number alone.
    t.NOdot = "";

    // Each name spells its power of ten in myriad units and follows the number directly; long
    // and short names are the same.
    t.numberNames = {
        "百万",     "十亿",     "一兆",   "千兆",     "百京",       "十垓",   "姊",   "千姊",
        "百穰",     "十沟",     "涧",     "千涧",     "百正",       "十载",   "极",   "千极",
        "百恒河沙", "十阿僧只", "那由它", "千那由它", "百不可思议", "十无量", "大数",
    };
    // Copies the list as it stands at this point, so it has to come after numberNames is filled;
    // placed above it, the short names would not get these entries. Later edits to numberNames in
    // this function would not reach the copy. The 23 positions again run from 10^6 to 10^72 in
    // steps of a thousand, so 1.5 at position 0 reads "1.5百万" in both forms.
    t.numberNamesShort = t.numberNames;

    t.MAX = "最大";
    t.owned = "拥有: ";
    t.treasuresExplinationMark = "宝藏！";
    // The leading blank sets these words off from the number before them, as in "3 技能点！".
    t.skillPointsExplinatinMark = " 技能点！";
    t.stack = "叠加 X";
    // The seconds go between this and the next fragment with no blanks: 30 gives "在接下来的30秒内".
    t.forTheNext = "在接下来的";
    t.seconds = "秒内";
    t.damagePercent = "% 伤害";
    t.xp = "% 经验";
    t.xpNoPercent = "经验";
    t.treasureDropChance = "% 宝藏掉落几率";
    t.goldCoinsDrop = "金币掉落";
    t.goldPercentString = "% 金币";
    // The chance words are stored in this field despite its name, because they follow the number
    // here as they do in Russian. This function does not assign tDropChanceJapChiKor.
    t.tDropChanceRussAndEng = "% 从宝箱中掉落的几率";
    // Completes the line that an entry of gemGainedTexts begins, with the chance between them. For
    // the first gem and 5% the result is "获得的石英有5%的几率翻倍", with no blank at either join.
    t.doubleInValue = "的几率翻倍";
    t.gemGainedTexts = {
        "获得的石英有",           "获得的紫水晶有",       "获得的黄托帕石有",     "获得的白钙石有",
        "获得的红石榴石有",       "获得的海蓝宝石有",     "获得的黄蓝宝石有",     "获得的粉碧玺有",
        "获得的幸运石有",         "获得的红宝石有",       "获得的钻石有",         "获得的格朗迪耶瑟翠有",
        "获得的紫水晶有",         "获得的阿科亚珍珠有",   "获得的紫色盧比有",     "获得的翡翠有",
        "获得的绿钻石有",         "获得的火焰蛋白石有",   "获得的宝石矽化物有",   "获得的粉色黏液有",
        "获得的黄金海珍珠有",     "获得的矿物有",         "获得的黑玛瑙有",       "获得的痛苦石有",
        "获得的坦桑石有",         "获得的星体有",         "获得的艾利西亚棱镜有", "获得的艾尔斯火蛋白石有",
        "获得的埃尔德里奇星石有", "获得的时空碑碎片有",   "获得的锡德里姆精华有", "获得的瓜达瑞特有",
        "获得的辐射新星石有",     "获得的索伦尼姆碎片有",
    };
    // The price stands between this and sellGold without blanks, so 100 gives "出售以获得100金币".
    t.sellTreasureFor = "出售以获得";
    t.sellGold = "金币";

    // Collection order: the trophy stands second.
    t.rareTreasureNames = {
        "海盗骷髅",    // PIRATE_SKULL
        "奖杯",        // TROPHY
        "邪恶之剑",    // DEMONIC_SWORD
        "神秘之戒",    // MYSTIC_RING
        "堕落之星",    // FALLEN_STAR
        "幸运草",      // CLOVER
        "国王的皇冠",  // KINGS_CROWN
        "咒语书",      // SPELL_BOOK
        "吉他",        // GUITAR
        "塔拉里安",    // TALARIAN
        "神秘符文",    // MYTHRUNE
        "探险家背包",  // EXPLORER_BACKPACK
        "维京盾牌",    // VIKING_SHIELD
        "药瓶",        // PILL_BOTTLE
        "胜利奖章",    // VICTORY_MEDAL
        "饼干",        // COOKIE
        "圣诞礼物",    // CHRISTMAS_PRESENT
        "战斧",        // BATTLE_AXE
        "100倍金币",   // GOLD_COIN_100X
        "密封信封",    // SEALED_ENVELOPE
        "奇怪的药水",  // STRANGE_POTION
        "灵魂宝石",    // SOUL_GEM
        "古老卷轴",    // ANCIENT_SCROLL
        "砖块",        // BRICK
        "橡皮鸡",      // RUBBER_CHICKEN
    };
    // These 25 sizes belong to the names above by position and are separate from the Russian
    // sizes, since the lengths differ. The two-character "奖杯" in second place has 30, the
    // five-character "国王的皇冠" in seventh place has 19. Moving a name means moving its size too.
    t.rareTreasureSizes = {22, 30, 22, 22, 21, 30, 19, 22, 29, 25, 23, 19, 23,
                           24, 22, 29, 18, 22, 19, 20, 18, 22, 22, 30, 22};
    // Each sentence is written out because the measure word depends on the object: 把 for the
    // sword, 本 for the book, 只 for the chicken. A fixed opening joined to a name from
    // rareTreasureNames would give the wrong one for many of them.
    t.rareTreasureFoundTexts = {
        "你找到了一个骷髅！",        // YOU_FOUND_A_SKULL
        "你找到了一个奖杯！",        // YOU_FOUND_A_TROPHY
        "你找到了一把邪恶之剑！",    // YOU_FOUND_A_DEMONIC_SWORD
        "你找到了一个戒指！",        // YOU_FOUND_A_RING
        "你找到了一颗星星！",        // YOU_FOUND_A_STAR
        "你找到了一个幸运草！",      // YOU_FOUND_A_CLOVER
        "你找到了一顶国王的皇冠！",  // YOU_FOUND_A_KINGS_CROWN
        "你找到了一本书！",          // YOU_FOUND_A_BOOK
        "你找到了一把吉他！",        // YOU_FOUND_A_GUITAR
        "你找到了一颗塔拉里安！",    // YOU_FOUND_A_TALARIAN
        "你找到了一颗奇怪的符文！",  // YOU_FOUND_A_STRANGE_RUNE
        "你找到了一个背包！",        // YOU_FOUND_A_BACKPACK
        "你找到了一个维京盾牌！",    // YOU_FOUND_A_SHIELD
        "你找到了一瓶药丸！",        // YOU_FOUND_A_PILL_BOTTLE
        "你找到了一枚胜利奖章！",    // YOU_FOUND_A_MEDAL
        "你找到了一个饼干！",        // YOU_FOUND_A_COOKIE
        "你找到了一个圣诞礼物！",    // YOU_FOUND_A_CHRISTMAS_PRESENT
        "你找到了一把战斧！",        // YOU_FOUND_A_BATTLE_AXE
        "你找到了一个100倍金币！",   // YOU_FOUND_A_100X_GOLD_COIN
        "你找到了一个密封信封！",    // YOU_FOUND_A_SEALED_ENVELOPE
        "你找到了一个奇怪的药水！",  // YOU_FOUND_A_STRANGE_POTION
        "你找到了一个灵魂宝石！",    // YOU_FOUND_A_SOUL_GEM
        "你找到了一个古老卷轴！",    // YOU_FOUND_AN_ANCIENT_SCROLL
        "你找到了一块砖块！",        // YOU_FOUND_A_BRICK
        "你找到了一只橡皮鸡！",      // YOU_FOUND_A_RUBBER_CHICKEN
    };
    t.priceEqual = "价格 =";
    // Holds no number: the price line reads "价格 = 技能点。".
    t.skillPoints200 = "技能点。";
    t.chooseChickenBuff = "<color=green>点击橡皮鸡来选择增益属性。";

    t.ON = "开";
    t.OFF = "关";
    // Counting from 0, chest N is at N - 1 here but at N - 2 in chestUnlockedTexts, which has 39
    // entries. Chest 10, "黄金宝箱", is thus at 9 here and at 8 there. Using one index for both lists
    // would announce the chest after the one just bought.
    t.chestNames = {
        "木制宝箱",         "木材宝箱",       "岩石宝箱",       "青铜宝箱",     "红杉宝箱",
        "铁制宝箱",         "石盾宝箱",       "海洋宝箱",       "毒宝箱",       "黄金宝箱",
        "沙漠宝箱",         "海盗宝箱",       "水晶宝箱",       "天界宝箱",     "幻影宝箱",
        "多彩宝箱",         "水生宝箱",       "风行者宝箱",     "强化宝箱",     "皇家宝箱",
        "奥术宝箱",         "宏伟宝箱",       "豪华黄金宝箱",   "神圣宝箱",     "永恒之拥宝箱",
        "被遗忘宝箱",       "生命之光宝箱",   "财富堡垒",       "强化木材宝箱", "光辉霜锁",
        "烈火拥抱宝箱",     "死亡宝箱",       "外星宝箱",       "工匠的遗物库", "地狱火守卫宝箱",
        "幽灵灵魂储藏宝箱", "高科技储藏宝箱", "精英黑客保险箱", "收藏家保险库", "精致的蔚蓝之光宝箱",
    };
    // Chests 2 to 40: the name followed directly by "unlocked".
    t.chestUnlockedTexts = {
        "木材宝箱已解锁",       "岩石宝箱已解锁",       "青铜宝箱已解锁",           "红杉宝箱已解锁",
        "铁制宝箱已解锁",       "石盾宝箱已解锁",       "海洋宝箱已解锁",           "毒宝箱已解锁",
        "黄金宝箱已解锁",       "沙漠宝箱已解锁",       "海盗宝箱已解锁",           "水晶宝箱已解锁",
        "天界宝箱已解锁",       "幻影宝箱已解锁",       "多彩宝箱已解锁",           "水生宝箱已解锁",
        "风行者宝箱已解锁",     "强化宝箱已解锁",       "皇家宝箱已解锁",           "奥术宝箱已解锁",
        "宏伟宝箱已解锁",       "豪华黄金宝箱已解锁",   "神圣宝箱已解锁",           "永恒之拥宝箱已解锁",
        "被遗忘宝箱已解锁",     "生命之光宝箱已解锁",   "财富堡垒已解锁",           "强化木材宝箱已解锁",
        "光辉霜锁已解锁",       "烈火拥抱宝箱已解锁",   "死亡宝箱已解锁",           "外星宝箱已解锁",
        "工匠的遗物库已解锁",   "地狱火守卫宝箱已解锁", "幽灵灵魂储藏宝箱已解锁",   "高科技储藏宝箱已解锁",
        "精英黑客保险箱已解锁", "收藏家保险库已解锁",   "精致的蔚蓝之光宝箱已解锁",
    };
    // Not the same member as goldCoinsDrop above, which is spelled with a small first letter and
    // has no colon. This one comes before its value, so the colon and the blank are needed.
    t.GoldCoinsDrop = "金币掉落: ";
    t.goldCoinValue = "金币价值: ";
    t.XPDrop = "经验掉落: ";
    // The chest number stands between its two words: 宝箱.N号.
    t.chestNumber = "宝箱.";
    t.chestNO = "号";
    t.reinforcedChestChance1 = "";
    // Starts with a blank and not with a percent sign, unlike the prestige key and prestige chest
    // pieces below. The sign has to be supplied with the number placed before it.
    t.reinforcedChestChance2 = " 强化宝箱几率";
    t.FindThePrestigeKeyandChest = "找到声望之钥和声望宝箱";
    t.youFoundThePrestigeKetAndChest = "你找到了声望之钥和声望宝箱！";
    t.prestigeKeyChance1 = "";
    t.prestigeKeyChance2 = "% 声望之钥掉落几率";
    t.prestieChestKey1 = "";
    t.prestieChestKey2 = "% 声望宝箱掉落几率";

    t.youFoundPrestigeKey = "你找到了声望之钥！";
    t.youFoundPrestigeChest = "你找到了声望宝箱";
    // The plus sign is part of this text, so the number must come without one: 3 gives "下一级 = +3
    // 技能点". The Russian text has no plus, so code that adds a sign itself would show two of them
    // here.
    t.nextLevelHover = "下一级 = +";
    t.skillPointsHover = " 技能点";
    // The count is fixed in each of these four texts, for 1, 2, 3 and 5 items, and no number is
    // joined to them.
    t.choseItemToStartWith = "选择1件初始物品";
    t.chooseItemsToStartWith2 = "选择2件初始物品";
    t.chooseItemsToStartWith3 = "选择3件初始物品";
    t.chooseItemsToStartWith5 = "选择5件初始物品";
    // The same text is kept in lvl and levelTextWord, and the three have to be changed together to
    // stay alike.
    t.level = "等级 ";
    t.crit = "暴击！";
    t.friendlyMimic = "友好模仿";
    t.evilMimic = "邪恶模仿";
    // Not interchangeable with seconds, which reads "秒内" and completes the phrase opened by
    // forTheNext. This is the bare unit, so a value of 10 gives "10秒".
    t.secondsMimic = "秒";
    t.rareTreasureDropChance = "+稀有宝藏掉落几率";

    // Every style and caption in this table points at chineseFont, so replacing that one font
    // changes all of them. The 0 sits in the place of the size, and rareTreasureSizes holds the
    // size for each name. The third value is set apart from the Russian one, -105 against -50, so
    // one must not be copied over the other.
    t.rareTreasureName = {&Localization::chineseFont, 0, -105};
    t.price200SkillPoints = {&Localization::chineseFont, 12.6f};
    t.chestPrice = {&Localization::chineseFont, 25};
    t.chestHP = {&Localization::chineseFont, 34};
    t.findThePrestigeKeyAncChest = {&Localization::chineseFont, 11.5f, -75};
    t.prestigeKeyDropChance = {&Localization::chineseFont, 20};
    t.prestigeChestDropChance = {&Localization::chineseFont, 20};
    t.nextLeveEqualSkillPoints = {&Localization::chineseFont, 55};
    t.levelText = {&Localization::chineseFont, 36};
    t.levelTextWord = "等级 ";
    // The words of the game's own controls.
    SetCaption(t.captions, Caption::SkillTree, "技能树", &Localization::chineseFont);
    SetCaption(t.captions, Caption::Exit, "退出", &Localization::chineseFont);
    SetCaption(t.captions, Caption::Stay, "留下", &Localization::chineseFont);
    SetCaption(t.captions, Caption::Leave, "离开", &Localization::chineseFont);
    SetCaption(t.captions, Caption::Undo, "撤销", &Localization::chineseFont);
    SetCaption(t.captions, Caption::Info, "Info", &Localization::chineseFont);
    SetCaption(t.captions, Caption::Chest, "Chest", &Localization::chineseFont);
    SetCaption(t.captions, Caption::LockPickBroke, "挑锁器坏了！", &Localization::chineseFont);
    SetCaption(t.captions, Caption::LockPickRefused, "请先解锁宝箱，再使用挑锁器",
               &Localization::chineseFont);
    SetCaption(t.captions, Caption::KeyRefused, "请先解锁宝箱，再使用钥匙", &Localization::chineseFont);
    SetCaption(t.captions, Caption::BarrelTitle, "黄金木桶", &Localization::chineseFont);
    SetCaption(t.captions, Caption::Collect, "收取", &Localization::chineseFont);
    SetCaption(t.captions, Caption::AutoBuyHint, "金币足够时，自动购买下一个宝箱。",
               &Localization::chineseFont);
    // Repeats the words of t.ON, and the next call those of t.OFF; the copies are independent of
    // each other.
    SetCaption(t.captions, Caption::On, "开", &Localization::chineseFont);
    SetCaption(t.captions, Caption::Off, "关", &Localization::chineseFont);
    SetCaption(t.captions, Caption::PurchasingMax, "PURCHASING MAX", &Localization::chineseFont);
    SetCaption(t.captions, Caption::Purchasing1X, "PURCHASING 1X", &Localization::chineseFont);
    SetCaption(t.captions, Caption::Buy, "购买", &Localization::chineseFont);
    // ChineseLabels is called before the table is complete, so it cannot use ChineseTexts to look
    // up words: that would enter the initialization of the static below a second time.
    t.labels = ChineseLabels();
    return t;
}

}  // namespace

// Callers share one table by const reference and own nothing. Because the reference is to a
// static, it can be kept across a change of language.
const LanguageTexts& ChineseTexts() {
    // Built once, when Chinese is first asked for, so that first call pays for creating all the
    // strings and a run that does not ask for Chinese skips the work. Simultaneous first calls are
    // serialized by the language.
    static const LanguageTexts texts = MakeChinese();
    return texts;
}
