#pragma once

/// Turns each frame's touches into the events of `PointerListener`.
class Pointers {
public:
    static void Update();
};
