/*
 * Compares measures with rising threshold tables and turns the levels reached into achievement
 * ids. Two policies build on this: siguienteNivel offers a single missing level and looks at the
 * unlocked list, while umbralesCruzados reports each crossing between two counter values and
 * ignores that list. Nothing is stored between calls.
 */
#include "voltClasico/interfaz/ReglasFin.h"

#include "data/Contadores.h"

#include <algorithm>
#include <cmath>

namespace volt {

std::string ReglasFin::id(std::string_view prefijo, int k, std::string_view sufijo) {
    std::string r(prefijo);
    r += std::to_string(k);
    r += sufijo;
    return r;
}

int ReglasFin::nivel(std::span<const double> umbrales, double medida, Comparacion c) {
    int l = 0;
    for (std::size_t i = 0; i < umbrales.size(); ++i) {
        const bool cumple = c == Comparacion::AlMenos ? medida >= umbrales[i] : medida > umbrales[i];
        // The last threshold met wins, so the table must rise: 450 against kPuntaje gives level 4.
        if (cumple) l = static_cast<int>(i) + 1;
    }
    return l;
}

std::optional<std::string> ReglasFin::siguienteNivel(std::string_view prefijo, std::string_view sufijo,
                                                     std::span<const double> umbrales, double medida,
                                                     Comparacion c, const std::vector<std::string>& desbloqueados) {
    const int l = nivel(umbrales, medida, c);
    for (int k = 1; k <= l; ++k) {
        std::string candidato = id(prefijo, k, sufijo);
        // A gap is filled before higher levels: with 350 points and only "sc1s" unlocked, the
        // answer is "sc2s" although level 3 is met.
        if (!contiene(desbloqueados, candidato)) return candidato;
    }
    return std::nullopt;
}

void ReglasFin::umbralesCruzados(std::string_view contador, std::span<const double> umbrales, double guardado,
                                 double actual, std::vector<std::string>& ganados) {
    // The empty test comes first because back() needs at least one element. Going from 45 to 120
    // against 50, 100 and 250 earns levels 1 and 2 together.
    if (umbrales.empty() || guardado >= umbrales.back()) return;
    for (std::size_t i = 0; i < umbrales.size(); ++i)
        if (actual >= umbrales[i] && guardado < umbrales[i]) ganados.push_back(id(contador, static_cast<int>(i) + 1));
}

double ReglasFin::monedasLanzamiento(double metros) {
    // Written as a negation so that NaN gives 0 as well, along with zero and negative distances.
    if (!(metros > 0)) return 0;
    // Rounding down happens before the multiplication: 250 m pays 20 and 99 m pays nothing.
    return std::floor(metros / 100.0) * 10;
}

std::int32_t ReglasFin::contador(double guardado) { return Contadores::entero(guardado); }

bool ReglasFin::contiene(const std::vector<std::string>& lista, std::string_view id) {
    return std::find(lista.begin(), lista.end(), id) != lista.end();
}

}  // namespace volt
