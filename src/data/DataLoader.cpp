/*
 * Turns a catalogue name into a file path, reads and decodes that file, and gives back its
 * records, raw or as typed structs. The typed loaders all go through loadData, which adds
 * position, ownership and equipment marks to shop catalogues while the save store is alive. The
 * context and the language suffix are shared by the whole process, so configura has to run before
 * the overloads without a context can find any storage. Failures end in an empty list and a
 * message, so callers need no error path of their own.
 */
#include "data/DataLoader.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>

#include "data/DataManager.h"
#include "data/Ids.h"
#include "engine/platform/Amf3.h"
#include "engine/platform/Locale.h"

namespace volt {

using engine::AmfValue;

namespace {

constexpr std::array<std::string_view, 6> kCatalogosTienda = {"caras", "cascos", "especiales", "items", "naves", "trajes"};

// A static inside a function is built at its first use, so the context can be set from any point
// of the start without depending on initialization order.
DataLoader::Contexto& contextoGlobal() {
    static DataLoader::Contexto c;
    return c;
}

// An empty optional means "not worked out yet", which has to differ from the empty string, the
// valid suffix for Spanish.
std::optional<std::string>& idiomaGuardado() {
    static std::optional<std::string> s;
    return s;
}

void avisa(const std::string& m) { std::fprintf(stderr, "volt: data: %s\n", m.c_str()); }

std::string textoDe(const AmfValue& r, std::string_view campo) { return r[campo].asString(); }

}  // namespace

void DataLoader::configura(Contexto contexto) { contextoGlobal() = std::move(contexto); }
const DataLoader::Contexto& DataLoader::contexto() { return contextoGlobal(); }

const std::string& DataLoader::sufijoIdioma() {
    auto& s = idiomaGuardado();
    if (!s) {
        const auto idiomas = engine::Locale::preferredLanguages();
        std::string primero = idiomas.empty() ? std::string() : idiomas.front();
        // Tags may come in any case, so "ES-MX" has to match like "es-MX". The unsigned char step
        // is needed because tolower is undefined for negative values.
        for (char& c : primero) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // Only the start is compared, so regional tags such as "es-AR" count as Spanish. An empty
        // language list leaves an empty string, which does not match and gives "_en".
        s = primero.rfind("es", 0) == 0 ? std::string() : std::string("_en");
    }
    return *s;
}

void DataLoader::reiniciaIdioma() { idiomaGuardado().reset(); }

bool DataLoader::esCatalogoDeTienda(std::string_view name) {
    return std::find(kCatalogosTienda.begin(), kCatalogosTienda.end(), name) != kCatalogosTienda.end();
}

std::optional<std::string> DataLoader::archivo(std::string_view name, const Contexto& ctx) {
    // The name becomes part of a path, so it is checked before anything is built from it. The
    // stage name below gets the same check for the same reason.
    if (!Ids::esValido(name)) return std::nullopt;
    std::string ruta = ctx.carpeta.empty() ? std::string() : ctx.carpeta + "/";
    ruta += name;
    if (esCatalogoDeTienda(name)) {
        const std::string escenario = ctx.escenarioActual ? ctx.escenarioActual() : std::string("clasico");
        if (escenario != "clasico") {
            if (!Ids::esValido(escenario)) return std::nullopt;
            ruta += "_" + escenario;
        }
    }
    ruta += sufijoIdioma();
    ruta += ".dat";
    return ruta;
}

AmfValue::Array DataLoader::loadData(std::string_view name) { return loadData(name, contextoGlobal()); }

AmfValue::Array DataLoader::loadData(std::string_view name, const Contexto& ctx) {
    const auto ruta = archivo(name, ctx);
    if (!ruta) {
        avisa("bad catalogue name '" + std::string(name) + "'");
        return {};
    }
    if (!ctx.storage) {
        avisa("no media folder to read " + *ruta + " from");
        return {};
    }
    const auto leido = ctx.storage->read(engine::StorageRoot::Install, *ruta);
    if (!leido.ok()) {
        avisa("cannot read " + *ruta + ": " + leido.error);
        return {};
    }
    auto valor = engine::Amf3::decode(*leido.bytes);
    // The decoder's error is added only when decoding failed; a well-formed value of another type
    // has no error to show.
    if (!valor.ok() || !valor.value.isArray()) {
        avisa(*ruta + " is not an AMF3 array" + (valor.ok() ? std::string() : ": " + valor.error));
        return {};
    }
    AmfValue::Array registros = std::move(valor.value.mutableArray());

    // The locked pointer is held to the end of the function because equipo and especiales below
    // are references into the store.
    const auto io = ctx.io.lock();
    if (!io || !esCatalogoDeTienda(name)) return registros;

    const int etapa = DataManager::indiceEscenario(ctx.escenarioActual ? ctx.escenarioActual() : std::string("clasico"));
    const Equipo& equipo = io->equipoDe(etapa);
    const Especiales& especiales = io->especialesDe(etapa);
    const bool sonEspeciales = name == "especiales";
    for (std::size_t i = 0; i < registros.size(); ++i) {
        AmfValue& r = registros[i];
        if (!r.isObject()) continue;
        const std::string id = r["id"].asString();  // a copy: set() below may move the members
        // The position counts every entry of the file, including those that the typed loaders
        // leave out later.
        r.set("indice", static_cast<int>(i));
        // The fallback of -1 keeps a record without a price from passing as free, which a fallback
        // of 0 would do.
        if (io->isComprado(id) || r["mon"].asNumber(-1) == 0) r.set("comprado", true);
        const bool equipado = sonEspeciales ? std::find(especiales.begin(), especiales.end(), id) != especiales.end()
                                            : equipo.contiene(id);
        if (equipado) r.set("equipado", true);
    }
    return registros;
}

std::vector<ItemCatalogo> DataLoader::loadItems(std::string_view name) { return loadItems(name, contextoGlobal()); }

std::vector<ItemCatalogo> DataLoader::loadItems(std::string_view name, const Contexto& ctx) {
    std::vector<ItemCatalogo> r;
    for (const auto& v : loadData(name, ctx)) {
        ItemCatalogo it;
        it.id = textoDe(v, "id");
        if (!Ids::esValido(it.id)) {
            avisa("catalogue " + std::string(name) + ": skipping a record with id '" + it.id + "'");
            continue;
        }
        it.mon = v["mon"].asNumber();
        it.nombre = textoDe(v, "nombre");
        it.texto = textoDe(v, "texto");
        it.x = v["x"].asNumber();
        it.y = v["y"].asNumber();
        it.p = v["p"].asBool();
        it.reb = textoDe(v, "reb");
        it.tur = textoDe(v, "tur");
        // A record without a position gets the number of items accepted so far. With a valid, an
        // invalid and a valid record, the last one gets 1 here, but 2 when loadData has marked the
        // file positions.
        it.indice = v["indice"].asInt(static_cast<int>(r.size()));
        it.comprado = v["comprado"].asBool();
        it.equipado = v["equipado"].asBool();
        r.push_back(std::move(it));
    }
    return r;
}

std::vector<Logro> DataLoader::loadLogros(std::string_view name) { return loadLogros(name, contextoGlobal()); }

std::vector<Logro> DataLoader::loadLogros(std::string_view name, const Contexto& ctx) {
    std::vector<Logro> r;
    for (const auto& v : loadData(name, ctx)) {
        Logro l;
        l.id = textoDe(v, "id");
        if (!Ids::esValido(l.id)) {
            avisa("catalogue " + std::string(name) + ": skipping a record with id '" + l.id + "'");
            continue;
        }
        l.titulo = textoDe(v, "titulo");
        l.texto = textoDe(v, "texto");
        l.monedas = v["monedas"].asInt();
        l.consecutivo = v["consecutivo"].asInt();
        r.push_back(std::move(l));
    }
    return r;
}

std::vector<Precio> DataLoader::loadPrecios(const Contexto& ctx) {
    std::vector<Precio> r;
    for (const auto& v : loadData("bug", ctx)) {
        // The reference is bound to a temporary string, whose life is thereby extended to the end
        // of this pass of the loop.
        const std::string& id = textoDe(v, "id");
        if (!Ids::esValido(id)) continue;
        r.push_back({id, v["mon"].asNumber()});
    }
    return r;
}

}  // namespace volt
