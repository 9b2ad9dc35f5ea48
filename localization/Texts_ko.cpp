// localization/Texts_ko.cpp — the Korean words of the text table and the Korean look of the
// labels computed from the game's state.
#include "localization/Localization.h"

namespace {

LanguageTexts MakeKorean() {
    LanguageTexts t;

    // Nothing shows these; Korean writes them empty, as English does.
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
    t.purchaseTheEnchanted = "정보를 보려면 \"마법의 황금 상자\" 프레스티지 업그레이드를 구매하세요";
    t.purchaseTheBossChest = "정보를 보려면 \"보스 상자\" 프레스티지 업그레이드를 구매하세요";

    // Each statistics line is its caption (ASCII colon and a blank) followed by the value.
    t.statisticsCaptions = {
        "드롭된 골드 코인: ",              // goldCoinsDropped
        "받은 골드 총합: ",                // totalGoldReceived
        "통에서 얻은 골드 총합: ",         // totalBarrelGold
        "드롭된 보물: ",                   // treasuresDropped
        "일반 보물: ",                     // commonTreasures
        "고급 보물: ",                     // uncommonTreasures
        "레어 보물: ",                     // rareTreasures
        "매우 레어한 보물: ",              // veryRareTreasures
        "극히 레어한 보물: ",              // extremelyRareTreasures
        "전설 보물: ",                     // legendaryTreasures
        "울트라 보물: ",                   // ultraTreasures
        "신화 보물: ",                     // mythicTreasures
        "영원한 보물: ",                   // eternalTreasures
        "가치가 두 배가 된 보물: ",        // treasuresDoubled
        "연 상자: ",                       // chestsOpened
        "연 강화 상자: ",                  // reinforcedChestsOpened
        "연 마법의 황금 상자: ",           // enchantedGoldenChestsOpened
        "연 보스 상자: ",                  // bossChestsOpened
        "상자 클릭: ",                     // chestClicks
        "자동 클릭: ",                     // autoClicks
        "크리티컬 히트: ",                 // criticalHits
        "액티브 데미지: ",                 // activeDamage
        "패시브 데미지: ",                 // passiveDamage
        "크리티컬 가능성: ",               // critChance
        "크리티컬 데미지:: ",              // critDamage
        "레벨업한 커서: ",                 // cursorsLeveledUp
        "클릭으로 나온 코인: ",            // coinsSpawnedFromClicks
        "클릭으로 나온 보물: ",            // treasuresSpawnedFromClicks
        "사용한 아이템: ",                 // itemsUsed
        "드롭된 아이템: ",                 // itemsDropped
        "구매한 아이템: ",                 // itemsPurchased
        "레벨업한 아이템: ",               // itemsLeveledUp
        "프레스티지 횟수: ",               // prestigeCount
        "구매한 프레스티지 업그레이드: ",  // prestigeUpgradesPurchased
        "받은 스킬 포인트: ",              // skillPointsReceived
        "골드 증가: ",                     // goldIncrease
        "XP 증가: ",                       // xpIncrease
        "액티브 데미지 증가: ",            // activeDamageIncrease
        "패시브 데미지 증가: ",            // passiveDamageIncrease
        "크리티컬 가능성 증가: ",          // critChanceIncrease
        "크리티컬 데미지 증가: ",          // critDamageIncrease
        "보물 확률 증가: ",                // treasureChanceIncrease
        "드롭된 5X 골드 코인:  ",          // goldCoins5xDropped
        "드롭된 10X 골드 코인: ",          // goldCoins10xDropped
        "드롭된 25X 골드 코인: ",          // goldCoins25xDropped
        "드롭된 100X 골드 코인: ",         // goldCoins100xDropped
    };
    t.passiveDamageString = "% 패시브 데미지";
    t.activeDamageScring = "% 액티브 데미지";
    t.critChanceString = "% 크리티컬 가능성";
    t.critDamageString = "% 크리티컬 데미지";
    t.equipped = "착용됨";
    t.unequpped = "착용 해제됨";
    t.cursorEquippedTexts = {
        "착용됨 = <color=green>젠틀 탭",          // cursor1Equipped
        "착용됨 = <color=green>안정된 손바닥",    // cursor2Equipped
        "착용됨 = <color=green>강풍 포스",        // cursor3Equipped
        "착용됨 = <color=green>레이디언트 터치",  // cursor4Equipped
        "착용됨 = <color=green>에너지 파동",      // cursor5Equipped
        "착용됨 = <color=green>팬텀 손바닥",      // cursor6Equipped
        "착용됨 = <color=green>강철 스트라이크",  // cursor7Equipped
        "착용됨 = <color=green>치명적인 터치",    // cursor8Equipped
        "착용됨 = <color=green>정밀한 포인트",    // cursor9Equipped
        "착용됨 = <color=green>소용돌이 탭",      // cursor10Equipped
        "착용됨 = <color=green>저주받은 발톱",    // cursor11Equipped
        "착용됨 = <color=green>스나이퍼 클릭",    // cursor12Equipped
        "착용됨 = <color=green>그림자 파동",      // cursor13Equipped
        "착용됨 = <color=green>심각한 충돌",      // cursor14Equipped
        "착용됨 = <color=green>난타",             // cursor15Equipped
        "착용됨 = <color=green>거룩한 터치",      // cursor16Equipped
        "착용됨 = <color=green>신비한 클릭",      // cursor17Equipped
        "착용됨 = <color=green>이터널 터치",      // cursor18Equipped
        "착용됨 = <color=green>파멸의 터치",      // cursor19Equipped
        "착용됨 = <color=green>태양의 솔질",      // cursor20Equipped
        "착용됨 = <color=green>지옥 주먹",        // cursor21Equipped
    };
    // No colour tag and no word: the line ends with the blank after the equals sign.
    t.equippedNONE = "착용됨 = ";

    t.clickDamage = "클릭 데미지";
    t.activeDamageTop = "액티브 데미지";
    t.dps = "초당 데미지";
    t.lvl = "레벨 ";
    t.price = "가격: ";
    t.gold = "골드";
    t.damage = "데미지: ";
    t.upgrade = "업그레이드";
    t.upgradeMax = "업그레이드 (최대)";
    // The locked-cursor hover shows the chest number alone.
    t.NOdot = "";

    // Myriad units of Korean numerals, the multiplier in digits before the unit where the power is
    // not a unit itself; long and short names are one text, joined to the number with no blank.
    t.numberNames = {
        "만",           // Million
        "억",           // Billion
        "조",           // Trillion
        "1000조",       // Quadrillion
        "100경",        // Quintillion
        "10해",         // Sextillion
        "자",           // Septillion
        "1000자",       // Octillion
        "100양",        // Nonillion
        "10구",         // Decillion
        "간",           // Undecillion
        "1000간",       // Duodecillion
        "100정",        // Tredecillion
        "10재",         // Quattuordecillion
        "극",           // Quindecillion
        "1000극",       // Sexdecillion
        "100항하사",    // Septendecillion
        "10아승기",     // Octodecillion
        "나유타",       // Novemdecillion
        "1000나유타",   // Vigintillion
        "100불가사의",  // Unvigintillion
        "무량대수",     // Duovigintillion
        "무량대수",     // Trevigintillion
    };
    t.numberNamesShort = t.numberNames;
    t.MAX = "최대";
    t.owned = "소유 중: ";
    t.treasuresExplinationMark = "보물!";
    t.skillPointsExplinatinMark = " 스킬 포인트!";
    t.stack = "스택 X";
    t.forTheNext = "다음 ";
    t.seconds = " 초간 ";
    t.damagePercent = "% 데미지";
    t.xp = "% XP";
    t.xpNoPercent = "XP";
    t.treasureDropChance = "% 보물 드롭 확률";
    t.goldCoinsDrop = "골드 코인 드롭";
    t.goldPercentString = "% 골드";
    t.tDropChanceRussAndEng = "% 상자로부터 드롭할 확률";
    // Follows the white percent sign of the chance, so the line shows two percent signs.
    t.doubleInValue = "%를 얻었습니다";
    t.gemGainedTexts = {
        "수정은 가치가 두 배로 뛸 확률",                  // quartsGained
        "자수정은 가치가 두 배로 뛸 확률",                // amethystGained
        "황옥정은 가치가 두 배로 뛸 확률",                // yellowTopazGained
        "조장석은 가치가 두 배로 뛸 확률",                // albiteGained
        "빨간 가넷은 가치가 두 배로 뛸 확률",             // redGarnetGained
        "아쿠아마린은 가치가 두 배로 뛸 확률",            // aquamarineGained
        "옐로우 사파이어은 가치가 두 배로 뛸 확률",       // yellowShapphireGained
        "핑크 투어멀린은 가치가 두 배로 뛸 확률",         // pinkTourmalineGained
        "어벤츄린은 가치가 두 배로 뛸 확률",              // adventurineGained
        "빨간 루비은 가치가 두 배로 뛸 확률",             // redRubyGained
        "다이아몬드은 가치가 두 배로 뛸 확률",            // diamondGained
        "그란디디어라이트은 가치가 두 배로 뛸 확률",      // grandidieriteGained
        "크리스탈 바이올렛은 가치가 두 배로 뛸 확률",     // violetCrystalGained
        "아코야 진주은 가치가 두 배로 뛸 확률",           // akoyaPearlGained
        "보라색 루피은 가치가 두 배로 뛸 확률",           // purpleRupeeGained
        "에메랄드은 가치가 두 배로 뛸 확률",              // emeraldGained
        "그린 다이아몬드은 가치가 두 배로 뛸 확률",       // greenDiamondGained
        "파이어 오팔은 가치가 두 배로 뛸 확률",           // fireOpalGained
        "젬 실리카은 가치가 두 배로 뛸 확률",             // gemSilicaGained
        "핑크 플로트은 가치가 두 배로 뛸 확률",           // pinkPlortGained
        "골든 바다 진주은 가치가 두 배로 뛸 확률",        // goldenSeaPearlGained
        "카이언나이트은 가치가 두 배로 뛸 확률",          // kyaniteGained
        "블랙오팔은 가치가 두 배로 뛸 확률",              // blackOpalGained
        "페이나이트은 가치가 두 배로 뛸 확률",            // painiteGained
        "탄자나이트은 가치가 두 배로 뛸 확률",            // tanzaniteGained
        "아스트랄륨은 가치가 두 배로 뛸 확률",            // astraliumGained
        "엘리시움 프리즘은 가치가 두 배로 뛸 확률",       // elysiumPrismGained
        "얼스파이어 오팔은 가치가 두 배로 뛸 확률",       // aerthfireOpalGained
        "엘드리히 스타스톤은 가치가 두 배로 뛸 확률",     // eldrichStarStoneGained
        "크로놀리트 샤드은 가치가 두 배로 뛸 확률",       // chronolithChardGained
        "시더리움 에센스은 가치가 두 배로 뛸 확률",       // sideriumEssenceGained
        "쿼더라이트은 가치가 두 배로 뛸 확률",            // quasariteGained
        "레이디언트 노바 스톤은 가치가 두 배로 뛸 확률",  // radiantNovaGained
        "솔루늄 샤드은 가치가 두 배로 뛸 확률",           // soluniumShardGained
    };
    // The sell bar reads: 를, the yellow price, 골드에 팔기.
    t.sellTreasureFor = "를 ";
    t.sellGold = " 골드에 팔기";

    t.rareTreasureNames = {
        "해적 해골",        // PIRATE_SKULL
        "트로피",           // TROPHY
        "악귀의 검",        // DEMONIC_SWORD
        "신비로운 반지",    // MYSTIC_RING
        "떨어진 별",        // FALLEN_STAR
        "클로버",           // CLOVER
        "왕관",             // KINGS_CROWN
        "주문서적",         // SPELL_BOOK
        "기타",             // GUITAR
        "탈라리안",         // TALARIAN
        "미스룬",           // MYTHRUNE
        "모험가 가방",      // EXPLORER_BACKPACK
        "바이킹 방패",      // VIKING_SHIELD
        "알약 물병",        // PILL_BOTTLE
        "승리 메달",        // VICTORY_MEDAL
        "쿠키",             // COOKIE
        "크리스마스 선물",  // CHRISTMAS_PRESENT
        "전투 도끼",        // BATTLE_AXE
        "100X 골드 코인",   // GOLD_COIN_100X
        "봉인된 봉투",      // SEALED_ENVELOPE
        "이상한 포션",      // STRANGE_POTION
        "영혼 보석",        // SOUL_GEM
        "고대 두루마리",    // ANCIENT_SCROLL
        "벽돌",             // BRICK
        "고무 닭",          // RUBBER_CHICKEN
    };
    t.rareTreasureSizes = {23, 30, 22, 16, 21, 30, 24, 22, 29, 25, 23, 19, 25,
                           24, 23, 29, 14, 22, 14, 20, 19, 22, 22, 30, 22};
    t.rareTreasureFoundTexts = {
        "해골을 찾으셨습니다!",              // YOU_FOUND_A_SKULL
        "트로피를 찾으셨습니다!",            // YOU_FOUND_A_TROPHY
        "악귀의 검을 찾으셨습니다!",         // YOU_FOUND_A_DEMONIC_SWORD
        "반지를 찾으셨습니다!",              // YOU_FOUND_A_RING
        "별을 찾으셨습니다!",                // YOU_FOUND_A_STAR
        "클로버를 찾으셨습니다!",            // YOU_FOUND_A_CLOVER
        "왕관을 찾으셨습니다!",              // YOU_FOUND_A_KINGS_CROWN
        "책을 찾으셨습니다!",                // YOU_FOUND_A_BOOK
        "기타를 찾으셨습니다!",              // YOU_FOUND_A_GUITAR
        "탈라리안을 찾으셨습니다!",          // YOU_FOUND_A_TALARIAN
        "이상한 룬을 찾으셨습니다!",         // YOU_FOUND_A_STRANGE_RUNE
        "가방을 찾으셨습니다!",              // YOU_FOUND_A_BACKPACK
        "방패를 찾으셨습니다!",              // YOU_FOUND_A_SHIELD
        "알약 물병을 찾으셨습니다!",         // YOU_FOUND_A_PILL_BOTTLE
        "메달을 찾으셨습니다!",              // YOU_FOUND_A_MEDAL
        "쿠키를 찾으셨습니다!",              // YOU_FOUND_A_COOKIE
        "크리스마스 선물을 찾으셨습니다!!",  // YOU_FOUND_A_CHRISTMAS_PRESENT
        "전투 도끼를 찾으셨습니다!",         // YOU_FOUND_A_BATTLE_AXE
        "100X 골드 코인을 찾으셨습니다!",    // YOU_FOUND_A_100X_GOLD_COIN
        "봉인된 봉투를 찾으셨습니다!",       // YOU_FOUND_A_SEALED_ENVELOPE
        "이상한 포션을 찾으셨습니다!",       // YOU_FOUND_A_STRANGE_POTION
        "영혼 보석을 찾으셨습니다!",         // YOU_FOUND_A_SOUL_GEM
        "고대 두루마리를 찾으셨습니다!",     // YOU_FOUND_AN_ANCIENT_SCROLL
        "벽돌을 찾으셨습니다!",              // YOU_FOUND_A_BRICK
        "고무 닭을 찾으셨습니다!",           // YOU_FOUND_A_RUBBER_CHICKEN
    };
    t.priceEqual = "가격 =";
    t.skillPoints200 = "200 스킬 포인트";
    t.chooseChickenBuff = "<color=green>버프를 선택하기 위해 닭을 클릭하세요";

    t.ON = "켜짐";
    t.OFF = "꺼짐";
    t.chestNames = {
        "나무 상자",
        "팀버우드 상자",
        "록바운드 상자",
        "브론즈 상자",
        "세쿼이아 상자",
        "아이언바운드 상자",
        "스톤실드 상자",
        "바다 상자",
        "독성 상자",
        "황금 상자",
        "사막 상자",
        "해적 상자",
        "크리스탈 상자",
        "천체 상자",
        "유령 상자",
        "프리즈매틱 상자",
        "아쿠아틱 상자",
        "풍운의 상자",
        "마법의 상자",
        "로얄 상자",
        "신비한 상자",
        "웅장한 상자",
        "럭셔리 골드 상자",
        "신성한 상자",
        "영원의 포옹 상자",
        "잊혀진 상자",
        "활기롭게 빛나는 상자",
        "부의 요새",
        "요새화된 목재 상자",
        "발산하는 프로스트락",
        "지옥을 아우른 상자",
        "죽음의 상자",
        "외계인 상자",
        "장인의 유물함",
        "지옥불 가디언 상자",
        "무시무시한 영혼 비축 상자",
        "고급 기술 캐시",
        "엘리트 해커의 금고",
        "수집가의 금고",
        "정교한 애저 발광 상자",
    };
    // Chests 2 to 40: the name, a blank and "unlocked" (the aquatic chest's message has no blank).
    t.chestUnlockedTexts = {
        "팀버우드 상자 잠금해제됨",
        "록바운드 상자 잠금해제됨",
        "브론즈 상자 잠금해제됨",
        "세쿼이아 상자 잠금해제됨",
        "아이언바운드 상자 잠금해제됨",
        "스톤실드 상자 잠금해제됨",
        "바다 상자 잠금해제됨",
        "독성 상자 잠금해제됨",
        "황금 상자 잠금해제됨",
        "사막 상자 잠금해제됨",
        "해적 상자 잠금해제됨",
        "크리스탈 상자 잠금해제됨",
        "천체 상자 잠금해제됨",
        "유령 상자 잠금해제됨",
        "프리즈매틱 상자 잠금해제됨",
        "아쿠아틱 상자잠금해제됨",
        "풍운의 상자 잠금해제됨",
        "마법의 상자 잠금해제됨",
        "로얄 상자 잠금해제됨",
        "신비한 상자 잠금해제됨",
        "웅장한 상자 잠금해제됨",
        "럭셔리 골드 상자 잠금해제됨",
        "신성한 상자 잠금해제됨",
        "영원의 포옹 상자 잠금해제됨",
        "잊혀진 상자 잠금해제됨",
        "활기롭게 빛나는 상자 잠금해제됨",
        "부의 요새 잠금해제됨",
        "요새화된 목재 상자 잠금해제됨",
        "발산하는 프로스트락 잠금해제됨",
        "지옥을 아우른 상자 잠금해제됨",
        "죽음의 상자 잠금해제됨",
        "외계인 상자 잠금해제됨",
        "장인의 유물함 잠금해제됨",
        "지옥불 가디언 상자 잠금해제됨",
        "무시무시한 영혼 비축 상자 잠금해제됨",
        "고급 기술 캐시 잠금해제됨",
        "엘리트 해커의 금고 잠금해제됨",
        "수집가의 금고 잠금해제됨",
        "정교한 애저 발광 상자 잠금해제됨",
    };
    t.GoldCoinsDrop = "골드 코인 드롭: ";
    t.goldCoinValue = "골드 코인 가치: ";
    t.XPDrop = "XP 드롭: ";
    // The number comes first: N호 상자; the chances follow their captions.
    t.chestNumber = "";
    t.chestNO = "호 상자";
    t.reinforcedChestChance1 = "강화 상자 확률 ";
    t.reinforcedChestChance2 = "";
    t.FindThePrestigeKeyandChest = "프레스티지 열쇠와 프레스티지 상자를 찾으세요";
    t.youFoundThePrestigeKetAndChest = "프레스티지 열쇠와 프레스티지 상자를 찾으셨습니다!";
    t.prestigeKeyChance1 = "프레스티지 열쇠 드롭 확률 ";
    t.prestigeKeyChance2 = "%";
    t.prestieChestKey1 = "프레스티지 상자 드롭 확률 ";
    t.prestieChestKey2 = "%";

    t.youFoundPrestigeKey = "프레스티지 열쇠를 찾으셨습니다!";
    t.youFoundPrestigeChest = "프레스티지 상자를 찾으셨습니다";
    t.nextLevelHover = "다음 레벨 = ";
    t.skillPointsHover = " 스킬 포인트";
    t.choseItemToStartWith = "시작할 아이템 1개를 선택하세요";
    t.chooseItemsToStartWith2 = "시작할 아이템 2개를 선택하세요";
    t.chooseItemsToStartWith3 = "시작할 아이템 3개를 선택하세요";
    t.chooseItemsToStartWith5 = "시작할 아이템 5개를 선택하세요";
    t.level = "레벨 ";
    t.crit = "크리티컬!";
    t.friendlyMimic = "우호적인 모방! ";
    t.evilMimic = "악의적인 모방! ";
    t.secondsMimic = "초간";
    t.rareTreasureDropChance = "+레이 보물 드롭 확률";

    // Every computed label takes the Korean font; the rare-treasure names take their sizes from
    // rareTreasureSizes. The names, found or not, and the prestige find line close up their lines.
    t.rareTreasureName = {&Localization::koreanFont, 0, -105};
    t.price200SkillPoints = {&Localization::koreanFont, 12.6f};
    t.chestPrice = {&Localization::koreanFont, 25};
    t.chestHP = {&Localization::koreanFont, 34};
    t.findThePrestigeKeyAncChest = {&Localization::koreanFont, 14, -35};
    t.prestigeKeyDropChance = {&Localization::koreanFont, 20};
    t.prestigeChestDropChance = {&Localization::koreanFont, 20};
    t.nextLeveEqualSkillPoints = {&Localization::koreanFont, 55};
    t.levelText = {&Localization::koreanFont, 36};
    t.levelTextWord = "레벨 ";
    // The words of the game's own controls.
    SetCaption(t.captions, Caption::SkillTree, "스킬 트리", &Localization::koreanFont);
    SetCaption(t.captions, Caption::Exit, "나가기", &Localization::koreanFont);
    SetCaption(t.captions, Caption::Stay, "머무르기", &Localization::koreanFont);
    SetCaption(t.captions, Caption::Leave, "돌아가기", &Localization::koreanFont);
    SetCaption(t.captions, Caption::Undo, "되돌리기", &Localization::koreanFont);
    SetCaption(t.captions, Caption::Info, "Info", &Localization::koreanFont);
    SetCaption(t.captions, Caption::Chest, "Chest", &Localization::koreanFont);
    SetCaption(t.captions, Caption::LockPickBroke, "자물쇠 따개가 부러졌습니다!", &Localization::koreanFont);
    SetCaption(t.captions, Caption::LockPickRefused, "자물쇠 따개를 쓰기 전에 상자를 잠금 해제하세요",
               &Localization::koreanFont);
    SetCaption(t.captions, Caption::KeyRefused, "열쇠를 쓰기 전에 상자를 잠금 해제하세요",
               &Localization::koreanFont);
    SetCaption(t.captions, Caption::BarrelTitle, "황금 통", &Localization::koreanFont);
    SetCaption(t.captions, Caption::Collect, "수령", &Localization::koreanFont);
    SetCaption(t.captions, Caption::AutoBuyHint, "골드가 모이면 다음 상자를 자동으로 구매합니다.",
               &Localization::koreanFont);
    SetCaption(t.captions, Caption::On, "켜짐", &Localization::koreanFont);
    SetCaption(t.captions, Caption::Off, "꺼짐", &Localization::koreanFont);
    SetCaption(t.captions, Caption::PurchasingMax, "PURCHASING MAX", &Localization::koreanFont);
    SetCaption(t.captions, Caption::Purchasing1X, "PURCHASING 1X", &Localization::koreanFont);
    SetCaption(t.captions, Caption::Buy, "구매", &Localization::koreanFont);
    t.labels = KoreanLabels();
    return t;
}

}  // namespace

const LanguageTexts& KoreanTexts() {
    static const LanguageTexts texts = MakeKorean();
    return texts;
}
