// One entry of a factory's ship collection: its row and whether the player has collected it.
#pragma once

#include <string>

#include "game/frame/RefIllustration.h"

/// A ship model of a factory's collection. Once collected, the factory's boats may sail as it; a paid model
/// also earns its bonus at every stage a boat in it reaches. Free entries come with enough canals of their
/// factory, paid ones for diamonds or a video. An entry goes back to uncollected only in a world reset.
class IllustrationsInfo {
  public:
    /// Reads the saved unlock of the row's `Index`.
    explicit IllustrationsInfo(const RefIllustration& row);

    /// "IllustrationsInfo_isUnlock_{Index}".
    static std::string SaveKey(int index);

    const RefIllustration refIllustration; ///< its own copy: later factories hold copies with their own index

    bool isUnlock() const { return m_isUnlock; }
    /// Sets and saves the collected flag.
    void SetUnlock(bool value);
    bool IsFree() const { return refIllustration.UnlockDiamond <= 0; }
    /// The entry's factory has as many built canals as the entry asks for.
    bool ReachPreCondition() const;
    /// A free entry not yet collected is collected once its canals are there; `IllustrationUnlock` then.
    void RefrshUnlockState();
    /// Collects the entry (paid for by the caller) and sends `IllustrationUnlock`.
    void CallUnlock();
    void Reset() { SetUnlock(false); }
    float PluseAddIncome() const { return refIllustration.IncomePlus; }

  private:
    void SendUnlock() const;

    bool m_isUnlock = false;
};
