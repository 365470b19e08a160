#pragma once

namespace ai {

// How well the computer plays: Normal is the computer as it always was; Easy
// lets a child win; Hard counts what the answers leave possible and hides its
// fleet with care.
enum class Level { Easy, Normal, Hard };

} // namespace ai
