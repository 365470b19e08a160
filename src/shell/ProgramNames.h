#pragma once

namespace game {

// The program's names as the desktop sees them: its name and version, the
// folder its settings go in, and the desktop entry its windows belong to.
void nameApplication();

} // namespace game
