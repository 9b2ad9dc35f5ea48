// tests/support/Harness.cpp — the headless test scene.
#include "tests/support/Harness.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <string>

#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Physics2D.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/Storage.h"
#include "engine/Time.h"

namespace testsupport {

namespace {

// Gives each test a scene on known engine state and puts the shared state back afterwards. The
// constructor resets the engine, picks the data folder and only then builds the scene; the
// destructor undoes this with the scene going first. Much of that state is global to the process,
// so two harnesses alive at once would reset each other's clock, random script and data folder. A
// test listener also resets the registered fields for tests that never build a harness.
std::filesystem::path MakeTemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "brindlemoor-test-XXXXXX").string();
    // mkdtemp writes the unique ending over the X's in place, so the pattern itself becomes the
    // folder's path.
    if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary data folder";
    return pattern;
}

// After every test of a program that uses the harness, each registered class-wide field goes back
// to its value at program start, so the program's tests pass run together in one process as they
// do one by one under ctest.
class FreshFieldsAfterEachTest : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::Fields::ResetAll(); }
};

// Set while the program's statics are initialized, so the listener is in place before the tests
// run. The test framework takes ownership of it.
const bool freshFieldsInstalled = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshFieldsAfterEachTest);
    return true;
}();

}  // namespace

void Harness::ResetEngineState(uint32_t seed) {
    engine::Time::Reset();
    engine::Random::ClearScript();
    engine::Random::SetScriptStrict(false);
    engine::Random::SuspendScript(false);
    // Turns a script failure into a test failure that carries its message.
    engine::Random::SetScriptFailureHook([](const std::string& message) { ADD_FAILURE() << message; });
    engine::Random::Seed(seed);
    engine::WallClock::SetOverride(std::nullopt);
    engine::Storage::HoldBackgroundWrites(false);
    engine::Storage::SetBackgroundWrites(false);
    engine::Storage::InjectWriteFault(std::nullopt);
}

void Harness::ResetDeviceState() {
    engine::Input::Reset();
    engine::Cursor::Reset();
    engine::Gui::Clear();
    engine::Physics2D::ResetSettings();
    engine::Audio::Reset();
    engine::Screen::Reset();
}

Harness::Harness(std::function<void(engine::Scene&)> build) : Harness(std::move(build), Options{}) {}

Harness::Harness(std::function<void(engine::Scene&)> build, Options options)
    : capture(std::make_unique<engine::LogCapture>()) {
    ResetEngineState(options.seed);
    // Must follow ResetEngineState, which switches strict mode off.
    engine::Random::SetScriptStrict(options.strictRandom);
    ownsFolder = options.dataFolder.empty();
    folder = ownsFolder ? MakeTemporaryFolder() : options.dataFolder;
    // Set before the build, so that whatever the build reads or saves uses this folder.
    const engine::StorageResult set = engine::Storage::SetDataFolder(folder);
    EXPECT_TRUE(set.ok) << set.error;
    sceneHolder = std::make_unique<engine::Scene>();
    // An empty function would throw if called; without one the scene simply stays empty.
    if (build) build(*sceneHolder);
}

Harness::~Harness() {
    // The scene goes first, while its data folder and the engine state it ran on are still there.
    sceneHolder.reset();
    ResetEngineState();
    ResetDeviceState();
    engine::Fields::ResetAll();
    if (ownsFolder) {
        // The error code overload does not throw for file errors; an exception leaving a
        // destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
}

void Harness::StartUp() {
    sceneHolder->RunStartUp();
}

void Harness::Frames(int count, float frameTime) {
    for (int i = 0; i < count; ++i) sceneHolder->RunFrame(frameTime);
}

void Harness::RunFor(float seconds, float frameTime) {
    // Written as a negation so that NaN is refused along with zero and negative times.
    if (!(frameTime > 0)) {
        ADD_FAILURE() << "RunFor needs a positive frame time";
        return;
    }
    // The small tolerance absorbs float rounding: 0.7f / 0.02f is slightly above 35, and would
    // otherwise round up to 36 frames.
    const double frames = std::ceil(static_cast<double>(seconds) / frameTime - 1e-6);
    Frames(frames > 0 ? static_cast<int>(frames) : 0, frameTime);
}

void Harness::ScriptInts(std::vector<int> values) {
    engine::Random::ScriptInts(std::move(values));
}
void Harness::ScriptFloats(std::vector<float> values) {
    engine::Random::ScriptFloats(std::move(values));
}
void Harness::SetStrictRandom(bool strict) {
    engine::Random::SetScriptStrict(strict);
}
void Harness::ExpectScriptUsed() {
    // Call it before the harness goes, since the destructor clears leftover draws without a word.
    EXPECT_TRUE(engine::Random::ScriptEmpty()) << "scripted draws left over";
}

}  // namespace testsupport
