#include "host/print2/PdfSatz.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <algorithm>
#include <stdexcept>

namespace quor::print2 {

namespace {

constexpr double kBreite = 595.28;   // A4 in points
constexpr double kHoehe = 841.89;
constexpr double kRandLinks = 56.7;  // 2 cm
constexpr double kRandRechts = 56.7;
constexpr double kRandOben = 62.0;
constexpr double kRandUnten = 70.0;
constexpr double kZeilenfaktor = 1.3;
const char* const kSchrift = "DejaVu Sans";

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

} // namespace

struct PdfSatz::Cairo {
    cairo_surface_t* flaeche = nullptr;
    cairo_t* cr = nullptr;
    ~Cairo() {
        if (cr != nullptr) cairo_destroy(cr);
        if (flaeche != nullptr) cairo_surface_destroy(flaeche);
    }
};

PdfSatz::PdfSatz() : cairo_(new Cairo) {
    cairo_->flaeche = cairo_pdf_surface_create_for_stream(&anhaengen, &pdf_, kBreite, kHoehe);
    cairo_->cr = cairo_create(cairo_->flaeche);
    if (cairo_status(cairo_->cr) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("PDF-Flaeche kann nicht angelegt werden: ") +
                                 cairo_status_to_string(cairo_status(cairo_->cr)));
    }
    cairo_pdf_surface_set_metadata(cairo_->flaeche, CAIRO_PDF_METADATA_CREATOR, "quor");
}

PdfSatz::~PdfSatz() = default;

void PdfSatz::setTitel(const std::string& titel) {
    cairo_pdf_surface_set_metadata(cairo_->flaeche, CAIRO_PDF_METADATA_TITLE, titel.c_str());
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

std::vector<std::string> PdfSatz::umbrechen(const std::string& text, double breite, const Satzstil& stil) {
    setzeSchrift(stil);
    std::vector<std::string> zeilen;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        const auto ende = std::min(text.find('\n', start), text.size());
        const std::string absatz = text.substr(start, ende - start);
        std::string zeile;
        std::string::size_type pos = 0;
        while (pos < absatz.size()) {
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
            // A word wider than the column is broken between characters.
            while (textbreite(wort) > breite) {
                std::size_t schnitt = 0;
                for (std::size_t i = 0; i < wort.size();) {
                    const std::size_t n = zeichenlaenge(static_cast<unsigned char>(wort[i]));
                    if (schnitt > 0 && textbreite(wort.substr(0, i + n)) > breite) break;
                    i += n;
                    schnitt = std::min(i, wort.size());
                }
                zeilen.push_back(wort.substr(0, schnitt));
                wort = wort.substr(schnitt);
            }
            zeile = wort;
        }
        zeilen.push_back(zeile);
        if (ende >= text.size()) break;
        start = ende + 1;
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

void PdfSatz::beginneSeiteBeiBedarf() {
    if (seiteOffen_) return;
    seiteOffen_ = true;
    seiteHatInhalt_ = false;
    ++seiten_;
    y_ = kRandOben;
    cairo_set_source_rgb(cairo_->cr, 0, 0, 0);
}

void PdfSatz::schliesseSeite() {
    if (!seiteOffen_) return;
    const std::string nummer = std::to_string(seiten_);
    auto mitNummer = [&](std::string t) {
        for (std::string::size_type p; (p = t.find("${seite.nummer}")) != std::string::npos;) {
            t.replace(p, 15, nummer);
        }
        return t;
    };
    Satzstil klein;
    klein.groesse = 7.5;
    const double breite = kBreite - kRandLinks - kRandRechts;
    if (!kopf_.empty()) {
        schreibe(mitNummer(kopf_), kRandLinks, 30.0, breite, klein);
    }
    if (!fuss_.empty()) {
        cairo_set_line_width(cairo_->cr, 0.4);
        cairo_move_to(cairo_->cr, kRandLinks, kHoehe - kRandUnten + 20);
        cairo_line_to(cairo_->cr, kBreite - kRandRechts, kHoehe - kRandUnten + 20);
        cairo_stroke(cairo_->cr);
        double y = kHoehe - kRandUnten + 26;
        for (const std::string& z : umbrechen(mitNummer(fuss_), breite, klein)) {
            schreibe(z, kRandLinks, y, breite, klein);
            y += klein.groesse * kZeilenfaktor;
        }
    }
    cairo_show_page(cairo_->cr);
    seiteOffen_ = false;
}

void PdfSatz::platzFuer(double hoehe) {
    beginneSeiteBeiBedarf();
    if (seiteHatInhalt_ && y_ + hoehe > kHoehe - kRandUnten) {
        schliesseSeite();
        beginneSeiteBeiBedarf();
    }
    seiteHatInhalt_ = true;
}

void PdfSatz::absatz(const std::string& text, const Satzstil& stil, double platzDavor) {
    if (text.empty()) return;
    const double breite = kBreite - kRandLinks - kRandRechts - stil.einzug;
    const double zeilenhoehe = stil.groesse * kZeilenfaktor;
    beginneSeiteBeiBedarf();
    if (seiteHatInhalt_) y_ += platzDavor;
    for (const std::string& z : umbrechen(text, breite, stil)) {
        platzFuer(zeilenhoehe);
        schreibe(z, kRandLinks + stil.einzug, y_, breite, stil);
        y_ += zeilenhoehe;
    }
}

void PdfSatz::zeile(const std::vector<Satzspalte>& spalten, double platzDavor) {
    if (spalten.empty()) return;
    const double gesamt = kBreite - kRandLinks - kRandRechts;
    std::vector<double> breiten;
    double belegt = 0;
    for (const Satzspalte& s : spalten) {
        const double b = s.breite > 0 ? std::min(s.breite, std::max(gesamt - belegt, 0.0)) : 0.0;
        breiten.push_back(b);
        belegt += b;
    }
    const std::size_t offen = std::count(breiten.begin(), breiten.end(), 0.0);
    for (double& b : breiten) {
        if (b == 0.0) b = offen > 0 ? std::max(gesamt - belegt, 10.0) / static_cast<double>(offen) : 10.0;
    }
    std::vector<std::vector<std::string>> umbrochen;
    double hoehe = 0;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        umbrochen.push_back(umbrechen(spalten[i].text, std::max(breiten[i] - 4.0, 4.0), spalten[i].stil));
        hoehe = std::max(hoehe, static_cast<double>(umbrochen.back().size()) * spalten[i].stil.groesse * kZeilenfaktor);
    }
    beginneSeiteBeiBedarf();
    if (seiteHatInhalt_) y_ += platzDavor;
    // A row is kept together unless it is taller than a page.
    platzFuer(std::min(hoehe, kHoehe - kRandOben - kRandUnten));
    double x = kRandLinks;
    double hoechstesY = y_;
    for (std::size_t i = 0; i < spalten.size(); ++i) {
        double y = y_;
        const double zeilenhoehe = spalten[i].stil.groesse * kZeilenfaktor;
        for (const std::string& z : umbrochen[i]) {
            if (y + zeilenhoehe > kHoehe - kRandUnten) break;
            schreibe(z, x, y, breiten[i] - 4.0, spalten[i].stil);
            y += zeilenhoehe;
        }
        hoechstesY = std::max(hoechstesY, y);
        x += breiten[i];
    }
    y_ = hoechstesY;
}

void PdfSatz::linie(double platzDavor) {
    beginneSeiteBeiBedarf();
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
    if (beendet_) throw std::runtime_error("PDF ist bereits abgeschlossen");
    beendet_ = true;
    // An empty document still has one page.
    if (seiten_ == 0) beginneSeiteBeiBedarf();
    schliesseSeite();
    cairo_surface_finish(cairo_->flaeche);
    const cairo_status_t status = cairo_surface_status(cairo_->flaeche);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(std::string("PDF kann nicht erzeugt werden: ") + cairo_status_to_string(status));
    }
    return std::move(pdf_);
}

} // namespace quor::print2
