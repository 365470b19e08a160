#pragma once

#include <string>
#include <string_view>

namespace net {

// The wire carries 8-bit text in the Windows-1252 code page. A character that
// page cannot hold is sent as '?'.
std::string encodeCp1252(std::u32string_view text);
std::u32string decodeCp1252(std::string_view bytes);

} // namespace net
