#pragma once

#include <array>
#include <memory>

#include "model/Grid.h"
#include "model/Ship.h"

namespace model {

// Ten ship slots numbered 1 to 10, each empty or owning one ship record.
class Fleet {
public:
    static constexpr int kSlots = 10;

    Ship* slot(int n) const;          // nullptr when empty; n outside 1..10 throws
    Ship& place(int n);               // a fresh record in slot n
    void release(int n);                   // empties slot n
    // The first slot, in order 1 to 10, whose ship has its head at `head`; 0 if none.
    int slotWithHead(Cell head) const;
    Ship* shipWithHead(Cell head) const;

    bool allSet() const;   // every slot holds a ship
    bool allDead() const;  // every ship present is sunk

private:
    std::array<std::unique_ptr<Ship>, kSlots> slots_;
};

} // namespace model
