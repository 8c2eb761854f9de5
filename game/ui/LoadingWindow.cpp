/*
 * Drives a loading bar from two sources, a time-based easing in OnUpdate and reported progress
 * messages. Both are merged by maximum before SetFill, so the bar does not run backwards while the
 * window is open. OnPreOpen restarts it at empty and OnPreClose fills it.
 */
#include "game/ui/LoadingWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Image.h"
#include "game/frame/Send.h"
#include "game/scene/Util.h"

void LoadingWindow::InitCtrl() { imgFill = Util::GetChildControl<engine::ui::Image>(&gameObject(), "Root/Bar/Fill"); }

void LoadingWindow::OnPreOpen() {
    reported = 0;
    SetFill(0);
}

void LoadingWindow::InitMsg() { Send::RegisterMsg(SendType::LoadingProgress, this, &LoadingWindow::OnLoadingProgress); }

void LoadingWindow::ClearMsg() {
    Send::UnregisterMsg(SendType::LoadingProgress, this, &LoadingWindow::OnLoadingProgress);
}

void LoadingWindow::OnPreClose() { SetFill(1); }

void LoadingWindow::OnLoadingProgress(const SendArgs& args) {
    reported = std::clamp(MsgArg<float>(args, 0), 0.0f, 1.0f);
    SetFill(std::max(shown, reported));
}

// The exponential step gives the same curve at any frame rate: from 0, after 0.8 seconds, steady
// is 0.95 * (1 - e^-3), about 0.90.
void LoadingWindow::OnUpdate(float, float unscaledDt) {
    if (!hasOpen) return;
    // The steady fill closes in on 95% and never claims the load is over; reports can only move it on.
    const float steady = shown + (0.95f - shown) * (1.0f - std::exp(-3.0f * unscaledDt / kFillSeconds));
    SetFill(std::max({shown, steady, reported}));
}

void LoadingWindow::SetFill(float v) {
    shown = v;
    if (imgFill != nullptr) imgFill->SetFillAmount(v);
}
