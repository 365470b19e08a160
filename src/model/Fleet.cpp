/*
 * Maps slot numbers 1 to 10 onto an array counted from 0 and searches the ships held there; access
 * by number goes through indexOfSlot, which throws before the array is touched.
 */
#include "model/Fleet.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace model {
namespace {

std::size_t indexOfSlot(int n)
{
    if (n < 1 || n > Fleet::kSlots)
        throw std::out_of_range("fleet slot " + std::to_string(n) + " does not exist");
    return static_cast<std::size_t>(n - 1);
}

} // namespace

Ship* Fleet::slot(int n) const
{
    return slots_[indexOfSlot(n)].get();
}

Ship& Fleet::place(int n)
{
    auto& held = slots_[indexOfSlot(n)];
    // A ship already in the slot is destroyed here, so pointers to it obtained from slot become
    // invalid.
    held = std::make_unique<Ship>();
    return *held;
}

void Fleet::release(int n)
{
    slots_[indexOfSlot(n)].reset();
}

int Fleet::slotWithHead(Cell head) const
{
    for (int n = 1; n <= kSlots; ++n) {
        const Ship* ship = slot(n);
        if (ship && ship->headX == head.x && ship->headY == head.y)
            return n;
    }
    return 0;
}

Ship* Fleet::shipWithHead(Cell head) const
{
    const int n = slotWithHead(head);
    return n == 0 ? nullptr : slot(n);
}

bool Fleet::allSet() const
{
    return std::all_of(slots_.begin(), slots_.end(), [](const auto& ship) { return ship != nullptr; });
}

// Empty slots count as dead, so a fleet without ships gives true.
bool Fleet::allDead() const
{
    return std::all_of(slots_.begin(), slots_.end(),
                       [](const auto& ship) { return !ship || ship->isDead(); });
}

} // namespace model
