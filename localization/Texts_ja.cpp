// localization/Texts_ja.cpp — the Japanese words of the text table and the Japanese look of the
// labels computed from the game's state.
//
// Japanese often puts the words on the other side of a number than English does, so the fragments
// joined with numbers carry no blanks (only the price caption ends with one) and the word-order
// pairs hold the words before or after the number line by line. The drop-chance suffix of the
// gem list goes into tDropChanceRussAndEng; tDropChanceJapChiKor is left as it is.
#include "localization/Localization.h"

namespace {

LanguageTexts MakeJapanese() {
    LanguageTexts t;

    // Nothing shows these; they are written empty.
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
    t.purchaseTheEnchanted =
        "情報を表示するには、プレステージアップグレード「魅惑の黄金チェスト」を購入してください";
    t.purchaseTheBossChest =
        "情報を表示するには、プレステージアップグレード「ボスチェスト」を購入してください";

    // Each statistics line is its caption followed by the value.
    t.statisticsCaptions = {
        "ドロップした金貨: ",                    // goldCoinsDropped
        "受け取ったゴールドの合計: ",            // totalGoldReceived
        "樽から得たゴールドの合計: ",            // totalBarrelGold
        "ドロップした宝物: ",                    // treasuresDropped
        "コモンの宝物: ",                        // commonTreasures
        "アンコモンの宝物: ",                    // uncommonTreasures
        "レアの宝物: ",                          // rareTreasures
        "ベリーレアの宝物: ",                    // veryRareTreasures
        "エクストリームレアの宝物: ",            // extremelyRareTreasures
        "レジェンダリーの宝物: ",                // legendaryTreasures
        "ウルトラの宝物: ",                      // ultraTreasures
        "ミシックの宝物: ",                      // mythicTreasures
        "エターナルの宝物: ",                    // eternalTreasures
        "倍増した宝物: ",                        // treasuresDoubled
        "開けたチェスト: ",                      // chestsOpened
        "開けた強化チェスト: ",                  // reinforcedChestsOpened
        "開けた魅惑の黄金チェスト: ",            // enchantedGoldenChestsOpened
        "開けたボスチェスト: ",                  // bossChestsOpened
        "チェストのクリック数: ",                // chestClicks
        "オートクリック数: ",                    // autoClicks
        "クリティカルヒット数: ",                // criticalHits
        "アクティブダメージ: ",                  // activeDamage
        "パッシブダメージ: ",                    // passiveDamage
        "クリティカルチャンス: ",                // critChance
        "クリティカルダメージ: ",                // critDamage
        "レベルアップしたカーソル: ",            // cursorsLeveledUp
        "クリックで出現したコイン: ",            // coinsSpawnedFromClicks
        "クリックで出現した宝物: ",              // treasuresSpawnedFromClicks
        "使用したアイテム: ",                    // itemsUsed
        "ドロップしたアイテム: ",                // itemsDropped
        "購入したアイテム: ",                    // itemsPurchased
        "レベルアップしたアイテム: ",            // itemsLeveledUp
        "プレステージ回数: ",                    // prestigeCount
        "購入したプレステージアップグレード: ",  // prestigeUpgradesPurchased
        "獲得したスキルポイント: ",              // skillPointsReceived
        "ゴールド増加: ",                        // goldIncrease
        "経験値増加: ",                          // xpIncrease
        "アクティブダメージ増加: ",              // activeDamageIncrease
        "パッシブダメージ増加: ",                // passiveDamageIncrease
        "クリティカルチャンス増加: ",            // critChanceIncrease
        "クリティカルダメージ増加: ",            // critDamageIncrease
        "トレジャーチャンス増加: ",              // treasureChanceIncrease
        "ドロップした5X金貨:  ",                 // goldCoins5xDropped
        "ドロップした10X金貨: ",                 // goldCoins10xDropped
        "ドロップした25X金貨: ",                 // goldCoins25xDropped
        "ドロップした100X金貨： ",               // goldCoins100xDropped
    };
    t.passiveDamageString = "%パッシブダメージ";
    t.activeDamageScring = "%アクティブダメージ";
    t.critChanceString = "%クリティカルチャンス";
    t.critDamageString = "%クリティカルダメージ";
    t.equipped = "装備されている";
    t.unequpped = "不装備";
    // No blank on either side of the equals sign.
    t.cursorEquippedTexts = {
        "装備=<color=green>ジェントルタップ",
        "装備=<color=green>リラックスした手のひら",
        "装備=<color=green>ゲイルフォース",
        "装備=<color=green>ラディアントタッチ",
        "装備=<color=green>エネルギーサージ",
        "装備=<color=green>ファントムパーム",
        "装備=<color=green>スチールストライク",
        "装備=<color=green>致命的なタッチ",
        "装備=<color=green>精密ポイント",
        "装備=<color=green>渦タップ",
        "装備=<color=green>呪われた爪",
        "装備=<color=green>スナイパークリック",
        "装備=<color=green>シャドウサージ",
        "装備=<color=green>クリップリングクラッシュ",
        "装備=<color=green>クイッククリック",
        "装備=<color=green>天のタッチ",
        "装備=<color=green>秘儀クリック",
        "装備=<color=green>エターナルタッチ",
        "装備=<color=green>ドゥームタッチ",
        "装備=<color=green>ソーラースイープ",
        "装備=<color=green>インフェルノ-フィスト",
    };
    // With no cursor equipped nothing follows the equals sign.
    t.equippedNONE = "装備=";

    t.clickDamage = "クリックダメージ";
    t.activeDamageTop = "アクティブダメージ";
    t.dps = "ダメージ/秒";
    t.lvl = "レベル";
    t.price = "価格: ";
    t.gold = "ゴールド";
    t.damage = "ダメージ: ";
    t.upgrade = "アップグレード";
    t.upgradeMax = "アップグレード（最大）";
    // A locked cursor's hover shows the unlocking chest's number alone.
    t.NOdot = "";

    // Myriad-system words after the quotient of each power of a thousand: the word names the
    // step, not the exact power (from the fifth step on the two differ). Long names follow the
    // number after a blank, short names follow it directly.
    t.numberNames = {
        " 百万",   " 十億",     " 兆",       " 千兆",   " 京",   " 千京",   " 垓",     " 千垓",
        " 秭",     " 千秭",     " 京秭",     " 千京秭", " 垓秭", " 千垓秭", " 京垓秭", " 千京垓秭",
        " 垓垓秭", " 千垓垓秭", " 京垓垓秭", " 𥝱",     " 𥝱𥝱", " 千𥝱𥝱", " 京𥝱𥝱",
    };
    t.numberNamesShort = {
        "百万",   "十億",     "兆",       "千兆",   "京",   "千京",   "垓",     "千垓",
        "秭",     "千秭",     "京秭",     "千京秭", "垓秭", "千垓秭", "京垓秭", "千京垓秭",
        "垓垓秭", "千垓垓秭", "京垓垓秭", "𥝱",     "𥝱𥝱", "千𥝱𥝱", "京𥝱𥝱",
    };
    t.MAX = "マックス";
    t.owned = "所有:";
    t.treasuresExplinationMark = "宝物！";
    t.skillPointsExplinatinMark = "つのスキルポイント！";
    t.stack = "スタックX";
    t.forTheNext = "次の";
    t.seconds = "秒のために";
    t.damagePercent = "%ダメージ";
    t.xp = "%経験値";
    t.xpNoPercent = "経験値";
    t.treasureDropChance = "%トレジャードロップチャンス";
    t.goldCoinsDrop = "金貨ドロップ";
    t.goldPercentString = "%ゴールド";
    t.tDropChanceRussAndEng = "%胸から落ちる確率";
    t.doubleInValue = "のチャンスを持っていま";
    // "Gained <gem> doubles in value", then the coloured chance and doubleInValue.
    t.gemGainedTexts = {
        "獲得したクォーツは、値が倍増する",                    // Quartz
        "獲得したアメジストは、値が倍増する",                  // Amethyst
        "獲得したイエロートパーズは、値が倍増する",            // Yellow Topaz
        "獲得した曹長石は、値が倍増する",                      // Albite
        "獲得したレッドガーネットは、値が倍増する",            // Red Garnet
        "獲得したアクアマリンは、値が倍増する",                // Aquamarine
        "獲得したイエローサファイアは、値が倍増する",          // Yellow Sapphire
        "獲得したピンクトルマリンは、値が倍増する",            // Pink Tourmaline
        "獲得したアベンチュリンは、値が倍増する",              // Aventurine
        "獲得したレッドルビーは、値が倍増する",                // Red Ruby
        "獲得したダイヤモンドは、値が倍増する",                // Diamond
        "獲得したグランディディエライトは、値が倍増する",      // Grandidierite
        "獲得したバイオレットクリスタルは、値が倍増する",      // Violet Crystal
        "獲得したアコヤ真珠は、値が倍増する",                  // Akoya Pearl
        "獲得したパープルルピーは、値が倍増する",              // Purple Rupee
        "獲得したエメラルドは、値が倍増する",                  // Emerald
        "獲得したグリーンダイヤモンドは、値が倍増する",        // Green Diamond
        "獲得したファイアオパールは、値が倍増する",            // Fire Opal
        "獲得したジェムシリカは、値が倍増する",                // Gem Silica
        "獲得したピンクプロートは、値が倍増する",              // Pink Plort
        "獲得したゴールデンシーパールは、値が倍増する",        // Golden Sea Pearl
        "獲得したカイヤナイトは、値が倍増する",                // Kyanite
        "獲得したブラックオパールは、値が倍増する",            // Black Opal
        "獲得したペイナイトは、値が倍増する",                  // Painite
        "獲得したタンザナイトは、値が倍増する",                // Tanzanite
        "獲得したアストラリウムは、値が倍増する",              // Astralium
        "獲得したエリシウムプリズムは、値が倍増する",          // Elysium Prism
        "獲得したエーテルファイアオパールは、値が倍増する",    // Aetherfire Opal
        "獲得したエルドリッチスターストーンは、値が倍増する",  // Eldritch Starstone
        "獲得したクロノリスの欠片は、値が倍増する",            // Chronolith Shard
        "獲得したシデリウムエッセンスは、値が倍増する",        // Siderium Essence
        "獲得したクエーサライトは、値が倍増する",              // Quasarite
        "獲得したラディアントノヴァストーンは、値が倍増する",  // Radiant Nova Stone
        "獲得したソルニウムの欠片は、値が倍増する",            // Solunium Shard
    };
    t.sellTreasureFor = "で売る";
    t.sellGold = "金";

    t.rareTreasureNames = {
        "海賊スカル",
        "トロフィー",
        "魔剣",
        "ミスティックリング",
        "堕ちた星",
        "クローバー",
        "キングスクラウン",
        "スペルブック",
        "ギター",
        "タラリア人",
        "ミスルーン",
        "エクスプローラーバックパック",
        "バイキングシールド",
        "ピルボトル",
        "ビクトリーメダルL",
        "クッキー",
        "クリスマスプレゼント",
        "バトルアックス",
        "100Xゴールドコイン",
        "密封された封筒",
        "奇妙なポーション",
        "ソウルジェム",
        "古代の巻物",
        "レンガ",
        "ゴムチキン",
    };
    t.rareTreasureSizes = {18, 25, 27, 18, 21, 23, 24, 22, 29, 25, 23, 12, 19,
                           24, 18, 29, 18, 22, 17, 20, 17, 22, 22, 30, 22};
    t.rareTreasureFoundTexts = {
        "あなたは頭蓋骨を見つけました！",
        "あなたはトロフィーを見つけました！",
        "あなたは悪魔の剣を見つけました！",
        "あなたは指輪を見つけました！",
        "あなたは星を見つけました！",
        "あなたはクローバーを見つけました！",
        "あなたは王の王冠を見つけました！",
        "あなたは本を見つけました！",
        "あなたはギターを見つけました！",
        "あなたはタラリア人を見つけました！",
        "あなたは奇妙なルーンを見つけました！",
        "あなたはバックパックを見つけました！",
        "あなたは盾を見つけました！",
        "あなたは薬瓶を見つけました！",
        "あなたはメダルを見つけました！",
        "あなたはクッキーを見つけました！",
        "あなたはクリスマスプレゼントを見つけました！",
        "あなたは戦いの斧を見つけました！",
        "あなたは100倍の金貨を見つけました！",
        "あなたは封印された封筒を見つけました！",
        "あなたは奇妙な薬を見つけました！",
        "あなたはソウルジェムを見つけました！",
        "あなたは古代の巻物を見つけました！",
        "あなたはレンガを見つけました！",
        "あなたはゴムチキンを見つけました！",
    };
    t.priceEqual = "価格=";
    t.skillPoints200 = "200ポイント";
    t.chooseChickenBuff = "<color=green>バフを選択するには、鶏をクリックしてください";

    t.ON = "オン";
    t.OFF = "オフ";
    t.chestNames = {
        "木製チェスト",
        "ティンバーウッドチェスト",
        "ロックバウンドチェスト",
        "ブロンズチェスト",
        "セコイア-チェスト",
        "アイアンバウンドチェスト",
        "石の盾の箱",
        "オーシャンチェスト",
        "毒のある胸",
        "黄金の胸",
        "砂漠の胸",
        "海賊の胸",
        "クリスタルチェスト",
        "天の胸",
        "ファントムチェスト",
        "角柱状の胸",
        "アクアティックチェスト",
        "ウインドウォーカーの胸",
        "魅惑の胸",
        "ロイヤルチェスト",
        "秘儀の胸",
        "壮大な胸",
        "豪華な黄金の胸",
        "セイクリッド-チェスト",
        "永遠の抱擁の胸",
        "忘れられた胸",
        "リビングルミナス胸",
        "富の要塞",
        "強化された材木の箱",
        "ラディアントフロストロック",
        "インフェルノ-抱かれた胸",
        "デス-チェスト",
        "エイリアンチェスト",
        "職人の聖遺物箱",
        "ヘルファイアガーディアンチェスト",
        "恐ろしい魂-買いだめの胸",
        "ハイテクキャッシュ",
        "エリートハッカーのストロングボックス",
        "コレクターズ-ヴォールト",
        "絶妙な紺碧の輝きの胸",
    };
    // Each chest's name followed by "unlocked".
    t.chestUnlockedTexts = {
        "ティンバーウッドチェストのロック解除",
        "ロックバウンドチェストのロック解除",
        "ブロンズチェストのロック解除",
        "セコイア-チェストのロック解除",
        "アイアンバウンドチェストのロック解除",
        "石の盾の箱のロック解除",
        "オーシャンチェストのロック解除",
        "毒のある胸のロック解除",
        "黄金の胸のロック解除",
        "砂漠の胸のロック解除",
        "海賊の胸のロック解除",
        "クリスタルチェストのロック解除",
        "天の胸のロック解除",
        "ファントムチェストのロック解除",
        "角柱状の胸のロック解除",
        "アクアティックチェストのロック解除",
        "ウインドウォーカーの胸のロック解除",
        "魅惑の胸のロック解除",
        "ロイヤルチェストのロック解除",
        "秘儀の胸のロック解除",
        "壮大な胸のロック解除",
        "豪華な黄金の胸のロック解除",
        "セイクリッド-チェストのロック解除",
        "永遠の抱擁の胸のロック解除",
        "忘れられた胸のロック解除",
        "リビングルミナス胸のロック解除",
        "富の要塞のロック解除",
        "強化された材木の箱のロック解除",
        "ラディアントフロストロックのロック解除",
        "インフェルノ-抱かれた胸のロック解除",
        "デス-チェストのロック解除",
        "エイリアンチェストのロック解除",
        "職人の聖遺物箱のロック解除",
        "ヘルファイアガーディアンチェストのロック解除",
        "恐ろしい魂-買いだめの胸のロック解除",
        "ハイテクキャッシュのロック解除",
        "エリートハッカーのストロングボックスのロック解除",
        "コレクターズ-ヴォールトのロック解除",
        "絶妙な紺碧の輝きの胸のロック解除",
    };
    // Word-order pairs: first piece, number, second piece.
    t.GoldCoinsDrop = "金貨ドロップ:";
    t.goldCoinValue = "ゴールドコイン値:";
    t.XPDrop = "XPドロップ";
    t.chestNumber = "チェスト";
    t.chestNO = "号";
    t.reinforcedChestChance1 = "強化された胸のチャンス";
    t.reinforcedChestChance2 = "";
    t.FindThePrestigeKeyandChest = "プレステージキーとプレステージチェストを探す";
    t.youFoundThePrestigeKetAndChest = "あなたはプレステージキーとプレステージチェストを見つけました！";
    t.prestigeKeyChance1 = "プレステージキードロップチャンス";
    t.prestigeKeyChance2 = "%";
    t.prestieChestKey1 = "";
    t.prestieChestKey2 = "%プレステージチェストドロップチャンス";

    t.youFoundPrestigeKey = "あなたはプレステージキーを見つけました！";
    t.youFoundPrestigeChest = "あなたはプレステージの胸を見つけました！";
    // The hover shows a second, green plus sign before the points.
    t.nextLevelHover = "次のレベル=+";
    t.skillPointsHover = "スキルポイント";
    t.choseItemToStartWith = "で始まる1つの項目を選択してください";
    t.chooseItemsToStartWith2 = "で始まる2つの項目を選択してください";
    t.chooseItemsToStartWith3 = "で始まる3つの項目を選択してください";
    t.chooseItemsToStartWith5 = "で始まる5つの項目を選択してください";
    t.level = "レベル";
    t.crit = "クリティカル!";
    t.friendlyMimic = "友好的な模倣";
    t.evilMimic = "邪悪な模倣";
    t.secondsMimic = "秒";
    t.rareTreasureDropChance = "+レアトレジャードロップチャンス";

    t.rareTreasureName = {&Localization::japaneseBold, 0, -40};
    t.price200SkillPoints = {&Localization::japaneseSemiBold, 12.6f};
    t.chestPrice = {&Localization::japaneseBold, 25};
    t.chestHP = {&Localization::japaneseBold, 34};
    t.findThePrestigeKeyAncChest = {&Localization::japaneseBoldOutline, 14, -50};
    t.prestigeKeyDropChance = {&Localization::japaneseBoldOutline, 16};
    t.prestigeChestDropChance = {&Localization::japaneseBoldOutline, 16};
    t.nextLeveEqualSkillPoints = {&Localization::japaneseSemiBold, 55};
    t.levelText = {&Localization::japaneseMedium, 36};
    t.levelTextWord = "レベル";
    // The words of the game's own controls.
    SetCaption(t.captions, Caption::SkillTree, "スキルツリー", &Localization::japaneseBold);
    SetCaption(t.captions, Caption::Exit, "終了", &Localization::japaneseBold);
    SetCaption(t.captions, Caption::Stay, "残る", &Localization::japaneseBold);
    SetCaption(t.captions, Caption::Leave, "戻る", &Localization::japaneseBold);
    SetCaption(t.captions, Caption::Undo, "取り消す", &Localization::japaneseBold);
    SetCaption(t.captions, Caption::Info, "Info", &Localization::japaneseMedium);
    SetCaption(t.captions, Caption::Chest, "Chest", &Localization::japaneseMedium);
    SetCaption(t.captions, Caption::LockPickBroke, "ロックピックが壊れた！", &Localization::japaneseBold);
    SetCaption(t.captions, Caption::LockPickRefused, "チェストのロックを解除してからロックピックを使おう",
               &Localization::japaneseBold);
    SetCaption(t.captions, Caption::KeyRefused, "チェストのロックを解除してから鍵を使おう",
               &Localization::japaneseBold);
    SetCaption(t.captions, Caption::BarrelTitle, "黄金の樽", &Localization::japaneseBold);
    SetCaption(t.captions, Caption::Collect, "回収", &Localization::japaneseBold);
    SetCaption(t.captions, Caption::AutoBuyHint, "ゴールドが貯まると、次のチェストを自動で購入します。",
               &Localization::japaneseMedium);
    SetCaption(t.captions, Caption::On, "オン", &Localization::japaneseBold);
    SetCaption(t.captions, Caption::Off, "オフ", &Localization::japaneseBold);
    SetCaption(t.captions, Caption::PurchasingMax, "PURCHASING MAX", &Localization::japaneseBold);
    SetCaption(t.captions, Caption::Purchasing1X, "PURCHASING 1X", &Localization::japaneseBold);
    SetCaption(t.captions, Caption::Buy, "購入", &Localization::japaneseBold);
    t.labels = JapaneseLabels();
    return t;
}

}  // namespace

const LanguageTexts& JapaneseTexts() {
    static const LanguageTexts texts = MakeJapanese();
    return texts;
}
