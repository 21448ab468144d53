#pragma once

#include <string>

namespace engine {

// The shortest decimal text that reads back as exactly v ("0.1", "500", "2.5e-07", "1e+20"), as
// std::to_chars writes it. v must be finite.
std::string shortestText(double v);

// The same text made with printf, for libraries without a floating-point to_chars (the web build's).
// Always compiled, so the tests can hold it to to_chars.
std::string shortestTextByPrintf(double v);

}  // namespace engine
