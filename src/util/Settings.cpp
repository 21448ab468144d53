/*
 * Turns the text of a settings file into a Settings object that starts from the in-class defaults,
 * so a problem costs only a warning and never stops the reading. load fetches the bytes and hands
 * them to parse, which walks the text once, a line at a time. When a key is repeated, its last
 * valid line wins.
 */
#include "util/Settings.h"

#include <charconv>

namespace volt {

namespace {

// Returns a view into the caller's text, not a copy, and an empty view when there is nothing but
// blanks. Trimming '\r' lets files with CRLF line ends parse like the others.
std::string_view recorta(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

}  // namespace

bool Settings::claveRespaldoValida(std::string_view key) {
    if (key.size() != 22) return false;
    for (char c : key)
        if (c < 'a' || c > 'z') return false;
    return true;
}

Settings Settings::parse(std::string_view text) {
    Settings s;
    int numero = 0;
    while (!text.empty()) {
        const auto fin = text.find('\n');
        std::string_view linea = recorta(text.substr(0, fin));
        // Without a final '\n', fin is npos: the line above took all that was left and the loop
        // ends here.
        text = fin == std::string_view::npos ? std::string_view() : text.substr(fin + 1);
        ++numero;
        if (linea.empty() || linea.front() == '#') continue;
        const std::string donde = "settings line " + std::to_string(numero) + ": ";
        // The split is at the first '=', so a value may hold more of them: "link_video = a?b=c"
        // gives "a?b=c".
        const auto igual = linea.find('=');
        if (igual == std::string_view::npos) {
            s.warnings.push_back(donde + "expected key = value");
            continue;
        }
        const std::string_view clave = recorta(linea.substr(0, igual));
        const std::string valor(recorta(linea.substr(igual + 1)));
        if (clave == "ad_unit_id") s.adUnitId = valor;
        else if (clave == "link_video") s.linkVideo = valor;
        else if (clave == "link_social") s.linkSocial = valor;
        else if (clave == "credit_line") s.creditLine = valor;
        else if (clave == "fallback_key") {
            if (claveRespaldoValida(valor)) s.fallbackKey = valor;
            else s.warnings.push_back(donde + "fallback_key must be 22 lowercase letters a-z; keeping the default");
        } else if (clave == "fps") {
            int v = 0;
            const auto [p, ec] = std::from_chars(valor.data(), valor.data() + valor.size(), v);
            // The whole value must be consumed: "24x" stops early and is refused, as are an empty
            // value, "0" and "241".
            if (ec == std::errc() && p == valor.data() + valor.size() && v >= 1 && v <= 240) s.fps = v;
            else s.warnings.push_back(donde + "fps must be a whole number from 1 to 240; keeping " + std::to_string(s.fps));
        } else {
            s.warnings.push_back(donde + "unknown key '" + std::string(clave) + "'");
        }
    }
    return s;
}

Settings Settings::load(const engine::Storage& storage, std::string_view name) {
    const auto r = storage.read(engine::StorageRoot::Install, name);
    if (!r.ok()) {
        Settings s;
        s.warnings.push_back("cannot read " + std::string(name) + " (" + r.error + "); using the defaults");
        return s;
    }
    return parse(std::string_view(reinterpret_cast<const char*>(r.bytes->data()), r.bytes->size()));
}

}  // namespace volt
