/*
 * Compares the pictures, fonts, level images, catalogues and sounds listed here with what lies in
 * the media folder. missingFiles only asks whether files exist, while run also decodes sheets,
 * catalogues and fonts and gives one text per problem. In run the fixed needs from textures and
 * those derived from the shop catalogues are grouped by atlas, so a sheet is decoded once for all
 * its names. A file that cannot be read is noted and the check moves on to the next. The fixed
 * lists are built on first use and then kept.
 */
#include "util/MediaCheck.h"

#include "engine/assets/PngDecode.h"
#include "engine/platform/Amf3.h"

#include <SDL.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {
// Needs for frame series: the text is a prefix and the number is the least count of frames. The
// number must be above 0, since run takes a need with 0 as a single picture.
std::vector<MediaCheck::Need> frames(const std::string& atlas, std::initializer_list<std::pair<const char*, int>> l) {
    std::vector<MediaCheck::Need> v;
    for (auto& [n, c] : l) v.push_back({atlas, n, c});
    return v;
}
std::vector<MediaCheck::Need> images(const std::string& atlas, std::initializer_list<const char*> l) {
    std::vector<MediaCheck::Need> v;
    // The 0 marks a single picture that is looked up by its exact name.
    for (auto* n : l) v.push_back({atlas, n, 0});
    return v;
}
void append(std::vector<MediaCheck::Need>& to, std::vector<MediaCheck::Need> from) {
    to.insert(to.end(), from.begin(), from.end());
}

// A region of the sheet in pixels, with x and y at its top left corner.
struct SubTexture {
    int x, y, w, h;
};

// Parses an atlas description into name -> region; empty on failure (with `error`).
std::map<std::string, SubTexture> readAtlas(const fs::path& xml, std::string& error) {
    std::map<std::string, SubTexture> out;
    pugi::xml_document doc;
    // The path's native c_str is passed on as it is, because pugixml takes both narrow and wide
    // file names.
    auto res = doc.load_file(xml.c_str());
    if (!res) {
        error = xml.string() + ": " + res.description();
        return out;
    }
    // In pugixml a missing root gives a null node without children, so a file with some other root
    // runs through here without a step and ends as "no textures". A missing attribute reads as 0,
    // and a repeated name keeps the last region.
    for (auto st : doc.child("TextureAtlas").children("SubTexture"))
        out[st.attribute("name").as_string()] = {st.attribute("x").as_int(), st.attribute("y").as_int(),
                                                 st.attribute("width").as_int(), st.attribute("height").as_int()};
    if (out.empty()) error = xml.string() + ": no textures";
    return out;
}

// Tells whether some pixel of the region has an alpha above 8, so a faint haze of 8 or less still
// counts as empty. The surface must have four bytes a pixel with alpha last, which run ensures by
// converting to RGBA32. The part of a region beyond the right or bottom edge is left out, and a
// region of zero width or height is empty.
bool hasVisiblePixels(SDL_Surface* s, const SubTexture& r) {
    for (int y = r.y; y < r.y + r.h && y < s->h; ++y) {
        // Rows are stepped by pitch, not by width * 4, because SDL may pad the end of a row.
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = r.x; x < r.x + r.w && x < s->w; ++x)
            if (row[x * 4 + 3] > 8) return true;
    }
    return false;
}
} // namespace

const std::vector<MediaCheck::Need>& MediaCheck::textures() {
    // Built on the first call and kept for the whole run; run stores pointers to these elements,
    // so the list must not change afterwards. A name added here is asked for in the atlas and,
    // except for the font sheet, in its -ld twin too.
    static const std::vector<Need> needs = [] {
        std::vector<Need> v;
        // fuente
        append(v, images("fuente", {"BestFontEvar", "BestFontEvar70", "BestFontEvar20"}));
        // comun
        append(v, images("comun", {"cargando", "tabla_center", "tabla_bottom", "tabla_top", "tabla_left", "tabla_right", "tabla_topleft", "tabla_topright", "tabla_bottomleft", "tabla_bottomright", "boton_regresar", "boton_blanco", "boton_musica", "boton_audio", "boton_disabled", "boton_pausa", "boton_play", "boton_reiniciar", "boton_menu", "boton_personalizar", "moneda", "trofeo", "trofeobrillo", "estrella", "tabla_score", "resultado_vida", "resultado_mas", "resultado_igual", "nivel1", "nivel2", "nivel3", "nivel4", "nivel5", "nivel6", "nivel7", "nivel8", "nivel9", "nivel10", "nivel11", "error", "letrero", "flecha_especial", "ee_empty", "vidas", "tabla_round", "tabla_personaliza", "tienda_item", "tienda_nave", "tienda_ellos", "tienda_ellos2", "tb_cascos", "tb_caras", "tb_trajes", "tb_naves", "tb_especiales", "tb_items", "nave_v0", "nave2_v0", "s_vacia", "c_vacia", "t_vacia", "p_vacio", "n_roja", "n_roja_s", "n_ataud", "n_ataud_s", "n_chile", "n_chile_s", "n_elote", "n_elote_s", "n_nube", "n_nube_s", "n_cactus", "n_cactus_s", "p_superchile", "p_superelote", "p_superfantasma", "p_rananegra", "ee_ovni", "ee_topgus", "ee_trebol", "ee_lucha", "ee_puerco", "ee_fuerza", "ee_corre", "ee_satelite", "ee_umbra", "ee_papel", "ee_exorcista", "ee_brujos", "ee_vampiros", "ee_jinete", "ee_fantasmas", "ee_rock", "ee_zombi"}));
        // A count of 1 is met by n_roja_t0001 or by one picture named exactly n_roja_t.
        append(v, frames("comun", {{"n_roja_t", 1}, {"n_ataud_t", 1}, {"n_chile_t", 1}, {"n_elote_t", 1}, {"n_nube_t", 1}, {"n_cactus_t", 1}}));
        // voltmain
        append(v, images("voltmain", {"portada", "boton_jugar", "boton_youtube", "boton_face", "boton_cancelar", "boton_aceptar", "candado_grande", "e_clasico", "e_terror", "e_proximos"}));
        // clasico
        append(v, images("clasico/clasico", {"gato", "flechaPalo", "flechaFlecha", "caballo", "barra_gas", "pasto", "montañas", "pinos", "sol", "luna", "p_chile", "p_elote", "p_manzana", "p_cactus", "p_resorte", "p_nube", "dedo", "dedo_toca"}));
        // The counts are minimums: nave_jala passes with frames 0001 to 0006 and may have more. A
        // prefix may itself end in a digit, as the four-digit number is simply put after it: the
        // first frame of nave_choque11 is nave_choque110001.
        append(v, frames("clasico/clasico", {{"nave_v0", 1}, {"nave2_v0", 1}, {"nave_v1", 1}, {"nave2_v1", 1}, {"nave_v2", 1}, {"nave2_v2", 1}, {"nave_v3", 1}, {"nave2_v3", 1}, {"nave_v4", 1}, {"nave2_v4", 1}, {"nave_jala", 6}, {"nave2_jala", 6}, {"nave_fuerza", 4}, {"nave_choque11", 1}, {"nave_choque12", 1}, {"nave_choque2zada", 1}, {"nave_choque2vod", 1}, {"nave_flamas1", 2}, {"nave_sflamas", 1}, {"nave_resorte_sal", 1}, {"nave_resorte_rebota", 1}, {"flecha_explota", 6}, {"cola_caballo_sale", 9}, {"cola_caballo_jala", 6}, {"sombra", 1}}));
        // terror
        append(v, images("terror/terror", {"nave_resorter_sal", "nave_resorter_rebota", "nave_resorten_sal", "nave_resorten_rebota", "p_babanave", "gato", "flechaPalo", "flechaFlecha", "caballo", "barra_gas", "pasto", "montañas", "cementerio", "luna", "star1", "star2", "p_fantasma", "p_araña", "p_ranaazul", "p_ranaroja", "p_baba"}));
        // Many names repeat those of the other stage on purpose. A need is looked up only in its
        // own atlas, so nave_v0 must be in both stage sheets.
        append(v, frames("terror/terror", {{"nave_v0", 1}, {"nave2_v0", 1}, {"nave_v1", 1}, {"nave2_v1", 1}, {"nave_v2", 1}, {"nave2_v2", 1}, {"nave_v3", 1}, {"nave2_v3", 1}, {"nave_v4", 1}, {"nave2_v4", 1}, {"nave_jala", 6}, {"nave2_jala", 6}, {"nave_fuerza", 4}, {"nave_choque11", 1}, {"nave_choque12", 1}, {"nave_choque2zada", 1}, {"nave_choque2vod", 1}, {"nave_flamas1", 2}, {"nave_sflamas", 1}, {"nave_resorte_sal", 1}, {"nave_resorte_rebota", 1}, {"p_babacola", 1}, {"flecha_explota", 6}, {"cola_caballo_sale", 9}, {"cola_caballo_jala", 6}, {"sombra", 1}, {"p_rayo", 1}}));

        // the set piece of e_ovni
        append(v, images("clasico/especiales/e_ovni", {"todo", "ovni", "ovni_luz", "ellos"}));
        append(v, frames("clasico/especiales/e_ovni", {{"ovni_anim", 1}}));
        // the set piece of e_topgus
        append(v, images("clasico/especiales/e_topgus", {"todo", "avion", "ellos", "speed1", "speed2"}));
        append(v, frames("clasico/especiales/e_topgus", {{"fire_charge", 1}, {"fire_init", 1}, {"fire_loop", 1}}));
        // the set piece of e_trebol
        append(v, images("clasico/especiales/e_trebol", {"todo", "ellos", "monedita", "arcoiris", "brillo"}));
        // the set piece of e_lucha
        append(v, images("clasico/especiales/e_lucha", {"todo", "carro"}));
        append(v, frames("clasico/especiales/e_lucha", {{"cabeza_vod", 1}, {"llanta", 1}}));
        // the set piece of e_puerco
        append(v, images("clasico/especiales/e_puerco", {"todo", "casa", "hoyo", "viento", "viento2", "paja"}));
        append(v, frames("clasico/especiales/e_puerco", {{"lobo", 4}, {"gusvuela", 1}, {"kikevuela", 1}}));
        // the set piece of e_fuerza
        append(v, images("clasico/especiales/e_fuerza", {"todo", "zada", "zada_pelea", "vod"}));
        append(v, frames("clasico/especiales/e_fuerza", {{"vod_pelea", 1}, {"brillo", 1}}));
        // the set piece of e_corre
        append(v, images("clasico/especiales/e_corre", {"todo", "vod_brinca", "polvo1", "polvo2", "polvo3"}));
        append(v, frames("clasico/especiales/e_corre", {{"zada_corre", 1}, {"zada_salta", 1}, {"vod_corre", 1}}));
        // the set piece of e_satelite
        append(v, images("clasico/especiales/e_satelite", {"todo"}));
        append(v, frames("clasico/especiales/e_satelite", {{"nave", 1}}));
        // the set piece of e_umbra
        append(v, images("clasico/especiales/e_umbra", {"todo", "puente", "barandal", "speed"}));
        append(v, frames("clasico/especiales/e_umbra", {{"bandana", 4}, {"zada", 4}, {"vod", 1}}));
        // the set piece of e_papel
        append(v, images("clasico/especiales/e_papel", {"todo", "ala_tras", "base", "ala_frente"}));
        // Long series have to be unbroken: if avion0030 were absent, the count would stop at 29
        // and fall short of 46.
        append(v, frames("clasico/especiales/e_papel", {{"avion", 46}, {"viento", 16}}));
        // the set piece of e_exorcista
        append(v, images("terror/especiales/e_exorcista", {"todo"}));
        append(v, frames("terror/especiales/e_exorcista", {{"cama", 1}, {"padre", 1}, {"rayo", 1}}));
        // the set piece of e_brujos
        append(v, images("terror/especiales/e_brujos", {"todo", "hoja"}));
        // The two wind series do not mix, since their first frames are viento10001 and
        // viento20001.
        append(v, frames("terror/especiales/e_brujos", {{"ellos", 1}, {"viento1", 21}, {"viento2", 11}}));
        // the set piece of e_vampiros
        append(v, images("terror/especiales/e_vampiros", {"todo", "murcielagos", "murcielago"}));
        append(v, frames("terror/especiales/e_vampiros", {{"vod", 1}, {"zada", 1}}));
        // the set piece of e_jinete
        append(v, images("terror/especiales/e_jinete", {"todo"}));
        append(v, frames("terror/especiales/e_jinete", {{"relincho", 4}, {"caballo", 1}, {"brazo", 1}, {"vod", 1}, {"zada", 1}}));
        // the set piece of e_fantasmas
        append(v, images("terror/especiales/e_fantasmas", {"todo", "fantasma"}));
        append(v, frames("terror/especiales/e_fantasmas", {{"vod", 1}, {"zada", 1}}));
        // the set piece of e_rock
        append(v, images("terror/especiales/e_rock", {"todo", "guitarra", "onda"}));
        append(v, frames("terror/especiales/e_rock", {{"zada", 1}, {"vod", 1}}));
        // the set piece of e_zombi
        append(v, images("terror/especiales/e_zombi", {"todo", "carro", "pedazo1", "pedazo2", "pedazo3", "pedazo4", "pedazo5", "pedazo6", "pedazo7", "pedazo8", "pedazo9", "pedazo10", "pedazo11", "pedazo12", "pedazo13"}));
        append(v, frames("terror/especiales/e_zombi", {{"zada", 1}, {"vod", 1}}));

        return v;
    }();
    return needs;
}

const std::vector<std::string>& MediaCheck::files() {
    // The files with fixed names; the level pictures and catalogues, whose names follow a pattern,
    // are added to a copy below.
    static const std::vector<std::string> f0 = {
        "BestFontEvar.fnt", "BestFontEvar70.fnt", "BestFontEvar20.fnt", "assets/vantoria.png", "assets/error.png",
        "assets/t_monedas.png", "assets/t_bug.png", "assets/e_terror.png", "clasico/espacio.png",
        "settings.cfg",
    };
    static const std::vector<std::string> withLevels = [] {
        std::vector<std::string> v = f0;
        // Gives 22 names, from clasico/level/nivel1.png to terror/level/nivel11.png.
        for (const char* stage : {"clasico", "terror"})
            for (int i = 1; i <= 11; ++i) v.push_back(std::string(stage) + "/level/nivel" + std::to_string(i) + ".png");
        // The suffixes are joined as name, stage, language. cascos gives cascos.dat,
        // cascos_en.dat, cascos_terror.dat and cascos_terror_en.dat, while lenguaje gives only
        // lenguaje.dat and lenguaje_en.dat.
        for (const char* name : {"lenguaje", "logros", "logros_terror", "bug", "cascos", "caras", "trajes", "naves",
                                 "especiales", "items"})
            for (const char* stage : {"", "_terror"})
                for (const char* lang : {"", "_en"}) {
                    std::string base = name;
                    // These four have no stage suffix. logros_terror is listed as a name of its
                    // own, so adding the suffix to logros would repeat it and adding it to
                    // logros_terror would double it.
                    bool staged = base != "lenguaje" && base != "logros" && base != "logros_terror" && base != "bug";
                    // True for the "_terror" round, whose first character is not the terminating
                    // zero.
                    if (!staged && *stage) continue;
                    v.push_back(base + stage + lang + ".dat");
                }
        return v;
    }();
    return withLevels;
}

std::vector<std::string> MediaCheck::missingFiles() const {
    const fs::path root(mediaDir_);
    std::error_code ec;
    // Without the folder every name would be missing, so the folder alone is reported.
    if (!fs::is_directory(root, ec)) return {mediaDir_};
    // A set, because many needs share an atlas and each file should be tested and reported once.
    // It also makes the result sorted by name.
    std::set<std::string> names(files().begin(), files().end());
    for (const Need& n : textures()) {
        for (const char* ext : {".png", ".xml"}) {
            names.insert(n.atlas + ext);
            // The font sheet has no half-size twin, the same exception that run makes.
            if (n.atlas != "fuente") names.insert(n.atlas + "-ld" + ext);
        }
    }
    // Named apart from the sounds: if the list is absent, sounds returns nothing and its absence
    // would go unnoticed.
    names.insert("sounds/list.txt");
    for (const std::string& s : sounds(mediaDir_)) names.insert("sounds/" + s + ".mp3");
    std::vector<std::string> missing;
    // With the error code, a path that cannot be queried counts as missing instead of throwing.
    for (const std::string& n : names)
        if (!fs::is_regular_file(root / n, ec)) missing.push_back(n);
    return missing;
}

std::vector<std::string> MediaCheck::sounds(const std::string& mediaDir) {
    // The sound list ships beside the sounds (written by the sound bake).
    std::vector<std::string> out;
    // A list that cannot be opened gives no lines and so an empty result; the callers report the
    // missing list themselves.
    std::ifstream in(fs::path(mediaDir) / "sounds" / "list.txt");
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream ss(line);
        std::string name;
        // Only the first word of a line is the name; the rest is ignored. Reading by word also
        // drops the carriage return of a Windows line end, and a line of blanks adds nothing.
        if (ss >> name) out.push_back(name);
    }
    return out;
}

std::vector<MediaCheck::Need> MediaCheck::catalogueNeeds(std::vector<std::string>& problems) const {
    // Every item of the shops needs its pictures in the common atlas: the item itself and, for a
    // vehicle, its turbine picture and turbine frames; a special needs its icon.
    std::vector<Need> needs;
    // The shop catalogues are read here without a language suffix, as the ids are all that is
    // taken from them.
    for (const char* name : {"cascos", "caras", "trajes", "naves", "items", "especiales"}) {
        for (const char* stage : {"", "_terror"}) {
            fs::path file = fs::path(mediaDir_) / (std::string(name) + stage + ".dat");
            std::ifstream in(file, std::ios::binary);
            std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            auto decoded = engine::Amf3::decode(bytes);
            if (!decoded.ok()) {
                problems.push_back("catalogue " + file.filename().string() + " does not decode");
                // The other catalogues are still read, so one broken file does not hide problems
                // in the rest.
                continue;
            }
            for (const auto& rec : decoded.value.asArray()) {
                const std::string& id = rec.get("id").asString();
                if (id.empty()) continue;
                // rfind with position 0 is a prefix test. The icon of a special has one more e in
                // front than its id: e_ovni asks for ee_ovni.
                if (id.rfind("e_", 0) == 0) {
                    needs.push_back({"comun", "e" + id, 0});
                } else {
                    needs.push_back({"comun", id, 0});
                    // A vehicle asks for three things: n_roja needs the pictures n_roja and
                    // n_roja_s, and at least one frame of n_roja_t.
                    if (id.rfind("n_", 0) == 0) {
                        needs.push_back({"comun", id + "_s", 0});
                        needs.push_back({"comun", id + "_t", 1});
                    }
                }
            }
        }
    }
    return needs;
}

void MediaCheck::checkFonts(std::vector<std::string>& problems) const {
    // Every character the Spanish and English texts use, in each of the three faces.
    static const char32_t kNeeded[] = {U'á', U'é', U'í', U'ó', U'ú', U'ñ', U'ü', U'Á', U'É', U'Í', U'Ó', U'Ú', U'Ñ',
                                       U'Ü', U'¡', U'¿', U'.', U',', U':', U';', U'!', U'?', U'"', U'\'', U'(', U')',
                                       U'-', U'%', U'#', U'/', U'+', U'='};
    for (const char* face : {"BestFontEvar", "BestFontEvar70", "BestFontEvar20"}) {
        fs::path file = fs::path(mediaDir_) / (std::string(face) + ".fnt");
        pugi::xml_document doc;
        if (!doc.load_file(file.c_str())) {
            problems.push_back("font " + file.filename().string() + " does not parse");
            continue;
        }
        // Character codes the font has a glyph for, gathered first so that the lookups below do
        // not search the XML again.
        std::set<unsigned> ids;
        for (auto c : doc.child("font").child("chars").children("char")) ids.insert(c.attribute("id").as_uint());
        // The face name inside the font must equal the file name without its extension.
        if (std::string(doc.child("font").child("info").attribute("face").as_string()) != face)
            problems.push_back("font " + file.filename().string() + " is not named " + face);
        // The printable ASCII range, 32 to 126. A missing glyph is reported by its code, so a font
        // without A gives "no glyph 65".
        for (char32_t c = U' '; c <= U'~'; ++c)
            if (!ids.count(unsigned(c))) problems.push_back(std::string(face) + ": no glyph " + std::to_string(unsigned(c)));
        for (char32_t c : kNeeded)
            if (!ids.count(unsigned(c))) problems.push_back(std::string(face) + ": no glyph " + std::to_string(unsigned(c)));
    }
}

std::vector<std::string> MediaCheck::run() const {
    std::vector<std::string> problems;
    const fs::path root(mediaDir_);
    // Kept in a local for the whole check, because byAtlas holds pointers into it. Passing the
    // result straight to the loop below would leave them dangling.
    const std::vector<Need> catalogue = catalogueNeeds(problems);

    // Group the needs by atlas; every atlas but the font sheet has a half-size twin.
    std::map<std::string, std::vector<const Need*>> byAtlas;
    for (const Need& n : textures()) byAtlas[n.atlas].push_back(&n);
    for (const Need& n : catalogue) byAtlas[n.atlas].push_back(&n);
    for (auto& [atlas, needs] : byAtlas) {
        // Both sizes get the same list of needs, so a name missing from both is reported twice,
        // under each base name.
        std::vector<std::string> twins = {atlas};
        if (atlas != "fuente") twins.push_back(atlas + "-ld");
        for (const std::string& base : twins) {
            fs::path png = root / (base + ".png"), xml = root / (base + ".xml");
            std::string error;
            auto subs = readAtlas(xml, error);
            if (!error.empty()) {
                problems.push_back("atlas " + base + ": " + error);
                continue;
            }
            engine::SurfacePtr raw = engine::PngDecode::decodeFile(png.string());
            // Converted so that alpha is the fourth byte, as hasVisiblePixels expects. A failed
            // decode gives null here as well, so one test below covers both failures.
            SDL_Surface* sheet = raw ? SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            if (!sheet) {
                problems.push_back("atlas " + base + ": cannot read " + png.string());
                continue;
            }
            // sheet is a plain pointer that is freed after this loop; a new way out of the loop
            // body must free it too.
            for (const Need* n : needs) {
                if (n->minFrames == 0) {
                    auto it = subs.find(n->name);
                    if (it == subs.end()) problems.push_back(base + ": missing texture " + n->name);
                    else if (!hasVisiblePixels(sheet, it->second))
                        problems.push_back(base + ": texture " + n->name + " is empty");
                    continue;
                }
                // A series: prefix + 0001, 0002 ... without gaps, at least minFrames of them.
                int count = 0;
                for (;; ++count) {
                    char num[16];
                    // Frames are numbered from 1 and padded with zeros to four digits, so count 0
                    // looks for 0001.
                    std::snprintf(num, sizeof num, "%04d", count + 1);
                    auto it = subs.find(n->name + num);
                    if (it == subs.end()) break;
                    // The flame clip rests on its first frame over the car at all times: it is blank on purpose.
                    bool restsBlank = n->name == "nave_flamas1" && count == 0;
                    // An empty frame is reported but still counted, so the series is not also
                    // called too short because of it.
                    if (!restsBlank && !hasVisiblePixels(sheet, it->second))
                        problems.push_back(base + ": frame " + n->name + num + " is empty");
                }
                // Applies only when no numbered frame was found. It satisfies a need of 1; a need
                // of 6 still fails, with "has 1 frames, needs 6".
                if (count == 0 && subs.count(n->name)) count = 1; // one exact-name picture serves as the series
                if (count < n->minFrames)
                    problems.push_back(base + ": frames " + n->name + " has " + std::to_string(count) +
                                       " frames, needs " + std::to_string(n->minFrames));
            }
            SDL_FreeSurface(sheet);
        }
    }
    // Files that are not part of an atlas. The atlas sheets and descriptions were already reported
    // above when they could not be read.
    for (const std::string& f : files())
        if (!fs::is_regular_file(root / f)) problems.push_back("missing file " + f);
    checkFonts(problems);
    auto snd = sounds(mediaDir_);
    // A list without names is reported like an absent one, since sounds returns nothing in both
    // cases.
    if (snd.empty()) problems.push_back("missing file sounds/list.txt");
    for (const std::string& s : snd)
        if (!fs::is_regular_file(root / "sounds" / (s + ".mp3"))) problems.push_back("missing sound " + s + ".mp3");
    return problems;
}
