#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/Registros.h"

namespace volt {

// The achievement popups at the end of a game, as a small state machine that a view drives: one
// popup at a time, each tap (avanza) replaces it by the next, and after the last one the completion
// runs. The view only draws; the order, the catalogue look-up and the touch gating live here.
class SecuenciaLogros {
public:
    // What one popup shows: the catalogue entry of the id (the last entry when the catalogue names
    // the id twice). An id missing from the catalogue shows an empty popup worth 0 coins.
    struct Popup {
        std::string id;
        std::string titulo;
        std::string texto;
        int monedas = 0;
        bool enCatalogo = false;
    };

    // The drawing side. `muestra` builds and animates the popup with its coin counter; `quita`
    // removes the popup and counter on screen. Either may be empty (tests, headless checks).
    struct Vista {
        std::function<void(const Popup&)> muestra;
        std::function<void()> quita;
    };

    void setVista(Vista vista) { vista_ = std::move(vista); }
    // Runs once the last popup has been tapped away, or at once when there was none.
    void setOnTermina(std::function<void()> f) { onTermina_ = std::move(f); }

    // Starts a sequence for `ids` (in that order), dropping one still on screen; the first popup is
    // shown at once, or the completion runs at once when `ids` is empty.
    void inicia(const std::vector<std::string>& ids, const std::vector<Logro>& catalogo);

    // A tap: ignored unless a popup is waiting for one.
    void avanza();

    // A popup is on screen and waiting for a tap.
    bool esperaToque() const { return esperaToque_; }
    const std::optional<Popup>& actual() const { return actual_; }
    // The popups still to come after the one on screen, in order.
    const std::deque<Popup>& pendientes() const { return pendientes_; }

    static Popup popupDe(const std::string& id, const std::vector<Logro>& catalogo);

private:
    void paso();

    Vista vista_;
    std::function<void()> onTermina_;
    std::deque<Popup> pendientes_;
    std::optional<Popup> actual_;
    bool esperaToque_ = false;
};

}  // namespace volt
