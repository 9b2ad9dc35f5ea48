// localization/Texts_ru.cpp — the Russian words of the text table and the Russian look of the
// labels computed from the game's state.
//
// Russian keeps the English word order around numbers except for the chance lines, whose words
// follow the number: the fragments carry their blanks as English does. The drop-chance suffix of
// the gem list goes into tDropChanceRussAndEng; tDropChanceJapChiKor is left as it is.
#include "localization/Localization.h"

namespace {

// Fills a new LanguageTexts field by field and returns it by value; RussianTexts below keeps the
// result. The lists are positional: an entry's place is its meaning, as with the 46 statistics
// captions, so adding, dropping or moving one shifts those after it without a compile error. Many
// fields are fragments to be joined to a number, so a blank at either end of a literal is part of
// the displayed line. Trimming it runs a word into the number, and adding one leaves a gap.
LanguageTexts MakeRussian() {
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
    // The guillemets are ordinary characters of the text. Plain double quotes in their place would
    // end the literal and would have to be escaped.
    t.purchaseTheEnchanted =
        "Купите улучшение престижа «зачарованный золотой сундук», чтобы увидеть информацию";
    t.purchaseTheBossChest = "Купите улучшение престижа «сундук босса», чтобы увидеть информацию";

    // Each statistics line is its caption followed by the value.
    t.statisticsCaptions = {
        "Выпало золотых монет: ",                   // goldCoinsDropped
        "Всего получено золота: ",                  // totalGoldReceived
        "Всего золота из бочек: ",                  // totalBarrelGold
        "Выпало сокровищ: ",                        // treasuresDropped
        "Обычные сокровища: ",                      // commonTreasures
        "Необычные сокровища: ",                    // uncommonTreasures
        "Редкие сокровища: ",                       // rareTreasures
        "Очень редкие сокровища: ",                 // veryRareTreasures
        "Крайне редкие сокровища: ",                // extremelyRareTreasures
        "Легендарные сокровища: ",                  // legendaryTreasures
        "Ультра сокровища: ",                       // ultraTreasures
        "Мифические сокровища: ",                   // mythicTreasures
        "Вечные сокровища: ",                       // eternalTreasures
        "Удвоено сокровищ: ",                       // treasuresDoubled
        "Открыто сундуков: ",                       // chestsOpened
        "Открыто укреплённых сундуков: ",           // reinforcedChestsOpened
        "Открыто зачарованных золотых сундуков: ",  // enchantedGoldenChestsOpened
        "Открыто сундуков босса: ",                 // bossChestsOpened
        "Кликов по сундукам: ",                     // chestClicks
        "Автокликов: ",                             // autoClicks
        "Критических ударов: ",                     // criticalHits
        "Активный урон: ",                          // activeDamage
        "Пассивный урон: ",                         // passiveDamage
        "Шанс крита: ",                             // critChance
        "Урон крита: ",                             // critDamage
        "Улучшено курсоров: ",                      // cursorsLeveledUp
        "Монет от кликов: ",                        // coinsSpawnedFromClicks
        "Сокровищ от кликов: ",                     // treasuresSpawnedFromClicks
        "Использовано предметов: ",                 // itemsUsed
        "Выпало предметов: ",                       // itemsDropped
        "Куплено предметов: ",                      // itemsPurchased
        "Улучшено предметов: ",                     // itemsLeveledUp
        "Количество престижей: ",                   // prestigeCount
        "Куплено улучшений престижа: ",             // prestigeUpgradesPurchased
        "Получено очков навыка: ",                  // skillPointsReceived
        "Прирост золота: ",                         // goldIncrease
        "Прирост опыта: ",                          // xpIncrease
        "Прирост активного урона: ",                // activeDamageIncrease
        "Прирост пассивного урона: ",               // passiveDamageIncrease
        "Прирост шанса крита: ",                    // critChanceIncrease
        "Прирост урона крита: ",                    // critDamageIncrease
        "Прирост шанса сокровищ: ",                 // treasureChanceIncrease
        "Выпало 5X золотых монет: ",                // goldCoins5xDropped
        "Выпало 10X золотых монет: ",               // goldCoins10xDropped
        "Выпало 25X золотых монет: ",               // goldCoins25xDropped
        "Выпало 100X золотых монет: ",              // goldCoins100xDropped
    };
    // These four start with the percent sign because the number comes directly before them, and
    // end with a blank so that whatever follows stands apart. A value of 5 gives "5% Пассивного
    // Урона " here.
    t.passiveDamageString = "% Пассивного Урона ";
    t.activeDamageScring = "% Активного Урона ";
    t.critChanceString = "% Шанс Крита ";
    t.critDamageString = "% Урон Крита ";
    // The two states are complete words of their own. The second is not built by putting a
    // negation in front of the first, so a change of wording has to be made in both.
    t.equipped = "ЭКИПИРОВАН";
    t.unequpped = "НЕ ЭКИПИРОВАН";
    // There are 21 entries, one per cursor, each a whole line that already holds the words before
    // the equals sign. The color tag is opened and not closed, so the cursor's name is green and
    // so is anything appended after it. A change to the opening words has to be repeated in all 21
    // entries and in equippedNONE.
    t.cursorEquippedTexts = {
        "Экипирован = <color=green>ЛЕГКОЕ КАСАНИЕ",    "Экипирован = <color=green>СПОКОЙНАЯ ЛАДОНЬ",
        "Экипирован = <color=green>ШТОРМОВАЯ СИЛА",    "Экипирован = <color=green>СВЕТЛОЕ КАСАНИЕ",
        "Экипирован = <color=green>ПОТОК ЭНЕРГИИ",     "Экипирован = <color=green>ПРИЗРАЧНАЯ ЛАДОНЬ",
        "Экипирован = <color=green>СТАЛЬНОЙ УДАР",     "Экипирован = <color=green>СМЕРТЕЛЬНОЕ КАСАНИЕ",
        "Экипирован = <color=green>ТОЧКА ТОЧНОСТИ",    "Экипирован = <color=green>ВОРТЕКСНЫЙ ТАП",
        "Экипирован = <color=green>ПРОКЛЯТЫЙ КОГОТЬ",  "Экипирован = <color=green>СНАЙПЕРСКИЙ КЛИК",
        "Экипирован = <color=green>ТЕНЕВОЙ ПОТОК",     "Экипирован = <color=green>ПАРАЛИЗУЮЩИЙ УДАР",
        "Экипирован = <color=green>БЫСТРЫЙ КЛИК",      "Экипирован = <color=green>НЕБЕСНОЕ КАСАНИЕ",
        "Экипирован = <color=green>ТАИНСТВЕННЫЙ КЛИК", "Экипирован = <color=green>ВЕЧНОЕ КАСАНИЕ",
        "Экипирован = <color=green>КАСАНИЕ РОКА",      "Экипирован = <color=green>СОЛНЕЧНЫЙ РАЗМЕТ",
        "Экипирован =<color=green>ИНФЕРНАЛЬНЫЙ КУЛАК",  // no blank before the tag
    };
    // The text for no equipped cursor is the same opening words cut off at the equals sign. It has
    // no color tag and no blank at the end, so text joined to it would touch the sign.
    t.equippedNONE = "Экипирован =";

    // Blanks on both sides let this stand between a number and further text: 12 gives "12 урона за
    // клик ". The next fragment has only the leading blank, so it suits the end of a line.
    t.clickDamage = " урона за клик ";
    t.activeDamageTop = " Активного Урона";
    t.dps = "УВС";
    // The trailing blank separates the word from the number after it, as in "УРОВЕНЬ 7". The
    // captions ending in a colon work the same way, while gold has its blank in front because it
    // follows its number.
    t.lvl = "УРОВЕНЬ ";
    t.price = "ЦЕНА: ";
    t.gold = " ЗОЛОТО";
    t.damage = "УРОН: ";
    t.upgrade = "УЛУЧШЕНИЕ";
    // The maxed form is a complete text and not a suffix, so the word it shares with upgrade is
    // written twice and has to be changed twice.
    t.upgradeMax = "УЛУЧШЕНИЕ (МАКС)";
    t.NOdot = "№.";

    // Long names follow the number after a blank; short names follow it directly. The name never
    // changes with the number.
    t.numberNames = {
        " Миллион",        " Миллиард",        " Триллион",        " Квадриллион",       " Квинтиллион",
        " Секстиллион",    " Септиллион",      " Октиллион",       " Нониллион",         " Дециллион",
        " Ундециллион",    " Дуодециллион",    " Тредециллион",    " Кваттуордециллион", " Квиндециллион",
        " Сексдециллион",  " Септендециллион", " Октодециллион",   " Новемдециллион",    " Вигинтиллион",
        " Унвигинтиллион", " Дуовигинтиллион", " Тревигинтиллион",
    };
    // There are 23 short names in the same order as the 23 long ones, so one position means the
    // same power of ten in both lists. Counting from 0, position i stands for 10 to the power 6 +
    // 3i: position 0 is 10^6 and position 22 is 10^72. With no leading blank, 1.5 at position 0
    // reads "1.5Млн", against "1.5 Миллион" from the long list.
    t.numberNamesShort = {
        "Млн",     "Млрд",    "Трлн",    "Квдрлн",  "Квнтлн",   "Скстлн",    "Сптлн",     "Октлн",
        "Ннлн",    "Дцлн",    "Ундцлн",  "Дуодцлн", "Тредцлн",  "Квтрдцлн",  "Квндцлн",   "Сксдцлн",
        "Сптдцлн", "Октдцлн", "Нвмдцлн", "Вгнтлн",  "Унвгнтлн", "Дуовгнтлн", "Тревгнтлн",
    };
    t.MAX = "МАКС";
    t.owned = "В наличии: ";
    t.treasuresExplinationMark = "СОКРОВИЩА!";
    t.skillPointsExplinatinMark = " ОЧКА НАВЫКОВ!";
    // The X belongs to the text and the count follows it directly, so a count of 3 reads "СТОПКА
    // X3".
    t.stack = "СТОПКА X";
    // This and the next fragment enclose a number and each carries the blank on its inner side:
    // with 30 between them the result is "В ТЕЧЕНИЕ СЛЕДУЮЩИХ 30 СЕКУНД". The noun has one fixed
    // form whatever the number is.
    t.forTheNext = "В ТЕЧЕНИЕ СЛЕДУЮЩИХ ";
    t.seconds = " СЕКУНД";
    t.damagePercent = "% УРОНА";
    // The experience word exists twice, here with the percent sign for a relative amount and in
    // the next field bare. Using the wrong one either doubles the sign or loses it.
    t.xp = "% ОПЫТ";
    t.xpNoPercent = "ОПЫТ";
    t.treasureDropChance = "% ШАНС ВЫПАДЕНИЯ СОКРОВИЩА";
    // This field differs from GoldCoinsDrop further down only in the case of its first letter.
    // They are separate members with different texts: this one starts with a blank and follows
    // something, the other ends in a colon and a blank and precedes its value. A slip in the case
    // still compiles.
    t.goldCoinsDrop = " Выпадение золотых монет";
    t.goldPercentString = "% ЗОЛОТО";
    t.tDropChanceRussAndEng = "% Шанс выпасть из сундука";
    // The leading blank parts this from the chance, and each opening in the list below ends in a
    // blank for the same reason. With a chance of 5% the first gem reads "Полученный Кварц имеет
    // 5% шанс удвоить свою стоимость". The list holds 34 gems.
    t.doubleInValue = " шанс удвоить свою стоимость";
    // "<gem> gained has a " in Russian: the coloured chance and doubleInValue follow.
    t.gemGainedTexts = {
        "Полученный Кварц имеет ",
        "Полученный Аметист имеет ",
        "Полученный Жёлтый топаз имеет ",
        "Полученный Альбит имеет ",
        "Полученный Красный гранат имеет ",
        "Полученный Аквамарин имеет ",
        "Полученный Жёлтый сапфир имеет ",
        "Полученный Розовый турмалин имеет ",
        "Полученный Авантюрин имеет ",
        "Полученный Красный рубин имеет ",
        "Полученный Алмаз имеет ",
        "Полученный Грандидьерит имеет ",
        "Полученный Фиолетовый кристалл имеет ",
        "Полученный Жемчуг акойя имеет ",
        "Полученный Пурпурная рупия имеет ",
        "Полученный Изумруд имеет ",
        "Полученный Зелёный алмаз имеет ",
        "Полученный Огненный опал имеет ",
        "Полученный Гем-силика имеет ",
        "Полученный Розовый плорт имеет ",
        "Полученный Золотой морской жемчуг имеет ",
        "Полученный Кианит имеет ",
        "Полученный Чёрный опал имеет ",
        "Полученный Пейнит имеет ",
        "Полученный Танзанит имеет ",
        "Полученный Астралий имеет ",
        "Полученный Призма Элизиума имеет ",
        "Полученный Эфирно-огненный опал имеет ",
        "Полученный Жуткий звёздный камень имеет ",
        "Полученный Осколок хронолита имеет ",
        "Полученный Эссенция сидерия имеет ",
        "Полученный Квазарит имеет ",
        "Полученный Сияющий камень новы имеет ",
        "Полученный Осколок солуния имеет ",
    };
    // The sale price goes between this and sellGold, and each has its blank on the side of the
    // number: 100 gives "Продать за 100 Золота".
    t.sellTreasureFor = "Продать за ";
    t.sellGold = " Золота";

    // Collection order: skull, trophy, sword, ring, star, ...
    t.rareTreasureNames = {
        "ПИРАТСКИЙ ЧЕРЕП",
        "ТРОФЕЙ",
        "ДЕМОНИЧЕСКИЙ МЕЧ",
        "МИСТИЧЕСКОЕ КОЛЬЦО",
        "ПАДШАЯ ЗВЕЗДА",
        "КЛЕВЕР",
        "КОРОЛЕВСКАЯ КОРОНА",
        "КНИГА ЗАКЛИНАНИЙ",
        "ГИТАРА",
        "ТАЛАРИА",
        "МИФРУНА",
        "РЮКЗАК ИССЛЕДОВАТЕЛЯ",
        "ЩИТ ВИКИНГА",
        "БАНКА С ТАБЛЕТКАМИ",
        "МЕДАЛЬ ПОБЕДЫ",
        "ПЕЧЕНЬЕ",
        "РОЖДЕСТВЕНСКИЙ ПОДАРОК",
        "БОЕВОЙ ТОПОР",
        "100X ЗОЛОТАЯ МОНЕТА",
        "ЗАПЕЧАТАННЫЙ КОНВЕРТ",
        "СТРАННОЕ ЗЕЛЬЕ",
        "ДРАГОЦЕННЫЙ КАМЕНЬ ДУШИ",
        "ДРЕВНИЙ СВИТОК",
        "кирпич",
        "РЕЗИНОВАЯ КУРИЦА",
    };
    // One size for each of the 25 names above, matched by position, so the two lists must be
    // reordered together. The size broadly follows the length of the name: the eighth, "КНИГА
    // ЗАКЛИНАНИЙ", gets 12, while the ninth, "ГИТАРА", gets 29. Rewording a name can call for a
    // new size in its place.
    t.rareTreasureSizes = {14.5f, 25, 15, 16, 14, 30, 16, 12, 29,    25, 20,    15,   18,
                           13.5f, 19, 26, 17, 19, 16, 15, 17, 14.3f, 17, 22.8f, 14.7f};
    // These are full sentences in the same order as rareTreasureNames. They cannot be made by
    // joining a fixed opening to a name, because the noun changes its ending after the verb:
    // "ПАДШАЯ ЗВЕЗДА" in the names becomes "ЗВЕЗДУ" here. Several also use a shorter noun than the
    // name does.
    t.rareTreasureFoundTexts = {
        "ВЫ НАШЛИ ЧЕРЕП!",
        "ВЫ НАШЛИ ТРОФЕЙ!",
        "ВЫ НАШЛИ ДЕМОНИЧЕСКИЙ МЕЧ!",
        "ВЫ НАШЛИ КОЛЬЦО!",
        "ВЫ НАШЛИ ЗВЕЗДУ!",
        "ВЫ НАШЛИ КЛЕВЕР!",
        "ВЫ НАШЛИ КОРОЛЕВСКУЮ КОРОНУ!",
        "ВЫ НАШЛИ КНИГУ!",
        "ВЫ НАШЛИ ГИТАРУ!",
        "ВЫ НАШЛИ ТАЛАРИА!",
        "ВЫ НАШЛИ СТРАННУЮ РУНУ!",
        "ВЫ НАШЛИ РЮКЗАК!",
        "ВЫ НАШЛИ ЩИТ!",
        "ВЫ НАШЛИ БАНКУ С ТАБЛЕТКАМИ!",
        "ВЫ НАШЛИ МЕДАЛЬ!",
        "ВЫ НАШЛИ ПЕЧЕНЬЕ!",
        "ВЫ НАШЛИ РОЖДЕСТВЕНСКИЙ ПОДАРОК!",
        "ВЫ НАШЛИ БОЕВОЙ ТОПОР!",
        "ВЫ НАШЛИ 100X ЗОЛОТУЮ МОНЕТУ!",
        "ВЫ НАШЛИ ЗАПЕЧАТАННЫЙ КОНВЕРТ!",
        "ВЫ НАШЛИ СТРАННОЕ ЗЕЛЬЕ!",
        "ВЫ НАШЛИ ДРАГОЦЕННЫЙ КАМЕНЬ ДУШИ!",
        "ВЫ НАШЛИ ДРЕВНИЙ СВИТОК!",
        "ВЫ НАШЛИ КИРПИЧ!",
        "ВЫ НАШЛИ РЕЗИНОВУЮ КУРИЦУ!",
    };
    // Neither this nor skillPoints200 has a blank where the two would meet, so the blank has to
    // come from the code that joins them.
    t.priceEqual = "ЦЕНА =";
    // The amount is written into the words. If the price changes, this text stays at 200 until it
    // is edited by hand.
    t.skillPoints200 = "200 ОЧКОВ НАВЫКА";
    // The tag stands at the very start, so the whole sentence is green.
    t.chooseChickenBuff = "<color=green>КЛИКНИТЕ ПО КУРИЦЕ, ЧТОБЫ ВЫБРАТЬ БАФФ";

    t.ON = "ВКЛ";
    t.OFF = "ВЫКЛ";
    // There are 40 names, but only 39 entries in chestUnlockedTexts, which begins with the second
    // chest. Counting from 0, chest N is at N - 1 here and at N - 2 there: chest 10, "Золотой
    // Сундук", is at 9 in this list and at 8 in the other. The unlocked texts repeat the names in
    // full, so a renamed chest has to be changed in both lists.
    t.chestNames = {
        "Деревянный Сундук",
        "Тимбервудский Сундук",
        "Скалистый Сундук",
        "Бронзовый Сундук",
        "Секвойевый Сундук",
        "Железный Сундук",
        "Каменный Щитовый Сундук",
        "Океанский Сундук",
        "Ядовитый Сундук",
        "Золотой Сундук",
        "Пустынный Сундук",
        "Пиратский Сундук",
        "Хрустальный Сундук",
        "Небесный Сундук",
        "Призрачный Сундук",
        "Призматический Сундук",
        "Водный Сундук",
        "Сундук Ходока Ветра",
        "Зачарованный Сундук",
        "Королевский Сундук",
        "Магический Сундук",
        "Великолепный Сундук",
        "Роскошный Золотой Сундук",
        "Священный Сундук",
        "Сундук Объятий Вечности",
        "Забытый Сундук",
        "Живой Светящийся Сундук",
        "Крепость Богатства",
        "Укреплённый Тимбервудский Сундук",
        "Сияющий Замок Мороза",
        "Охваченный Инферно Сундук",
        "Сундук Смерти",
        "Чужеродный Сундук",
        "Реликвия Ремесленника",
        "Страж Адского Огня Сундук",
        "Сундук Призрачного Собирателя Душ",
        "Высокотехнологичный Кэш",
        "Сильнейший Хакерский Сейф",
        "Свод Собирателя",
        "Изысканный Сундук Лазурного Сияния",
    };
    // Each chest's name followed by " Открыт" (chest 1 is never bought).
    t.chestUnlockedTexts = {
        "Тимбервудский Сундук Открыт",
        "Скалистый Сундук Открыт",
        "Бронзовый Сундук Открыт",
        "Секвойевый Сундук Открыт",
        "Железный Сундук Открыт",
        "Каменный Щитовый Сундук Открыт",
        "Океанский Сундук Открыт",
        "Ядовитый Сундук Открыт",
        "Золотой Сундук Открыт",
        "Пустынный Сундук Открыт",
        "Пиратский Сундук Открыт",
        "Хрустальный Сундук Открыт",
        "Небесный Сундук Открыт",
        "Призрачный Сундук Открыт",
        "Призматический Сундук Открыт",
        "Водный Сундук Открыт",
        "Сундук Ходока Ветра Открыт",
        "Зачарованный Сундук Открыт",
        "Королевский Сундук Открыт",
        "Магический Сундук Открыт",
        "Великолепный Сундук Открыт",
        "Роскошный Золотой Сундук Открыт",
        "Священный Сундук Открыт",
        "Сундук Объятий Вечности Открыт",
        "Забытый Сундук Открыт",
        "Живой Светящийся Сундук Открыт",
        "Крепость Богатства Открыт",
        "Укреплённый Тимбервудский Сундук Открыт",
        "Сияющий Замок Мороза Открыт",
        "Охваченный Инферно Сундук Открыт",
        "Сундук Смерти Открыт",
        "Чужеродный Сундук Открыт",
        "Реликвия Ремесленника Открыт",
        "Страж Адского Огня Сундук Открыт",
        "Сундук Призрачного Собирателя Душ Открыт",
        "Высокотехнологичный Кэш Открыт",
        "Сильнейший Хакерский Сейф Открыт",
        "Свод Собирателя Открыт",
        "Изысканный Сундук Лазурного Сияния Открыт",
    };
    // Word-order pairs: first piece, number, second piece. The chest number follows its words;
    // the chance lines put their words after the number.
    t.GoldCoinsDrop = "Выпадение золотых монет: ";
    t.goldCoinValue = "Ценность золотой монеты: ";
    t.XPDrop = "Выпадение ОП: ";
    // The number is placed between this and chestNO. As chestNO is empty, chest 12 reads "Сундук №
    // 12" with nothing behind the number.
    t.chestNumber = "Сундук № ";
    t.chestNO = "";
    // An empty first piece lets the same join of piece, number and piece serve a language whose
    // words all come after the number. Putting words here would place them in front of the chance.
    t.reinforcedChestChance1 = "";
    // This piece has no percent sign, whereas prestigeKeyChance2 and prestieChestKey2 begin with
    // one. The sign for this line therefore has to arrive together with the number.
    t.reinforcedChestChance2 = " Шанс Укреплённого Сундука";
    t.FindThePrestigeKeyandChest = "Найдите ключ и сундук престижа";
    t.youFoundThePrestigeKetAndChest = "Вы нашли ключ и сундук престижа!";
    t.prestigeKeyChance1 = "";
    t.prestigeKeyChance2 = "% шанс выпадения ключа престижа";
    t.prestieChestKey1 = "";
    t.prestieChestKey2 = "% шанс выпадения сундука престижа";

    t.youFoundPrestigeKey = "ВЫ НАШЛИ КЛЮЧ ПРЕСТИЖА!";
    t.youFoundPrestigeChest = "ВЫ НАШЛИ СУНДУК ПРЕСТИЖА!";
    // The number of points stands between this and skillPointsHover: 3 gives "Следующий уровень =
    // 3 очков навыка". As with the number names, the noun keeps one form for every count.
    t.nextLevelHover = "Следующий уровень = ";
    t.skillPointsHover = " очков навыка";
    // The count is part of the text in this and the next three fields, so no number is inserted.
    // There are texts for 1, 2, 3 and 5 items; another count would need a field of its own.
    t.choseItemToStartWith = "Выберите 1 предмет, чтобы начать";
    t.chooseItemsToStartWith2 = "Выберите 2 предмет, чтобы начать";
    t.chooseItemsToStartWith3 = "Выберите 3 предмет, чтобы начать";
    t.chooseItemsToStartWith5 = "Выберите 5 предмет, чтобы начать";
    // The same word and blank are also stored in lvl and levelTextWord. The three are independent
    // members, so a new wording must be entered in each of them.
    t.level = "УРОВЕНЬ ";
    t.crit = "КРИТ!";
    t.friendlyMimic = "ДОБРЫЙ МИМИК! ";
    t.evilMimic = "ЗЛОБНЫЙ МИМИК! ";
    t.secondsMimic = " СЕКУНД";
    // The plus sign is the first character and the blank the last, so the amount belongs after
    // these words and not before the plus.
    t.rareTreasureDropChance = "+ШАНС ВЫПАДЕНИЯ РЕДКОГО СОКРОВИЩА ";

    // A style takes the address of a font member and does not read the font on this line. The 0
    // stands where the other styles have their size; the sizes for these names are listed one by
    // one in rareTreasureSizes. Styles below that give only two values leave the third to the
    // default of the type.
    t.rareTreasureName = {&Localization::russianNono_Bold, 0, -50};
    t.price200SkillPoints = {&Localization::russian_SemiBold, 12.6f};
    // The chest's price and health use robotoBold, unlike the other styles here, which point at
    // the Russian fonts.
    t.chestPrice = {&Localization::robotoBold, 25};
    t.chestHP = {&Localization::robotoBold, 34};
    t.findThePrestigeKeyAncChest = {&Localization::russianNonoBoldOutLine, 14, -40};
    t.prestigeKeyDropChance = {&Localization::russianLight, 17};
    t.prestigeChestDropChance = {&Localization::russianLight, 17};
    t.nextLeveEqualSkillPoints = {&Localization::russian_SemiBold, 39};
    t.levelText = {&Localization::russianNono_Medium, 36};
    t.levelTextWord = "УРОВЕНЬ ";
    // The words of the game's own controls.
    SetCaption(t.captions, Caption::SkillTree, "ДРЕВО НАВЫКОВ", &Localization::russianNono_Bold);
    SetCaption(t.captions, Caption::Exit, "ВЫХОД", &Localization::russianNono_Bold);
    SetCaption(t.captions, Caption::Stay, "ОСТАТЬСЯ", &Localization::russianNono_Bold);
    SetCaption(t.captions, Caption::Leave, "УЙТИ", &Localization::russianNono_Bold);
    SetCaption(t.captions, Caption::Undo, "ОТМЕНА", &Localization::russianNono_Bold);
    SetCaption(t.captions, Caption::Info, "Info", &Localization::russianNono_Medium);
    SetCaption(t.captions, Caption::Chest, "Chest", &Localization::russianNono_Medium);
    SetCaption(t.captions, Caption::LockPickBroke, "ОТМЫЧКА СЛОМАЛАСЬ!", &Localization::russianNono_Bold);
    SetCaption(t.captions, Caption::LockPickRefused, "РАЗБЛОКИРУЙТЕ СУНДУК, ПРЕЖДЕ ЧЕМ ВЗЯТЬСЯ ЗА ОТМЫЧКУ",
               &Localization::russianNono_Bold);
    SetCaption(t.captions, Caption::KeyRefused, "РАЗБЛОКИРУЙТЕ СУНДУК, ПРЕЖДЕ ЧЕМ ВЗЯТЬСЯ ЗА КЛЮЧ",
               &Localization::russianNono_Bold);
    SetCaption(t.captions, Caption::BarrelTitle, "БОЧКА ЗОЛОТА", &Localization::russianNono_Bold);
    SetCaption(t.captions, Caption::Collect, "СОБРАТЬ", &Localization::russianNono_Bold);
    // The hint is a full sentence and uses the medium font, while the short button words around it
    // use the bold one.
    SetCaption(t.captions, Caption::AutoBuyHint,
               "Сам покупает следующий сундук, как только на него хватит золота.",
               &Localization::russianNono_Medium);
    // The words for on and off are also held in t.ON and t.OFF. Nothing links the copies, so both
    // pairs have to be edited together.
    SetCaption(t.captions, Caption::On, "ВКЛ", &Localization::russianNono_Bold);
    SetCaption(t.captions, Caption::Off, "ВЫКЛ", &Localization::russianNono_Bold);
    SetCaption(t.captions, Caption::PurchasingMax, "PURCHASING MAX", &Localization::russianNono_Bold);
    SetCaption(t.captions, Caption::Purchasing1X, "PURCHASING 1X", &Localization::russianNono_Bold);
    SetCaption(t.captions, Caption::Buy, "КУПИТЬ", &Localization::russianNono_Bold);
    // This runs while the table is still being built inside RussianTexts. RussianLabels must
    // therefore not call RussianTexts itself: entering a static's initialization again from within
    // it is undefined behavior in C++.
    t.labels = RussianLabels();
    return t;
}

}  // namespace

// Gives out the one shared table. The reference stays valid until the program's static objects are
// destroyed, so callers may hold it without copying, and const keeps them from changing words that
// others read.
const LanguageTexts& RussianTexts() {
    // The table is built at the first call, not at program start, and later calls only return it.
    // C++ guarantees that threads arriving together wait for a single construction. If building it
    // throws, the static stays unbuilt and the next call tries again.
    static const LanguageTexts texts = MakeRussian();
    return texts;
}
