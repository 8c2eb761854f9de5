// A tutorial chain: a fixed queue of steps that runs once in the life of a save.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/ui/guide/GuideNode.h"

/// A chain teaches one thing (build the first canal, collect, level a canal up, buy a tow boat, unlock a
/// ship) as a queue of nodes. It decides for itself when it starts (DOListen); once linked to the manager it
/// runs its nodes one after another and, after the last, saves true under its class name so that it never
/// runs again. Quitting in the middle keeps nothing: the next launch starts the chain from its first node
/// when its start condition holds.
class GuideChain {
  public:
    explicit GuideChain(std::string logOverKey);
    virtual ~GuideChain();
    GuideChain(const GuideChain&) = delete;
    GuideChain& operator=(const GuideChain&) = delete;

    /// After the last node.
    virtual void WhenOver() {}
    /// At initialisation of a chain that finished in an earlier run.
    virtual void Check() {}
    /// Decides when an unfinished chain starts (links itself to the manager).
    virtual void DOListen() = 0;
    /// Called when QA skips the chain in the middle of a node: puts back what the chain took from the player.
    virtual void OnSkip() {}

    bool isOver() const { return _isOver; }
    void GuideChainOver();
    /// Ends the current node and starts the next; true when the chain has just finished.
    bool Next();
    /// The current node's step; true when the chain has just finished.
    bool Update();
    void Start();
    void Init();
    void LinkToMgr();
    /// Finishes the chain at once, wherever it is (QA): the current node ends, the rest is dropped.
    void Skip();
    /// True while it waits for its start message.
    bool IsListening() const { return !m_listeners.Empty(); }

    std::string LogOverKey;
    bool isSetKeyAtStart = false;
    GuideNode* CurGuideNode = nullptr;
    bool _isOver = false;
    std::deque<std::unique_ptr<GuideNode>> guideChain;

  protected:
    void Listen(SendType type, std::function<void(const SendArgs&)> onMessage);
    /// Stops listening to `type` one frame from now (never inside the dispatch).
    void StopListening(SendType type);

  private:
    /// Nodes that ran, kept until the chain goes: a listener removed a frame late may still point at one.
    std::vector<std::unique_ptr<GuideNode>> m_ran;
    GuideListeners m_listeners{this};
};
