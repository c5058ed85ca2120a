#pragma once
// A UI script for tests and for reproducing bugs: one command a line, played
// against the running game through the platform's input queue, the way a
// finger or a keyboard would. Blank lines and lines starting with '#' are skipped.
//
//   tap <object path>                  press and release at the element's centre
//   drag <x1> <y1> <x2> <y2> <seconds> a held drag; positions are fractions of the
//                                      screen, x from the left, y from the top
//   key <name>                         press and release: Escape, Return, Space, Tab,
//                                      Left, Right, Up, Down, Backspace, A-Z, 0-9, F1-F12
//   wait <seconds>                     real (unscaled) seconds
//   expect-text <object path> <text>   the element's text (the rest of the line)
//   expect-active <object path>        the object is active in the hierarchy
//   expect-inactive <object path>      the object exists and is not active
//   expect-count <event> <n>           the bus raised the event n times since the script began
//   screenshot <file>                  a PNG of the next frame (with a window only)
//
// To set up the state a bug needs (never input, so a tap still goes where a finger would):
//   set-text <object path> <text>      writes a label, e.g. a score the match would write
//   raise <event> [true|false|<int>]   raises the event on the bus, with that record or none
//   time-scale <scale>                 the game's time scale (0 stops game time)
//   store-int <key> <value>            writes a saved whole number
//
// An object path is an object's name, then child names: "TabBar/Bar/Buttons/TabButtonShop".
// A tap waits up to kTapWaitSeconds for its element to be tappable (a panel fading
// in): active, its button interactable, and the topmost UI under its centre.

#include "engine/core/Input.hpp"
#include "engine/core/Ref.hpp"

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace Engine {
class Object;
class Runtime;
} // namespace Engine

namespace Vond::DevTools {

class UiScript {
public:
    enum class Kind {
        Tap,
        Drag,
        Key,
        Wait,
        ExpectText,
        ExpectActive,
        ExpectInactive,
        ExpectCount,
        Screenshot,
        SetText,
        Raise,
        TimeScale,
        StoreInt
    };
    enum class Record { None, Bool, Int }; // what `raise` sends with its event
    struct Command {
        Kind kind = Kind::Wait;
        int Line = 0;         // 1-based line of the file
        std::string Path;     // object path, or the screenshot's file
        std::string Text;     // expect-text
        glm::vec2 From{0.0f}; // drag, screen fractions from the top left
        glm::vec2 To{0.0f};
        float Seconds = 0.0f; // drag, wait
        Engine::Key Key = Engine::Key::None;
        int Event = -1; // raise, expect-count: the event's number
        int Number = 0; // raise's record, expect-count's count, store-int's value
        Record record = Record::None;
    };
    enum class Status { Running, Passed, Failed };

    static constexpr double kTapWaitSeconds = 5.0; // real seconds a tap waits for its element

    // False, with `error` naming the line ("NAME:LINE: ..."), on a malformed line.
    static bool Parse(const std::string& text, const std::string& name, std::vector<Command>& out,
                      std::string& error);
    static Engine::Key KeyByName(const std::string& name);
    // The object at `path`, inactive ones included; null when there is none.
    static Engine::Object* FindPath(Engine::Runtime& runtime, const std::string& path);

    UiScript(Engine::Runtime& runtime, std::vector<Command> commands, std::string name);

    // Before every frame: feeds this frame's input and checks expectations.
    Status BeforeFrame();
    // What went wrong, once Failed: the line, what it expected and what it found.
    const std::string& Failure() const { return failure; }
    // A screenshot asked for this frame (empty when none); the caller captures the
    // frame about to run and writes it to this file.
    std::string TakeScreenshotRequest();
    std::size_t CommandsRun() const { return next; }
    // Every raise on the bus, for expect-count; the runner passes them on.
    void Raised(int event);

private:
    bool Step(const Command& command); // true when the command is done
    bool Fail(const Command& command, const std::string& expected, const std::string& found);
    glm::vec2 ToPixels(glm::vec2 fraction) const;
    double Now() const;

    Engine::Runtime& runtime;
    std::vector<Command> commands;
    std::string name;
    std::size_t next = 0;
    // The command under way: when it began, and whether its press is held.
    bool begun = false;
    double startedAt = 0.0;
    bool pressed = false;
    bool inputFed = false; // this frame's input is taken
    glm::vec2 pointer{0.0f};
    std::string screenshotRequest;
    std::string failure;
    bool failed = false;
    std::vector<int> raised; // by event number, since the script began
};

} // namespace Vond::DevTools
