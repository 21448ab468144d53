#include "voltClasico/interfaz/SecuenciaLogros.h"

#include <cstdio>

namespace volt {

SecuenciaLogros::Popup SecuenciaLogros::popupDe(const std::string& id, const std::vector<Logro>& catalogo) {
    Popup p;
    p.id = id;
    for (const auto& l : catalogo) {
        if (l.id != id) continue;
        p.titulo = l.titulo;
        p.texto = l.texto;
        p.monedas = l.monedas;
        p.enCatalogo = true;
    }
    if (!p.enCatalogo) std::fprintf(stderr, "volt: achievement '%s' has no catalogue entry\n", id.c_str());
    return p;
}

void SecuenciaLogros::inicia(const std::vector<std::string>& ids, const std::vector<Logro>& catalogo) {
    pendientes_.clear();
    for (const auto& id : ids) pendientes_.push_back(popupDe(id, catalogo));
    paso();
}

void SecuenciaLogros::avanza() {
    if (esperaToque_) paso();
}

void SecuenciaLogros::paso() {
    esperaToque_ = false;
    if (actual_) {
        actual_.reset();
        if (vista_.quita) vista_.quita();
    }
    if (!pendientes_.empty()) {
        actual_ = std::move(pendientes_.front());
        pendientes_.pop_front();
        esperaToque_ = true;
        // A copy, so that a view that taps from inside `muestra` cannot pull the popup from under it.
        const Popup p = *actual_;
        if (vista_.muestra) vista_.muestra(p);
        return;
    }
    // The completion may start the next game and with it a new sequence: run a copy.
    if (auto f = onTermina_) f();
}

}  // namespace volt
