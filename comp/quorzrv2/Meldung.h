#pragma once
#include <string>

namespace quor::zrv2 {

// One finding of a processing run: nine texts, in the order of the elements
// of the result document. Copied by value wherever it is kept.
struct Meldung {
    // All texts empty.
    Meldung() = default;
    // The nine texts in document order.
    Meldung(const std::string& nutzdatenticket, const std::string& feldidentifikator,
            const std::string& mehrfachzeilenindex, const std::string& lfdNrVordruck,
            const std::string& untersachbereich, const std::string& privateKennnummer,
            const std::string& regelName, const std::string& fachlicheFehlerId, const std::string& text)
        : Nutzdatenticket(nutzdatenticket), Feldidentifikator(feldidentifikator),
          Mehrfachzeilenindex(mehrfachzeilenindex), LfdNrVordruck(lfdNrVordruck),
          Untersachbereich(untersachbereich), PrivateKennnummer(privateKennnummer), RegelName(regelName),
          FachlicheFehlerId(fachlicheFehlerId), Text(text) {}

    // All nine texts equal.
    bool operator==(const Meldung& o) const {
        return Nutzdatenticket == o.Nutzdatenticket && Feldidentifikator == o.Feldidentifikator &&
               Mehrfachzeilenindex == o.Mehrfachzeilenindex && LfdNrVordruck == o.LfdNrVordruck &&
               Untersachbereich == o.Untersachbereich && PrivateKennnummer == o.PrivateKennnummer &&
               RegelName == o.RegelName && FachlicheFehlerId == o.FachlicheFehlerId && Text == o.Text;
    }
    bool operator!=(const Meldung& o) const { return !(*this == o); }

    std::string Nutzdatenticket;     // payload ticket of the block
    std::string Feldidentifikator;   // field id or field name
    std::string Mehrfachzeilenindex; // row index
    std::string LfdNrVordruck;       // running number of the form instance
    std::string Untersachbereich;    // sub-area
    std::string PrivateKennnummer;   // private reference number of the value
    std::string RegelName;           // rule name, or "formalePruefung"
    std::string FachlicheFehlerId;   // rule number, formal error key or catalogue number
    std::string Text;                // message text
};

} // namespace quor::zrv2
