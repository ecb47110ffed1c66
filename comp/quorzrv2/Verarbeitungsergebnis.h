#pragma once
#include "comp/quorzrv2/Meldung.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace quor::zrv2 {

class ProcessingContext;

// The findings of one processing run (errors and hints, in the order they
// were added) and the two texts of the success element.
class Verarbeitungsergebnis {
public:
    // Appends a copy to the errors.
    void addFehler(const Meldung& meldung) { platz(fehler_).push_back(meldung); }
    // Appends to the errors, taking the texts over.
    void addFehler(Meldung&& meldung) { platz(fehler_).push_back(std::move(meldung)); }
    // Appends a copy to the hints.
    void addHinweis(const Meldung& meldung) { platz(hinweise_).push_back(meldung); }
    // Appends to the hints, taking the texts over.
    void addHinweis(Meldung&& meldung) { platz(hinweise_).push_back(std::move(meldung)); }
    // Removes the errors for which `weg(meldung)` is true; the others keep their order.
    template <class Praedikat>
    void entferneFehler(Praedikat weg) {
        fehler_.erase(std::remove_if(fehler_.begin(), fehler_.end(), weg), fehler_.end());
    }
    // Appends an error holding only the ticket, the id as decimal text and the
    // catalogue's text of the id (empty when the context has no catalogue).
    void addKatalogFehler(const std::string& nutzdatenticket, int id, const ProcessingContext& context);

    // Number of errors.
    std::size_t getFehlerAnzahl() const { return fehler_.size(); }
    // Number of hints.
    std::size_t getHinweisAnzahl() const { return hinweise_.size(); }
    // The error at a position; outside std::out_of_range "invalid vector<T> subscript".
    const Meldung& getFehler(std::size_t position) const;
    // The hint at a position; outside std::out_of_range "invalid vector<T> subscript".
    const Meldung& getHinweis(std::size_t position) const;

    // The tele number written into the success element.
    void setTelenummer(const std::string& wert) { telenummer_ = wert; }
    const std::string& getTelenummer() const { return telenummer_; }
    // The Ordnungsbegriff written into the success element.
    void setOrdnungsbegriff(const std::string& wert) { ordnungsbegriff_ = wert; }
    const std::string& getOrdnungsbegriff() const { return ordnungsbegriff_; }

private:
    // Room for the first few findings at once: they are not moved while the list grows.
    static std::vector<Meldung>& platz(std::vector<Meldung>& meldungen) {
        if (meldungen.capacity() == 0) {
            meldungen.reserve(8);
        }
        return meldungen;
    }

    std::vector<Meldung> fehler_;
    std::vector<Meldung> hinweise_;
    std::string telenummer_;
    std::string ordnungsbegriff_;
};

} // namespace quor::zrv2
