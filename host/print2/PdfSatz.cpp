#include "host/print2/PdfSatz.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace quor::print2 {

namespace {

constexpr double kBreite = 595.28;   // A4 in points
constexpr double kHoehe = 841.89;
constexpr double kRandLinks = 56.7;  // 2 cm
constexpr double kRandRechts = 56.7;
constexpr double kRandOben = 62.0;
constexpr double kRandUnten = 70.0;
constexpr double kKopfOben = 30.0;       // top of the head text
constexpr double kFussUnten = 26.0;      // space below the foot text
constexpr double kTextbreite = kBreite - kRandLinks - kRandRechts;
constexpr double kZeilenfaktor = 1.3;
constexpr double kKleineSchrift = 7.5;   // head and foot
// Lines of the head, of the foot and of a continuation heading at most; a
// longer text is shortened there (it prints in full in the body).
constexpr std::size_t kHoechstensZeilen = 3;
constexpr double kKopfHoehe = kHoechstensZeilen * kKleineSchrift * kZeilenfaktor;
// The head at its tallest ends above the rule over the foot at its tallest.
static_assert(kKopfOben + kKopfHoehe < kHoehe - kFussUnten - kKopfHoehe - 6.0, "head and foot never overlap");
const char* const kSchrift = "DejaVu Sans";
const char* const kAuslassung = "\xE2\x80\xA6";  // "…"

cairo_status_t anhaengen(void* ziel, const unsigned char* daten, unsigned int laenge) {
    static_cast<std::string*>(ziel)->append(reinterpret_cast<const char*>(daten), laenge);
    return CAIRO_STATUS_SUCCESS;
}

// Length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
std::size_t zeichenlaenge(unsigned char c) {
    if (c >= 0xF0 && c < 0xF8) return 4;
    if (c >= 0xE0) return c < 0xF0 ? 3 : 1;
    if (c >= 0xC0) return 2;
    return 1;
}

// The lines of a text as they are set. CR, CR LF, LF, NEL, LS and PS end a
// line; a TAB is a space; any other control character (U+0000 to U+001F,
// U+007F to U+009F) is written as "<U+0007>": the font has no glyph for it,
// and a missing glyph prints as a box or as nothing. Bytes that are no UTF-8
// pass unchanged, so that cairo still refuses them.
std::vector<std::string> zeilenVon(const std::string& text) {
    std::vector<std::string> zeilen(1);
    const auto maskiert = [&zeilen](unsigned zeichen) {
        static const char* const kZiffern = "0123456789ABCDEF";
        zeilen.back() += "<U+00";
        zeilen.back() += kZiffern[zeichen >> 4];
        zeilen.back() += kZiffern[zeichen & 0xF];
        zeilen.back() += '>';
    };
    const auto byte = [&text](std::size_t i) { return i < text.size() ? static_cast<unsigned char>(text[i]) : 0u; };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned c = byte(i);
        if (c == '\r' || c == '\n') {
            if (c == '\r' && byte(i + 1) == '\n') ++i;
            zeilen.emplace_back();
        } else if (c == '\t') {
            zeilen.back() += ' ';
        } else if (c < 0x20 || c == 0x7F) {
            maskiert(c);
        } else if (c == 0xC2 && byte(i + 1) >= 0x80 && byte(i + 1) <= 0x9F) {
            if (byte(++i) == 0x85) zeilen.emplace_back();
            else maskiert(byte(i));
        } else if (c == 0xE2 && byte(i + 1) == 0x80 && (byte(i + 2) == 0xA8 || byte(i + 2) == 0xA9)) {
            i += 2;
            zeilen.emplace_back();
        } else {
            zeilen.back() += static_cast<char>(c);
        }
    }
    return zeilen;
}

// Glyphs placed by their outlines' own widths, as the PDF shows them, on
// every surface the text is measured or set on.
cairo_t* neuerKontext(cairo_surface_t* flaeche) {
    cairo_t* cr = cairo_create(flaeche);
    cairo_font_options_t* optionen = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(optionen, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(optionen, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, optionen);
    cairo_font_options_destroy(optionen);
    cairo_set_source_rgb(cr, 0, 0, 0);
    return cr;
}

cairo_surface_t* neueAufnahme() {
    const cairo_rectangle_t seite{0, 0, kBreite, kHoehe};
    return cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &seite);
}

// The first error of a context or its surface; success when there is none.
cairo_status_t zustand(cairo_t* cr) {
    const cairo_status_t s = cairo_status(cr);
    return s != CAIRO_STATUS_SUCCESS ? s : cairo_surface_status(cairo_get_target(cr));
}

} // namespace

std::string Seitentext::mitNummern(int seite, int anzahl) const {
    std::string aus;
    for (const Stueck& s : stuecke) {
        if (s.art == TEXT) aus += s.text;
        else aus += std::to_string(s.art == SEITENNUMMER ? seite : anzahl);
    }
    return aus;
}

// The recorded pages; `cr` draws on the current page, or measures text on a
// surface of its own while no page is open, or sets the PDF while it is finished.
struct PdfSatz::Cairo {
    std::vector<cairo_surface_t*> seiten;
    cairo_surface_t* messflaeche = nullptr;
    cairo_t* messen = nullptr;
    cairo_t* seite = nullptr;
    cairo_t* cr = nullptr;
    ~Cairo() {
        if (seite != nullptr) cairo_destroy(seite);
        if (messen != nullptr) cairo_destroy(messen);
        if (messflaeche != nullptr) cairo_surface_destroy(messflaeche);
        for (cairo_surface_t* s : seiten) cairo_surface_destroy(s);
    }
};

PdfSatz::PdfSatz() : cairo_(new Cairo), oben_(kRandOben), unten_(kHoehe - kRandUnten) {
    cairo_->messflaeche = neueAufnahme();
    cairo_->messen = neuerKontext(cairo_->messflaeche);
    cairo_->cr = cairo_->messen;
    if (zustand(cairo_->messen) != CAIRO_STATUS_SUCCESS) {
        throw Satzfehler(std::string("beim Anlegen: ") + cairo_status_to_string(zustand(cairo_->messen)));
    }
}

PdfSatz::~PdfSatz() = default;

int PdfSatz::getSeiten() const { return static_cast<int>(cairo_->seiten.size()); }

namespace {

// Numbers wider than any page count the document will reach.
constexpr int kBreitesteNummer = 99999;

Satzstil kleineSchrift() {
    Satzstil klein;
    klein.groesse = kKleineSchrift;
    return klein;
}

} // namespace

double PdfSatz::hoeheVon(const Seitentext& text) {
    const std::string probe = text.mitNummern(kBreitesteNummer, kBreitesteNummer);
    if (probe.find_first_not_of(" \t\r\n") == std::string::npos) return 0.0;
    return static_cast<double>(umbrechen(probe, kTextbreite, kleineSchrift()).size()) * kKleineSchrift * kZeilenfaktor;
}

namespace {

// A page text counts in parts: its characters, and its numbers, which are cut only whole.
std::size_t teile(const Seitentext::Stueck& s) {
    if (s.art != Seitentext::TEXT) return 1;
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.text.size(); i += zeichenlaenge(static_cast<unsigned char>(s.text[i]))) ++n;
    return n;
}

// Byte offset of the character after the first `n` of a text.
std::size_t nachZeichen(const std::string& text, std::size_t n) {
    std::size_t i = 0;
    for (; n > 0 && i < text.size(); --n) i += zeichenlaenge(static_cast<unsigned char>(text[i]));
    return std::min(i, text.size());
}

void haengeAn(Seitentext& aus, Seitentext::Art art, std::string text) {
    if (art == Seitentext::TEXT && text.empty()) return;
    if (art == Seitentext::TEXT && !aus.stuecke.empty() && aus.stuecke.back().art == Seitentext::TEXT) {
        aus.stuecke.back().text += text;
    } else {
        aus.stuecke.push_back({art, std::move(text)});
    }
}

// The parts [von, bis) of a page text, appended to `aus`.
void haengeTeileAn(Seitentext& aus, const Seitentext& text, std::size_t von, std::size_t bis) {
    std::size_t anfang = 0;
    for (const Seitentext::Stueck& s : text.stuecke) {
        const std::size_t n = teile(s);
        const std::size_t a = std::clamp(von, anfang, anfang + n) - anfang;
        const std::size_t e = std::clamp(bis, anfang, anfang + n) - anfang;
        anfang += n;
        if (a >= e) continue;
        if (s.art != Seitentext::TEXT) {
            haengeAn(aus, s.art, std::string());
        } else {
            const std::size_t bytes = nachZeichen(s.text, a);
            haengeAn(aus, s.art, s.text.substr(bytes, nachZeichen(s.text, e) - bytes));
        }
    }
}

// The largest n in [0, bis] for which `passt` holds; it holds for 0 and,
// once it fails, for no larger n.
template <class Test> std::size_t groesstes(std::size_t bis, const Test& passt) {
    std::size_t ja = 0;
    while (ja < bis) {
        const std::size_t mitte = ja + (bis - ja + 1) / 2;
        if (passt(mitte)) ja = mitte;
        else bis = mitte - 1;
    }
    return ja;
}

} // namespace

Seitentext PdfSatz::gekuerzt(const Seitentext& text, const Satzstil& stil) {
    const auto zeilen = [&](const Seitentext& t) {
        return umbrechen(t.mitNummern(kBreitesteNummer, kBreitesteNummer), kTextbreite, stil, kHoechstensZeilen + 1)
            .size();
    };
    if (zeilen(text) <= kHoechstensZeilen) return text;
    std::size_t gesamt = 0;
    for (const Seitentext::Stueck& s : text.stuecke) gesamt += teile(s);
    // The first `vorne` and the last `hinten` parts around an ellipsis.
    const auto kurz = [&](std::size_t vorne, std::size_t hinten) {
        Seitentext aus;
        haengeTeileAn(aus, text, 0, vorne);
        haengeAn(aus, Seitentext::TEXT, kAuslassung);
        haengeTeileAn(aus, text, gesamt - hinten, gesamt);
        return aus;
    };
    // The end stays as far as it fits on one line after the ellipsis (the page
    // numbers of a foot, the title of a head), the beginning as far as the
    // lines allow.
    const std::size_t hinten = groesstes(gesamt, [&](std::size_t n) { return zeilen(kurz(0, n)) <= 1; });
    const std::size_t vorne =
        groesstes(gesamt - hinten, [&](std::size_t n) { return zeilen(kurz(n, hinten)) <= kHoechstensZeilen; });
    return kurz(vorne, hinten);
}

void PdfSatz::setKopfzeile(const Seitentext& text) {
    kopf_ = gekuerzt(text, kleineSchrift());
    oben_ = std::max(kRandOben, kKopfOben + hoeheVon(kopf_) + 10.0);
}

void PdfSatz::setFusszeile(const Seitentext& text) {
    fuss_ = gekuerzt(text, kleineSchrift());
    unten_ = std::min(kHoehe - kRandUnten, kHoehe - kFussUnten - hoeheVon(fuss_) - 14.0);
}

namespace {

Satzstil fortsetzungsstil() {
    Satzstil stil;
    stil.fett = true;
    return stil;
}

} // namespace

void PdfSatz::setFortsetzung(const std::string& ueberschrift) {
    fortsetzung_ = gekuerzt(Seitentext{{{Seitentext::TEXT, ueberschrift}}}, fortsetzungsstil()).mitNummern(0, 0);
}

void PdfSatz::setzeSchrift(const Satzstil& stil) {
    cairo_select_font_face(cairo_->cr, kSchrift, CAIRO_FONT_SLANT_NORMAL,
                           stil.fett ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo_->cr, stil.groesse);
}

double PdfSatz::textbreite(const std::string& text) {
    cairo_text_extents_t masse;
    cairo_text_extents(cairo_->cr, text.c_str(), &masse);
    return masse.x_advance;
}

std::vector<std::string> PdfSatz::umbrechen(const std::string& text, double breite, const Satzstil& stil,
                                            std::size_t hoechstens) {
    setzeSchrift(stil);
    std::vector<std::string> zeilen;
    for (const std::string& absatz : zeilenVon(text)) {
        std::string zeile;
        std::string::size_type pos = 0;
        while (pos < absatz.size()) {
            if (zeilen.size() >= hoechstens) return zeilen;
            auto wortEnde = absatz.find(' ', pos);
            if (wortEnde == std::string::npos) wortEnde = absatz.size();
            std::string wort = absatz.substr(pos, wortEnde - pos);
            pos = wortEnde + 1;
            const std::string versuch = zeile.empty() ? wort : zeile + " " + wort;
            if (textbreite(versuch) <= breite) {
                zeile = versuch;
                continue;
            }
            if (!zeile.empty()) {
                zeilen.push_back(zeile);
                zeile.clear();
            }
            // A word wider than the column is broken between characters; the
            // toy text API sets characters side by side, so their widths add up.
            std::size_t anfang = 0;
            double belegt = 0.0;
            for (std::size_t i = 0; i < wort.size() && zeilen.size() < hoechstens;) {
                const std::size_t n = std::min(zeichenlaenge(static_cast<unsigned char>(wort[i])), wort.size() - i);
                const double b = textbreite(wort.substr(i, n));
                if (i > anfang && belegt + b > breite) {
                    zeilen.push_back(wort.substr(anfang, i - anfang));
                    anfang = i;
                    belegt = 0.0;
                }
                belegt += b;
                i += n;
            }
            zeile = wort.substr(anfang);
        }
        if (zeilen.size() >= hoechstens) return zeilen;
        zeilen.push_back(zeile);
    }
    return zeilen;
}

void PdfSatz::schreibe(const std::string& text, double x, double y, double breite, const Satzstil& stil) {
    setzeSchrift(stil);
    double links = x;
    if (stil.ausrichtung != 0) {
        const double frei = breite - textbreite(text);
        links += stil.ausrichtung == 1 ? frei / 2 : frei;
    }
    cairo_move_to(cairo_->cr, links, y + stil.groesse * 0.95);
    cairo_show_text(cairo_->cr, text.c_str());
}

void PdfSatz::beginneSeiteBeiBedarf(bool fortgesetzt) {
    if (seiteOffen_) return;
    cairo_->seiten.push_back(neueAufnahme());
    cairo_->seite = neuerKontext(cairo_->seiten.back());
    cairo_->cr = cairo_->seite;
    seiteOffen_ = true;
    seiteHatInhalt_ = false;
    y_ = oben_;
    if (fortgesetzt && !fortsetzung_.empty()) {
        const Satzstil stil = fortsetzungsstil();
        for (const std::string& z : umbrechen(fortsetzung_, kTextbreite, stil)) {
            schreibe(z, kRandLinks, y_, kTextbreite, stil);
            y_ += stil.groesse * kZeilenfaktor;
        }
        y_ += 4.0;
    }
}

void PdfSatz::schliesseSeite() {
    if (!seiteOffen_) return;
    const cairo_status_t status = zustand(cairo_->seite);
    cairo_destroy(cairo_->seite);
    cairo_->seite = nullptr;
    cairo_->cr = cairo_->messen;
    seiteOffen_ = false;
    if (status != CAIRO_STATUS_SUCCESS) {
        throw Satzfehler("Seite " + std::to_string(cairo_->seiten.size()) + ": " + cairo_status_to_string(status));
    }
}

void PdfSatz::platzFuer(double hoehe) {
    beginneSeiteBeiBedarf(false);
    if (seiteHatInhalt_ && y_ + hoehe > unten_) {
        schliesseSeite();
        beginneSeiteBeiBedarf(true);
    }
    // Not even a page of its own holds it: going on would make pages that
    // hold nothing but their head.
    if (y_ + hoehe > unten_) {
        throw Satzfehler("Seite " + std::to_string(getSeiten()) + ": eine Zeile von " +
                         std::to_string(std::lround(hoehe)) + " pt Hoehe passt nicht zwischen Kopf und Fuss (" +
                         std::to_string(std::lround(unten_ - y_)) + " pt frei)");
    }
    seiteHatInhalt_ = true;
}

void PdfSatz::absatz(const std::string& text, const Satzstil& stil, double platzDavor, double freiDanach) {
    if (text.empty()) return;
    const double breite = kTextbreite - stil.einzug;
    const double zeilenhoehe = stil.groesse * kZeilenfaktor;
    const std::vector<std::string> zeilen = umbrechen(text, breite, stil);
    const double hoehe = static_cast<double>(zeilen.size()) * zeilenhoehe + freiDanach;
    beginneSeiteBeiBedarf(false);
    if (seiteHatInhalt_) y_ += platzDavor;
    if (freiDanach > 0 && seiteHatInhalt_ && y_ + hoehe > unten_ && hoehe <= unten_ - oben_) {
        schliesseSeite();
        beginneSeiteBeiBedarf(true);
    }
    for (const std::string& z : zeilen) {
        platzFuer(zeilenhoehe);
        schreibe(z, kRandLinks + stil.einzug, y_, breite, stil);
        y_ += zeilenhoehe;
    }
}

void PdfSatz::zeile(const std::vector<Satzspalte>& spalten, double platzDavor) {
    if (spalten.empty()) return;
    std::vector<double> breiten;
    double belegt = 0;
    for (const Satzspalte& s : spalten) {
        const double b = s.breite > 0 ? std::min(s.breite, std::max(kTextbreite - belegt, 0.0)) : 0.0;
        breiten.push_back(b);
        belegt += b;
    }
    const std::size_t offen = std::count(breiten.begin(), breiten.end(), 0.0);
    for (double& b : breiten) {
        if (b == 0.0) b = offen > 0 ? std::max(kTextbreite - belegt, 10.0) / static_cast<double>(offen) : 10.0;
    }
    // The row is set in bands: band k holds line k of every column that has
    // one and is as high as the tallest of them.
    std::vector<std::vector<std::string>> umbrochen;
    std::vector<double> baender;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        umbrochen.push_back(umbrechen(spalten[i].text, std::max(breiten[i] - 4.0, 4.0), spalten[i].stil));
        const double zeilenhoehe = spalten[i].stil.groesse * kZeilenfaktor;
        if (baender.size() < umbrochen.back().size()) baender.resize(umbrochen.back().size(), 0.0);
        for (std::size_t k = 0; k < umbrochen.back().size(); ++k) baender[k] = std::max(baender[k], zeilenhoehe);
    }
    double hoehe = 0;
    for (double b : baender) hoehe += b;
    beginneSeiteBeiBedarf(false);
    if (seiteHatInhalt_) y_ += platzDavor;
    // A row that fits on a page is kept together; a taller one flows on.
    if (seiteHatInhalt_ && y_ + hoehe > unten_ && hoehe <= unten_ - oben_) {
        schliesseSeite();
        beginneSeiteBeiBedarf(true);
    }
    for (std::size_t k = 0; k < baender.size(); ++k) {
        platzFuer(baender[k]);
        double x = kRandLinks;
        for (std::size_t i = 0; i < spalten.size(); ++i) {
            if (k < umbrochen[i].size()) schreibe(umbrochen[i][k], x, y_, breiten[i] - 4.0, spalten[i].stil);
            x += breiten[i];
        }
        y_ += baender[k];
    }
}

void PdfSatz::linie(double platzDavor) {
    beginneSeiteBeiBedarf(false);
    if (seiteHatInhalt_) y_ += platzDavor;
    platzFuer(4.0);
    cairo_set_line_width(cairo_->cr, 0.6);
    cairo_move_to(cairo_->cr, kRandLinks, y_ + 2.0);
    cairo_line_to(cairo_->cr, kBreite - kRandRechts, y_ + 2.0);
    cairo_stroke(cairo_->cr);
    y_ += 4.0;
}

void PdfSatz::abstand(double hoehe) {
    if (seiteOffen_ && seiteHatInhalt_) y_ += std::max(hoehe, 0.0);
}

void PdfSatz::neueSeite() {
    if (seiteOffen_ && seiteHatInhalt_) schliesseSeite();
}

std::string PdfSatz::beende() {
    if (beendet_) throw Satzfehler("es ist bereits abgeschlossen");
    beendet_ = true;
    // An empty document still has one page.
    if (cairo_->seiten.empty()) beginneSeiteBeiBedarf(false);
    schliesseSeite();
    if (const cairo_status_t s = zustand(cairo_->messen); s != CAIRO_STATUS_SUCCESS) {
        throw Satzfehler(std::string("beim Messen von Text: ") + cairo_status_to_string(s));
    }

    std::string pdf;
    cairo_surface_t* flaeche = cairo_pdf_surface_create_for_stream(&anhaengen, &pdf, kBreite, kHoehe);
    cairo_t* cr = neuerKontext(flaeche);
    struct Freigabe {
        cairo_t* cr;
        cairo_surface_t* flaeche;
        ~Freigabe() {
            cairo_destroy(cr);
            cairo_surface_destroy(flaeche);
        }
    } freigabe{cr, flaeche};
    cairo_pdf_surface_set_metadata(flaeche, CAIRO_PDF_METADATA_CREATOR, "quor");
    cairo_pdf_surface_set_metadata(flaeche, CAIRO_PDF_METADATA_TITLE, titel_.c_str());
    cairo_->cr = cr;
    const Satzstil klein = kleineSchrift();
    const double kleineZeile = kKleineSchrift * kZeilenfaktor;
    const int anzahl = getSeiten();
    for (int n = 1; n <= anzahl; ++n) {
        cairo_set_source_surface(cr, cairo_->seiten[static_cast<std::size_t>(n - 1)], 0, 0);
        cairo_paint(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        double y = kKopfOben;
        for (const std::string& z : umbrechen(kopf_.mitNummern(n, anzahl), kTextbreite, klein, kHoechstensZeilen)) {
            schreibe(z, kRandLinks, y, kTextbreite, klein);
            y += kleineZeile;
        }
        const double fussOben = kHoehe - kFussUnten - hoeheVon(fuss_);
        if (fussOben < kHoehe - kFussUnten) {
            cairo_set_line_width(cr, 0.4);
            cairo_move_to(cr, kRandLinks, fussOben - 6.0);
            cairo_line_to(cr, kBreite - kRandRechts, fussOben - 6.0);
            cairo_stroke(cr);
            y = fussOben;
            for (const std::string& z : umbrechen(fuss_.mitNummern(n, anzahl), kTextbreite, klein, kHoechstensZeilen)) {
                schreibe(z, kRandLinks, y, kTextbreite, klein);
                y += kleineZeile;
            }
        }
        cairo_show_page(cr);
        if (const cairo_status_t s = zustand(cr); s != CAIRO_STATUS_SUCCESS) {
            cairo_->cr = cairo_->messen;
            throw Satzfehler("Seite " + std::to_string(n) + ": " + cairo_status_to_string(s));
        }
    }
    cairo_->cr = cairo_->messen;
    cairo_surface_finish(flaeche);
    if (const cairo_status_t s = cairo_surface_status(flaeche); s != CAIRO_STATUS_SUCCESS) {
        throw Satzfehler(std::string("beim Abschluss: ") + cairo_status_to_string(s));
    }
    return pdf;
}

} // namespace quor::print2
