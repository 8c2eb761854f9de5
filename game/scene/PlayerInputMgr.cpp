/*
 * Keeps a registry of input states and a stack of plain pointers into it, and runs the top one on
 * each Update. The map owns the states, so taking one off the stack destroys nothing and the same
 * state can be pushed again later.
 */
#include "game/scene/PlayerInputMgr.h"

#include "engine/core/Log.h"

void PlayerInputMgr::Init() {
    if (LogState.empty()) {
        LogStates(PlayerInputEnum::BlockInput, std::make_unique<BlockInputState>());
        LogStates(PlayerInputEnum::GameInput, std::make_unique<GameInputState>());
    }
    InputStack.clear();
    PushState(PlayerInputEnum::GameInput);
}

void PlayerInputMgr::Update() {
    if (PlayerInputState* top = CurState()) top->Update();
}

void PlayerInputMgr::LogStates(PlayerInputEnum kind, std::unique_ptr<PlayerInputState> state) {
    if (LogState.count(kind) != 0) {
        engine::LogError("已经存在对应的输入状态");
        return;
    }
    LogState.emplace(kind, std::move(state));
}

void PlayerInputMgr::PushState(PlayerInputEnum kind) {
    auto it = LogState.find(kind);
    if (it == LogState.end()) {
        engine::LogError("没有对应的输入状态");
        return;
    }
    InputStack.push_back(it->second.get());
    it->second->Ento();
}

void PlayerInputMgr::ChangeState(PlayerInputEnum kind) {
    if (LogState.find(kind) == LogState.end()) {
        engine::LogError("没有对应的输入状态");
        return;
    }
    // The kind was looked up before this, so an unregistered one leaves the old top in place
    // instead of popping it with no successor.
    ExitCurState();
    PushState(kind);
}

PlayerInputState* PlayerInputMgr::ExitCurState() {
    if (InputStack.empty()) return nullptr;
    PlayerInputState* top = InputStack.back();
    // Popped before Exit runs, so CurState already gives the state below while Exit executes.
    InputStack.pop_back();
    top->Exit();
    return top;
}
