/*
 * Lends out numbered places by flipping flags in one list, where the index is the place.
 * RandomCallToken clears a flag and BackToken sets it again, so a taken index must be handed back
 * before it can be drawn again.
 */
#include "game/harbour/TokenModule.h"

#include "engine/core/Random.h"

void TokenModule::SetTokenNum(int num) {
    while (static_cast<int>(Token.size()) < num)
        Token.push_back(true);
}

bool TokenModule::RandomCallToken(int& tokenIndex) {
    // A random order of the places: each index in turn goes in at a random position of the growing list.
    m_order.clear();
    auto& random = engine::GetRandom();
    for (int i = 0; i < Count(); ++i) {
        // The bound is size + 1 so that the end of the list counts too: with two entries the
        // position is 0, 1 or 2.
        const int at = random.RangeInt(0, static_cast<int>(m_order.size()) + 1);
        m_order.insert(m_order.begin() + at, i);
    }
    // The first free place in the shuffled order wins, which gives all free places the same
    // chance.
    for (int index : m_order) {
        if (Token[static_cast<size_t>(index)]) {
            Token[static_cast<size_t>(index)] = false;
            tokenIndex = index;
            return true;
        }
    }
    tokenIndex = -1;
    return false;
}

void TokenModule::BackToken(int tokenIndex) {
    if (tokenIndex >= 0 && tokenIndex < Count()) Token[static_cast<size_t>(tokenIndex)] = true;
}

void TokenModule::BackAll() {
    for (size_t i = 0; i < Token.size(); ++i)
        Token[i] = true;
}

int TokenModule::FreeCount() const {
    int n = 0;
    for (bool free : Token)
        n += free ? 1 : 0;
    return n;
}
