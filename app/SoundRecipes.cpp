// The tone tables of every clip in the sound table, and the synthesiser that plays them into
// samples. Index: [clips] the effect recipes, [music] the background loop, [synth] sampling.
#include "app/SoundRecipes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace app {
namespace {

// [clips] Knocks on the chest: a dull thump under a short woody click.
constexpr Voice kChestClick[] = {{0, 0.10f, 170, 90, Wave::Sine, 0.9f, 0.002f},
                                 {0, 0.035f, 2200, 1400, Wave::Noise, 0.45f, 0.001f}};
// In the order Synthesize reads them, the fields are start in seconds, length in seconds,
// frequency at start and end, wave, level and attack in seconds. For a Noise voice the two
// frequencies are not a pitch but the cutoff of its low-pass filter, so higher numbers sound
// brighter.
constexpr Voice kChestClick2[] = {{0, 0.10f, 190, 100, Wave::Sine, 0.9f, 0.002f},
                                  {0, 0.03f, 2600, 1600, Wave::Noise, 0.45f, 0.001f}};
constexpr Voice kChestClick3[] = {{0, 0.11f, 150, 80, Wave::Sine, 0.9f, 0.002f},
                                  {0, 0.04f, 1900, 1200, Wave::Noise, 0.5f, 0.001f}};
constexpr Voice kChestClick4[] = {{0, 0.09f, 210, 110, Wave::Triangle, 0.8f, 0.002f},
                                  {0, 0.03f, 3000, 1800, Wave::Noise, 0.4f, 0.001f}};
constexpr Voice kChestClick5[] = {{0, 0.12f, 140, 70, Wave::Sine, 1.0f, 0.002f},
                                  {0, 0.05f, 1600, 900, Wave::Noise, 0.5f, 0.001f}};

// The lid creaks up, then the treasure sparkles.
constexpr Voice kChestOpen1[] = {{0, 0.28f, 180, 120, Wave::Saw, 0.25f, 0.03f},
                                 {0.02f, 0.3f, 500, 2500, Wave::Noise, 0.2f, 0.05f},
                                 {0.22f, 0.35f, 1046.5f, 1046.5f, Wave::Sine, 0.5f, 0.005f},
                                 {0.30f, 0.35f, 1318.5f, 1318.5f, Wave::Sine, 0.45f, 0.005f},
                                 {0.38f, 0.45f, 1568.0f, 1568.0f, Wave::Sine, 0.45f, 0.005f},
                                 {0.46f, 0.6f, 2093.0f, 2093.0f, Wave::Sine, 0.4f, 0.005f}};
// The notes start 0.08 s apart and ring over one another. The last ends at 0.36 + 0.55 = 0.91 s,
// inside the 0.95 s that the clip table allows; a longer tail here needs a longer clip there.
constexpr Voice kChestOpen2[] = {{0, 0.24f, 200, 140, Wave::Saw, 0.25f, 0.03f},
                                 {0.02f, 0.3f, 700, 3000, Wave::Noise, 0.2f, 0.05f},
                                 {0.20f, 0.35f, 880.0f, 880.0f, Wave::Sine, 0.5f, 0.005f},
                                 {0.28f, 0.35f, 1108.7f, 1108.7f, Wave::Sine, 0.45f, 0.005f},
                                 {0.36f, 0.55f, 1318.5f, 1318.5f, Wave::Sine, 0.45f, 0.005f}};
constexpr Voice kChestOpen3[] = {{0, 0.3f, 160, 110, Wave::Saw, 0.25f, 0.03f},
                                 {0.0f, 0.35f, 400, 2000, Wave::Noise, 0.22f, 0.06f},
                                 {0.25f, 0.3f, 1174.7f, 1174.7f, Wave::Sine, 0.45f, 0.005f},
                                 {0.31f, 0.3f, 1568.0f, 1568.0f, Wave::Sine, 0.45f, 0.005f},
                                 {0.37f, 0.55f, 2349.3f, 2349.3f, Wave::Sine, 0.4f, 0.005f}};

// Loot lifts off towards its bar.
constexpr Voice kSwoosh1[] = {{0, 0.2f, 600, 3200, Wave::Noise, 0.9f, 0.09f}};
constexpr Voice kSwoosh2[] = {{0, 0.18f, 800, 3800, Wave::Noise, 0.9f, 0.08f}};
constexpr Voice kSwoosh3[] = {{0, 0.22f, 500, 2600, Wave::Noise, 0.9f, 0.1f}};

// Coins chime into the bar: two bright pings a fourth apart.
constexpr Voice kCoin1[] = {{0, 0.22f, 1975.5f, 1975.5f, Wave::Sine, 0.5f, 0.002f},
                            {0.06f, 0.3f, 2637.0f, 2637.0f, Wave::Sine, 0.5f, 0.002f}};
// The second note stays near 4/3 of the first (1760 × 4/3 is about 2347), so retune both together
// to keep the interval.
constexpr Voice kCoin2[] = {{0, 0.22f, 1760.0f, 1760.0f, Wave::Sine, 0.5f, 0.002f},
                            {0.06f, 0.3f, 2349.3f, 2349.3f, Wave::Sine, 0.5f, 0.002f}};
constexpr Voice kCoin3[] = {{0, 0.2f, 2093.0f, 2093.0f, Wave::Sine, 0.5f, 0.002f},
                            {0.05f, 0.28f, 2793.8f, 2793.8f, Wave::Sine, 0.5f, 0.002f}};
constexpr Voice kCoin4[] = {{0, 0.22f, 1568.0f, 1568.0f, Wave::Sine, 0.5f, 0.002f},
                            {0.07f, 0.3f, 2093.0f, 2093.0f, Wave::Sine, 0.5f, 0.002f}};
constexpr Voice kCoin5[] = {{0, 0.2f, 2217.5f, 2217.5f, Wave::Sine, 0.5f, 0.002f},
                            {0.05f, 0.3f, 2960.0f, 2960.0f, Wave::Sine, 0.5f, 0.002f}};

// Interface clicks.
constexpr Voice kUiClick1[] = {{0, 0.035f, 1400, 900, Wave::Square, 0.25f, 0.001f}};
constexpr Voice kUiClick3[] = {{0, 0.07f, 700, 480, Wave::Triangle, 0.5f, 0.001f},
                               {0, 0.04f, 1500, 1500, Wave::Sine, 0.25f, 0.001f}};
// The hover sounds glide up and the click sounds glide down, which keeps the two apart by ear even
// at these short lengths.
constexpr Voice kButtonHover1[] = {{0, 0.04f, 900, 1100, Wave::Sine, 0.2f, 0.004f}};
constexpr Voice kButtonClick1[] = {{0, 0.05f, 1100, 700, Wave::Triangle, 0.4f, 0.001f}};
constexpr Voice kButtonHover2[] = {{0, 0.05f, 600, 800, Wave::Triangle, 0.2f, 0.005f}};
constexpr Voice kButtonClick2[] = {{0, 0.06f, 800, 500, Wave::Square, 0.22f, 0.001f}};
constexpr Voice kOnEnable[] = {{0, 0.12f, 500, 1000, Wave::Sine, 0.3f, 0.01f}};

// A refusal: a low buzz, twice.
constexpr Voice kError[] = {{0, 0.12f, 150, 140, Wave::Square, 0.3f, 0.003f},
                            {0.16f, 0.14f, 150, 130, Wave::Square, 0.3f, 0.003f}};

// Money changes hands.
constexpr Voice kPurchase[] = {{0, 0.08f, 1200, 1200, Wave::Noise, 0.15f, 0.002f},
                               {0.02f, 0.18f, 1318.5f, 1318.5f, Wave::Sine, 0.5f, 0.002f},
                               {0.09f, 0.3f, 1975.5f, 1975.5f, Wave::Sine, 0.5f, 0.002f}};
constexpr Voice kSellItem[] = {{0, 0.06f, 2500, 1500, Wave::Noise, 0.25f, 0.001f},
                               {0.04f, 0.2f, 1568.0f, 1568.0f, Wave::Sine, 0.45f, 0.002f},
                               {0.1f, 0.2f, 2093.0f, 2093.0f, Wave::Sine, 0.45f, 0.002f},
                               {0.16f, 0.3f, 2637.0f, 2637.0f, Wave::Sine, 0.45f, 0.002f}};
// The last two voices start together an octave apart; the quiet sine at 2093 Hz only brightens the
// final note and is not heard as a note of its own.
constexpr Voice kChestPurchase[] = {{0, 0.12f, 523.25f, 523.25f, Wave::Triangle, 0.45f, 0.005f},
                                    {0.1f, 0.12f, 659.25f, 659.25f, Wave::Triangle, 0.45f, 0.005f},
                                    {0.2f, 0.12f, 783.99f, 783.99f, Wave::Triangle, 0.45f, 0.005f},
                                    {0.3f, 0.5f, 1046.5f, 1046.5f, Wave::Triangle, 0.5f, 0.005f},
                                    {0.3f, 0.5f, 2093.0f, 2093.0f, Wave::Sine, 0.2f, 0.005f}};

// Bags, gems and the prestige finds.
constexpr Voice kTreasureBag[] = {{0, 0.16f, 900, 2200, Wave::Noise, 0.3f, 0.01f},
                                  {0.1f, 0.25f, 1760.0f, 1760.0f, Wave::Sine, 0.45f, 0.002f}};
constexpr Voice kSoulGem[] = {{0, 0.45f, 400, 1600, Wave::Sine, 0.45f, 0.02f},
                              {0.1f, 0.4f, 2400, 3200, Wave::Sine, 0.15f, 0.05f},
                              {0.2f, 0.4f, 800, 800, Wave::Triangle, 0.2f, 0.05f}};
// The frequencies are a base, its double and very nearly its triple, so the voices blend into one
// bell-like tone. Changing one alone breaks the blend.
constexpr Voice kPrestigeKey[] = {{0, 0.7f, 523.25f, 523.25f, Wave::Sine, 0.4f, 0.003f},
                                  {0, 0.7f, 1046.5f, 1046.5f, Wave::Sine, 0.25f, 0.003f},
                                  {0.12f, 0.8f, 1568.0f, 1568.0f, Wave::Sine, 0.3f, 0.003f}};
constexpr Voice kPrestigeAnim[] = {{0, 1.2f, 220, 880, Wave::Triangle, 0.3f, 0.2f},
                                   {0.9f, 0.9f, 659.25f, 659.25f, Wave::Sine, 0.3f, 0.005f},
                                   {0.9f, 0.9f, 830.61f, 830.61f, Wave::Sine, 0.3f, 0.005f},
                                   {0.9f, 0.9f, 987.77f, 987.77f, Wave::Sine, 0.3f, 0.005f},
                                   {0.0f, 1.0f, 300, 4000, Wave::Noise, 0.08f, 0.5f}};

// Bonus chests.
constexpr Voice kMiniChestClick[] = {{0, 0.08f, 660, 990, Wave::Sine, 0.5f, 0.002f},
                                     {0.08f, 0.12f, 990, 1320, Wave::Sine, 0.5f, 0.002f}};
// Two rough waves about a semitone apart beat against each other: 13 times a second at the start
// (233 - 220), slowing to 6 at the end (106 - 100). That wobble makes the growl.
constexpr Voice kEvilMimic[] = {{0, 0.55f, 220, 100, Wave::Saw, 0.3f, 0.01f},
                                {0, 0.55f, 233, 106, Wave::Square, 0.2f, 0.01f},
                                {0.0f, 0.3f, 300, 150, Wave::Noise, 0.2f, 0.01f}};
constexpr Voice kMiniChestSpawn[] = {{0, 0.18f, 1046.5f, 1046.5f, Wave::Sine, 0.35f, 0.002f},
                                     {0.05f, 0.18f, 1318.5f, 1318.5f, Wave::Sine, 0.35f, 0.002f},
                                     {0.1f, 0.18f, 1568.0f, 1568.0f, Wave::Sine, 0.35f, 0.002f},
                                     {0.15f, 0.3f, 2093.0f, 2093.0f, Wave::Sine, 0.35f, 0.002f}};

// Upgrades: rising arpeggios in three keys.
constexpr Voice kLevelUp[] = {{0, 0.1f, 523.25f, 523.25f, Wave::Triangle, 0.45f, 0.003f},
                              {0.07f, 0.1f, 659.25f, 659.25f, Wave::Triangle, 0.45f, 0.003f},
                              {0.14f, 0.25f, 783.99f, 783.99f, Wave::Triangle, 0.45f, 0.003f}};
constexpr Voice kLevelUp2[] = {{0, 0.1f, 587.33f, 587.33f, Wave::Triangle, 0.45f, 0.003f},
                               {0.07f, 0.1f, 739.99f, 739.99f, Wave::Triangle, 0.45f, 0.003f},
                               {0.14f, 0.25f, 880.0f, 880.0f, Wave::Triangle, 0.45f, 0.003f}};
constexpr Voice kLevelUp3[] = {{0, 0.1f, 659.25f, 659.25f, Wave::Triangle, 0.45f, 0.003f},
                               {0.07f, 0.1f, 830.61f, 830.61f, Wave::Triangle, 0.45f, 0.003f},
                               {0.14f, 0.25f, 987.77f, 987.77f, Wave::Triangle, 0.45f, 0.003f}};
// The three lead notes follow each other without overlap, each 0.15 s long, and the last two
// voices then sound together as the held ending.
constexpr Voice kPlayerLevelUp[] = {{0, 0.15f, 392.0f, 392.0f, Wave::Square, 0.2f, 0.005f},
                                    {0.15f, 0.15f, 523.25f, 523.25f, Wave::Square, 0.2f, 0.005f},
                                    {0.3f, 0.15f, 659.25f, 659.25f, Wave::Square, 0.2f, 0.005f},
                                    {0.45f, 0.6f, 783.99f, 783.99f, Wave::Square, 0.22f, 0.005f},
                                    {0.45f, 0.6f, 1046.5f, 1046.5f, Wave::Triangle, 0.3f, 0.005f}};

// Items.
constexpr Voice kUseItem[] = {{0, 0.16f, 500, 900, Wave::Sine, 0.45f, 0.005f},
                              {0, 0.1f, 1500, 3000, Wave::Noise, 0.15f, 0.01f}};
constexpr Voice kBarrelEmpty[] = {{0, 0.2f, 120, 70, Wave::Triangle, 0.7f, 0.002f},
                                  {0.1f, 0.15f, 1975.5f, 1975.5f, Wave::Sine, 0.35f, 0.002f},
                                  {0.16f, 0.15f, 2349.3f, 2349.3f, Wave::Sine, 0.35f, 0.002f},
                                  {0.22f, 0.15f, 2637.0f, 2637.0f, Wave::Sine, 0.35f, 0.002f},
                                  {0.28f, 0.25f, 3136.0f, 3136.0f, Wave::Sine, 0.35f, 0.002f}};
constexpr Voice kRareTreasure1[] = {{0, 0.9f, 783.99f, 783.99f, Wave::Sine, 0.3f, 0.01f},
                                    {0.08f, 0.9f, 987.77f, 987.77f, Wave::Sine, 0.3f, 0.01f},
                                    {0.16f, 0.9f, 1174.7f, 1174.7f, Wave::Sine, 0.3f, 0.01f},
                                    {0.24f, 0.9f, 1568.0f, 1568.0f, Wave::Sine, 0.3f, 0.01f}};
constexpr Voice kRareTreasure2[] = {{0, 0.9f, 880.0f, 880.0f, Wave::Sine, 0.3f, 0.01f},
                                    {0.08f, 0.9f, 1108.7f, 1108.7f, Wave::Sine, 0.3f, 0.01f},
                                    {0.16f, 0.9f, 1318.5f, 1318.5f, Wave::Sine, 0.3f, 0.01f},
                                    {0.24f, 0.9f, 1760.0f, 1760.0f, Wave::Sine, 0.3f, 0.01f}};
// Played for a clip name that has no recipe, so a missing sound is still heard as a short, quiet
// blip.
constexpr Voice kFallback[] = {{0, 0.06f, 880, 660, Wave::Sine, 0.3f, 0.003f}};

// [music] A gentle four-bar loop at 100 beats a minute: a bass on beats one and three, an
// arpeggio in eighths and a triangle melody in quarters. Notes are MIDI numbers, 0 a rest. The
// credits call it "Lanterns over Brindlemoor" (scene/LocalizationScene.cpp).
constexpr float kBeat = 0.6f;
// Also sets the length of the music clip: 4 bars × 4 beats × 0.6 s = 9.6 s. Adding a bar needs
// another chord and four more melody entries, since BuildMusic reads both by bar.
constexpr int kBars = 4;
constexpr std::array<std::array<int, 3>, kBars> kChords{
    {{57, 60, 64}, {53, 57, 60}, {60, 64, 67}, {55, 59, 62}}};
// Steps through the bar's chord in eighths. In the first bar, whose chord is 57, 60, 64, it gives
// 57, 60, 64, 69, 64, 60, 57, 60.
constexpr std::array<int, 8> kArpeggio{0, 1, 2, 3, 2, 1, 0, 1};  // 3 is the root an octave up
// One entry for each beat, four to a bar, read at bar * 4 + beat.
constexpr std::array<int, 16> kMelody{76, 0, 79, 77, 76, 0, 72, 74, 72, 0, 76, 79, 78, 0, 74, 0};

// Equal temperament with note 69 at 440 Hz: twelve notes up doubles the frequency, so 57 gives 220
// Hz. The division is in float; in integers, notes within the same octave would collapse to one
// pitch.
float MidiHz(int note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

// Lays the chord, arpeggio and melody tables out as voices with absolute start times in seconds.
// Order in the list does not matter for timing, as Synthesize adds the voices into one buffer by
// their start.
std::vector<Voice> BuildMusic() {
    std::vector<Voice> voices;
    for (int bar = 0; bar < kBars; ++bar) {
        const auto& chord = kChords[bar];
        const float barStart = bar * 4 * kBeat;
        for (int half = 0; half < 2; ++half) {
            // Two octaves below the chord's root: 57 becomes 33, which is 55 Hz.
            const float hz = MidiHz(chord[0] - 24);
            voices.push_back({barStart + half * 2 * kBeat, 2 * kBeat, hz, hz, Wave::Triangle, 0.35f, 0.01f});
        }
        for (int step = 0; step < 8; ++step) {
            const int index = kArpeggio[step];
            // The chord has only three notes, so index 3 must be caught here; reading chord[3]
            // would run past the array.
            const int note = index == 3 ? chord[0] + 12 : chord[index];
            const float hz = MidiHz(note);
            // An eighth comes every 0.3 s but the note lasts 0.54 s, so neighbours overlap. The
            // last one starts at 9.3 s and ends at 9.84 s, past the clip's 9.6 s; Synthesize
            // carries that tail round to the loop's start.
            voices.push_back({barStart + step * kBeat / 2, kBeat * 0.9f, hz, hz, Wave::Sine, 0.18f, 0.005f});
            // A faint tick of noise on the off-beat eighths only, as a light shaker.
            if (step % 2 == 1)
                voices.push_back(
                    {barStart + step * kBeat / 2, 0.05f, 6000, 6000, Wave::Noise, 0.04f, 0.001f});
        }
        for (int beat = 0; beat < 4; ++beat) {
            const int note = kMelody[bar * 4 + beat];
            if (note == 0) continue;
            const float hz = MidiHz(note);
            // Held for 1.6 beats, so a note rings on into the next beat or softens a rest that
            // follows it.
            voices.push_back({barStart + beat * kBeat, kBeat * 1.6f, hz, hz, Wave::Triangle, 0.22f, 0.02f});
        }
    }
    return voices;
}

// Builds the table on the first call and returns the same one from then on, so pointers and spans
// into it stay good while the program runs. The second field is the clip's length in seconds: for
// the one-shot clips it lies just past the end of their last voice, and a voice made longer than
// that is cut off.
const std::vector<ClipRecipe>& Recipes() {
    // Static, and declared before the table, because the music recipe is made from it and must not
    // outlive it.
    static const std::vector<Voice> music = BuildMusic();
    static const std::vector<ClipRecipe> recipes = {
        {"music", kBars * 4 * kBeat, true, music},
        {"UIClick1", 0.05f, false, kUiClick1},
        {"UIClick3", 0.08f, false, kUiClick3},
        {"Error", 0.32f, false, kError},
        {"PurchaseSound", 0.4f, false, kPurchase},
        {"ChestClick", 0.12f, false, kChestClick},
        {"ChestClick2", 0.12f, false, kChestClick2},
        {"ChestClick3", 0.12f, false, kChestClick3},
        {"ChestClick4", 0.12f, false, kChestClick4},
        {"ChestClick5", 0.13f, false, kChestClick5},
        {"ChestOpenSound1", 1.1f, false, kChestOpen1},
        {"ChestOpenSound2", 0.95f, false, kChestOpen2},
        {"ChestOpenSound3", 0.95f, false, kChestOpen3},
        {"Hover1Swoosh", 0.22f, false, kSwoosh1},
        {"Hover2Swoosh", 0.2f, false, kSwoosh2},
        {"Hover3Swoosh", 0.24f, false, kSwoosh3},
        {"CoinSound1", 0.38f, false, kCoin1},
        {"CoinSound2", 0.38f, false, kCoin2},
        {"CoinSound3", 0.35f, false, kCoin3},
        {"CoinSound4", 0.39f, false, kCoin4},
        {"CoinSound5", 0.37f, false, kCoin5},
        {"TreasureBagClick", 0.37f, false, kTreasureBag},
        {"SoulGem", 0.62f, false, kSoulGem},
        {"PrestigeKeyAndChestSound", 0.94f, false, kPrestigeKey},
        {"PrestigeAnimSound", 1.82f, false, kPrestigeAnim},
        {"ChestPurchaseSound", 0.82f, false, kChestPurchase},
        {"MiniChestClick", 0.22f, false, kMiniChestClick},
        {"EvilMimic", 0.57f, false, kEvilMimic},
        {"MiniChestSpawn", 0.47f, false, kMiniChestSpawn},
        {"LevelUp", 0.41f, false, kLevelUp},
        {"LevelUp2", 0.41f, false, kLevelUp2},
        {"LevelUp3", 0.41f, false, kLevelUp3},
        {"UseItem", 0.18f, false, kUseItem},
        {"BarrelEmpty", 0.55f, false, kBarrelEmpty},
        {"SellItem", 0.48f, false, kSellItem},
        {"RareTreasureSound1", 1.16f, false, kRareTreasure1},
        {"RareTreasureSound2", 1.16f, false, kRareTreasure2},
        {"PlayerLevelUp", 1.07f, false, kPlayerLevelUp},
        {"ButtonHover1", 0.05f, false, kButtonHover1},
        {"ButtonClick1", 0.06f, false, kButtonClick1},
        {"ButtonHover2", 0.06f, false, kButtonHover2},
        {"ButtonClick2", 0.07f, false, kButtonClick2},
        {"OnEnableSound", 0.13f, false, kOnEnable},
    };
    return recipes;
}

// [synth]
float WaveValue(Wave wave, double phase) {
    const double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine:
            return static_cast<float>(std::sin(2.0 * std::numbers::pi * p));
        case Wave::Triangle:
            return static_cast<float>(4.0 * std::abs(p - 0.5) - 1.0);
        case Wave::Square:
            return p < 0.5 ? 0.7f : -0.7f;  // a square is loud: keep it level with the rest
        case Wave::Saw:
            return static_cast<float>(2.0 * p - 1.0);
        case Wave::Noise:
            return 0;
    }
    return 0;
}

}  // namespace

// Exact, case-sensitive match over the table in order, so with two equal names the first wins.
// Null means there is no such clip; ClipFor then logs it once and takes FallbackRecipe.
const ClipRecipe* FindRecipe(std::string_view clipName) {
    for (const auto& recipe : Recipes())
        if (recipe.name == clipName) return &recipe;
    return nullptr;
}

// Kept outside the table, so AllRecipes does not list it and FindRecipe cannot return it.
const ClipRecipe& FallbackRecipe() {
    static const ClipRecipe fallback{"", 0.07f, false, kFallback};
    return fallback;
}

std::span<const ClipRecipe> AllRecipes() {
    return Recipes();
}

// Renders a recipe as interleaved 16-bit samples in three passes: mix the voices in float, find
// the peak, then scale and copy to the channels. It changes no shared state, so Open can run it on
// a worker while other clips are made. Pitch works like tape speed: at 2 the clip is an octave
// higher and half as long.
std::vector<std::int16_t> Synthesize(const ClipRecipe& recipe, int sampleRate, int channels, float pitch) {
    // Written as a negated test so that NaN, for which any comparison is false, is caught too. The
    // floor also bounds the buffer, at 20 times the clip's normal length.
    if (!(pitch > 0.05f)) pitch = 0.05f;  // a silent or reversed pitch still plays something sane
    sampleRate = std::max(sampleRate, 1000);
    channels = std::clamp(channels, 1, 8);
    const double rate = sampleRate;
    const auto frames = static_cast<std::size_t>(std::ceil(recipe.seconds / pitch * rate));
    // At least one frame, so the modulo for looping clips below never divides by zero.
    std::vector<float> mix(std::max<std::size_t>(frames, 1), 0.0f);

    // A fixed seed makes a recipe give the same samples each time. The state runs on from voice to
    // voice, so two noise voices in a clip do not repeat the same noise.
    std::uint32_t noiseState = 0x9E3779B9u;
    for (const Voice& v : recipe.voices) {
        const auto first = static_cast<std::size_t>(v.at / pitch * rate);
        const auto count = static_cast<std::size_t>(v.length / pitch * rate);
        // An attack under 2 ms is raised to 2 ms, which avoids a click at the start and a division
        // by zero in the envelope. The chest clicks' 0.001 is therefore heard as 0.002.
        const double attack = std::max(v.attack, 0.002f);
        double phase = 0;
        float noiseLow = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // Multiplying by pitch undoes the division in the frame counts, so glide and envelope
            // keep their shape at any pitch.
            const double t = static_cast<double>(i) * pitch / rate;  // seconds of the clip's own time
            const double u = t / v.length;
            // A straight glide from start to end frequency. For 500 to 1000 Hz, the midpoint is
            // 750 Hz at pitch 1 and 1500 Hz at pitch 2.
            const double hz = (v.hzFrom + (v.hzTo - v.hzFrom) * u) * pitch;
            float sample;
            if (v.wave == Wave::Noise) {
                noiseState = noiseState * 1664525u + 1013904223u;
                // The top 24 bits, which a float holds exactly, mapped to -1 up to just under 1.
                // The low bits of such a generator repeat quickly and are dropped.
                const float white = static_cast<float>(noiseState >> 8) / 8388608.0f - 1.0f;
                const float smoothing =
                    static_cast<float>(1.0 - std::exp(-2.0 * std::numbers::pi * hz / rate));
                // One-pole low-pass: the output moves part of the way to each new white sample. At
                // 44100 Hz a cutoff of 600 moves it about 8% a step, a dull rumble, and 6000 about
                // 57%, a hiss.
                noiseLow += smoothing * (white - noiseLow);
                sample = noiseLow;
            } else {
                sample = WaveValue(v.wave, phase);
                // The phase is summed step by step because the frequency changes along the way;
                // computing it as hz times t would make a glide run twice as far as the recipe
                // says.
                phase += hz / rate;
            }
            // A squared fade falls fast and then tails off: a quarter is left halfway through, and
            // it nears zero at the voice's end, so the voice stops without a click.
            const double fade = (1.0 - u) * (1.0 - u);
            const double envelope = std::min(1.0, t / attack) * fade;
            std::size_t at = first + i;
            // In a one-shot clip what runs past the end is dropped, and later samples would lie
            // further out still, so the loop can stop. In a looping clip the tail is added to the
            // start instead, where it would sound on the next round.
            if (at >= mix.size()) {
                if (!recipe.loops) break;
                at %= mix.size();
            }
            mix[at] += static_cast<float>(sample * v.level * envelope);
        }
    }

    float peak = 0;
    for (float s : mix) peak = std::max(peak, std::abs(s));
    // Only ever turns a clip down: a peak of 1.8 gives a scale of 0.5, while a clip peaking at 0.9
    // or less keeps its level, so quiet clips stay quiet. The largest sample is then about 29490,
    // which fits 16 bits.
    const float scale = peak > 0.9f ? 0.9f / peak : 1.0f;
    std::vector<std::int16_t> out(mix.size() * channels);
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const auto value = static_cast<std::int16_t>(std::lround(mix[i] * scale * 32767.0f));
        // The same value goes to every channel of the frame, so clips are mono in content. Play
        // relies on this interleaving when it divides the sample count by the channels.
        for (int c = 0; c < channels; ++c) out[i * channels + c] = value;
    }
    return out;
}

}  // namespace app
