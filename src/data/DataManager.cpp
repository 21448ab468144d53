/*
 * Holds the player's progress in memory and writes it whole to the save file, together with a
 * digest over the device key and the owned ids. Construction sets defaults, then settles the key,
 * then reads, converts or creates the save; the key comes first because the digest depends on it.
 * A save that cannot be used is copied aside and replaced, and if that copy fails, bloqueado_
 * stops all writing of both files for the run. Afterwards, the recording methods change the
 * members and finish in guardaArchivo, which refreshes the digest.
 */
#include "data/DataManager.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "data/ArchivoClave.h"
#include "data/DataLoader.h"
#include "data/Ids.h"
#include "engine/platform/Md5.h"
#include "engine/platform/NetworkInfo.h"
#include "util/EventLog.h"
#include "util/Lenguaje.h"
#include "util/Settings.h"

namespace volt {

using engine::StorageRoot;

namespace {

// Ten scores in descending order, as guardaScore needs them. The closing 0 is what getTutorial
// looks for: it is pushed out once ten better results have been entered.
std::vector<double> scoresPorDefecto() { return {500, 400, 300, 250, 200, 150, 100, 50, 25, 0}; }

// The order matters: kCompradosProtegidos counts the first nine entries, "s_vacia" to "e_lucha",
// from the front of the owned list. The digest depends on the order too.
const std::vector<std::string>& compradosPorDefecto() {
    static const std::vector<std::string> v = {
        "s_vacia", "c_vacia", "t_vacia", "p_vacio", "n_roja", "e_ovni", "e_topgus", "e_trebol", "e_lucha",
        "n_ataud", "e_exorcista", "e_brujos", "e_vampiros", "e_jinete",
    };
    return v;
}

// The terror stage's free items, appended when an older one-stage save is converted.
const std::vector<std::string>& compradosTerror() {
    static const std::vector<std::string> v = {"n_ataud", "e_exorcista", "e_brujos", "e_vampiros", "e_jinete"};
    return v;
}

constexpr std::size_t kCompradosProtegidos = 9;  // the classic free items that the repair never takes back

void avisa(const std::string& m) { std::fprintf(stderr, "volt: save: %s\n", m.c_str()); }

}  // namespace

// Every member gets its default before the storage is looked at, so the early return without
// storage still leaves a playable state.
DataManager::DataManager(Entorno entorno) : entorno_(std::move(entorno)) {
    if (entorno_.claveRespaldo.empty()) entorno_.claveRespaldo = Settings::kClaveRespaldoPorDefecto;
    itemsEquipados_ = {Equipo::clasicoPorDefecto(), Equipo::terrorPorDefecto()};
    espEquipados_ = {ListaEspeciales::clasico(), ListaEspeciales::terror()};
    scores_ = {scoresPorDefecto(), scoresPorDefecto()};
    itemsComprados = compradosPorDefecto();

    if (!entorno_.storage) {
        avisa("no storage; playing on a fresh save that is not kept");
        return;
    }

    // 0. Temporary files of writes that a crash or a kill interrupted.
    if (const int n = entorno_.storage->removeStaleTemporaries(StorageRoot::Data))
        avisa("removed " + std::to_string(n) + " temporary file(s) of interrupted writes");

    // 1. The key, which may already replace the save.
    cargaClave();

    // 2. The save.
    if (entorno_.storage->exists(StorageRoot::Data, ArchivoVolt::kNombre)) {
        // leeArchivo has to run first, because it fills the owned ids and the stored digest that
        // are compared here.
        if (!leeArchivo()) reemplazaArchivo("unreadable");
        else if (digest(key_, itemsComprados) != keyclv_) reemplazaArchivo("digest");
    } else {
        initFile();
    }
}

int DataManager::indiceEscenario(std::string_view escenario) { return escenario == "clasico" ? 0 : 1; }

int DataManager::escenario() const {
    return entorno_.escenarioActual ? indiceEscenario(entorno_.escenarioActual()) : 0;
}

// Key "K" with items "a" and "b" hashes the text "Ka,b". The same items in another order give
// another digest, so any change to itemsComprados needs a new one before the save is written.
std::string DataManager::digest(const std::string& key, const std::vector<std::string>& items) {
    std::string texto = key;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i) texto += ',';
        texto += items[i];
    }
    return engine::md5Hex(texto);
}

// --- key ------------------------------------------------------------------------------------------

void DataManager::cargaClave() {
    const auto interfaces = engine::NetworkInfo::interfaces();
    // Having no list differs from having a list without addresses. initKey returns at once without
    // a list, so the fallback key is set and written here directly.
    if (!interfaces) {
        keyname_ = ArchivoClave::kRespaldo;
        key_ = entorno_.claveRespaldo;
        escribeClave();
        return;
    }
    if (!entorno_.storage->exists(StorageRoot::Data, ArchivoClave::kNombre)) {
        initKey();
        return;
    }
    const auto leido = entorno_.storage->read(StorageRoot::Data, ArchivoClave::kNombre);
    std::string error = leido.error;
    // A failed read keeps the storage's error for the message below, while a failed decode
    // overwrites it with its own.
    const auto clave = leido.ok() ? ArchivoClave::decodifica(*leido.bytes, &error) : std::nullopt;
    if (!clave) {
        // As if there were no key file: the save is not touched here. A new key from the same interface
        // is the old one, and the save's digest then still holds.
        avisa(std::string(ArchivoClave::kNombre) + " unreadable (" + error + "); making a new key");
        apartaCopia(ArchivoClave::kNombre);
        initKey();
        return;
    }
    keyname_ = clave->keyname;
    key_ = clave->key;
    if (keyname_ == ArchivoClave::kRespaldo) {
        // The fallback key holds only as long as no interface reports a hardware address. As soon
        // as one does, a device key can be made, and the save is replaced along with the key.
        const bool hayDireccion = std::any_of(interfaces->begin(), interfaces->end(),
                                              [](const auto& i) { return !i.hardwareAddress.empty(); });
        if (hayDireccion) reemplazaArchivo("key");
        return;
    }
    for (const auto& i : *interfaces) {
        // Only an interface with the stored name and a different address counts as another device.
        // If that interface is absent from the list, the stored key stays in use.
        if (i.name == keyname_ && i.hardwareAddress != key_) {
            reemplazaArchivo("key");
            return;
        }
    }
}

void DataManager::initKey() {
    const auto interfaces = engine::NetworkInfo::interfaces();
    if (!interfaces) return;
    // Takes the first interface with an address, so the result depends on the order of the list.
    // With the same first interface, a remade key equals the lost one.
    const auto it = std::find_if(interfaces->begin(), interfaces->end(),
                                 [](const auto& i) { return !i.hardwareAddress.empty(); });
    if (it != interfaces->end()) {
        key_ = it->hardwareAddress;
        keyname_ = it->name;
    } else {
        keyname_ = ArchivoClave::kRespaldo;
        key_ = entorno_.claveRespaldo;
    }
    escribeClave();
}

bool DataManager::escribeClave() {
    // While the old save has to stay on disk, its key file stays as well, since a digest can only
    // be checked against the key it was made with.
    if (!bloqueado_.empty()) {
        escrito(false, bloqueado_);
        return false;
    }
    const auto bytes = ArchivoClave{keyname_, key_}.codifica();
    const auto st = entorno_.storage->write(StorageRoot::Data, ArchivoClave::kNombre, bytes);
    escrito(st.ok(), std::string("cannot write ") + ArchivoClave::kNombre + ": " + st.error);
    return st.ok();
}

// Each failure is printed, but the callback runs once per series: two failures, a success and
// another failure make two calls. The text is ignored when ok is true, so callers can build it
// either way.
void DataManager::escrito(bool ok, const std::string& error) {
    if (ok) {
        falloAvisado_ = false;
        return;
    }
    avisa(error);
    if (falloAvisado_) return;
    falloAvisado_ = true;
    if (entorno_.onGuardadoFallido) entorno_.onGuardadoFallido(error);
}

bool DataManager::apartaCopia(const char* nombre) {
    std::string destino;
    const auto st = entorno_.storage->keepCopy(StorageRoot::Data, nombre, kSufijoCopia, kCopias, &destino);
    if (st.ok()) avisa(std::string(nombre) + " could not be used; kept as " + destino);
    else avisa(std::string("cannot keep a copy of ") + nombre + ": " + st.error);
    return st.ok();
}

void DataManager::reemplazaArchivo(const std::string& motivo) {
    std::string copia;
    if (entorno_.storage->exists(StorageRoot::Data, ArchivoVolt::kNombre)) {
        if (!apartaCopia(ArchivoVolt::kNombre)) {
            // Without its copy the old save stays as it is; this run plays on a fresh save in memory.
            bloqueado_ = std::string("the save that was there could not be kept as a copy, so it is not replaced");
        } else {
            copia = std::string(ArchivoVolt::kNombre) + kSufijoCopia;
        }
    }
    avisa("replacing the save by a fresh one (" + motivo + ")" + (copia.empty() ? "" : "; the old one is " + copia));
    // The copy field is empty both when there was no save and when it could not be copied.
    EventLog::log("save_reset", {{"reason", motivo}, {"copy", copia}});
    // The key has to be renewed before initFile, whose save takes its digest from key_. Both steps
    // come after bloqueado_ is settled, so a failed copy stops both writes.
    initKey();
    initFile();
}

// --- save -----------------------------------------------------------------------------------------

bool DataManager::leeArchivo() {
    const auto leido = entorno_.storage->read(StorageRoot::Data, ArchivoVolt::kNombre);
    std::string error = leido.error;
    auto archivo = leido.ok() ? ArchivoVolt::decodifica(*leido.bytes, &error) : std::nullopt;
    if (!archivo) {
        avisa(std::string(ArchivoVolt::kNombre) + " unreadable (" + error + ")");
        return false;
    }
    ArchivoVolt& a = *archivo;
    // An empty optional means that the file gave no usable classic list. This is remembered so
    // that the defaults filled in below are written back at the end.
    const bool reparar = !a.itemsEquipados[0] || !a.espEquipados[0];
    scores_[0] = a.scores[0];
    itemsComprados = a.itemsComprados;
    itemsEquipados_[0] = a.itemsEquipados[0].value_or(Equipo::clasicoPorDefecto());
    espEquipados_[0] = a.espEquipados[0].value_or(ListaEspeciales::clasico());
    logrosDesbloqueados_ = a.logrosDesbloqueados;
    logrosIndex = a.logrosIndex;
    monedas = a.monedas;
    keyclv_ = a.keyclv;
    // An older save knows only the classic stage, so the conversion fills in the terror half. The
    // other branch dereferences the terror values and needs decodifica to have set both.
    if (a.antiguo) {
        convierteArchivo();
    } else {
        scores_[1] = a.scores[1];
        itemsEquipados_[1] = *a.itemsEquipados[1];
        espEquipados_[1] = *a.espEquipados[1];
        metrosTotales_ = a.metrosTotales;
    }
    // 3. Short classic equipment or specials were replaced by the defaults above; keep that.
    if (reparar && digest(key_, itemsComprados) == keyclv_) guardaArchivo();
    return true;
}

void DataManager::convierteArchivo() {
    auto& st = *entorno_.storage;
    // The backup has to be made before guardaArchivo overwrites the file at the end. If it fails,
    // that is only reported and the conversion goes on.
    const auto copia = st.copy(StorageRoot::Data, ArchivoVolt::kNombre, StorageRoot::Data, ArchivoVolt::kCopiaAntigua);
    if (!copia.ok()) avisa(std::string("cannot back up the older save: ") + copia.error);

    // One occurrence is a normal unlock; from two on, the extra ones are undone and the player is
    // told the count.
    const int rep = static_cast<int>(std::count(logrosDesbloqueados_.begin(), logrosDesbloqueados_.end(), "icactus5"));
    if (rep >= 2) {
        restauraBugCactus(rep);
        std::string texto = Lenguaje::L("bug");
        if (const auto p = texto.find("***"); p != std::string::npos) texto.replace(p, 3, std::to_string(rep));
        // The callback is copied so that the delayed call does not reach back into this object,
        // which may be gone by then.
        auto onError = entorno_.onError;
        programa(kRetrasoBug, [onError, texto] {
            if (onError) onError(texto, "t_bug");
        });
    }
    scores_[1] = scoresPorDefecto();
    // Has to follow restauraBugCactus, which takes items from the end of the list: added earlier,
    // these five would be the first to go.
    for (const auto& id : compradosTerror()) itemsComprados.push_back(id);
    itemsEquipados_[1] = Equipo::terrorPorDefecto();
    espEquipados_[1] = ListaEspeciales::terror();
    for (auto clave : LogrosIndex::clavesTerror()) logrosIndex.set(clave, 0);
    // The older save has no metres, so the classic total is estimated at 50 for each "ichiles": a
    // count of 120 gives 6000.
    metrosTotales_ = {50 * logrosIndex.get("ichiles"), 0};
    // The list is in descending order, so its first entry is the best score. The limit is the one
    // guardaScore uses to open the terror stage.
    if (scores_[0][0] > 500) {
        if (!isComprado(kTerror)) itemsComprados.push_back(kTerror);
        auto onDesbloquea = entorno_.onDesbloquea;
        programa(kRetrasoDesbloqueo, [onDesbloquea] {
            if (onDesbloquea) onDesbloquea();
        });
    }
    guardaArchivo();
}

void DataManager::restauraBugCactus(int rep) {
    // Each id survives once, at the place of its last occurrence.
    std::vector<std::string> unicos;
    // An id is kept only if it does not occur again further on: a, b, a becomes b, a.
    for (std::size_t i = 0; i < logrosDesbloqueados_.size(); ++i) {
        const auto& id = logrosDesbloqueados_[i];
        if (std::find(logrosDesbloqueados_.begin() + static_cast<std::ptrdiff_t>(i) + 1, logrosDesbloqueados_.end(), id) ==
            logrosDesbloqueados_.end())
            unicos.push_back(id);
    }
    logrosDesbloqueados_ = std::move(unicos);

    // Each occurrence beyond the first costs 200 coins, so three occurrences take 400. With 100
    // coins in hand that leaves -300, a debt of 300.
    monedas -= (rep - 1) * 200.0;
    if (monedas >= 0) return;

    // Not enough coins: take back the latest items at their prices until the debt is paid (and up
    // to 1000 coins beyond), never the nine free classic items; free items are given back.
    double deuda = -monedas;
    monedas = 0;
    // This runs while the store is still being constructed, so it uses a context of its own. The
    // price list needs just the storage and the folder.
    DataLoader::Contexto ctx;
    ctx.storage = entorno_.storage;
    ctx.carpeta = entorno_.carpetaMedia;
    const auto precios = DataLoader::loadPrecios(ctx);
    std::vector<std::string> gratis;
    // The limit is tested before each removal, so the last item can go past it. From a debt of
    // 300, items at 500 and 900 bring it to -200 and then -1100, and the player ends with 1100
    // coins.
    while (deuda > -1000 && itemsComprados.size() > kCompradosProtegidos) {
        const std::string id = itemsComprados.back();
        itemsComprados.pop_back();
        bool esGratis = false;
        for (const auto& p : precios) {
            if (p.id != id) continue;
            deuda -= p.mon;
            if (p.mon == 0) esGratis = true;
        }
        if (esGratis) gratis.push_back(id);
    }
    // Free items return in the order they were taken, latest first, so their order in the list is
    // reversed. The save at the end of the conversion computes the digest for the new order.
    for (auto& id : gratis) itemsComprados.push_back(std::move(id));
    // A debt that is still positive when only the nine protected items remain is dropped, and the
    // coins stay at 0.
    if (deuda < 0) monedas = -deuda;
}

// Needs key_ to be settled, because it ends by saving with a digest made from it.
void DataManager::initFile() {
    scores_ = {scoresPorDefecto(), scoresPorDefecto()};
    itemsComprados = compradosPorDefecto();
    itemsEquipados_ = {Equipo::clasicoPorDefecto(), Equipo::terrorPorDefecto()};
    espEquipados_ = {ListaEspeciales::clasico(), ListaEspeciales::terror()};
    logrosDesbloqueados_.clear();
    logrosIndex.reset();
    monedas = 0;
    metrosTotales_ = {0, 0};
    guardaArchivo();
}

bool DataManager::guardaArchivo() {
    // Computed before the storage test, so keyclv_ matches the owned list even in a run without
    // storage.
    keyclv_ = digest(key_, itemsComprados);
    if (!entorno_.storage) return false;
    ArchivoVolt a;
    a.scores = scores_;
    a.itemsComprados = itemsComprados;
    a.itemsEquipados = {itemsEquipados_[0], itemsEquipados_[1]};
    a.espEquipados = {espEquipados_[0], espEquipados_[1]};
    a.logrosDesbloqueados = logrosDesbloqueados_;
    a.logrosIndex = logrosIndex;
    a.monedas = monedas;
    a.keyclv = keyclv_;
    a.metrosTotales = metrosTotales_;
    const auto bytes = a.codifica();
    // Never write a save that the next start would throw away (an id with odd characters, a
    // non-finite number, a wrong count written in place by a caller): keep the last good file.
    std::string error;
    if (!ArchivoVolt::decodifica(bytes, &error)) {
        escrito(false, "not saving an invalid state (" + error + ")");
        return false;
    }
    if (!bloqueado_.empty()) {
        escrito(false, bloqueado_);
        return false;
    }
    const auto st = entorno_.storage->write(StorageRoot::Data, ArchivoVolt::kNombre, bytes);
    escrito(st.ok(), std::string("cannot write ") + ArchivoVolt::kNombre + ": " + st.error);
    return st.ok();
}

void DataManager::programa(double retraso, std::function<void()> llamada) {
    // Conversions happen inside the constructor, so without a juggler the callback runs before the
    // application has the finished store in hand.
    if (entorno_.juggler) entorno_.juggler->delayCall(std::move(llamada), retraso);
    else llamada();
}

// --- queries and records --------------------------------------------------------------------------

bool DataManager::getTutorial() const { return scores_[0].size() == 10 && scores_[0][9] == 0; }

std::vector<double>& DataManager::getAlto() { return scores_[escenario()]; }

int DataManager::guardaScore(double s, double mon) {
    monedas += mon;
    const int e = escenario();
    // The coins are already added at this point. comprar saves by itself, and the callback then
    // runs before the metres and the score of this game are recorded.
    if (e == 0 && s > 500 && !escenarioAbierto()) {
        comprar(kTerror, 0);
        if (entorno_.onDesbloquea) entorno_.onDesbloquea();
    }
    metrosTotales_[e] += s;
    auto& lista = scores_[e];
    for (std::size_t i = 0; i < lista.size(); ++i) {
        // A tie does not displace the older score. With the default list, 300 passes 500, 400 and
        // 300, beats 250 and takes place 4. The stable sort agrees, since the new score was
        // appended behind its equal, and dropping the last entry keeps the length.
        if (s > lista[i]) {
            lista.push_back(s);
            std::stable_sort(lista.begin(), lista.end(), std::greater<double>());
            lista.pop_back();
            guardaArchivo();
            return static_cast<int>(i) + 1;
        }
    }
    // A game outside the list still changed the coins and the metres, so it is saved too.
    guardaArchivo();
    return 0;
}

// Compares only with what is already unlocked; an id repeated within logrosTemp stays repeated in
// the result.
std::vector<std::string> DataManager::checaLogrosRepetidos(const std::vector<std::string>& logrosTemp) const {
    std::vector<std::string> r;
    for (const auto& id : logrosTemp)
        if (std::find(logrosDesbloqueados_.begin(), logrosDesbloqueados_.end(), id) == logrosDesbloqueados_.end())
            r.push_back(id);
    return r;
}

std::vector<std::string> DataManager::guardaLogros(const std::vector<std::string>& logrosTemp,
                                                   const std::vector<Logro>& logrosFile) {
    std::vector<std::string> nuevos;
    int premio = 0;
    // The filtered list is built once before the loop, so it does not notice ids unlocked during
    // it. That is why nuevos is searched as well.
    for (const auto& id : checaLogrosRepetidos(logrosTemp)) {
        // An id named twice in one game is unlocked and paid once.
        if (std::find(nuevos.begin(), nuevos.end(), id) != nuevos.end()) continue;
        if (!Ids::esValido(id)) {
            avisa("ignoring achievement id '" + id + "'");
            continue;
        }
        nuevos.push_back(id);
        logrosDesbloqueados_.push_back(id);
        // An id without an entry in logrosFile is still unlocked, but adds no coins.
        for (const auto& l : logrosFile)
            if (l.id == id) premio += l.monedas;
    }
    monedas += premio;
    guardaArchivo();
    return nuevos;
}

bool DataManager::isComprado(std::string_view id) const {
    return std::find(itemsComprados.begin(), itemsComprados.end(), id) != itemsComprados.end();
}

bool DataManager::comprar(const std::string& id, double mon, bool guardar) {
    if (!Ids::esValido(id)) {
        avisa("refusing to buy item id '" + id + "'");
        return false;
    }
    // The negated comparison also refuses a price that is NaN. Having exactly the price is enough:
    // 200 coins buy an item at 200 and leave 0.
    if (!(monedas >= mon)) return false;
    monedas -= mon;
    itemsComprados.push_back(id);
    // The result tells whether the purchase was made, not whether it reached the disk; a failed
    // write is reported through escrito.
    if (guardar) guardaArchivo();
    return true;
}

// The stage is looked up at the call, so a reference kept across a stage change still points to
// the earlier stage's equipment.
Equipo& DataManager::itemsEquipados() { return itemsEquipados_[escenario()]; }
void DataManager::setItemsEquipados(Equipo e) { itemsEquipados_[escenario()] = std::move(e); }
Especiales& DataManager::espEquipados() { return espEquipados_[escenario()]; }
void DataManager::setEspEquipados(Especiales e) { espEquipados_[escenario()] = std::move(e); }

// The answer is the same for any stage name, since it depends only on owning kTerror.
bool DataManager::escenarioAbierto(std::string_view) const { return isComprado(kTerror); }

}  // namespace volt
