#pragma once
// Runs timed routines (see Routine.hpp) owned by behaviours. Reached as
// runtime.Get<Routines>().
//
//  - Start() runs the routine at once up to its first co_await.
//  - A routine ends, its frame destroyed and never resumed again, when it
//    returns, when it is stopped, and when its owner is disabled or destroyed
//    (it does not come back when the owner is re-enabled). The frame of a
//    routine whose owner is destroyed goes while the owner still exists, so
//    destructors of its locals may still use it.
//  - Waiting routines resume in start order: NextFixedStep ones inside each
//    physics step, the rest in the frame phase after behaviours' Update.
//  - Routines may start and stop routines, themselves included, at any time.

#include "engine/core/System.hpp"
#include "engine/routine/Routine.hpp"
#include "engine/routine/RoutineHandle.hpp"

#include <cstddef>
#include <memory>

namespace Engine {

class Behaviour;
class Runtime;
namespace detail {
struct RoutineStore;
}

class Routines final : public System {
public:
    explicit Routines(Runtime& runtime);
    ~Routines() override;
    Routines(const Routines&) = delete;
    Routines& operator=(const Routines&) = delete;

    SystemOrder Order() const override { return SystemOrder::Routines; }

    // An owner that is already destroyed gets nothing: the routine is dropped
    // unstarted and the handle reads as not running.
    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Stop(RoutineHandle& handle) { handle.Stop(); }
    void StopAll(const Behaviour& owner);
    std::size_t RunningCount() const;
    std::size_t RunningCount(const Behaviour& owner) const;

    void OnFixedStep() override;
    void OnFrame() override;
    void OnObjectDestroyed(Object& object) override;

private:
    void Run(bool fixedStep);
    bool Ready(const detail::RoutineState& state, bool fixedStep);
    void Resume(std::uint32_t index);

    Runtime& runtime;
    std::shared_ptr<detail::RoutineStore> store;
};

} // namespace Engine
