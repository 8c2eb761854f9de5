// One step of a tutorial chain: where the hand points, what the camera shows, and when the step is done.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "game/ui/guide/GuideListeners.h"

namespace engine {
class GameObject;
}

/// A node is one step of the first minutes of play: it puts the pointing hand on a control, may keep the
/// camera on a spot and ends on a game message or a condition it checks every frame. The node owns nothing
/// but the pooled hand objects it takes in Start and gives back in Over. A message it waits for only sets
/// `isOver`; its listener goes one frame later, never inside the bus's dispatch.
class GuideNode {
  public:
    virtual ~GuideNode() = default;

    virtual void Start() = 0;
    virtual void Update() = 0;
    virtual void Over() = 0;
    /// The node's class name (the console and the log).
    virtual const char* Name() const = 0;
    /// True while the node wants its hand on screen; the manager then keeps the hands of later chains away.
    virtual bool WantsHand() const;
    /// True while a dialog holds the screen over the hand's control (a hand inside the dialog is not
    /// covered): the hand waits for the dialog to go.
    bool Covered() const;
    /// The manager holds the hand back while an earlier chain guides.
    void SetHeldBack(bool heldBack);

    bool IsOver() const { return isOver; }
    /// The hand this node points with, if any (hidden by the manager while an earlier chain guides).
    engine::GameObject* Hand() const { return GuideHand; }

    bool isOver = false;

  protected:
    /// `templateName` from the pool under `parent`, local position zero, scale one, no rotation, with the
    /// caption `textKey` (a language key; empty hides the bubble).
    engine::GameObject* TakeHand(const char* templateName, engine::GameObject* parent, const std::string& textKey);
    /// Back to the pool (where it hangs stays as it is); the pointer is cleared.
    static void GiveBack(engine::GameObject*& pooled);
    /// Puts `hand` under `parent` as TakeHand does (local position zero, scale one, no rotation).
    static void Attach(engine::GameObject* hand, engine::GameObject* parent, float scale = 1.0f);

    /// Moves the caption bubble to `at` from the hand's fingertip (it sits below and to the right unless a
    /// node moves it: controls at the screen's bottom or right edge want it elsewhere).
    static void PlaceCaption(engine::GameObject* hand, engine::Vec2 at);
    /// Where the caption of the pointing hand sits unless a node moves it.
    static constexpr engine::Vec2 kCaptionBelow{70.0f, -190.0f};
    /// Whether the node wants its hand on screen now; it shows unless the manager holds it back.
    void ShowHand(bool wish);

    /// Listens to `type`; the handler runs inside the dispatch.
    void Listen(SendType type, std::function<void(const SendArgs&)> onMessage);
    /// Ends the node on `type`: the flag is set and the listener goes one frame later.
    void EndOn(SendType type);
    /// Stops listening to `type` one frame from now.
    void StopListening(SendType type);

    /// Keeps `goal` at the screen rate `rate` (and the zoom at `size` when given) for this frame.
    static void KeepInView(const engine::Vec3& goal, engine::Vec2 rate, std::optional<float> size);

    engine::GameObject* GuideHand = nullptr;

  private:
    void ApplyHand();

    GuideListeners m_listeners{this};
    bool m_wish = true;
    bool m_heldBack = false;
};
