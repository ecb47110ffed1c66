#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace quor::print2 {

// How a piece of text is set.
struct Satzstil {
    double groesse = 10.0;   // font size in points
    bool fett = false;
    int ausrichtung = 0;     // 0 left, 1 centred, 2 right
    double einzug = 0.0;     // indent from the left margin in points
};

// One column of a table row; a width of 0 takes what the columns before it leave.
struct Satzspalte {
    std::string text;
    double breite = 0.0;
    Satzstil stil;
};

// The text of the page head or foot: pieces of text, between them the
// page's number or the number of pages, which are known only when the
// document is finished.
struct Seitentext {
    enum Art { TEXT, SEITENNUMMER, SEITENANZAHL };
    struct Stueck {
        Art art;
        std::string text;  // for TEXT
    };
    std::vector<Stueck> stuecke;

    // The text with the numbers put in.
    std::string mitNummern(int seite, int anzahl) const;
};

// Cairo reported an error: the document cannot be made. The text names the
// page ("Seite 3: ") or the step and cairo's reason.
class Satzfehler : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Sets text on A4 pages of a PDF held in memory (cairo, font DejaVu Sans,
// UTF-8 text): paragraphs wrapped at the margins, table rows, rules and
// spacing flow down the page and onto a new page when it is full; nothing is
// cut. Every page gets the head and foot text, wrapped within the margins.
// Pages are recorded first and set into the PDF when the document is
// finished, so that head and foot can name the number of pages.
//
// In every text CR, CR LF, LF, NEL (U+0085), LS (U+2028) and PS (U+2029) end
// a line, a TAB is a space, and any other control character (U+0000 to
// U+001F, U+007F to U+009F) prints as "<U+0007>", never as a glyph.
class PdfSatz {
public:
    PdfSatz();
    PdfSatz(const PdfSatz&) = delete;
    PdfSatz& operator=(const PdfSatz&) = delete;
    ~PdfSatz();

    // Head and foot of every page; set them before the first content. Each
    // takes at most three lines: a longer text keeps its beginning and as
    // much of its end as one line holds, with "…" between them.
    void setKopfzeile(const Seitentext& text);
    void setFusszeile(const Seitentext& text);
    void setTitel(const std::string& titel) { titel_ = titel; }
    // A heading set at the top of every page that content overflows onto,
    // until it is set again (empty: none); shortened like the head.
    void setFortsetzung(const std::string& ueberschrift);

    // A paragraph; an empty text takes no room. With `freiDanach` it starts
    // on the next page unless that much room stays below it, so that a
    // heading is not left alone at the foot of a page.
    void absatz(const std::string& text, const Satzstil& stil, double platzDavor, double freiDanach = 0.0);
    // A row of columns side by side, each wrapped within its width. A row
    // that does not fit on what is left of the page starts on the next one;
    // a row taller than a page continues over as many pages as it needs.
    void zeile(const std::vector<Satzspalte>& spalten, double platzDavor);
    // A thin rule across the text width.
    void linie(double platzDavor);
    // Vertical space.
    void abstand(double hoehe);
    // The next content starts on a new page (nothing happens on an empty page).
    void neueSeite();
    // Finishes the document and answers its bytes. Nothing can be added
    // afterwards. Raises Satzfehler when cairo reports an error on any page
    // or for the document. (Adding content raises Satzfehler, naming the
    // page, for a line taller than the room between head and foot.)
    std::string beende();
    // Pages begun so far.
    int getSeiten() const;

private:
    struct Cairo;
    void beginneSeiteBeiBedarf(bool fortgesetzt);
    void schliesseSeite();
    void platzFuer(double hoehe);
    void setzeSchrift(const Satzstil& stil);
    // The lines of a text wrapped at `breite`; no more than `hoechstens`.
    std::vector<std::string> umbrechen(const std::string& text, double breite, const Satzstil& stil,
                                       std::size_t hoechstens = static_cast<std::size_t>(-1));
    double textbreite(const std::string& text);
    void schreibe(const std::string& text, double x, double y, double breite, const Satzstil& stil);
    // Height of a head or foot text set with the numbers as wide as they can get.
    double hoeheVon(const Seitentext& text);
    // The text, shortened to three lines of the text width where it is longer.
    Seitentext gekuerzt(const Seitentext& text, const Satzstil& stil);

    std::unique_ptr<Cairo> cairo_;
    Seitentext kopf_;
    Seitentext fuss_;
    std::string titel_;
    std::string fortsetzung_;
    double oben_;
    double unten_;
    double y_ = 0.0;
    bool seiteOffen_ = false;
    bool seiteHatInhalt_ = false;
    bool beendet_ = false;
};

} // namespace quor::print2
