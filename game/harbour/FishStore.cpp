/*
 * Pops the back of the pile and reports an empty one as -1.
 */
#include "game/harbour/FishStore.h"

int FishStore::PopFish() {
    if (Store.empty()) return -1;
    const int top = Store.back();
    Store.pop_back();
    return top;
}
