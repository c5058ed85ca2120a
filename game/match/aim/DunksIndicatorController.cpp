/*
 * Runs the dunk's aim on top of the shared drag control. DunkEnabled shows the hint, restarts the
 * progress bar and opens input; held frames and the release go out as bus events carrying the aim,
 * and DunkClose takes everything down. The bar fills in its own routine beside the aim and ends
 * without touching the input.
 */
#include "game/match/aim/DunksIndicatorController.hpp"

#include "engine/core/Object.hpp"
#include "engine/core/Runtime.hpp"
#include "engine/routine/Routines.hpp"
#include "engine/ui/Image.hpp"
#include "game/match/detail/MatchBus.hpp"

#include <algorithm>

namespace Vond::Dunewave {

using Vond::Managers::Events::Listener;
using Vond::Managers::Events::Vector3Args;

void DunksIndicatorController::Initialize() {
    detail::Listen(listeners, EventTypes::DunkStart,
                   Listener::Of<&DunksIndicatorController::DunkStart>(this));
    detail::Listen(listeners, EventTypes::DunkStop, Listener::Of<&DunksIndicatorController::DunkStop>(this));
}

void DunksIndicatorController::DunkEnabled() {
    ShowHint(true);
    UpdateProggressBar();
    OpenInput();
}

float DunksIndicatorController::ArrowFollow(float deltaTime) const {
    const float scale = GetRuntime().GetTime().TimeScale();
    // Dividing by the time scale turns game time back into real time: at 0.25 and 60 frames a
    // second, (1/240) * 10 / 0.25 is about 0.167, as at full speed. With time stopped the arrow
    // jumps to its target.
    return std::clamp(scale > 0.0f ? deltaTime * 10.0f / scale : 1.0f, 0.0f, 1.0f);
}

void DunksIndicatorController::Held(glm::vec3 aim) {
    // The landing mark shows from the first aimed frame, where the aim has put it.
    if (Engine::Object* marker = TestObject.Get(); marker && !marker->ActiveSelf()) {
        marker->SetActive(true);
    }
    Vector3Args args(aim);
    detail::Raise(EventTypes::DunkDrawing, &args);
}

void DunksIndicatorController::Buttonup(glm::vec3 aim) {
    Vector3Args args(aim);
    detail::Raise(EventTypes::DunkDrawEnd, &args);
    // Ends input only; the arrow, hint, bar and marker are left for DunkClose.
    StopInput();
}

void DunksIndicatorController::DunkClose() {
    StopInput();
    progressRoutine.Stop();
    if (Engine::Object* bar = ProgressBarParent.Get()) {
        bar->SetActive(false);
    }
    CloseArrow();
    ShowHint(false);
    if (Engine::Object* marker = TestObject.Get()) {
        marker->SetActive(false);
    }
}

void DunksIndicatorController::UpdateProggressBar() {
    if (Engine::Ui::Image* bar = ProgressBar.Get()) {
        // Emptied before the routine starts, which would end at once on a bar still full.
        bar->SetFillAmount(0.0f);
    }
    if (Engine::Object* parent = ProgressBarParent.Get()) {
        parent->SetActive(true);
    }
    progressRoutine.Stop();
    progressRoutine = GetRuntime().Get<Engine::Routines>().Start(*this, FillProgressBar());
}

Engine::Routine DunksIndicatorController::FillProgressBar() {
    while (true) {
        Engine::Ui::Image* bar = ProgressBar.Get();
        if (!bar || bar->FillAmount() >= 1.0f) {
            co_return;
        }
        // Scaled by the time scale on both counts: at 0.25 it fills in 100 steps.
        const float scale = GetRuntime().GetTime().TimeScale();
        // Step and wait shrink together, so the bar's pace in real time holds while its motion
        // gets finer; the cap lands on exactly 1, which ends the loop.
        bar->SetFillAmount(std::min(1.0f, bar->FillAmount() + kProgressStep * scale));
        co_await Engine::WaitRealSeconds(kProgressWait * scale);
    }
}

} // namespace Vond::Dunewave
