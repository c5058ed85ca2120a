/*
 * Turns script text into a list of commands and plays them against the running game, a step at a
 * time. Parse checks the whole text before anything runs; BeforeFrame then calls Step on the
 * current command until it is done or has failed. Commands that feed no input can follow each
 * other within one frame, while input and screenshots end the frame's work. The state of the
 * command under way (begun, startedAt, pressed) is shared between the two and cleared when it
 * finishes. The first failure stops the script for good.
 */
#include "game/devtools/UiScript.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/store/PrefsStore.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Selectable.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/UiSystem.hpp"
#include "game/frame/events/EventArgs.hpp"
#include "game/frame/events/EventManager.hpp"
#include "game/frame/events/EventTypes.hpp"
#include "game/frame/hub/MainManager.hpp"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <sstream>

namespace Vond::DevTools {

namespace {

// Takes the token only if strtof uses it up entirely, so "1.5s" is refused, as are negative
// numbers and NaN, which fails the comparison. Drag positions and the time scale go through here
// too, since they share the lower bound of 0.
bool ParseSeconds(const std::string& token, float& out) {
    if (token.empty()) {
        return false;
    }
    char* end = nullptr;
    out = std::strtof(token.c_str(), &end);
    return end == token.c_str() + token.size() && out >= 0.0f;
}

std::string Trim(const std::string& s) {
    std::size_t a = 0;
    std::size_t b = s.size();
    while (a < b && std::isspace(static_cast<unsigned char>(s[a]))) {
        ++a;
    }
    while (b > a && std::isspace(static_cast<unsigned char>(s[b - 1]))) {
        --b;
    }
    return s.substr(a, b - a);
}

std::string Quote(const std::string& s) {
    return "\"" + s + "\"";
}

// Matches the exact spelling EventTypeName gives. The index found doubles as the slot in `raised`;
// -1 means no such event, and Parse rejects the line on it.
int EventByName(const std::string& name) {
    for (int i = 0; i < kEventTypeCount; ++i) {
        if (name == EventTypeName(static_cast<EventTypes>(i))) {
            return i;
        }
    }
    return -1;
}

// from_chars skips no spaces and takes no plus sign, so "-3" passes while "+3" and "3x" do not. A
// number too large for an int comes back as an error instead of wrapping.
bool ParseWhole(const std::string& token, int& out) {
    auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), out);
    return error == std::errc() && end == token.data() + token.size();
}

// The rest of the line after the command's first argument, inner spaces kept.
std::string RestAfter(const std::string& line, const std::string& verb, const std::string& first) {
    // The search starts past the verb because the argument may also occur inside it. In "set-text
    // text hello" the match is at 9, not at the "text" within the verb, which leaves "hello".
    const std::size_t at = line.find(first, verb.size()) + first.size();
    return Trim(line.substr(at));
}

} // namespace

// Names are case-sensitive. Named keys are tried first, then single letters and digits, then F1 to
// F12; anything else gives Key::None, which Parse treats as an error.
Engine::Key UiScript::KeyByName(const std::string& name) {
    struct Named {
        const char* Name;
        Engine::Key Key;
    };
    static const Named kNamed[] = {
        {"Escape", Engine::Key::Escape}, {"Return", Engine::Key::Return},
        {"Enter", Engine::Key::Return},  {"Space", Engine::Key::Space},
        {"Tab", Engine::Key::Tab},       {"Left", Engine::Key::Left},
        {"Right", Engine::Key::Right},   {"Up", Engine::Key::Up},
        {"Down", Engine::Key::Down},     {"Backspace", Engine::Key::Backspace},
    };
    for (const Named& n : kNamed) {
        if (name == n.Name) {
            return n.Key;
        }
    }
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') {
        // Relies on the letters being consecutive in Engine::Key: "C" becomes A + 2. The digits
        // from Num0 and the function keys from F1 need the same.
        return static_cast<Engine::Key>(static_cast<int>(Engine::Key::A) + (name[0] - 'A'));
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        return static_cast<Engine::Key>(static_cast<int>(Engine::Key::Num0) + (name[0] - '0'));
    }
    // A lone "F" has already been returned as a letter, so this needs at least one character more.
    // "F12" gives n = 12 and F1 + 11; "F0", "F13" and "F1x" fall through to None.
    if (name.size() >= 2 && name[0] == 'F') {
        int n = 0;
        auto [ptr, ec] = std::from_chars(name.data() + 1, name.data() + name.size(), n);
        if (ec == std::errc() && ptr == name.data() + name.size() && n >= 1 && n <= 12) {
            return static_cast<Engine::Key>(static_cast<int>(Engine::Key::F1) + n - 1);
        }
    }
    return Engine::Key::None;
}

// Stops at the first malformed line. Commands are appended to `out`, which is not cleared, so
// after a failure it still holds those from the lines before.
bool UiScript::Parse(const std::string& text, const std::string& name, std::vector<Command>& out,
                     std::string& error) {
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        // Skipped lines are counted as well, so the number in a message matches the line in the
        // file.
        ++number;
        const std::string line = Trim(raw);
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream words(line);
        std::string verb;
        words >> verb;
        std::vector<std::string> args;
        for (std::string w; words >> w;) {
            args.push_back(w);
        }
        // Fills in the message and returns false, so a branch can report and leave Parse in one
        // statement.
        auto bad = [&](const std::string& why) {
            error = name + ":" + std::to_string(number) + ": " + why + ": " + line;
            return false;
        };
        Command c;
        c.Line = number;
        if (verb == "tap" || verb == "expect-active" || verb == "expect-inactive" || verb == "screenshot") {
            if (args.size() != 1) {
                return bad(verb + " takes one " + (verb == "screenshot" ? "file" : "object path"));
            }
            c.kind = verb == "tap"               ? Kind::Tap
                     : verb == "screenshot"      ? Kind::Screenshot
                     : verb == "expect-inactive" ? Kind::ExpectInactive
                                                 : Kind::ExpectActive;
            c.Path = args[0];
        } else if (verb == "set-text") {
            if (args.empty()) {
                return bad("set-text takes an object path and the text");
            }
            c.kind = Kind::SetText;
            c.Path = args[0];
            c.Text = RestAfter(line, verb, args[0]);
        } else if (verb == "raise" || verb == "expect-count") {
            const bool count = verb == "expect-count";
            // raise takes one or two arguments, expect-count exactly two.
            if (args.empty() || args.size() > 2 || (count && args.size() != 2)) {
                return bad(count ? "expect-count takes an event and a count"
                                 : "raise takes an event and at most one record value");
            }
            c.kind = count ? Kind::ExpectCount : Kind::Raise;
            c.Event = EventByName(args[0]);
            if (c.Event < 0) {
                return bad("no event called " + Quote(args[0]));
            }
            // The number is what runs; the name is kept for the failure messages in Step.
            c.Path = args[0];
            if (args.size() == 2) {
                // The spelling picks the record type: "true" sends a Bool record and "1" an Int
                // one, which are different argument classes for the listeners. expect-count skips
                // this test, so "true" is not taken as a count.
                if (!count && (args[1] == "true" || args[1] == "false")) {
                    c.record = Record::Bool;
                    c.Number = args[1] == "true" ? 1 : 0;
                } else if (ParseWhole(args[1], c.Number) && (!count || c.Number >= 0)) {
                    c.record = Record::Int;
                } else {
                    return bad(count ? "the count must be a whole number from 0"
                                     : "a record is true, false or a whole number");
                }
            }
        } else if (verb == "time-scale") {
            if (args.size() != 1 || !ParseSeconds(args[0], c.Seconds)) {
                return bad("time-scale takes a scale from 0");
            }
            c.kind = Kind::TimeScale;
        } else if (verb == "store-int") {
            if (args.size() != 2 || !ParseWhole(args[1], c.Number)) {
                return bad("store-int takes a key and a whole number");
            }
            c.kind = Kind::StoreInt;
            c.Path = args[0];
        } else if (verb == "drag") {
            float v[5] = {};
            bool ok = args.size() == 5;
            for (std::size_t i = 0; ok && i < 5; ++i) {
                // The first four values are screen fractions and stop at 1; the fifth is the
                // duration and has no upper limit. The loop ends at the first bad value.
                ok = ParseSeconds(args[i], v[i]) && (i == 4 || v[i] <= 1.0f);
            }
            if (!ok) {
                return bad("drag takes x1 y1 x2 y2 (screen fractions 0..1) and seconds");
            }
            c.kind = Kind::Drag;
            c.From = {v[0], v[1]};
            c.To = {v[2], v[3]};
            c.Seconds = v[4];
        } else if (verb == "key") {
            if (args.size() != 1 || KeyByName(args[0]) == Engine::Key::None) {
                return bad("key takes one key name");
            }
            c.kind = Kind::Key;
            c.Key = KeyByName(args[0]);
        } else if (verb == "wait") {
            if (args.size() != 1 || !ParseSeconds(args[0], c.Seconds)) {
                return bad("wait takes seconds");
            }
            c.kind = Kind::Wait;
        } else if (verb == "expect-text") {
            // At least one word of text is required here, whereas set-text may be given a path
            // alone and then writes an empty label.
            if (args.size() < 2) {
                return bad("expect-text takes an object path and the text");
            }
            c.kind = Kind::ExpectText;
            c.Path = args[0];
            c.Text = RestAfter(line, verb, args[0]);
        } else {
            return bad("unknown command " + Quote(verb));
        }
        out.push_back(std::move(c));
    }
    return true;
}

// Only the first slash matters here: "TabBar/Bar/Buttons" looks for a root "TabBar" and hands
// "Bar/Buttons" to FindChild. Scenes are tried in order, and one that has the root but not the
// child does not end the search.
Engine::Object* UiScript::FindPath(Engine::Runtime& runtime, const std::string& path) {
    const std::size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    Engine::SceneManager& scenes = runtime.Scenes();
    for (std::size_t i = 0; i < scenes.SceneCount(); ++i) {
        Engine::Object* root = scenes.GetSceneAt(i).Find(first);
        if (!root) {
            continue;
        }
        if (slash == std::string::npos) {
            return root;
        }
        if (Engine::Object* found = root->FindChild(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

// One counter per event type, so any number that EventByName returns is a valid index.
UiScript::UiScript(Engine::Runtime& r, std::vector<Command> c, std::string n)
    : runtime(r), commands(std::move(c)), name(std::move(n)), raised(kEventTypeCount, 0) {}

// Numbers outside the known event types are ignored rather than written past the counters.
void UiScript::Raised(int event) {
    if (event >= 0 && event < static_cast<int>(raised.size())) {
        ++raised[static_cast<std::size_t>(event)];
    }
}

// Unscaled time keeps waits, drags and the tap limit running even after `time-scale 0` has stopped
// the game.
double UiScript::Now() const {
    return runtime.GetTime().UnscaledTimeD();
}

// Scripts measure y from the top and the pointer from the bottom, hence the flip: on a 1280 x 720
// screen, (0.25, 0.25) becomes (320, 540).
glm::vec2 UiScript::ToPixels(glm::vec2 fraction) const {
    const Engine::Screen& screen = runtime.GetScreen();
    return {fraction.x * static_cast<float>(screen.width),
            (1.0f - fraction.y) * static_cast<float>(screen.height)};
}

std::string UiScript::TakeScreenshotRequest() {
    std::string request;
    // Swapping with an empty string clears the request, so each one is handed out once.
    request.swap(screenshotRequest);
    return request;
}

// Returns false so that Step can return it directly. That is also Step's answer for "not done
// yet", which is why BeforeFrame looks at `failed` before `done`.
bool UiScript::Fail(const Command& command, const std::string& expected, const std::string& found) {
    failure = name + ":" + std::to_string(command.Line) + ": expected " + expected + ", found " + found;
    failed = true;
    return false;
}

UiScript::Status UiScript::BeforeFrame() {
    while (!failed && next < commands.size()) {
        const Command& command = commands[next];
        // The clock starts when a command gets its first step, not when the one before it ended.
        if (!begun) {
            begun = true;
            startedAt = Now();
        }
        // Cleared before each step, so that after a command finishes it tells whether that very
        // step used the frame's input.
        inputFed = false;
        const bool done = Step(command);
        if (failed) {
            break;
        }
        if (!done) {
            return Status::Running;
        }
        // A failed command never gets here, so CommandsRun counts only those that finished.
        ++next;
        begun = false;
        pressed = false;
        if (inputFed) {
            // The next command starts in a frame of its own, so a release and the
            // next press never share one frame of input.
            return Status::Running;
        }
    }
    // Further calls give the same answer. A script whose last command fed input reports Running in
    // that frame and Passed on the next call.
    if (failed) {
        return Status::Failed;
    }
    return Status::Passed;
}

// Called once a frame for a command that needs several, so progress has to live in members, not
// locals. True moves on to the next command; false means either wait or, with `failed` set, stop.
bool UiScript::Step(const Command& command) {
    Engine::Input& input = runtime.GetInput();
    switch (command.kind) {
    case Kind::Tap: {
        // The press went down in an earlier frame. The release goes to the stored point, without
        // another lookup, so it still comes if the tap made the element vanish or move.
        if (pressed) {
            input.PointerUp(pointer);
            inputFed = true;
            return true;
        }
        Engine::Object* object = FindPath(runtime, command.Path);
        // Holds this frame's reason for not pressing. The object is looked up again every frame,
        // so one created or enabled while the tap waits is still found, and only the last reason
        // is reported.
        std::string found;
        auto* rect = object ? object->GetComponent<Engine::Ui::RectTransform>() : nullptr;
        auto* control = object ? object->GetComponent<Engine::Ui::Selectable>() : nullptr;
        if (!object) {
            found = "no such object";
        } else if (!object->ActiveInHierarchy()) {
            found = "it inactive";
        } else if (!rect) {
            found = "no UI element there";
        } else if (control && !control->IsInteractable()) {
            found = "it not interactable";
        } else {
            const glm::vec2 centre = rect->ScreenRect().Center();
            const Engine::Ui::Graphic* hit = runtime.Get<Engine::Ui::UiSystem>().Raycast(centre);
            if (!hit) {
                // The topmost graphic must belong to the object or to one of its children, such as
                // a button's label. Anything else covers the element and would take the touch.
                found = "nothing under its centre";
            } else if (&hit->Owner() != object && !hit->Owner().IsChildOf(*object)) {
                found = Quote(hit->Owner().Name()) + " over it";
            } else {
                pointer = centre;
                input.PointerDown(pointer);
                inputFed = true;
                pressed = true;
                return false;
            }
        }
        // Until the limit is reached, an element that cannot be tapped only means trying again
        // next frame.
        if (Now() - startedAt >= kTapWaitSeconds) {
            return Fail(command,
                        Quote(command.Path) + " to tap within " +
                            std::to_string(static_cast<int>(kTapWaitSeconds)) + " s",
                        found);
        }
        return false;
    }
    case Kind::Drag: {
        const double elapsed = Now() - startedAt;
        if (!pressed) {
            pointer = ToPixels(command.From);
            input.PointerDown(pointer);
            pressed = true;
            inputFed = true;
            return false;
        }
        // A drag of 0 seconds counts as complete at once: press in one frame, jump to the end in
        // the next, release in the one after.
        const float t = command.Seconds > 0.0f ? static_cast<float>(elapsed / command.Seconds) : 1.0f;
        // The position follows elapsed time, not the frame count: from x 0.2 to 0.8 over 0.5 s,
        // the pointer is at 0.5 after 0.25 s. Capping t at 1 keeps a long frame from overshooting
        // the end.
        const glm::vec2 at = ToPixels(command.From + (command.To - command.From) * std::min(t, 1.0f));
        inputFed = true;
        if (at != pointer) {
            pointer = at;
            input.PointerMove(pointer);
            return false; // the release comes in a later frame than the last move
        }
        // The pointer did not move this frame, but time is left, so it stays held. A drag whose
        // two ends are equal is therefore a long press.
        if (t < 1.0f) {
            return false;
        }
        input.PointerUp(pointer);
        return true;
    }
    case Kind::Key:
        inputFed = true;
        // The key goes down in one frame and up in the next, so the game has a frame in which it
        // is held.
        if (!pressed) {
            input.KeyDown(command.Key);
            pressed = true;
            return false;
        }
        input.KeyUp(command.Key);
        return true;
    case Kind::Wait:
        // The tiny allowance keeps rounding in the subtraction from costing a wait one more frame.
        return Now() - startedAt >= static_cast<double>(command.Seconds) - 1e-9;
    case Kind::ExpectText: {
        Engine::Object* object = FindPath(runtime, command.Path);
        if (!object) {
            return Fail(command, Quote(command.Path) + " reading " + Quote(command.Text), "no such object");
        }
        // A label on the object itself wins over one on a child, so a path may name a button and
        // check its caption.
        const Engine::Ui::Text* label = object->GetComponent<Engine::Ui::Text>();
        if (!label) {
            label = object->GetComponentInChildren<Engine::Ui::Text>(true);
        }
        if (!label) {
            return Fail(command, Quote(command.Path) + " reading " + Quote(command.Text), "no text on it");
        }
        // An exact comparison, made once with no waiting; a label that changes later needs a
        // `wait` before it.
        if (label->text != command.Text) {
            return Fail(command, Quote(command.Path) + " reading " + Quote(command.Text), Quote(label->text));
        }
        return true;
    }
    case Kind::ExpectActive: {
        Engine::Object* object = FindPath(runtime, command.Path);
        if (!object) {
            return Fail(command, Quote(command.Path) + " active", "no such object");
        }
        if (!object->ActiveInHierarchy()) {
            return Fail(command, Quote(command.Path) + " active", "it inactive");
        }
        return true;
    }
    case Kind::ExpectInactive: {
        Engine::Object* object = FindPath(runtime, command.Path);
        // A missing object fails here too, so a mistyped path cannot pass as inactive.
        if (!object) {
            return Fail(command, Quote(command.Path) + " inactive", "no such object");
        }
        if (object->ActiveInHierarchy()) {
            return Fail(command, Quote(command.Path) + " inactive", "it active");
        }
        return true;
    }
    case Kind::ExpectCount: {
        // The count must match exactly at this moment. Raises made by the script's own `raise` are
        // included if the runner passes them to Raised.
        const int seen = raised[static_cast<std::size_t>(command.Event)];
        if (seen != command.Number) {
            return Fail(command, command.Path + " raised " + std::to_string(command.Number) + " times",
                        std::to_string(seen));
        }
        return true;
    }
    case Kind::SetText: {
        Engine::Object* object = FindPath(runtime, command.Path);
        Engine::Ui::Text* label = object ? object->GetComponent<Engine::Ui::Text>() : nullptr;
        if (!label) {
            return Fail(command, Quote(command.Path) + " with a text to write",
                        object ? "no text on it" : "no such object");
        }
        label->text = command.Text;
        return true;
    }
    case Kind::Raise: {
        // Fetched when the command runs, so a script can start before the hub exists as long as it
        // does by now.
        auto* hub = Managers::MainManager::Instance();
        if (!hub) {
            return Fail(command, "the hub's bus to raise " + command.Path, "no hub");
        }
        auto* bus = hub->GetEventManager();
        const auto type = static_cast<EventTypes>(command.Event);
        if (command.record == Record::Bool) {
            // The record is a local, so the pointer handed to the bus is good only during the
            // InvokeEvent call.
            Managers::Events::BoolArgs record(command.Number != 0);
            bus->InvokeEvent(type, &record);
        } else if (command.record == Record::Int) {
            Managers::Events::IntArgs record(command.Number);
            bus->InvokeEvent(type, &record);
        } else {
            bus->InvokeEvent(type);
        }
        return true;
    }
    case Kind::TimeScale:
        // Nothing here puts the scale back: it stays in force after the script ends unless
        // something else sets it.
        runtime.GetTime().SetTimeScale(command.Seconds);
        return true;
    case Kind::StoreInt:
        if (!runtime.Get<Engine::PrefsStore>().SetInt(command.Path, command.Number)) {
            return Fail(command, "\"" + command.Path + "\" written", "the store refused it");
        }
        return true;
    case Kind::Screenshot:
        screenshotRequest = command.Path;
        inputFed = true; // the frame it shows is the next one, taken alone
        return true;
    }
    return true;
}

} // namespace Vond::DevTools
