#pragma once
#include <memory>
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

// Sets text on A4 pages of a PDF held in memory (cairo's PDF surface, font
// DejaVu Sans, UTF-8 text): paragraphs wrapped at the margins, table rows,
// rules and spacing flow down the page and onto a new page when it is full.
// Every page gets the header and footer text; "${seite.nummer}" in them
// becomes the page's number.
class PdfSatz {
public:
    PdfSatz();
    PdfSatz(const PdfSatz&) = delete;
    PdfSatz& operator=(const PdfSatz&) = delete;
    ~PdfSatz();

    void setKopfzeile(const std::string& text) { kopf_ = text; }
    void setFusszeile(const std::string& text) { fuss_ = text; }
    void setTitel(const std::string& titel);

    // A paragraph; an empty text takes no room.
    void absatz(const std::string& text, const Satzstil& stil, double platzDavor);
    // A row of columns side by side, each wrapped within its width.
    void zeile(const std::vector<Satzspalte>& spalten, double platzDavor);
    // A thin rule across the text width.
    void linie(double platzDavor);
    // Vertical space.
    void abstand(double hoehe);
    // The next content starts on a new page (nothing happens on an empty page).
    void neueSeite();
    // Finishes the document and answers its bytes; raises std::runtime_error
    // when cairo reports an error. Nothing can be added afterwards.
    std::string beende();
    // Pages begun so far.
    int getSeiten() const { return seiten_; }

private:
    struct Cairo;
    void beginneSeiteBeiBedarf();
    void schliesseSeite();
    void platzFuer(double hoehe);
    void setzeSchrift(const Satzstil& stil);
    std::vector<std::string> umbrechen(const std::string& text, double breite, const Satzstil& stil);
    double textbreite(const std::string& text);
    void schreibe(const std::string& text, double x, double y, double breite, const Satzstil& stil);

    std::unique_ptr<Cairo> cairo_;
    std::string pdf_;
    std::string kopf_;
    std::string fuss_;
    double y_ = 0.0;
    bool seiteOffen_ = false;
    bool seiteHatInhalt_ = false;
    int seiten_ = 0;
    bool beendet_ = false;
};

} // namespace quor::print2
