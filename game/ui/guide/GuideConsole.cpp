/*
 * Gives the developer console a JSON snapshot of the tutorial chains and a command that ends them.
 * Both work on the one GuideChainMgr instance, and the command answers with the same snapshot,
 * taken after the skip, so a caller sees the result without a second query. The state section and
 * the command exist once RegisterGuideConsole has run.
 */
#include "game/ui/guide/GuideConsole.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/DevConsole.h"
#include "engine/scene/GameObject.h"
#include "game/ui/guide/GuideChainMgr.h"

namespace {

using nlohmann::json;

json GuideState() {
    const GuideChainMgr& mgr = GuideChainMgr::Instance();
    json running = json::array();
    for (const GuideChain* chain : mgr.ActiverGuideChains) {
        // A running chain may have no current node: "node" and "hand" are then null and
        // "handShown" is false. The hand's path is reported even while the hand is hidden, so the
        // two fields have to be read together.
        const GuideNode* node = chain->CurGuideNode;
        const engine::GameObject* hand = node != nullptr ? node->Hand() : nullptr;
        running.push_back(json{{"chain", chain->LogOverKey},
                               {"node", node != nullptr ? json(node->Name()) : json(nullptr)},
                               {"nodesLeft", chain->guideChain.size()},
                               {"handShown", hand != nullptr && hand->ActiveInHierarchy()},
                               {"hand", hand != nullptr ? json(hand->Path()) : json(nullptr)}});
    }
    json finished = json::object();
    json waiting = json::array();
    for (const auto& chain : mgr.AllGuideChain) {
        finished[chain->LogOverKey] = GuideChainMgr::IsGuideOver(chain->LogOverKey);
        if (chain->IsListening()) waiting.push_back(chain->LogOverKey);
    }
    return json{{"running", running},
                {"waiting", waiting},
                {"finished", finished},
                {"guiding", mgr.IsGuiding()},
                {"steersCamera", mgr.SteersCamera()}};
}

json Skip(const engine::ConsoleArgs& args) {
    GuideChainMgr& mgr = GuideChainMgr::Instance();
    // The checks come before any change: two names, an unknown name or a finished chain return an
    // error and skip nothing.
    if (args.size() > 1) return engine::ConsoleError("usage: guide.skip [CHAIN]");
    if (args.empty()) {
        mgr.SkipAll();
    } else {
        GuideChain* chain = mgr.FindChain(args[0]);
        if (chain == nullptr) return engine::ConsoleError("no guide chain named " + args[0]);
        if (chain->isOver()) return engine::ConsoleError(args[0] + " is finished already");
        mgr.Skip(args[0]);
    }
    return GuideState();
}

} // namespace

void RegisterGuideConsole() {
    auto& console = engine::DevConsole::Get();
    console.RegisterOp("guide.skip",
                       "[CHAIN]: ends the running or waiting tutorial chain (all of them without a name) and saves "
                       "it as finished",
                       Skip);
    console.RegisterState("guide", GuideState);
}
