#pragma once

#include <string>

namespace engine {

// The shortest decimal text that reads back as exactly v ("0.1", "2.5e-07", "1e+20"), as
// std::to_chars writes it. v must be finite.
std::string shortestText(double v);

}  // namespace engine
