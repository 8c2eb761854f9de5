/*
 * Plays a queue of tutorial nodes one at a time and records the finish in the local save. An
 * unfinished chain waits in DOListen until something calls LinkToMgr; the manager then calls
 * Start, and each later Update steps the current node and goes through Next once that node says it
 * is over. The true that Next returns at the end is what takes the chain off the manager's running
 * list.
 */
#include "game/ui/guide/GuideChain.h"

#include "engine/core/Log.h"
#include "game/frame/LocalSave.h"
#include "game/ui/guide/GuideChainMgr.h"

GuideChain::GuideChain(std::string logOverKey) : LogOverKey(std::move(logOverKey)) {
    _isOver = GuideChainMgr::IsGuideOver(LogOverKey);
}

GuideChain::~GuideChain() = default;

void GuideChain::Init() {
    if (_isOver) {
        Check();
        return;
    }
    if (isSetKeyAtStart) GuideChainOver();
    DOListen();
}

void GuideChain::LinkToMgr() {
    if (_isOver) return;
    GuideChainMgr::Instance().AddGuideChain(this);
}

void GuideChain::Start() {
    engine::LogInfo(LogOverKey + "开始引导");
    Next();
}

bool GuideChain::Next() {
    if (CurGuideNode != nullptr) {
        CurGuideNode->Over();
        CurGuideNode = nullptr;
    }
    if (!guideChain.empty()) {
        m_ran.push_back(std::move(guideChain.front()));
        guideChain.pop_front();
        // The raw pointer stays valid as m_ran grows, since only the unique_ptr moves, not the
        // node.
        CurGuideNode = m_ran.back().get();
        CurGuideNode->Start();
        return false;
    }
    GuideChainOver();
    WhenOver();
    return true;
}

void GuideChain::GuideChainOver() {
    engine::LogInfo(LogOverKey + "结束引导");
    LocalSave::SetBool(LogOverKey, true);
    _isOver = true;
}

bool GuideChain::Update() {
    if (CurGuideNode == nullptr) return false;
    CurGuideNode->Update();
    if (CurGuideNode->IsOver()) return Next();
    return false;
}

void GuideChain::Skip() {
    if (_isOver) return;
    if (CurGuideNode != nullptr) {
        CurGuideNode->Over();
        CurGuideNode = nullptr;
        OnSkip();
    }
    // Next never runs on this path, so WhenOver is not called for a skipped chain.
    guideChain.clear();
    for (SendType type : m_listeners.Listening()) StopListening(type);
    GuideChainOver();
}

void GuideChain::Listen(SendType type, std::function<void(const SendArgs&)> onMessage) {
    m_listeners.Listen(type, std::move(onMessage));
}

void GuideChain::StopListening(SendType type) { m_listeners.Stop(type); }
