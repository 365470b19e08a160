#pragma once

class QLabel;

namespace platform {

// Repaints a label from the looks it has had before. The status line blinks
// between two colours ten times a second in play, and laying out its text and
// drawing its sunken frame each time cost more than all the rest of such a frame.
// A look is kept by everything the label's painting depends on (size, screen
// scale, text and its layout, font, frame, colours, enabled) and drawn once, by
// the label itself, so a repaint from it shows the very same pixels. Only a label
// that fills its background is repainted so; any other paints itself as ever.
void keepLooks(QLabel& label);

} // namespace platform
