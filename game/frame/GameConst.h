// Constants shared by the whole game.
#pragma once

/// Fixed facts about a factory's building: how many floors it holds and how tall one floor is.
struct GameConst {
    GameConst() = delete;
    static constexpr int MaxFloor = 5;           ///< the most production floors a factory can have
    static constexpr float OneLayerHeigt = 1.0f; ///< the height of one floor in scene units
};
