// scene/HeadlessDriver.cpp — the scripted run without a window: each script line is a command
// that feeds input, runs frames, sets state or prints one result.
//
// Commands that feed input run the frames that input needs: `click` two (the press with the
// pointer over the object, then the release and click), `press` two (down, up), `hold`,
// `release`, `pointer-down`, `pointer-move` and `pointer-up` one each.
#include "scene/HeadlessDriver.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Camera.h"
#include "engine/Fields.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/Random.h"
#include "engine/References.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Storage.h"
#include "engine/Time.h"
#include "engine/UiControls.h"
#include "engine/UiGraphic.h"
#include "engine/UiLayout.h"
#include "scene/GameScene.h"

namespace {

using engine::Object;

// Set by SIGTERM or SIGINT during a headless run: the run quits in order at the next frame or
// command, as the window does when it is closed.
volatile std::sig_atomic_t stopSignal = 0;

// Very little is allowed inside a signal handler, so this one just raises the flag. Continue()
// acts on it after a frame, and RunDriverScript looks at it before each line and once more at the
// end.
extern "C" void OnStopSignal(int) {
    stopSignal = 1;
}

// A failed command: its message goes to err with the script line in front.
struct ScriptError {
    std::string message;
};

// Position, colour, pointer and sound results all write their floats through here, so a script's
// expected output has one number format to match.
std::string Num(float v) {
    return engine::ShortestText(v);
}

// A text on one line: line breaks written as \n, backslashes doubled.
std::string OneLine(std::string_view text) {
    std::string out;
    for (char c : text) {
        // Doubling the backslash keeps two texts apart: a real line break prints as \n, while a
        // backslash followed by the letter n prints as \\n.
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// Splits at blanks and tabs; quotes mean nothing here. A quoted name with a blank in it becomes
// several words, which is why object arguments are taken from the whole line by ObjectArgument
// instead.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
        // Blanks at the end of the line leave j equal to i, and the test keeps them from adding an
        // empty word. Callers can therefore read words[0][0] once the list is known not to be
        // empty.
        if (j > i) words.emplace_back(line.substr(i, j - i));
        i = j;
    }
    return words;
}

// The text after the first `n` words (a `set` value may hold blanks).
std::string RestAfterWords(std::string_view line, size_t n) {
    // Skips n words with the blanks before them, then the blanks after the last one. With n = 2,
    // "set A.b  Big  sale " gives "Big  sale": the blanks inside stay, those at the ends go.
    size_t i = 0;
    for (size_t w = 0; w < n; ++w) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    // The index stops at line.size() at the latest, so a line with too few words gives an empty
    // rest and substr does not throw.
    std::string_view rest = line.substr(i);
    // The carriage return is trimmed too, because getline leaves it at the end of a line in a
    // script with Windows line ends.
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
        rest.remove_suffix(1);
    return std::string(rest);
}

// Carries out script lines against one scene. Plain queries print and return true without running
// a frame; commands that feed input or call a handler end in Frames() or Continue(), so a quit
// requested by the game stops the script. A command that cannot be done throws ScriptError.
class Driver {
public:
    // Scene, options and output are kept as references, so all three must outlive the driver.
    Driver(engine::Scene& scene, const DriverOptions& options, std::ostream& out)
        : scene(scene), options(options), out(out) {}

    // Runs one line; false once the script asked to quit.
    bool Run(std::string_view line) {
        auto words = Words(line);
        // A blank line or one whose first word starts with # does nothing. A # further along the
        // line is part of the argument, not the start of a remark.
        if (words.empty() || words[0][0] == '#') return true;
        const std::string& cmd = words[0];
        // The count leaves out the command word itself, and surplus words are refused as well as
        // missing ones.
        auto need = [&](size_t count, const char* usage) {
            if (words.size() != count + 1) throw ScriptError{"usage: " + std::string(usage)};
        };
        if (cmd == "frames") {
            need(1, "frames N");
            int n = ParseInt(words[1], "a frame count");
            if (n < 0) throw ScriptError{"frames needs a count of 0 or more"};
            return Frames(n);
        }
        if (cmd == "wait") {
            need(1, "wait SECONDS");
            float s = ParseFloat(words[1], "seconds");
            if (!(s >= 0)) throw ScriptError{"wait needs 0 or more seconds"};
            // Rounds up to whole frames, with a small allowance for float error. At a frame time
            // of 0.01, "wait 0.05" divides to about 5.0000002; without the 1e-6 it would take 6
            // frames instead of 5.
            double frames = std::ceil(static_cast<double>(s) / options.frameTime - 1e-6);
            // Checked while the count is still a double, since converting a value beyond int's
            // range is undefined behaviour.
            if (!(frames <= static_cast<double>(std::numeric_limits<int>::max())))
                throw ScriptError{"wait " + words[1] + " is more frames than a run can take (at most " +
                                  FormatCount(std::numeric_limits<int>::max()) + " frames of " +
                                  Num(options.frameTime) + " s)"};
            // "wait 0" comes out of the rounding as zero and runs no frame.
            return Frames(frames > 0 ? static_cast<int>(frames) : 0);
        }
        if (cmd == "click") {
            // The object must be active here, as a player could not click it otherwise. The
            // queries below pass false, so that they can also report on hidden objects.
            return Click(Single(ObjectArgument(line, "click OBJECT"), true));
        }
        if (cmd == "invoke") {
            const std::string name = ObjectArgument(line, "invoke OBJECT");
            Object& o = Single(name, false);
            auto* button = o.GetComponent<engine::Button>();
            if (!button) throw ScriptError{"\"" + name + "\" has no button"};
            // Calls the button's handler directly: no pointer moves, no frame runs, and the object
            // need not be active. Continue() is still needed, as the handler may have asked the
            // game to quit.
            button->Invoke();
            return Continue();
        }
        if (cmd == "pointer-enter" || cmd == "pointer-exit" || cmd == "pointer-enter-all") {
            const std::string name =
                ObjectArgument(line, "pointer-enter OBJECT / pointer-exit OBJECT / pointer-enter-all NAME");
            // The whole list is taken before any handler runs, and each active object carrying the
            // name gets the event, where most commands insist on a single one.
            auto all = AllActive(name);
            // pointer-enter-all accepts that nothing matches and prints 0; the other two treat it
            // as a failed command.
            if (all.empty() && cmd != "pointer-enter-all")
                throw ScriptError{"no active object \"" + name + "\""};
            size_t reached = 0;
            for (Object* o : all) {
                if (!o->activeInHierarchy()) continue;  // an earlier one's handler may hide it
                ++reached;
                if (cmd == "pointer-exit")
                    engine::Input::SendExit(*o);
                else
                    engine::Input::SendEnter(*o);
            }
            if (cmd == "pointer-enter-all") out << reached << "\n";
            return Continue();
        }
        if (cmd == "count") {
            // A plain name that no object carries prints 0 and is not an error, so a script can
            // check that something is gone.
            out << AllActive(ObjectArgument(line, "count NAME")).size() << "\n";
            return true;
        }
        if (cmd == "press" || cmd == "hold" || cmd == "release") {
            need(1, "press KEY / hold KEY / release KEY");
            engine::KeyCode key = ParseKey(words[1]);
            // hold feeds the down alone, release the up alone. press feeds both before its first
            // frame runs, then gives them two frames.
            if (cmd != "release") engine::Input::FeedKey(key, true);
            if (cmd != "hold") engine::Input::FeedKey(key, false);
            return Frames(cmd == "press" ? 2 : 1);
        }
        if (cmd == "seed") {
            need(1, "seed N");
            long long v = 0;
            // Parsed as a 64-bit number because the upper half of the seed range, such as
            // 4294967295, does not fit an int.
            if (!ParseWhole(words[1], v) || v < 0 || v > 0xFFFFFFFFll)
                throw ScriptError{"seed needs a whole number from 0 to 4294967295"};
            engine::Random::Seed(static_cast<uint32_t>(v));
            return true;
        }
        if (cmd == "draws") {
            if (words.size() < 3 || (words[1] != "int" && words[1] != "float"))
                throw ScriptError{"usage: draws int N... / draws float X..."};
            if (words[1] == "int") {
                std::vector<int> values;
                // Each value is parsed before the list is handed over, so one bad word fails the
                // command and leaves the generator's scripted draws as they were.
                for (size_t i = 2; i < words.size(); ++i) values.push_back(ParseInt(words[i], "an int draw"));
                engine::Random::ScriptInts(std::move(values));
            } else {
                std::vector<float> values;
                for (size_t i = 2; i < words.size(); ++i)
                    values.push_back(ParseFloat(words[i], "a float draw"));
                engine::Random::ScriptFloats(std::move(values));
            }
            return true;
        }
        if (cmd == "pointer-down" || cmd == "pointer-move") {
            engine::Vector2 point{};
            float x = 0, y = 0;
            // Two numbers are a screen point; anything else names an object. "pointer-down 10 20"
            // presses at (10, 20), while "pointer-down Big Chest" aims at that object's place on
            // the screen.
            if (words.size() == 3 && engine::fields::FromText(words[1], x) &&
                engine::fields::FromText(words[2], y)) {
                // Parsed a second time through ParseFloat, which also refuses NaN and infinity.
                point = {ParseFloat(words[1], "a screen x"), ParseFloat(words[2], "a screen y")};
            } else {
                Object& o = Single(ObjectArgument(line, "pointer-down X Y / pointer-down OBJECT"), false);
                auto p = ScreenPoint(o);
                if (!p) throw ScriptError{"\"" + o.Path() + "\" is no UI object and there is no main camera"};
                point = *p;
            }
            // The move is fed ahead of the press, so both are in place for the one frame that
            // follows and the press belongs to the new point.
            engine::Input::FeedPointerMove(point.x, point.y);
            if (cmd == "pointer-down") engine::Input::FeedPointerDown();
            return Frames(1);
        }
        if (cmd == "pointer-up") {
            need(0, "pointer-up");
            engine::Input::FeedPointerUp();
            return Frames(1);
        }
        if (cmd == "text") {
            const std::string name = ObjectArgument(line, "text OBJECT");
            auto* label = Single(name, false).GetComponent<engine::Label>();
            if (!label) throw ScriptError{"\"" + name + "\" has no label"};
            out << OneLine(label->text()) << "\n";
            return true;
        }
        if (cmd == "active") {
            const std::string name = ObjectArgument(line, "active OBJECT");
            out << (Single(name, false).activeInHierarchy() ? "true" : "false") << "\n";
            return true;
        }
        if (cmd == "active-self") {
            out << (Single(ObjectArgument(line, "active-self OBJECT"), false).activeSelf() ? "true" : "false")
                << "\n";
            return true;
        }
        if (cmd == "color") {
            const std::string name = ObjectArgument(line, "color OBJECT");
            auto* g = Single(name, false).GetComponent<engine::Graphic>();
            if (!g) throw ScriptError{"\"" + name + "\" has no image or label"};
            const engine::Color c = g->color();
            out << Num(c.r) << " " << Num(c.g) << " " << Num(c.b) << " " << Num(c.a) << "\n";
            return true;
        }
        if (cmd == "sprite") {
            const std::string name = ObjectArgument(line, "sprite OBJECT");
            auto* image = Single(name, false).GetComponent<engine::Image>();
            if (!image) throw ScriptError{"\"" + name + "\" has no image"};
            out << image->sprite() << "\n";
            return true;
        }
        if (cmd == "interactable") {
            const std::string name = ObjectArgument(line, "interactable OBJECT");
            auto* control = Single(name, false).GetComponent<engine::Selectable>();
            if (!control) throw ScriptError{"\"" + name + "\" has no control"};
            out << (control->interactable() ? "true" : "false") << "\n";
            return true;
        }
        if (cmd == "outline") {
            const std::string name = ObjectArgument(line, "outline OBJECT");
            auto* rim = Single(name, false).GetComponent<engine::Outline>();
            if (!rim) throw ScriptError{"\"" + name + "\" has no outline"};
            out << (rim->enabled() ? "on" : "off") << "\n";
            return true;
        }
        if (cmd == "scroll") {
            // scroll FRACTION OBJECT: a scroll view's content shown from the top (1) to the foot (0).
            if (words.size() < 3) throw ScriptError{"usage: scroll FRACTION OBJECT"};
            const float at = ParseFloat(words[1], "a scroll fraction");
            if (!(at >= 0 && at <= 1)) throw ScriptError{"scroll needs a fraction from 0 (foot) to 1 (top)"};
            // Dropping the command word leaves the fraction in front, which ObjectArgument then
            // drops as if it were the command: "scroll 0.5 Item List" becomes "0.5 Item List" and
            // then "Item List".
            const std::string name = ObjectArgument(RestAfterWords(line, 1), "scroll FRACTION OBJECT");
            auto* view = Single(name, false).GetComponent<engine::ScrollRect>();
            if (!view) throw ScriptError{"\"" + name + "\" is no scroll view"};
            view->SetVerticalNormalizedPosition(at);
            return Continue();
        }
        if (cmd == "position") {
            const std::string name = ObjectArgument(line, "position OBJECT");
            const engine::Vector3 p = Single(name, false).transform().position();
            out << Num(p.x) << " " << Num(p.y) << " " << Num(p.z) << "\n";
            return true;
        }
        if (cmd == "pointer") {
            need(0, "pointer");
            const engine::Texture& picture = engine::Cursor::texture();
            const engine::Vector2 spot = engine::Cursor::hotspot();
            // One line of five parts: shown or hidden, the picture's name or "default", the hot
            // spot's x and y, and the mode, for instance "shown default 0 0 auto".
            out << (engine::Cursor::visible() ? "shown " : "hidden ")
                << (engine::Cursor::isDefault() ? std::string("default") : picture.name) << " " << Num(spot.x)
                << " " << Num(spot.y) << " "
                << (engine::Cursor::mode() == engine::CursorMode::Auto ? "auto" : "software") << "\n";
            return true;
        }
        if (cmd == "get") {
            need(1, "get Class.field");
            auto r = engine::Fields::Get(words[1]);
            if (!r.ok) throw ScriptError{r.error};
            out << OneLine(r.text) << "\n";
            return true;
        }
        if (cmd == "set") {
            if (words.size() < 2) throw ScriptError{"usage: set Class.field VALUE"};
            // The value is cut from the raw line and not joined from the words, so runs of blanks
            // inside it survive. With nothing after the field name, the value is the empty text.
            auto r = engine::Fields::Set(words[1], RestAfterWords(line, 2));
            if (!r.ok) throw ScriptError{r.error};
            return true;
        }
        if (cmd == "log") {
            need(0, "log");
            const auto& lines = logs.Lines();
            // Prints just the lines added since the previous log command; logsShown remembers how
            // far the output has come. The first one starts with messages from the build and
            // start-up.
            for (size_t i = logsShown; i < lines.size(); ++i)
                out << engine::LogLevelName(lines[i].level) << ": " << OneLine(lines[i].text) << "\n";
            logsShown = lines.size();
            return true;
        }
        if (cmd == "sounds") {
            need(0, "sounds");
            const auto& plays = engine::Audio::silentBackend().plays;
            // Works as log does: each sound is printed once, by the first sounds command after it
            // was played.
            for (size_t i = soundsShown; i < plays.size(); ++i) {
                const auto& p = plays[i];
                out << p.clip << " volume " << Num(p.volume) << " pitch " << Num(p.pitch) << " from "
                    << Num(p.from) << " at " << Num(static_cast<float>(p.time)) << "\n";
            }
            soundsShown = plays.size();
            return true;
        }
        if (cmd == "screenshot") {
            // The path is the rest of the line and may hold blanks. Quotes are not removed here,
            // unlike in object arguments.
            const std::string path = RestAfterWords(line, 1);
            if (path.empty()) throw ScriptError{"usage: screenshot FILE"};
            if (!options.screenshot) throw ScriptError{"this run cannot draw a screenshot"};
            const std::string error = options.screenshot(scene, path);
            if (!error.empty()) throw ScriptError{error};
            return true;
        }
        if (cmd == "quit") {
            need(0, "quit");
            // Quits the scene itself, then returns false so that RunDriverScript reads no further
            // line.
            scene.Quit();
            return false;
        }
        throw ScriptError{"unknown command \"" + cmd + "\""};
    }

    // The log is captured from the driver's start, the build included.
    engine::LogCapture logs;

private:
    // Checks for a quit after each frame, so a long run stops at the frame that asked for it.
    // False means the run is over, and a count of 0 returns true without any check.
    bool Frames(int n) {
        for (int i = 0; i < n; ++i) {
            scene.RunFrame(options.frameTime);
            if (!Continue()) return false;
        }
        return true;
    }

    // The game's own quit request ends the run, as it closes the window.
    bool Continue() {
        // The signal is looked at first, and Quit() is called just when the scene has not quit
        // yet, so the quit work is not started twice. RunDriverScript sees the same flag and picks
        // the exit code.
        if (stopSignal) {
            if (!scene.quitRequested()) scene.Quit();
            return false;
        }
        if (!engine::Screen::quitRequested() && !scene.quitRequested()) return true;
        // The request may have come through Screen alone; the scene is then told to quit too.
        if (!scene.quitRequested()) scene.Quit();
        return false;
    }

    // Where the object shows on the screen: UI under a Canvas is laid out in screen pixels; a
    // world object is where the main camera sees it.
    std::optional<engine::Vector2> ScreenPoint(const Object& o) const {
        bool ui = false;
        // The search starts at the object itself and climbs through its parents, so a Canvas
        // counts as UI like the objects under it.
        for (const Object* p = &o; p && !ui; p = p->parent())
            ui = p->GetComponent<engine::Canvas>() != nullptr;
        if (ui) {
            // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (100, 200)
            // and (300, 260) give (200, 230).
            auto corners = o.rect().WorldCorners();
            return engine::Vector2{(corners[0].x + corners[2].x) * 0.5f,
                                   (corners[0].y + corners[2].y) * 0.5f};
        }
        const engine::Camera* camera = engine::Camera::main();
        // A world object has no screen place without a main camera. The empty result is turned
        // into an error by the callers, which know the command.
        if (!camera) return std::nullopt;
        const engine::Vector3 s = camera->WorldToScreenPoint(o.transform().position());
        return engine::Vector2{s.x, s.y};
    }

    // A player's click: the pointer comes over the object and presses, then releases.
    bool Click(Object& o) {
        auto point = ScreenPoint(o);
        if (!point) throw ScriptError{"\"" + o.Path() + "\" is no UI object and there is no main camera"};
        engine::Input::FeedPointerMove(point->x, point->y);
        engine::Input::FeedPointerDown();
        if (!Frames(1)) return false;
        // A hit on a child counts as well, since a button's caption or picture may be what lies
        // under the pointer.
        auto within = [&](Object* hit) { return hit && (hit == &o || hit->IsChildOf(o)); };
        Object* uiHit = engine::Input::hoveredUi();
        Object* worldHit = engine::Input::hoveredWorld();
        // Noted before the release is fed: the click's handler may hide or move the object, and
        // what is hovered afterwards would say nothing about where the press landed.
        const bool reached = within(uiHit) || within(worldHit);
        Object* over = uiHit ? uiHit : worldHit;
        engine::Input::FeedPointerUp();
        if (!Frames(1)) return false;
        // Reported after the release frame, so a missed click does not leave the pointer held
        // down. If the game quits during either frame, the run ends without this error.
        if (!reached)
            throw ScriptError{"the click at (" + Num(point->x) + ", " + Num(point->y) + ") did not reach \"" +
                              o.Path() +
                              "\": " + (over ? "\"" + over->Path() + "\" is over it" : "nothing is there")};
        return true;
    }

    // The object argument of a command: the rest of the line, or a name in double quotes.
    static std::string ObjectArgument(std::string_view line, const char* usage) {
        std::string rest = RestAfterWords(line, 1);
        if (!rest.empty() && rest.front() == '"') {
            // A single quote character on its own is both front and back, so the length is tested
            // too. Quotes let a name keep blanks at its ends, which are trimmed otherwise; an
            // empty pair falls through to the usage error.
            if (rest.size() < 2 || rest.back() != '"')
                throw ScriptError{"a quoted name needs its closing quote: " + rest};
            rest = rest.substr(1, rest.size() - 2);
        }
        if (rest.empty()) throw ScriptError{"usage: " + std::string(usage)};
        return rest;
    }

    // Objects by name (every one carrying it), by path (the one it leads to) or by a component's
    // reference "Class.field" (the object that field holds).
    std::vector<Object*> Named(std::string_view nameOrPath) const {
        // References are tried first, so a registered "Class.field" wins over an object that
        // happens to have that name. One that leads to no object throws instead of giving an empty
        // list.
        if (engine::References::Has(nameOrPath)) {
            std::string error;
            Object* o = engine::References::Resolve(scene, nameOrPath, error);
            if (!o) throw ScriptError{error};
            return {o};
        }
        std::string_view p = nameOrPath;
        if (!p.empty() && p.front() == '/') p.remove_prefix(1);
        // A slash after the first character makes it a path. "/Canvas" has none, so it is looked
        // up as the plain name "Canvas" at any depth; "/Canvas/shop" goes to the scene's path
        // search with its leading slash.
        if (p.find('/') != std::string_view::npos) {
            Object* o = scene.FindIncludingInactive(nameOrPath);
            if (o) return {o};
            return {};
        }
        std::vector<Object*> found;
        for (Object* o : scene.AllObjects(true))
            if (o->name() == p) found.push_back(o);
        return found;
    }

    // The one object a name or path stands for; a name that several objects carry needs a path.
    Object& Single(const std::string& nameOrPath, bool mustBeActive) const {
        auto all = Named(nameOrPath);
        if (all.empty()) throw ScriptError{"no object \"" + nameOrPath + "\""};
        // Among several carriers, the one active object is taken: of three with the same name, one
        // shown and two hidden, the shown one is meant. With none or two shown the choice is open,
        // and the command fails.
        if (all.size() > 1) {
            std::vector<Object*> active;
            for (Object* o : all)
                if (o->activeInHierarchy()) active.push_back(o);
            if (active.size() != 1)
                throw ScriptError{FormatCount(all.size()) + " objects are named \"" + nameOrPath +
                                  "\"; give a path"};
            all = active;
        }
        if (mustBeActive && !all.front()->activeInHierarchy())
            throw ScriptError{"\"" + nameOrPath + "\" is not active"};
        return *all.front();
    }

    // Filters Named() to what is active in the hierarchy at this moment. The pointers are the
    // scene's own, and a handler called later can change their state.
    std::vector<Object*> AllActive(const std::string& nameOrPath) const {
        std::vector<Object*> active;
        for (Object* o : Named(nameOrPath))
            if (o->activeInHierarchy()) active.push_back(o);
        return active;
    }

    static std::string FormatCount(size_t n) { return engine::FormatNumber(static_cast<long long>(n)); }

    // Accepts digits with an optional minus in front, so "42" and "-7" pass while "+5" and "1.5"
    // do not. The result is written on success alone.
    static bool ParseWhole(const std::string& text, long long& out) {
        if (text.empty()) return false;
        size_t i = text[0] == '-' ? 1 : 0;
        if (i == text.size() || text.size() > 19) return false;
        long long v = 0;
        for (; i < text.size(); ++i) {
            if (text[i] < '0' || text[i] > '9') return false;
            v = v * 10 + (text[i] - '0');
        }
        out = text[0] == '-' ? -v : v;
        return true;
    }

    static int ParseInt(const std::string& text, const char* what) {
        int v = 0;
        if (!engine::fields::FromText(text, v)) throw ScriptError{"\"" + text + "\" is not " + what};
        return v;
    }

    // Text such as "nan" or "inf" is refused even where the field parser takes it, so the range
    // checks in the commands deal with finite numbers.
    static float ParseFloat(const std::string& text, const char* what) {
        float v = 0;
        if (!engine::fields::FromText(text, v) || std::isnan(v) || std::isinf(v))
            throw ScriptError{"\"" + text + "\" is not " + what};
        return v;
    }

    static engine::KeyCode ParseKey(const std::string& name) {
        if (name == "Escape") return engine::KeyCode::Escape;
        if (name == "LeftControl") return engine::KeyCode::LeftControl;
        throw ScriptError{"unknown key \"" + name + "\" (Escape, LeftControl)"};
    }

    engine::Scene& scene;
    const DriverOptions& options;
    std::ostream& out;
    // How many log lines, and below it how many sounds, have been printed. Both start at 0 with
    // each new driver.
    size_t logsShown = 0;
    size_t soundsShown = 0;
};

// Engine state of a fresh run.
void ResetEngine(const DriverOptions& options) {
    // The resets come first, as the device model, seed and screen size set below would be lost if
    // Screen or the rest were reset after them.
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Cursor::Reset();
    engine::Audio::Reset();
    engine::Screen::Reset();
    if (!options.deviceModel.empty()) engine::Screen::SetDeviceModel(options.deviceModel);
    // Scripted draws left over from an earlier run in the same process must not feed this one.
    engine::Random::ClearScript();
    if (options.seed) engine::Random::Seed(*options.seed);
    // The screen asked for, or the one the window would open: a portrait phone, or the desktop's
    // default window.
    if (options.width > 0)
        engine::Screen::SetResolution(options.width, options.height, !options.desktop);
    else if (options.desktop)
        engine::Screen::SetResolution(1280, 720, false);
    else
        engine::Screen::SetResolution(1080, 1920, true);
    engine::Input::SetTouchMode(!options.desktop);
}

}  // namespace

// Returns 0 when the script ends or quits, 1 when a command or the game fails while it runs, 2
// when the run cannot start, and 143 when a signal stopped it.
int RunDriverScript(const DriverOptions& options, const std::function<void(engine::Scene&)>& build,
                    std::istream& script, std::ostream& out, std::ostream& err) {
    const std::string where = options.scriptPath.empty() ? std::string("script") : options.scriptPath;
    // Written as a negation so that a NaN is refused along with zero and negative times.
    if (!(options.frameTime > 0)) {
        err << "the frame time must be above 0 seconds\n";
        return 2;
    }
    // No size keeps the layout's default screen; a size has both sides, as the window takes them.
    const bool noSize = options.width == 0 && options.height == 0;
    // One side alone is not enough: 0x0 passes as "no size", but 1280x0 is refused, so ResetEngine
    // can decide by the width.
    const auto side = [](int pixels) { return pixels >= 1 && pixels <= kLargestScreenSide; };
    if (!noSize && !(side(options.width) && side(options.height))) {
        err << "the screen size " << options.width << "x" << options.height
            << " is refused: each side is 1 to " << kLargestScreenSide << " pixels\n";
        return 2;
    }
    if (!options.dataDir.empty()) {
        // The folder is chosen before the scene is built, so start-up already works with the saves
        // and prefs in it.
        auto set = engine::Storage::SetDataFolder(options.dataDir);
        if (!set.ok) {
            err << "cannot use the data folder: " << set.error << "\n";
            return 2;
        }
    }
    ResetEngine(options);
    // A run is a fresh game: every class-wide field starts from its program-start value, also
    // when a test process runs the driver several times.
    engine::Fields::ResetAll();
    engine::SetLogToStderr(false);
    // Restored in a destructor because the function returns from many places, a failed start-up
    // among them. It sets the stderr log on whatever it was before.
    struct RestoreLog {
        ~RestoreLog() { engine::SetLogToStderr(true); }
    } restoreLog;
    // Saves are written off the frame, as in the window; the run ends with them on disk.
    engine::Storage::SetBackgroundWrites(true);
    struct EndBackgroundWrites {
        ~EndBackgroundWrites() { engine::Storage::SetBackgroundWrites(false); }
    } endBackgroundWrites;

    // Declared after the two guards, so it is destroyed before them: background writing is still
    // on while the scene is torn down. The driver, declared later still, goes first and its
    // reference stays valid.
    auto scene = std::make_unique<engine::Scene>();
    Driver driver(*scene, options, out);
    try {
        // The driver already exists here, so its log capture includes what the build and start-up
        // write. An empty build function is allowed.
        if (build) build(*scene);
        scene->RunStartUp();
    } catch (const std::exception& e) {
        err << "the game cannot start: " << e.what() << "\n";
        return 2;
    }

    std::string line;
    int number = 0;
    // Shared by each place that can end the run. It quits the scene if Continue() has not done so
    // and names the line reached; callers return at once, so the message appears once.
    auto stopped = [&] {
        if (!stopSignal) return false;
        if (!scene->quitRequested()) scene->Quit();
        err << where << ":" << number << ": stopped by a signal; the game quit and saved\n";
        return true;
    };
    while (std::getline(script, line)) {
        ++number;
        if (stopped()) return 143;
        try {
            // False covers the quit command, the game's own quit and a signal; the flag tells the
            // last from the other two.
            if (!driver.Run(line)) return stopped() ? 143 : 0;
        } catch (const ScriptError& e) {
            // ScriptError does not derive from std::exception and needs its own handler. The first
            // failed command ends the run, and later lines are not read.
            err << where << ":" << number << ": " << e.message << "\n";
            return 1;
        } catch (const std::exception& e) {
            err << where << ":" << number << ": the game failed: " << e.what() << "\n";
            return 1;
        }
    }
    // A signal may arrive during the last command or while waiting for more input, so the flag is
    // checked again before success is reported.
    return stopped() ? 143 : 0;
}

int RunHeadlessDriver(const DriverOptions& options, std::ostream& out, std::ostream& err) {
    std::error_code ignored;
    // Some platforms let a folder be opened as a file that then gives no lines, which would pass
    // for an empty script and return 0. The error-code form does not throw on a missing path,
    // which is left to the open check below.
    if (std::filesystem::is_directory(options.scriptPath, ignored)) {
        err << "the script \"" << options.scriptPath << "\" is a folder, not a command file\n";
        return 2;
    }
    std::ifstream script(options.scriptPath);
    if (!script) {
        err << "cannot read the script \"" << options.scriptPath << "\"\n";
        return 2;
    }
    GameSceneOptions sceneOptions;
    sceneOptions.desktop = options.desktop;
    // Cleared before the handlers go in, so a signal that stopped an earlier run in this process
    // does not stop this one at its first line.
    stopSignal = 0;
    auto previousTerm = std::signal(SIGTERM, OnStopSignal);
    auto previousInt = std::signal(SIGINT, OnStopSignal);
    const int result = RunDriverScript(
        options, [&](engine::Scene& scene) { BuildGameScene(scene, sceneOptions); }, script, out, err);
    // Puts back the handlers found at the start, so a process that goes on after the run reacts to
    // signals as it did before.
    std::signal(SIGTERM, previousTerm);
    std::signal(SIGINT, previousInt);
    return result;
}
