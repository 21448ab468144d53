#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// The user's preferred interface languages, most preferred first, as "language" or "language-COUNTRY"
// tags (e.g. {"es-MX", "en"}).
class Locale {
public:
    // The override when one is set, otherwise what the platform reports (empty when it reports nothing).
    static std::vector<std::string> preferredLanguages();

    // Fixes the answer (tests, a command-line language switch); nullopt returns to the platform's.
    static void setOverride(std::optional<std::vector<std::string>> languages);

    static std::vector<std::string> queryPlatform();
};

}  // namespace engine
