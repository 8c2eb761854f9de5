// The places on an observation tower's decks, free or taken.
#pragma once

#include <vector>

/// A tower has four places on each of its decks; a visitor that reaches the tower takes a free one at random
/// and gives it back when it has come down again. Place `t` is stroll `t` mod 4 on deck `t` / 4.
class TokenModule {
  public:
    static constexpr int OneLayerHasLine = 4;

    /// Appends free places until there are `num`; places are never removed.
    void SetTokenNum(int num);
    /// Takes a free place chosen uniformly at random: true and its index, or false and -1 when all are taken.
    bool RandomCallToken(int& tokenIndex);
    /// Frees the place (an index that is not a place is ignored).
    void BackToken(int tokenIndex);
    /// Frees every place.
    void BackAll();

    int Count() const { return static_cast<int>(Token.size()); }
    int FreeCount() const;

    std::vector<bool> Token; ///< one per place, true = free

  private:
    std::vector<int> m_order; ///< reused for the random visiting order
};
