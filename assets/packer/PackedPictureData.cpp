// The packed pictures (see src/gfx/PackedPictures.h), built into the program as
// read-only data: the assembler includes the packer's output byte for byte.
// HARROWTIDE_PACKED_PICTURES is its path, set by the build.

asm(".section .rodata\n"
    ".balign 16\n"
    ".globl harrowtide_packed_pictures\n"
    ".type harrowtide_packed_pictures, @object\n"
    "harrowtide_packed_pictures:\n"
    ".incbin \"" HARROWTIDE_PACKED_PICTURES "\"\n"
    ".globl harrowtide_packed_pictures_end\n"
    ".type harrowtide_packed_pictures_end, @object\n"
    "harrowtide_packed_pictures_end:\n"
    ".previous\n");
